// Block copies between bitmaps.
#include <veladraw/platform/dc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gdi/dc_device.h"

namespace vela {
namespace {

// Bit 4 * pattern + 2 * source + destination of the table is the result for those three bits.
unsigned TruthTableOf(DWORD rop) {
    // The shift binds tighter than the mask, so this is the third byte: 0x00CC0020 gives 0xCC.
    return rop >> 16 & 0xFF;
}

// Compares the table's entries for source bit one, moved down by two, with those for source bit
// zero. For SRCCOPY the table is 0xCC, which gives 0x33 against 0, so the source matters. For 0xF0
// both sides are 0x30, so it does not.
bool ReadsSource(DWORD rop) {
    const unsigned table = TruthTableOf(rop);
    return (table >> 2 & 0x33) != (table & 0x33);
}

// The same test for the lowest index bit: entries with destination one against their neighbours
// with destination zero. Table 0x55 gives 0 against 0x55, so the destination is read.
bool ReadsDestination(DWORD rop) {
    const unsigned table = TruthTableOf(rop);
    return (table >> 1 & 0x55) != (table & 0x55);
}

// A ternary raster operation. Its third byte is a truth table over pattern, source and destination.
class Mixer {
public:
    Mixer(DWORD rop, const CBrush& pattern) : table_(TruthTableOf(rop)), pattern_(PixelOf(pattern.colour)) {}

    Pixel operator()(Pixel source, Pixel destination) const {
        // The high four bits of the table hold the results where the pattern bit is one, the low
        // four where it is zero. Both are worked out for the whole pixel, and the pattern then
        // picks between them bit by bit.
        const Pixel underOnes = Ink::FromTable(source, table_ >> 4).Over(destination);
        const Pixel underZeros = Ink::FromTable(source, table_).Over(destination);
        return (pattern_ & underOnes) | (~pattern_ & underZeros);
    }

private:
    unsigned table_;
    Pixel pattern_;
};

// What a copy reads from: the source itself, or a snapshot when the copy would write over it.
class CopySource {
public:
    // Rows are written from the top down, so an overlapping copy within one bitmap could read rows
    // it had already changed. The source is otherwise held by reference and must outlive this
    // object.
    CopySource(const CBitmap& source, const CBitmap* destination) : source_(source) {
        if (&source == destination)
            snapshot_ = source;
    }

    const CBitmap& Bitmap() const { return snapshot_ ? *snapshot_ : source_; }

private:
    const CBitmap& source_;
    std::optional<CBitmap> snapshot_;
};

// Where the part of `source` that begins at `from` lands, as far as the source has it.
CRect Landing(const CBitmap& source, CPoint from, const CRect& target) {
    // The cut is made in source coordinates and then moved to the target. If the source is 10 wide
    // and 8 columns are wanted from column 6, only 6 to 10 exist; with the target at 100 they land
    // on 100 to 104.
    const CRect available = RectAt(from, target.Size()).Intersected(source.Bounds());
    return available.IsRectEmpty() ? CRect() : available.Moved(target.TopLeft() - from);
}

// Calls `copy(source pixels, destination pixels, count)` for each row of the canvas.
template <class CopyRow>
void CopyRows(const Canvas& canvas, const CBitmap& source, CPoint shift, CopyRow copy) {
    // `shift` leads from source to destination, so it is subtracted to find the source pixel. The
    // source bounds are not checked here: the canvas has to lie within what Landing() returned.
    const CRect& area = canvas.Clip();
    for (int y = area.top; y < area.bottom; ++y)
        copy(source.Row(y - shift.y) + (area.left - shift.x), canvas.At(area.left, y), area.Width());
}

void CarryTexts(const CBitmap& source, CPoint shift, const CRect& area, CBitmap& destination) {
    if (!destination.TracksTexts())
        return;
    // The old texts must go before the new ones are noted, or the new ones would be forgotten with
    // them. In a copy within one bitmap, `source` is the snapshot, so the loop does not walk a
    // list that is being changed.
    destination.ForgetTextsWithin(area);
    for (const DrawnText& text : source.Texts()) {
        // The visible part is cut to the copied area, while the box noted below keeps the full
        // extent of the text.
        const CRect shown = text.shown.Moved(shift).Intersected(area);
        if (!shown.IsRectEmpty())
            destination.NoteText({text.text, text.box.Moved(shift), shown, text.colour, text.font});
    }
}

// One axis of a stretched copy. Either side runs backwards when it ends before it starts.
struct Stretch {
    int start;
    int end;
    int sourceStart;
    int sourceEnd;

