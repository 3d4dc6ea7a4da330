// How an area chooses the value range on which an index is drawn.
#include <veladraw/chart.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/drawn_ranges.h"
#include "chart/gap.h"
#include "chart/scales.h"
#include "chart/special/profile_rows.h"

namespace vela {
namespace {

constexpr double kFlatPercentRoom = 0.01;

ValueRange RangeInForce(const SChart& chart) {
    return {chart.scaleMin, chart.scaleMax};
}

void SetRange(SChart& chart, ValueRange range) {
    chart.scaleMin = range.min;
    chart.scaleMax = range.max;
}

// `Settings` is an index or a price property.
template <class Settings>
void TakeStyle(SChart& chart, const Settings& from) {
    chart.logScale = from.logScale;
    chart.invertScale = from.invertScale;
}

ValueRange Widened(ValueRange range, ValueRange by) {
    range.Include(by);
    return range;
}

// The lower end moves by a share of the span that the upper one has already grown.
ValueRange Padded(ValueRange range, double gap) {
    range.max += (range.max - range.min) * gap;
    range.min -= (range.max - range.min) * gap;
    return range;
}

// An even gap below prices that have multiplied ends near or under 0, which is most of a log scale. There the gap
// is limited to little more than its share of the logarithms.
double LeastOnScale(const SChart& chart, ValueRange values, double gap) {
    constexpr double kLeeway = 1.5;
    if (!chart.logScale || values.min <= 0.0 || values.min >= values.max)
        return std::numeric_limits<double>::lowest();
    return values.min * std::pow(values.min / values.max, kLeeway * gap);
}

ValueRange WithGapOnScale(const SChart& chart, ValueRange values, double gap) {
    const ValueRange range = WithGap(values, gap);
    return {std::max(range.min, LeastOnScale(chart, values, gap)), range.max};
}

ValueRange FixedRangeOf(const SPriceProperty& property) {
    return {property.priceScaleMin, property.priceScaleMax};
}

ValueRange WidenedBySpecialChart(ValueRange range, const SChart& chart, int n, const SPriceData& data) {
    const SPriceProperty& property = data.priceProperty;
    const PerLine<SVector>& results = chart.indices[0]->values;

    // These two place their points on exactly this range, and the labels must agree with them.
    if (property.chartType == PriceChartType::CounterClock)
        return WithGap(Widened(range, results[kCurvePriceLine].GetRange()));
    if (property.chartType == PriceChartType::Plot)
        return WithGap(Widened(range, data.close.GetRange()));

    if (property.chartType == PriceChartType::MarketProfile) {
        // The profile covers only the bars in view, and its gap is added twice, the second time to
        // the range that the first has widened.
        const BarRange bars = ProfileBarsInView(chart, n);
        return WithGap(WithGap(Widened(range, data.close.GetRange(bars.first, bars.last))));
    }

    const SVector& keys = results[kColumnKeyLine];
    const BarRange columns = property.priceScaleMode == ScaleMode::AllBars
                                 ? BarRange{keys.GetStartIndex(), keys.GetSize() - 1}
                                 : chart.panel->VisibleBars();
    // Both ends of the columns are taken in, since either may be the higher one. The padding runs
    // once per line and builds on itself: if both lines span 100 to 200 and the gap is 0.1, the
    // first pass gives 89 to 210 and the second 75.69 to 222.1.
    for (const SVector* ends : {&results[kColumnStartLine], &results[kColumnEndLine]})
        range = Padded(Widened(range, ends->GetRange(columns.first, columns.last)), chart.Settings().gapRatio);
    return range;
}

ValueRange WidenedByValues(ValueRange range, const SIndex& index, const SChartProperty& settings) {
    const SPriceData* data = index.GetCurPriceData();
    const int lastBar = data ? data->GetBarCount() - 1 : -1;
    // A user index may run past the last price bar, so outside the default layout its range is
    // taken over the greatest possible length instead of up to that bar.
    const bool ownLength = index.kind == IndexKind::User && !settings.buildDefaultLayout;
    const auto allBars = [&] { return index.GetRange(0, ownLength ? SVector::kMaxSize : lastBar); };

    if (index.scaleMode == ScaleMode::AllBars)
        return Widened(range, allBars());
    if (index.scaleMode == ScaleMode::Fixed)
        return Widened(range, {index.scaleMin, index.scaleMax});
    // Follows the price only when the price itself shows all bars. In the other modes of the price
    // the index falls through to its default range at the end.
    if (index.scaleMode == ScaleMode::FollowPrice && data && data->priceProperty.priceScaleMode == ScaleMode::AllBars)
        return Widened(range, index.GetRange(0, lastBar));
    if (index.scaleMode == ScaleMode::Symmetric) {
        range.Include(allBars());
        // The farther end sets both sides, so 0 lies in the middle: -3 to 8 becomes -8 to 8. What
        // earlier members of the scale have added counts too, and an empty range stays empty.
        const double reach = std::max(std::abs(range.min), std::abs(range.max));
        return range.IsEmpty() ? range : ValueRange{-reach, reach};
    }
    return Widened(range, index.GetRange());
}

// A line without an expression does not count, whatever its display type says.
bool HasBars(const SIndex& index) {
    for (int line = 0; line < kIndexLineCount; ++line)
        if (!index.expression[line].IsEmpty() && IsBar(index.displayType[line]))
            return true;
    return false;
}

bool IsFirstShownNonPrice(const SChart& chart, const SIndex* index) {
    const auto indices = chart.Indices();
    const auto first =
        std::ranges::find_if(indices, [](const SIndex* each) { return each->shown && each->kind != IndexKind::Price; });
    return first != indices.end() && *first == index;
}

// What every price chart of the area spans, as fractions of its own base price.
ValueRange PercentRangeOf(const SChart& chart) {
    ValueRange percent;
    for (const SIndex* price : chart.Indices()) {
        SPriceData* data = price->GetCurPriceData();
        if (price->kind != IndexKind::Price || !data || !data->showPriceChart)
            continue;
        ValueRange range = data->GetPriceRange();
        // Technical indices that share the price's scale widen the range as well, unless the price
        // has priority and they must fit into its range.
        if (!chart.Settings().pricePriority)
            for (const SIndex* index : chart.Indices())
                if (index->kind == IndexKind::Technical && index->shareGroup == price->shareGroup)
                    range.Include(index->GetRange());
        const double base = chart.panel->GetPriceBaseData(data);
        // A base price of 200 and prices from 190 to 230 give -0.05 to 0.15. A chart with an empty
        // range is left out.
        if (!range.IsEmpty())
            percent.Include({(range.min - base) / base, (range.max - base) / base});
    }
    // Equal ends would leave a scale without height. A flat 0 gets 0.01 of room on each side,
    // another value a hundredth of itself: 0.05 becomes 0.0495 to 0.0505.
    if (percent.min == percent.max) {
        const double room = percent.min == 0.0 ? kFlatPercentRoom : std::abs(percent.min * kFlatPercentRoom);
        percent = {percent.min - room, percent.max + room};
    }
    const ValueRange range = WithEvenGap(percent);
    // A fraction may be 0 or negative, which has no logarithm. Adding 1 turns it into a ratio to
    // the base price, on which the limit for log scales can work, and the 1 is taken off again
    // afterwards.
    return {std::max(range.min, LeastOnScale(chart, {percent.min + 1, percent.max + 1}, kStandardGap) - 1), range.max};
}

void SetPercentScale(SChart& chart, SPriceData& data) {
    // The symbols share one axis, so a switch on any of them holds for all.
    chart.logScale = chart.invertScale = 0;
    for (const SIndex* price : chart.Indices()) {
        if (const SPriceData* each = price->GetCurPriceData(); each && price->kind == IndexKind::Price) {
            chart.logScale |= each->priceProperty.logScale;
            chart.invertScale |= each->priceProperty.invertScale;
        }
    }

    // Comes after the loop, because the limit of the lower end depends on the log switch gathered
    // there.
    const ValueRange percent = PercentRangeOf(chart);
    chart.percentMin = percent.min;
    chart.percentMax = percent.max;
    const double base = chart.panel->GetPriceBaseData(&data);
    // The shared fractions become prices of this symbol. With -0.05 to 0.15, a base of 200 gives
    // 190 to 230 and a base of 50 gives 47.5 to 57.5, so equal heights mean equal percentages for
    // both.
    SetRange(chart, {(percent.min + 1) * base, (percent.max + 1) * base});
}

// Adds member n to a scale that is being set for an index of `data`.
void AddToScale(SChart& chart, int n, const SPriceData& data) {
    if (chart.indices[n]->kind == IndexKind::Price) {
        TakeStyle(chart, data.priceProperty);
        chart.SetPriceMinMax(n);
    } else {
        TakeStyle(chart, *chart.indices[n]);
        chart.SetIndexMinMax(n);
    }
}

// False when the group has no price chart.
bool SetScaleOfPriceCharts(SChart& chart, int group) {
    bool any = false;
    for (int n = 0; n < chart.indexCount; ++n) {
        const SIndex& index = *chart.indices[n];
        if (index.shown && index.shareGroup == group && index.kind == IndexKind::Price) {
            TakeStyle(chart, index);
            chart.SetPriceMinMax(n);
            any = true;
        }
    }
    return any;
}

void SetSharedScale(SChart& chart, int group, const SPriceData& data) {
    // With price priority, the price charts of the group alone decide. A group without one falls
    // through to the loop, where each shown member with a value scale counts.
    if (chart.Settings().pricePriority && SetScaleOfPriceCharts(chart, group))
        return;
    for (int n = 0; n < chart.indexCount; ++n) {
        const SIndex& index = *chart.indices[n];
        if (!index.shown || index.shareGroup != group || !HasValueScale(index.kind))
            continue;
        AddToScale(chart, n, data);
        // A fixed price range ends the search: what earlier members added is thrown away and later
        // ones are not asked.
        if (index.kind == IndexKind::Price && data.priceProperty.priceScaleMode == ScaleMode::Fixed)
            return SetRange(chart, FixedRangeOf(data.priceProperty));
    }
}

void MakeRoomForMarks(SChart& chart) {
    const auto needsRoom = [](const SIndex* index) {
        return IsDrawnAsMarks(index->kind) && index->kind != IndexKind::UserSignal;
    };
    if (std::ranges::none_of(chart.Indices(), needsRoom))
        return;
    const int markSize = std::clamp(ToPixel(chart.Settings().barSpacing), 4, 14);
    // The room grows with the mark and is cut to whole pixels: a size of 4 gives 14, 5 gives 17,
    // and 14, the largest, gives 49.
    const int room = 7 * markSize / 2;
    const ValueScale scale = chart.YScale();
    // Asks the present scale which values lie that many pixels above the top and below the bottom,
    // and makes them the new ends. The scale must therefore be complete by now. On an inverted
    // scale the upper position has the smaller value, hence the sorting.
    const double upper = scale.ValueAtPosition(chart.panel->titleHeight - room);
    const double lower = scale.ValueAtPosition(chart.height + room);
    SetRange(chart, {std::min(upper, lower), std::max(upper, lower)});
}

void FindScale(SChart& chart, int n) {
    const SIndex& index = *chart.indices[n];
    SPriceData& data = chart.panel->priceDataList[index.GetCurIndex()];
    // Starts from an empty range, because most of the steps below only widen what is in force.
    // Values of the index set before would otherwise stay in.
    SetRange(chart, {});
    if (!chart.panel->specialMode && chart.IsPercentChart(n))
        SetPercentScale(chart, data);
    else if (index.shareGroup < 0)
        AddToScale(chart, n, data);
    else
        SetSharedScale(chart, index.shareGroup, data);
    MakeRoomForMarks(chart);
}

void PutInForce(SChart& chart, const ScaleInForce& scale) {
    SetRange(chart, scale.range);
    TakeStyle(chart, scale);
    chart.percentMin = scale.percentRange.min;
    chart.percentMax = scale.percentRange.max;
}

}  // namespace

// An index that is hidden, or has no value scale, leaves the previous scale in force. During a
// drawing each index is worked out once and then taken from the store, percent range and style
// included; outside a drawing it is worked out at each call.
void SChart::SetMinMax(int n) {
    const SIndex* index = IndexAt(n);
    if (!index || !index->shown || !HasValueScale(index->kind))
        return;
    if (!drawnRanges_->IsDrawing())
        return FindScale(*this, n);
    if (const ScaleInForce* known = drawnRanges_->Find(n))
        return PutInForce(*this, *known);
    FindScale(*this, n);
    drawnRanges_->Keep(n, {RangeInForce(*this), {percentMin, percentMax}, logScale, invertScale});
}

// Prefers the stored scale even when no drawing is under way, so that hit tests and tools use the
// scale on which the index was painted. Without a stored one it is set afresh.
void SChart::RecallMinMax(int n) {
    if (const ScaleInForce* known = drawnRanges_->Find(n))
        PutInForce(*this, *known);
    else
        SetMinMax(n);
}

void SChart::SetPriceMinMax(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    const ScaleMode mode = data->priceProperty.priceScaleMode;
    const ValueRange range = RangeInForce(*this);

    if (mode == ScaleMode::Fixed) {
        // A fixed range is taken as it is, with no gap. It replaces the range in force, except in
        // special mode, where it only widens it.
        SetRange(*this, Widened(panel->specialMode ? range : ValueRange(), FixedRangeOf(data->priceProperty)));
    } else if (mode != ScaleMode::VisibleBars && mode != ScaleMode::AllBars) {
        return;
    } else if (panel->specialMode) {
        SetRange(*this, WidenedBySpecialChart(range, *this, n, *data));
    } else {
        const ValueRange prices = mode == ScaleMode::AllBars
                                      ? data->GetPriceRange(data->dateTime.GetStartIndex(), data->GetBarCount() - 1)
                                      : data->GetPriceRange();
        SetRange(*this, WithGapOnScale(*this, Widened(range, prices), Settings().gapRatio));
    }
}

void SChart::SetIndexMinMax(int n) {
    const SIndex* index = IndexAt(n);
    if (!index)
        return;
    ValueRange range = WidenedByValues(RangeInForce(*this), *index, Settings());
    for (const SString& base : index->baseValue)
        if (!base.IsEmpty())
            range.Include({AnsiStringToFloat(base, range.min), AnsiStringToFloat(base, range.max)});
    // Bars stand on 0, so the range must reach down to it: 5 to 9 becomes 0 to 9.
    if (HasBars(*index))
        range.min = std::min(range.min, 0.0);
    // Only the first shown index that is not a price adds a gap. The others pass 0, so that a
    // shared scale does not grow with each member.
    SetRange(*this, WithGapOnScale(*this, range, IsFirstShownNonPrice(*this, index) ? kStandardGap : 0.0));
}

void SChart::GetMinMaxWithGap(double& min, double& max, double gap) const {
    const ValueRange range = WithGap({min, max}, gap);
    min = range.min;
    max = range.max;
}

// A technical index counts as percent only when it shares its scale with a price chart, whose base
// gives the percentages a meaning. Kinds other than price and technical do not.
int SChart::IsPercentChart(int n) const {
    const SIndex* index = IndexAt(n);
    if (!index || !Settings().percentScale)
        return 0;
    if (index->kind != IndexKind::Technical)
        return index->kind == IndexKind::Price;
    return std::ranges::any_of(Indices(), [&](const SIndex* other) {
        return other->kind == IndexKind::Price && other->shareGroup == index->shareGroup;
    });
}

}  // namespace vela
