// The letters of a market profile, and what is written beside them.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "chart/line_height.h"
#include "chart/scales.h"
#include "chart/special/hits.h"
#include "chart/special/profile_rows.h"

namespace vela {
namespace {

// From 'A' on; later letters take them again from the start.
constexpr COLORREF kLetterColours[] = {
    0x0408FF, 0xFF0080, 0x8080FF, 0x80FFFF, 0x00FF80, 0xFFFF80, 0xFF00FF, 0x00008F,
    0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0x804000, 0x8000FF, 0x004080, 0x0080FF,
    0x004040, 0x808004, 0x800080, 0x008080, 0x008000, 0x808000, 0x800000,
};
// Between the start of a period and its first block, and between the last block and the value labels.
constexpr int kInset = 2;
constexpr UINT kMiddle = DT_VCENTER | DT_SINGLELINE;

// There are 23 colours, so 'X' shares that of 'A'. The cast to BYTE keeps a character below 'A'
// from giving a negative position: '@' becomes 255, and 255 % 23 is 2.
COLORREF ColourOf(char letter) {
    return kLetterColours[static_cast<BYTE>(letter - 'A') % std::size(kLetterColours)];
}

// From 0 to 255, as the eye weighs the three colours.
int BrightnessOf(COLORREF colour) {
    // The weights add up to 1000, so white gives 255 and black 0. Pure red gives 299 * 255 / 1000,
    // which is 76.
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour)) / 1000;
}

// The wanted colour, unless a letter in it could not be told from its block.
COLORREF LegibleOn(COLORREF block, COLORREF wanted) {
    constexpr int kLeastContrast = 45;
    constexpr int kMidGrey = 128;
    if (std::abs(BrightnessOf(block) - BrightnessOf(wanted)) >= kLeastContrast)
        return wanted;
    // The substitute is at least 127 away from the block in brightness, well over the contrast
    // asked for. A block of 127 takes white, one of 128 takes black.
    return BrightnessOf(block) < kMidGrey ? kWhite : kBlack;
}

void DrawBlock(const SChart& chart, const CRect& box, char letter, bool holdsLetter) {
    const COLORREF fill = ColourOf(letter);
    chart.memDC->SetBrush(fill);
    chart.FillRect(chart.memDC, box.left, box.top, box.right, box.bottom);
    // A block too small for its letter is still filled, since the colour alone then tells the
    // letter.
    if (!holdsLetter)
        return;
    const ScopedTextColour ink(*chart.memDC, LegibleOn(fill, chart.Settings().titleTextColor));
    // The length is given as 1 because a single char has no terminator after it.
    chart.DrawTextA(chart.memDC, &letter, 1, &box, DT_CENTER | kMiddle);
}

int RightLimit(const SChart& chart) {
    return chart.PlotRight() - kInset;
}

// Where the letter columns of one period stand.
struct Columns {
    int bar = 0;  // its first visible one
    int left = 0;
    int firstBlock = 1;
    int width = 1;

    // With left 50, firstBlock 3 and a width of 10, block 5 starts at 2 * 10 + 50 + 2, that is 72.
    // A block before firstBlock comes out left of the period.
    int LeftOf(int block) const { return ToPixel(static_cast<double>(block - firstBlock) * width + left + kInset); }
};

// Index n must have its prices. Drawing and hit testing both take their layout from here, so a
// change to it moves the letters and the places that answer to the mouse together.
std::vector<Columns> PeriodsInView(const SChart& chart, int n, int start) {
    std::vector<Columns> periods;
    const int barCount = chart.GetCurPriceData(n)->close.GetSize();
    // Steps from period to period. Only the first can begin before the view, so it alone stands at
    // the edge of the plot rather than at the place of its bar.
    for (int bar = start; bar < barCount; bar = ProfilePeriodOf(*chart.indices[n], bar).last + 1) {
        Columns columns{bar, bar == start ? chart.PlotLeft() : chart.XScale().Start(bar - start)};
        if (columns.left + kInset > RightLimit(chart))
            break;
        chart.GetGrowCntNWidth(bar, n, columns.firstBlock, columns.width);
        periods.push_back(columns);
    }
    return periods;
}

