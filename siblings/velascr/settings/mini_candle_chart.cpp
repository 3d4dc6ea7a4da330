/*
 * Keeps a short run of bars as five parallel series and paints the newest of them into a
 * rectangle. Bars come in through AddData, one value per field, or through ShowBars, which copies
 * them from a symbol and sets the visible count. Both append, so a chart that is to show other
 * bars has to be replaced by an empty one first. Paint counts bars by the closes and reads the
 * other series at the same positions, so those must be at least as long.
 */
#include "siblings/velascr/settings/mini_candle_chart.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/platform/dc_scopes.h>
#include <veladraw/velalib/date_time.h>

#include <algorithm>

namespace vela {
namespace {

constexpr int kPadding = 8;
constexpr int kCaptionPoints = 8;
constexpr int kCaptionHeight = 18;
constexpr int kMinCaptionWidth = 40;

enum class Look { Candles, OpenHighLowClose, HighLowClose, CloseLine, Ranges, Nothing };

constexpr struct {
    PriceChartType type;
    Look look;
} kLooks[] = {
    {PriceChartType::OhlcBar, Look::OpenHighLowClose},
    {PriceChartType::HlcBar, Look::HighLowClose},
    {PriceChartType::CloseLine, Look::CloseLine},
    {PriceChartType::EquiVolume, Look::Ranges},
    {PriceChartType::Flow, Look::Ranges},
};

// The table is searched first, so a type listed there keeps its look even if IsSpecial holds for
// it. Ordinary types that are not listed are drawn as candles.
Look LookOf(PriceChartType type) {
    for (const auto& [kind, look] : kLooks)
        if (kind == type)
            return look;
    return IsSpecial(type) ? Look::Nothing : Look::Candles;
}

}  // namespace

void CMiniCandleChart::AddData(int field, double value) {
    if (field >= 0 && field < std::ssize(series_))
        series_[field].Add(value);
}

void CMiniCandleChart::ShowBars(const SPriceData& data, int lastBar, int count) {
    // With lastBar 99 and a count of 16 this starts at bar 84; with lastBar 4 it starts at 0 and
    // shows 5 bars. A lastBar of -1, from empty data, gives a visible count of 0 and adds nothing.
    const int firstBar = std::max(lastBar - count + 1, 0);
    SetVisibleCnt(lastBar - firstBar + 1);
    for (int field = 0; field < std::ssize(series_); ++field) {
        const auto wanted = static_cast<PriceField>(field);
        // An empty price series is replaced by the closes, which makes flat bars; the date-time
        // series is exempt, as a price is no time key.
        const SVector& series = *data.Series(wanted);
        // A feed of closes alone has no other prices.
        const SVector& source = series.IsEmpty() && wanted != PriceField::DateTime ? data.close : series;
        for (int bar = firstBar; bar <= lastBar; ++bar)
            AddData(field, source[bar]);
    }
}

void CMiniCandleChart::Paint(CDC& dc, const CRect& area, const PriceStyle& style, PriceChartType type) const {
    using enum PriceField;
    const int end = Series(Close).GetSize();
    const int count = std::min(visibleCount_, end);
    // Also keeps the division for the slot width below from dividing by zero.
    if (count <= 0)
        return;
    const int first = end - count;
    ValueRange range = Series(Low).GetRange(first, end - 1);
    range.Include(Series(High).GetRange(first, end - 1));

    // Whole pixels per bar: 300 pixels for 16 bars give 18 each, too narrow for captions, and the
    // 12 left over stay empty at the right.
    const int slot = area.Width() / count;
    const bool captions = slot >= kMinCaptionWidth;
    const int top = area.top + kPadding;
    const int bottom = area.bottom - kPadding - (captions ? kCaptionHeight : 0);
    const auto rowOf = [&](double price) {
        // Rows grow downwards, so the highest price is at the top. In a range of 90 to 110, 105
        // gets a share of 0.25. Where all prices are equal, 0.5 puts them in the middle and avoids
        // a division by zero.
        const double share = range.max > range.min ? (range.max - price) / (range.max - range.min) : 0.5;
        return ToPixel(top + share * (bottom - top));
    };

    const ScopedFont font(dc, CFont(FontFaceText.c_str(), kCaptionPoints));
    const ScopedTextColour textColour(dc, kGrey);
    const ScopedBkMode transparent(dc, TRANSPARENT);
    // Only the line of closes uses the pen, so that line has the rising colour throughout.
    const ScopedPen pen(dc, CPen(PS_SOLID, 1, style.risingColor));
    const Look look = LookOf(type);
    for (int bar = first; bar < end; ++bar) {
        const double open = Series(Open)[bar];
        const double close = Series(Close)[bar];
        const bool rising = close >= open;
        const COLORREF colour = rising ? style.risingColor : style.fallingColor;
        const int left = area.left + (bar - first) * slot;
        const int middle = left + slot / 2;
        const int high = rowOf(Series(High)[bar]);
        const int low = rowOf(Series(Low)[bar]) + 1;
        // A quarter of the slot on either side leaves a gap between neighbours. The right and
        // bottom edges are exclusive, so the added 1 keeps a bar with equal open and close one
        // pixel high.
        const CRect body(middle - slot / 4, rowOf(std::max(open, close)), middle + slot / 4 + 1,
                         rowOf(std::min(open, close)) + 1);

        switch (look) {
            case Look::Candles:
                // The wick is drawn in two pieces, above and below the body, so that an unfilled
                // body stays hollow.
                dc.FillSolidRect({middle, high, middle + 1, body.top}, colour);
                dc.FillSolidRect({middle, body.bottom, middle + 1, low}, colour);
                dc.FrameRect(body, CBrush(colour));
                if (rising ? style.risingFill : style.fallingFill)
                    dc.FillSolidRect(body, colour);
                break;
            case Look::OpenHighLowClose:
                // Only the opening tick on the left is extra; the stem and the closing tick are
                // shared with the next case.
                dc.FillSolidRect({body.left, rowOf(open), middle, rowOf(open) + 1}, colour);
                [[fallthrough]];
            case Look::HighLowClose:
                dc.FillSolidRect({middle, high, middle + 1, low}, colour);
                dc.FillSolidRect({middle + 1, rowOf(close), body.right, rowOf(close) + 1}, colour);
                break;
            case Look::CloseLine:
                // The line continues from the current position of the device context, so the first
                // bar only sets that position.
                if (bar == first)
                    dc.MoveTo(middle, rowOf(close));
                else
                    dc.LineTo(middle, rowOf(close));
                break;
            case Look::Ranges: dc.FillSolidRect({body.left, high, body.right, low}, colour); break;
            case Look::Nothing: break;
        }
        if (const double key = Series(DateTime)[bar]; captions)
            dc.DrawText(GetTimeFmt(key, IsIntradayKey(key) ? kMinuteStyle : kMonthDayStyle),
                        {left, area.bottom - kCaptionHeight, left + slot, area.bottom}, DT_CENTER | DT_SINGLELINE);
    }
}

}  // namespace vela
