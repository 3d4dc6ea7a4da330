/*
 * Measures text and paints it into the selected bitmap. DrawText() takes its input apart line by
 * line, strips the ampersands that mark characters, aligns each line and passes it to PaintText(),
 * which TextOut() calls directly. PaintText() lays down the background, blends the glyphs, adds
 * underline and strike-out, and last notes the text if the bitmap tracks texts. Measuring and
 * painting share the typeface from CurrentTypeface(), which is kept until SelectObject() selects a
 * different font.
 */
#include <veladraw/platform/dc.h>

#include <algorithm>
#include <string>

#include "platform/gdi/dc_device.h"
#include "platform/gdi/typeface.h"

namespace vela {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// A negative length means that the text ends at its zero byte. Null counts as empty text, whatever
// the length.
std::string_view TextOf(const char* text, int length) {
    if (!text)
        return {};
    return length < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(length));
}

void PaintGlyph(const Canvas& canvas, const Glyph& glyph, CPoint pen, Pixel ink) {
    const CRect box = glyph.box.Moved(pen);
    const CRect visible = box.Intersected(canvas.Clip());
    for (int y = visible.top; y < visible.bottom; ++y) {
        // Coverage holds one byte per pixel, row by row over the full glyph box, so the clipped
        // part has to be found within it. In a box 8 wide, row 3 from column 2 starts at byte 3 *
        // 8 + 2 = 26.
        const std::uint8_t* coverage = &glyph.coverage[(y - box.top) * box.Width() + visible.left - box.left];
        Pixel* const row = canvas.At(visible.left, y);
        for (int x = 0; x < visible.Width(); ++x)
            row[x] = Blend(ink, row[x], coverage[x]);
    }
}

// The rule through a line of text that begins `drop` pixels below its baseline.
CRect Rule(const CRect& line, const TEXTMETRIC& metrics, int drop) {
    const int top = line.top + metrics.tmAscent + drop;
    // A sixteenth of the line height, but at least one pixel: a height of 15 gives 1 and a height
    // of 32 gives 2.
    return {line.left, top, line.right, top + std::max(metrics.tmHeight / 16, 1)};
}

CRect Underline(const CRect& line, const TEXTMETRIC& metrics) {
    return Rule(line, metrics, metrics.tmDescent / 3);
}

CRect StrikeOut(const CRect& line, const TEXTMETRIC& metrics) {
    // The drop is negative, which puts the rule above the baseline: an ascent of 13 gives -14 / 3
    // = -4.
    return Rule(line, metrics, -(metrics.tmAscent + 1) / 3);
}

// No byte of a two-byte character is a blank, an ampersand or a line end, so the searches below may go byte by byte.

// Takes the first line off `rest`: up to CR, LF or both, or, when words wrap, to the last blank that fits `width`.
std::string_view TakeLine(std::string_view& rest, UINT format, int width, Typeface& typeface) {
    // A single line runs to the end of the text, line ends included.
    std::size_t end = (format & DT_SINGLELINE) != 0 ? rest.size() : std::min(rest.find_first_of("\r\n"), rest.size());
    if ((format & (DT_WORDBREAK | DT_SINGLELINE)) == DT_WORDBREAK) {
        const std::string_view whole = rest.substr(0, end);
        const auto wordEnd = [&](std::size_t from) { return std::min(whole.find(' ', from), whole.size()); };
        // The first word is taken even if it is too wide, so each line makes progress. Leading
        // blanks stay with it.
        end = wordEnd(whole.find_first_not_of(' '));
        // Adds a word at a time while the line still fits. If "ab cd ef" has room for "ab cd",
        // `end` goes from 2 to 5 and stops.
        while (end < whole.size() && typeface.Width(whole.substr(0, wordEnd(end + 1))) <= width)
            end = wordEnd(end + 1);
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end);
    // Drops the blank or line end at the break, with CR and LF together counting as one. At least
    // one byte goes from any text that is not empty, which is what ends the loop in DrawText().
    rest.remove_prefix(std::min<std::size_t>(rest.starts_with("\r\n") ? 2 : 1, rest.size()));
    return line;
}

// A line as it is shown: without the ampersands that mark a character for underlining.
class MarkedLine {
public:
    MarkedLine(std::string_view line, UINT format) : text_(line) {
        if ((format & DT_NOPREFIX) != 0 || line.find('&') == kNowhere)
            return;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Steps over the ampersand to the character it marks. "Save &As" becomes "Save As"
            // with the mark at 5, while "R&&D" becomes "R&D" without one. An ampersand at the very
            // end disappears, and of several marks the last one counts.
            if (line[i] == '&' && ++i < line.size() && line[i] != '&')
                mark_ = stripped_.size();
            if (i < line.size())
                stripped_ += line[i];
        }
        text_ = stripped_;
    }
    // `text_` may point into this object's own `stripped_`, so a copy would go on looking at the
    // original.
    MarkedLine(const MarkedLine&) = delete;
    MarkedLine& operator=(const MarkedLine&) = delete;

    std::string_view Text() const { return text_; }
    bool HasMark() const { return mark_ != kNowhere; }
    std::string_view BeforeMark() const { return text_.substr(0, mark_); }
    // Valid only if HasMark(). A two-byte character is taken whole, so that it is not measured by
    // half.
    std::string_view Mark() const { return text_.substr(mark_, IsLeadByte(text_[mark_]) ? 2 : 1); }