    // The source pixel under the middle of pixel `at`.
    int SourceOf(int at) const {
        // Half a pixel is added to measure from the middle. With a target of 0 to 3 and a source
        // of 0 to 6, pixel 1 has share 0.5 and passes 3 source pixels: pixel 3 forwards, or 6 - 1
        // - 3 = 2 when the source runs from 6 to 0. If the target runs backwards, both parts of
        // the fraction are negative and the share stays positive.
        const double share = (at + 0.5 - start) / (end - start);
        const int passed = ToInt(share * std::abs(sourceEnd - sourceStart));
        return sourceEnd > sourceStart ? sourceStart + passed : sourceStart - 1 - passed;
    }
};

}  // namespace

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD rop) {
    if (!bitmap_)
        return false;
    const CRect target = RectAt(ToDevice(CPoint(x, y)), {width, height});
    // Operations that ignore the source are done before it is looked at, so `source` may be null
    // for them.
    if (!ReadsSource(rop)) {
        PaintBlock(target, rop);
        return true;
    }
    if (!source || !source->bitmap_)
        return false;
    // The origin of the source context applies to what is read, but its clip does not.
    const CPoint from = source->ToDevice(CPoint(sourceX, sourceY));
    const Canvas canvas = CanvasWithin(Landing(*source->bitmap_, from, target));
    if (!canvas)
        return true;

    // Made only once something is known to be visible, because a snapshot copies the whole bitmap,
    // and before the first row is written.
    const CopySource picture(*source->bitmap_, bitmap_);
    const CPoint shift = target.TopLeft() - from;
    // A plain copy moves whole rows and takes the recorded texts along. Other operations mix pixel
    // by pixel and leave the records as they are.
    if (rop == SRCCOPY) {
        CopyRows(canvas, picture.Bitmap(), shift,
                 [](const Pixel* in, Pixel* out, int count) { std::memcpy(out, in, count * sizeof(Pixel)); });
        CarryTexts(picture.Bitmap(), shift, canvas.Clip(), *bitmap_);
    } else {
        const Mixer mix(rop, brush_);
        CopyRows(canvas, picture.Bitmap(), shift,
                 [&](const Pixel* in, Pixel* out, int count) { std::transform(in, in + count, out, out, mix); });
    }
    return true;
}

void CDC::PaintBlock(const CRect& deviceBox, DWORD rop) {
    const Canvas canvas = CanvasWithin(deviceBox);
    if (!canvas)
        return;
    const Mixer mix(rop, brush_);
    const CRect& area = canvas.Clip();
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = canvas.At(area.left, y);
        // The pixel also stands in for the source, which is harmless because BitBlt() comes here
        // only with operations that do not read it.
        std::transform(row, row + area.Width(), row, [&](Pixel pixel) { return mix(pixel, pixel); });
    }
    // Where the result still depends on the old pixels, a text may shine through, so its record
    // stays.
    if (!ReadsDestination(rop))
        bitmap_->ForgetTextsWithin(area);
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop) {
    if (!bitmap_ || !source || !source->bitmap_)
        return false;
    const CRect target = RectAt(ToDevice(CPoint(x, y)), {width, height});
    const CRect part = RectAt(source->ToDevice(CPoint(sourceX, sourceY)), {sourceWidth, sourceHeight});
    // Negative sizes mirror the picture. Only the canvas gets the normalized box; `target` and
    // `part` keep their direction for Stretch.
    const Canvas canvas = CanvasWithin(target.Normalized());
    // A canvas with pixels also means that the target has width and height, so SourceOf() does not
    // divide by zero.
    if (!canvas || part.Normalized().IsRectEmpty())
        return true;

    const CopySource picture(*source->bitmap_, bitmap_);
    const Stretch across{target.left, target.right, part.left, part.right};
    const Stretch down{target.top, target.bottom, part.top, part.bottom};
    const Mixer mix(rop, brush_);
    for (int row = canvas.Clip().top; row < canvas.Clip().bottom; ++row) {
        const int sourceRow = down.SourceOf(row);
        for (int column = canvas.Clip().left; column < canvas.Clip().right; ++column) {
            const COLORREF colour = picture.Bitmap().GetPixel(across.SourceOf(column), sourceRow);
            // Where the source yields no colour, the destination pixel keeps its own.
            if (colour != CLR_INVALID)
                *canvas.At(column, row) = mix(PixelOf(colour), *canvas.At(column, row));
        }
    }
    return true;
}

bool CDC::TransparentBlt(CPoint at, const CBitmap& source, const CRect& part, COLORREF transparent) {
    if (!bitmap_ || source.IsEmpty())
        return false;
    const CRect from(Offset(part.TopLeft(), {}), Offset(part.BottomRight(), {}));
    const CRect target = RectAt(ToDevice(at), from.Size());
    // `part` is in the source bitmap's own pixels; only `at` goes through the origin of this
    // context.
    if (const Canvas canvas = CanvasWithin(Landing(source, from.TopLeft(), target))) {
        const CopySource picture(source, bitmap_);
        // The key is converted once and compared exactly, so a pixel that differs from it even
        // slightly is copied.
        const auto pick = [key = PixelOf(transparent)](Pixel in, Pixel out) { return in == key ? out : in; };
        CopyRows(canvas, picture.Bitmap(), target.TopLeft() - from.TopLeft(),
                 [&](const Pixel* in, Pixel* out, int count) { std::transform(in, in + count, out, out, pick); });
    }
    return true;
}

}  // namespace vela