void DrawLetters(const SChart& chart, const SIndex& profile, const Columns& columns, int blockHeight) {
    // The whole period is taken, with the bars before the view, because a letter's column follows
    // from its place in the row and not from its bar.
    const BarRange period = ProfilePeriodOf(profile, columns.bar);
    const SVector& letters = profile.values[kProfileLetterLine];
    const SVector& close = profile.GetCurPriceData()->close;
    const ValueScale scale = chart.YScale();
    const int limit = RightLimit(chart);
    // In a period without letters this lies before the first bar, and the loop below does not run.
    const int lastItem = letters.FindPrevNonZeroIndex(period.last);
    // Less than half a letter would only blot out the colour that still tells it.
    const CSize letterSize = chart.memDC->GetTextExtent("A");
    // With letters 14 high and 7 wide, a block must be at least 8 high and 4 wide to hold one.
    const bool holdsLetter = 2 * blockHeight > letterSize.cy && 2 * columns.width > letterSize.cx;

    for (int bar = period.first; bar <= lastItem; ++bar) {
        const int block = ToInt(chart.profileBlockPos[bar]);
        const int left = columns.LeftOf(block);
        // Passes over blocks scrolled out to the left and those past the right limit. Bars without
        // a letter have a negative block and drop out here too.
        if (block < columns.firstBlock || left > limit)
            continue;
        const int top = scale.Y(close[bar]) - blockHeight / 2;
        const CRect box(left, top, std::min(left + columns.width, limit), top + blockHeight);
        DrawBlock(chart, box, static_cast<char>(ToInt(letters[bar])), holdsLetter);

        // Comes after the block, whose letter picks its own ink; the red is for the arrows alone.
        const ScopedTextColour red(*chart.memDC, kRed);
        // Any value but zero starts a period, but only a start marked with exactly 1 gets the
        // arrow before its letter.
        if (profile.values[kProfilePeriodLine][bar] == 1.0) {
            const int arrowWidth = chart.GetTextWidth(chart.memDC, "→"_kr);
            chart.DrawTextIn("→"_kr, {left - arrowWidth, box.top, left, box.bottom}, DT_CENTER | kMiddle);
        }
        // The arrow after the latest letter takes the place of the next block, which is one reason
        // for the spare columns in GetGrowCntNWidth.
        if (bar == lastItem)
            chart.DrawTextIn("←"_kr, {left + columns.width, box.top, left + 2 * columns.width, box.bottom}, kMiddle);
    }
}

// The last bar of the busiest of the longest rows; of the first of them when the feed has no volume.
int PointOfControl(const SChart& chart, int bar, int n, int longest) {
    const BarRange period = ProfilePeriodOf(*chart.indices[n], bar);
    // Zero stands for no row with volume, and the first of the longest rows is then taken. Its
    // highest block is also its last bar, so both ways give the end of a row.
    const int busiest = chart.GetMaxVolPos(bar, n, longest);
    return busiest > 0 ? busiest : chart.profileBlockPos.GetMaxIndex(period.first, period.last);
}

// How far the two ranges keep from the point of control.
double ClearanceAround(const SChart& chart, const SPriceData& data, double price) {
    constexpr double kProbe = 0.02;
    const double tick = GetTickSize(price, data.tickSize);
    // The height in pixels of a price band 0.04 wide. When that band falls within one row of
    // pixels there is nothing to divide by, and the tick is used.
    const int rows = std::abs(chart.YScale().Y(price - kProbe) - chart.YScale().Y(price + kProbe));
    if (tick >= 1.0 || rows == 0)
        return tick;
    const double gridStep = (chart.scaleMax - chart.scaleMin) / std::max(chart.GetGridCount(), 1);
    return GetNearestTickValue(gridStep, GetNewTickValue(gridStep)) / rows;
}

