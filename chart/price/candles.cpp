// Prices as one figure a bar: candles, OHLC and HLC bars, equivolume boxes.
#include <veladraw/chart.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "chart/price/direction.h"
#include "chart/price/thin_bars.h"
#include "chart/series/plot.h"

namespace vela {
namespace {

// Draws a price series as one figure a bar. DrawBar picks the pen and brush by the bar's direction
// and hands over to a Figure function, such as Candle or HlcBar, that knows only the shape. The
// direction passes from bar to bar, because a bar that moved nowhere takes that of the one before.
// Methods for a whole chart keep it in a loop, or leave narrow bars to DrawThinBars; methods for a
// single bar keep it between calls in the host's currentPen.
struct BarLook {
    CPen pen;
    CBrush brush;
    bool filled = false;
};

struct BarLooks {
    BarLook rising;
    BarLook falling;
};

// Any fill setting other than 0 counts as filled.
BarLooks LooksOf(const PriceStyle& style) {
    return {{CPen::Solid(style.risingColor), CBrush(style.risingColor), style.risingFill != 0},
            {CPen::Solid(style.fallingColor), CBrush(style.fallingColor), style.fallingFill != 0}};
}

// Draws with the pen and brush in force.
using Figure = void (*)(const Plot& plot, int slot, const TradedBar& bar, bool filled);

void DrawBody(const Plot& plot, int slot, int y1, int y2, bool filled) {
    if (filled)
        plot.dc.Rectangle(plot.BodyOf(slot, y1, y2));
    else
        plot.dc.FrameRect(plot.BodyOf(slot, y1, y2), plot.dc.GetCurrentBrush());
}

// Two wicks instead of one line from high to low, which would show through a hollow body. With
// open 10, close 12, high 15 and low 9, they run from 12 to 15 and from 10 to 9.
void Candle(const Plot& plot, int slot, const TradedBar& bar, bool filled) {
    const int x = plot.xScale.Centre(slot);
    const int upperY = plot.yScale.Y(std::max(bar.open, bar.close));
    const int lowerY = plot.yScale.Y(std::min(bar.open, bar.close));
    // A line leaves out its last pixel, so each wick aims one row too far.
    const int down = plot.yScale.IsInverted() ? -1 : 1;
    // With the body's upper edge at row 40 and the high at row 20, the line aims at 19 and paints
    // 40 to 20. On an inverted scale the high lies further down, so the extra row is added
    // instead.
    plot.Upright(x, upperY, plot.yScale.Y(bar.high) - down);
    plot.Upright(x, lowerY, plot.yScale.Y(bar.low) + down);
    DrawBody(plot, slot, upperY, lowerY, filled);
}

// Has no body, so the fill has no meaning here. The tick to the right marks the close, with one
// pixel more because a line leaves out its last.
void HlcBar(const Plot& plot, int slot, const TradedBar& bar, bool /*filled*/) {
    const CPoint close = plot.PointOf(slot, bar.close);
    plot.Upright(close.x, plot.yScale.Y(bar.high), plot.yScale.Y(bar.low));
    plot.Line(close, {close.x + plot.xScale.HalfWidth(slot) + 1, close.y});
}

void OhlcBar(const Plot& plot, int slot, const TradedBar& bar, bool filled) {
    const CPoint open = plot.PointOf(slot, bar.open);
    // The pixel left out at the end lies in the column of the upright that HlcBar draws next.
    plot.Line({open.x - plot.xScale.HalfWidth(slot), open.y}, open);
    HlcBar(plot, slot, bar, filled);
}

// The box spans high to low; open and close matter here only for the direction, and so for the
// look.
void VolumeBox(const Plot& plot, int slot, const TradedBar& bar, bool filled) {
    DrawBody(plot, slot, plot.yScale.Y(bar.high), plot.yScale.Y(bar.low), filled);
}

// `rising` is the direction of the bar before, and the answer that of this one.
bool DrawBar(const Plot& plot, const Bars& bars, VisibleItem at, Figure figure, const BarLooks& looks, bool rising) {
    const auto traded = bars.At(at.item);
    // A bar without prices draws nothing and passes the direction on unchanged.
    if (!traded)
        return rising;
    // After a rising bar that closed at 100, one that opens and closes at 100 is drawn as rising
    // too.
    rising = Rises(bars, at.item, *traded).value_or(rising);
    const BarLook& look = rising ? looks.rising : looks.falling;
    // Both stay selected after the call, so a caller that must leave the surface as it was has to
    // see to that itself.
    plot.dc.SelectObject(look.pen);
    plot.dc.SelectObject(look.brush);
    figure(plot, at.slot, *traded, look.filled);
    return rising;
}

void DrawFigures(const SChart& chart, int n, Figure figure) {
    const SPriceData* data = chart.GetCurPriceData(n);
    if (!data)
        return;
    const Plot plot(chart);
    const ScopedPen keepPen(plot.dc, CPen());
    const ScopedBrush keepBrush(plot.dc, CBrush());
    const Bars bars = Bars::Of(*data);
    const BarLooks looks = LooksOf(data->priceProperty.Style());
    // Applies until the first bar that shows a direction, so flat bars at the very start look
    // rising.
    bool rising = true;
    for (const VisibleItem at : chart.VisibleItems(data->dateTime, data->close).WithinDates())
        rising = DrawBar(plot, bars, at, figure, looks, rising);
}

void DrawFiguresOrThinBars(const SChart& chart, int n, Figure figure) {
    const SPriceData* data = chart.GetCurPriceData(n);
    // Missing data goes to DrawFigures as well, which returns at once. Below the limit the figure
    // is ignored, so candles, OHLC and HLC bars all look alike.
    if (!data || chart.Settings().barSpacing >= kThinSpacing)
        return DrawFigures(chart, n, figure);
    const PriceStyle& style = data->priceProperty.Style();
    // Begins as rising, as DrawFigures does.
    DrawThinBars(chart, *data, style.risingColor, style.fallingColor, true);
}

// What a host hands over to have a single bar drawn.
struct HostPens {
    CPen* risingPen;
    CPen* fallingPen;
    CBrush* risingBrush;
    CBrush* fallingBrush;
    int risingFill;
    int fallingFill;
    // Carries the direction in and out: it refers to the host's own pointer, which DrawSingleBar
    // reads before the bar and sets after it.
    CPen*& currentPen;
};

void DrawSingleBar(const SChart& chart, int n, VisibleItem at, Figure figure, const HostPens& pens) {
    const SPriceData* data = chart.GetCurPriceData(n);
    // A missing pen or brush draws nothing and leaves currentPen as it was.
    if (!data || !pens.risingPen || !pens.fallingPen || !pens.risingBrush || !pens.fallingBrush)
        return;
    const BarLooks looks{{*pens.risingPen, *pens.risingBrush, pens.risingFill != 0},
                         {*pens.fallingPen, *pens.fallingBrush, pens.fallingFill != 0}};
    // Pens are compared by address, not by colour. A currentPen that is neither of the two, such
    // as null on a first call, counts as falling unless the bar itself shows a direction.
    const bool rising = DrawBar(Plot(chart), Bars::Of(*data), at, figure, looks, pens.currentPen == pens.risingPen);
    pens.currentPen = rising ? pens.risingPen : pens.fallingPen;
}

}  // namespace

void SChart::DrawCandleChart(int n) {
    DrawFiguresOrThinBars(*this, n, Candle);
}

void SChart::DrawOpenLowHighCloseChart(int n) {
    DrawFiguresOrThinBars(*this, n, OhlcBar);
}

void SChart::DrawLowHighCloseChart(int n) {
    DrawFiguresOrThinBars(*this, n, HlcBar);
}

void SChart::DrawCandleVolumeChart(int n) {
    // Sets plain overwriting, since a mixing mode left on the surface would change the colours.
    // Bars of this type stay full figures however narrow they get.
    memDC->SetROP2(R2_COPYPEN);
    DrawFigures(*this, n, Candle);
}

void SChart::DrawEquiVolumeChart(int n) {
    memDC->SetROP2(R2_COPYPEN);
    DrawFigures(*this, n, VolumeBox);
}

void SChart::DrawCandle(int n, int bar, int slot, int /*count*/, CPen* risingPen, CPen* fallingPen, CBrush* risingBrush,
                        CBrush* fallingBrush, int risingFill, int fallingFill, CPen*& currentPen) {
    // The host gives the bar before the slot, but VisibleItem takes the slot first.
    DrawSingleBar(*this, n, {slot, bar}, Candle,
                  {risingPen, fallingPen, risingBrush, fallingBrush, risingFill, fallingFill, currentPen});
}

void SChart::DrawOpenLowHighClose(int n, int bar, int slot, int /*count*/, CPen* risingPen, CPen* fallingPen,
                                  CBrush* risingBrush, CBrush* fallingBrush, int risingFill, int fallingFill,
                                  CPen*& currentPen) {
    DrawSingleBar(*this, n, {slot, bar}, OhlcBar,
                  {risingPen, fallingPen, risingBrush, fallingBrush, risingFill, fallingFill, currentPen});
}

void SChart::DrawLowHighClose(int n, int bar, int slot, int /*count*/, CPen* risingPen, CPen* fallingPen,
                              CBrush* risingBrush, CBrush* fallingBrush, int risingFill, int fallingFill,
                              CPen*& currentPen) {
    DrawSingleBar(*this, n, {slot, bar}, HlcBar,
                  {risingPen, fallingPen, risingBrush, fallingBrush, risingFill, fallingFill, currentPen});
}

void SChart::DrawEquiVolume(int n, int bar, int slot, int /*count*/, CPen* risingPen, CPen* fallingPen,
                            CBrush* risingBrush, CBrush* fallingBrush, int risingFill, int fallingFill,
                            CPen*& currentPen) {
    DrawSingleBar(*this, n, {slot, bar}, VolumeBox,
                  {risingPen, fallingPen, risingBrush, fallingBrush, risingFill, fallingFill, currentPen});
}

// Draws the visible bars in one go rather than a single one. The brushes are not used, so they may
// be null.
void SChart::DrawCandleFast(int n, CPen* risingPen, CPen* fallingPen, CBrush* /*risingBrush*/, CBrush* /*fallingBrush*/,
                            int /*risingFill*/, int /*fallingFill*/, CPen*& currentPen) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data || !risingPen || !fallingPen)
        return;
    // Of the pens only the colour counts, not width or style. As with single bars, currentPen
    // gives the direction to begin with and receives the last one.
    const bool rising = DrawThinBars(*this, *data, risingPen->colour, fallingPen->colour, currentPen == risingPen);
    currentPen = rising ? risingPen : fallingPen;
}

}  // namespace vela