private:
    std::string stripped_;
    std::string_view text_;
    std::size_t mark_ = kNowhere;
};

int Aligned(int low, int high, int extent, bool centred, bool atEnd) {
    if (centred)
        return ClampedCoordinate(low + (std::int64_t{high} - low - extent) / 2);
    return atEnd ? ClampedCoordinate(high - extent) : low;
}

}  // namespace

Typeface& CDC::CurrentTypeface() const {
    // The search waits until text is first measured or painted, so selecting a font costs little.
    if (!typeface_)
        typeface_ = Typeface::For(font_.GetLogFont());
    return *typeface_;
}

CSize CDC::GetTextExtent(const char* text, int length) const {
    Typeface& typeface = CurrentTypeface();
    return {typeface.Width(TextOf(text, length)), typeface.Metrics().tmHeight};
}

TEXTMETRIC CDC::GetTextMetrics() const {
    return CurrentTypeface().Metrics();
}

void CDC::TextOut(int x, int y, const char* text, int length) {
    PaintText(ToDevice(CPoint(x, y)), TextOf(text, length), kEverywhere);
}

int CDC::DrawText(const char* text, int length, CRect* box, UINT format) {
    if (!box)
        return 0;
    const auto has = [format](UINT flag) { return (format & flag) != 0; };
    Typeface& typeface = CurrentTypeface();
    const TEXTMETRIC& metrics = typeface.Metrics();
    const CRect frame = ToDevice(*box);
    // Only the limit is normalized; alignment works with the frame as the caller gave it.
    const CRect limit = has(DT_NOCLIP) ? kEverywhere : frame.Normalized();
    // Vertical alignment needs the height in advance, which is known only for a single line. Other
    // text starts at the top.
    const int top = has(DT_SINGLELINE)
                        ? Aligned(frame.top, frame.bottom, metrics.tmHeight, has(DT_VCENTER), has(DT_BOTTOM))
                        : frame.top;

    CSize size;
    // The height limit keeps a text with very many lines from running out of the coordinate range.
    for (std::string_view rest = TextOf(text, length); !rest.empty() && size.cy < kMaxPixel;) {
        const MarkedLine line(TakeLine(rest, format, frame.Width(), typeface), format);
        const int width = typeface.Width(line.Text());
        const CPoint at(Aligned(frame.left, frame.right, width, has(DT_CENTER), has(DT_RIGHT)), top + size.cy);
        size = {std::max(size.cx, width), size.cy + metrics.tmHeight};
        // Measuring takes the same path as painting up to here, so both break the lines alike.
        if (has(DT_CALCRECT))
            continue;
        PaintText(at, line.Text(), limit);
        if (line.HasMark()) {
            const CPoint markAt(at.x + typeface.Width(line.BeforeMark()), at.y);
            // The height can be 0, because Underline() uses only the top and the two sides.
            const CRect rule = Underline(RectAt(markAt, {typeface.Width(line.Mark()), 0}), metrics);
            CanvasWithin(rule.Intersected(limit)).Fill(rule, Ink::Plain(textColour_));
        }
    }
    // The corner stays in the caller's coordinates. The size needs no conversion, as the two
    // systems differ only by an offset.
    if (has(DT_CALCRECT))
        *box = RectAt(box->TopLeft(), size);
    return size.cy;
}

void CDC::PaintText(CPoint deviceAt, std::string_view text, const CRect& deviceLimit) {
    Typeface& typeface = CurrentTypeface();
    const TEXTMETRIC& metrics = typeface.Metrics();
    const CRect line = RectAt(deviceAt, {typeface.Width(text), metrics.tmHeight});
    // Italics and some symbols reach beyond their own width.
    Canvas canvas = CanvasWithin(line.Inflated(metrics.tmHeight / 2, 0).Intersected(deviceLimit));
    if (!canvas || text.empty())
        return;

    const CRect shown = line.Intersected(canvas.Clip());
    // The background comes before the glyphs, and the old records go before the new text is noted
    // below; otherwise the new one would be lost too.
    if (backMode_ == OPAQUE) {
        canvas.Fill(line, Ink::Plain(backColour_));
        bitmap_->ForgetTextsWithin(shown);
    }
    CPoint pen(line.left, line.top + metrics.tmAscent);
    typeface.ForEachGlyph(text, [&](const Glyph& glyph) {
        PaintGlyph(canvas, glyph, pen, PixelOf(textColour_));
        // Capped so that a very long text cannot push the pen out of range.
        pen.x = std::min(pen.x + glyph.advance, kMaxCoordinate);
    });

    const LOGFONT& font = font_.GetLogFont();
    if (font.lfUnderline != 0)
        canvas.Fill(Underline(line, metrics), Ink::Plain(textColour_));
    if (font.lfStrikeOut != 0)
        canvas.Fill(StrikeOut(line, metrics), Ink::Plain(textColour_));
    // The text is copied into the record, because the view belongs to the caller.
    if (bitmap_->TracksTexts() && !shown.IsRectEmpty())
        bitmap_->NoteText({std::string(text), line, shown, textColour_, font});
}

}  // namespace vela
