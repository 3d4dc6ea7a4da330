// The special-chart side of SIndex: reads the options and keeps each chart's progress between calls.
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/scales.h>

#include <algorithm>
#include <any>

#include "siblings/velacalc/special/columns.h"
#include "siblings/velacalc/special/counter_clock.h"
#include "siblings/velacalc/special/market_profile.h"
#include "siblings/velacalc/special/swings.h"
#include "siblings/velacalc/special/volume_at_price.h"

namespace vela {
namespace {

constexpr int kMaxCount = 100'000;
constexpr int kMaxVolumeRows = 1000;
constexpr int kMinutesPerDay = 24 * 60;

// Text that is no positive number gives the fallback.
double Amount(const SString& text, double fallback = 1.0) {
    const double amount = AnsiStringToFloat(text, 0.0);
    return amount > 0.0 ? amount : fallback;
}

int Count(const SString& text, int fallback, int most = kMaxCount) {
    return std::max(ToInt(Amount(text, fallback), most), 1);
}

Bars BarsOf(const SIndex& index) {
    static const SBaseData none;
    const SPriceData* prices = index.GetCurPriceData();
    return Bars::Of(prices ? *prices : none);
}

template <class Chart>
struct Progress {
    typename Chart::Options options;
    Chart chart;
};

// Goes on where the last call ended, unless that was for another chart or other options.
template <class Chart>
Chart& Update(SIndex& index, std::any& slot, int init, const typename Chart::Options& options) {
    auto* progress = std::any_cast<Progress<Chart>>(&slot);
    if (init || !progress || progress->options != options) {
        slot = Progress<Chart>{options, Chart(options)};
        progress = std::any_cast<Progress<Chart>>(&slot);
        for (SVector& series : index.values)
            series.ClearData();
    }
    progress->chart.Update(BarsOf(index), index.values);
    return progress->chart;
}

// The zig-zag and the multiple averages have another use for their first option.
SString VolumeRowsOption(const SIndex& index) {
    const SPriceData* prices = index.GetCurPriceData();
    const PriceChartType type = prices ? prices->priceProperty.chartType : PriceChartType::VolumeAtPrice;
    if (type == PriceChartType::ZigZag || type == PriceChartType::MultiAverage)
        return prices->priceProperty.Style(PriceChartType::VolumeAtPrice).options[0].value;
    return index.varValue[0];
}

}  // namespace

void SIndex::CalcPnF(int init) {
    Update<ColumnChart<PointAndFigure>>(*this, specialProgress_, init, {Amount(varValue[1]), Count(varValue[0], 3)});
}

void SIndex::CalcThreeLineBreak(int init) {
    const auto& chart = Update<ColumnChart<LineBreak>>(*this, specialProgress_, init, Count(varValue[0], 3));
    const auto turn = chart.GetRule().TurningPrice();
    varValue[1] = turn ? FormatFloat(*turn, TickDecimals(GetCurPriceData()->tickSize), 0) : SString();
}

void SIndex::CalcSwing(int init) {
    Update<ColumnChart<Legs>>(*this, specialProgress_, init, {{.points = Amount(varValue[1])}, false});
}

void SIndex::CalcKagi(int init) {
    Update<ColumnChart<Legs>>(*this, specialProgress_, init, {{.points = Amount(varValue[1])}, true});
}

void SIndex::CalcRenko(int init) {
    Update<ColumnChart<Renko>>(*this, specialProgress_, init, Amount(varValue[1]));
}

void SIndex::CalcCounterClock(int init) {
    Update<CounterClockCurve>(*this, specialProgress_, init, {Count(varValue[0], 20), Count(varValue[1], 20)});
}

void SIndex::CalcMarketProfile(int init) {
    Update<MarketProfile>(*this, specialProgress_, init, Count(varValue[0], 30, kMinutesPerDay));
}

void SIndex::CalcZigZagLine(int init) {
    Update<ZigZagLine>(*this, specialProgress_, init, {.share = Amount(varValue[0], 5.0) / 100});
}

void SIndex::CalcVolumeAtPrice(int init, int first, int last) {
    // A zig-zag chart with rows behind it needs the series for both at every redraw.
    if (auto* zigZag = std::any_cast<Progress<ZigZagLine>>(&specialProgress_); zigZag && !init)
        zigZag->chart.Park(values);
    else
        specialProgress_.reset();
    CalcVolumeRows(BarsOf(*this), first, last, Count(VolumeRowsOption(*this), 15, kMaxVolumeRows), values);
}

}  // namespace vela