// The column of texts and brackets beside the longest rows.
class InfoColumn {
public:
    // The font must be selected before this is built, as the line height and the name width are
    // measured here once for all the texts.
    InfoColumn(const SChart& chart, int left, double centrePrice)
        : chart_(chart),
          scale_(chart.YScale()),
          left_(left),
          centreY_(scale_.Y(centrePrice)),
          lineHeight_(LineHeight(*chart.memDC)),
          nameWidth_(chart.GetTextWidth(chart.memDC, label::kUpperBound.c_str())) {}

    void DrawCentre() const {
        const ScopedTextColour red(*chart_.memDC, kRed);
        DrawCut(label::kCenter, centreY_ - lineHeight_, DT_BOTTOM | DT_SINGLELINE);
        DrawCut(label::kPriceRange, centreY_, 0);
    }

    void DrawRange(const char* name, bool onTop, double from, double to, int letters) const {
        constexpr int kTextGap = 4;
        // The bracket is half as wide as the upper bound's name, for both ranges, so their spines
        // stand in one line.
        const int spine = left_ + nameWidth_ / 2;
        if (spine > RightLimit(chart_))
            return;
        const int fromY = scale_.Y(from);
        const int toY = scale_.Y(to);
        chart_.Line(chart_.memDC, left_, fromY, spine, fromY);
        chart_.Line(chart_.memDC, spine, fromY, spine, toY);
        chart_.Line(chart_.memDC, spine, toY, left_, toY);

        const int textLeft = spine + kTextGap;
        const int textRight = textLeft + std::max(nameWidth_, chart_.GetTextWidth(chart_.memDC, name));
        // The bracket is already drawn by now; only its texts are left out when they would not
        // fit.
        if (textRight > chart_.PlotRight())
            return;
        // The name is centred on y and the count ends two lines below it; both keep off the centre's two lines.
        const int middle = scale_.Y((from + to) * 0.5);
        // With lines of 12 and the centre at 200, the upper name is centred on 164 at the lowest,
        // so its count ends at 188, where the centre's first line begins. The lower name is
        // centred on 218 at the highest, so its line begins at 212, where the centre's second
        // ends.
        const int y =
            onTop ? std::min(middle, centreY_ - 3 * lineHeight_) : std::max(middle, centreY_ + 3 * lineHeight_ / 2);
        chart_.DrawTextIn(name, {textLeft, y - lineHeight_, textRight, y + lineHeight_}, DT_CENTER | kMiddle);
        chart_.DrawTextIn(Formatted("%d%s", letters, "개"_kr),
                          {textLeft, y + lineHeight_, textRight, y + 2 * lineHeight_}, DT_CENTER | DT_NOCLIP);
    }

private:
    void DrawCut(const char* text, int top, UINT format) const {
        // A text that would pass the right limit is cut there, and left out when no room remains
        // at all.
        const int right = std::min(left_ + chart_.GetTextWidth(chart_.memDC, text), RightLimit(chart_));
        if (right > left_)
            chart_.DrawTextIn(text, {left_, top, right, top + lineHeight_}, DT_CENTER | format);
    }

    const SChart& chart_;
    // Must stay declared before centreY_, which is initialised from it.
    ValueScale scale_;
    int left_;
    int centreY_;
    int lineHeight_;
    int nameWidth_;
};

}  // namespace

