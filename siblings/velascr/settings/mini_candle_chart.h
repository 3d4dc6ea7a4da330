#pragma once

#include <veladraw/platform/gdi.h>
#include <veladraw/velacalc/price_data.h>

#include <array>

namespace vela {

// A handful of candles, for a picture in a dialog.
class CMiniCandleChart {
public:
    // Appends to the series of a PriceField, close to date-time key; any other code changes nothing.
    void AddData(int field, double value);
    // The newest that many bars are drawn.
    void SetVisibleCnt(int count) { visibleCount_ = count; }
    // Adds and shows up to `count` bars that end with `lastBar`.
    void ShowBars(const SPriceData& data, int lastBar, int count);

    // Each bar has its date, or its time, below it where there is room. Drawn as the kind draws its bars: candles,
    // bars, a line of closes or ranges; a kind whose columns are not bars draws only the captions.
    void Paint(CDC& dc, const CRect& area, const PriceStyle& style, PriceChartType type = PriceChartType::Candle) const;

private:
    const SVector& Series(PriceField field) const { return series_[static_cast<int>(field)]; }

    std::array<SVector, 5> series_;
    int visibleCount_ = 0;
};

}  // namespace vela