int ProfileLetterAt(const SChart& chart, CPoint at) {
    const int n = chart.GetPriceIndex(0);
    const SPriceData* data = chart.GetCurPriceData(n);
    if (!data || !IsIntraday(chart.panel->chartPeriod))
        return -1;
    const double price = chart.YScale().ValueAt(at.y);
    const double half = ProfileHalfRow(chart, n, price);
    for (const Columns& columns : PeriodsInView(chart, n, chart.panel->GetStartIndex())) {
        const int offset = at.x - columns.LeftOf(columns.firstBlock);
        // Periods are in order from left to right, so a point left of this one cannot lie in a
        // later one.
        if (offset < 0)
            break;
        // With firstBlock 3 and a width of 10, an offset of 25 falls in block 5. The width is
        // never below 1.
        const int block = columns.firstBlock + offset / columns.width;
        const BarRange period = ProfilePeriodOf(*chart.indices[n], columns.bar);
        // Bars scrolled out of view are searched too, as their letters may still show in later
        // columns. A point past the longest row matches no bar, and the next period is tried.
        for (int bar = period.first; bar <= period.last; ++bar)
            if (chart.profileBlockPos[bar] == block && std::abs(data->close[bar] - price) < half)
                return bar;
    }
    return -1;
}

void SChart::DrawMarketProfile() {
    const int n = GetPriceIndex(0);
    const SPriceData* data = GetCurPriceData(n);
    if (!data || !IsIntraday(panel->chartPeriod))
        return;
    const SIndex& profile = *indices[n];
    const int start = panel->GetStartIndex();
    const double price = data->close[start];
    const double half = ProfileHalfRow(*this, n, price);
    // One height, taken at the price of the first visible bar, serves the blocks of all periods.
    // The absolute value keeps it positive on an inverted scale.
    const int blockHeight = std::abs(YScale().Y(price - half) - YScale().Y(price + half));

    // Comes before anything is measured, since the block and text sizes depend on the font.
    UseTitleFont(true);
    memDC->SetTextColor(Settings().titleTextColor);
    memDC->SetBkMode(TRANSPARENT);
    memDC->SetPen(CPen::Solid(kBlack));
    const std::vector<Columns> periods = PeriodsInView(*this, n, start);
    for (const Columns& columns : periods)
        DrawLetters(*this, profile, columns, blockHeight);
    // The texts may reach into the next period, whose blocks must not cover them.
    for (const Columns& columns : periods)
        DrawMarketProfileInfo(columns.bar, n, columns.firstBlock, columns.width, columns.left);
}

void SChart::DrawMarketProfileInfo(int bar, int n, int firstBlock, int blockWidth, int left) {
    const SPriceData* data = GetCurPriceData(n);
    const int longest = GetMaxBlockCnt(bar, n);
    // Without letters, or with even the longest row scrolled out, there is nothing to write
    // beside.
    if (!data || firstBlock < 1 || longest < firstBlock)
        return;
    const int control = PointOfControl(*this, bar, n, longest);
    const double price = data->close[control];
    // The column right after the longest row, even when the point of control belongs to a period
    // that began before the view.
    const InfoColumn info(*this, Columns{bar, left, firstBlock, blockWidth}.LeftOf(longest + 1), price);
    info.DrawCentre();
    if (scaleMax < scaleMin)
        return;

    int above = 0;
    int below = 0;
    GetHLBlockCnt(control, n, above, below);
    const BarRange period = ProfilePeriodOf(*indices[n], control);
    const ValueRange closes = data->close.GetRange(period.first, period.last);
    const double clearance = ClearanceAround(*this, *data, price);
    memDC->SetPen(CPen::Solid(kGrey));
    // The near end of a range never passes its far end. With the highest price at 100.5, control
    // at 100 and a clearance of 1, both ends are 100.5 and the bracket is flat. On an inverted
    // scale the upper range is drawn below the centre, so the side is swapped.
    info.DrawRange(label::kUpperBound, !invertScale, closes.max, std::min(closes.max, price + clearance), above);
    info.DrawRange(label::kLowerBound, invertScale, price - clearance, std::min(closes.min, price - clearance), below);
    // The pen is set once for all periods, so the grey must not be left behind for the next.
    memDC->SetPen(CPen::Solid(kBlack));
}

}  // namespace vela
