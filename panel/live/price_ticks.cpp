// Ticks into the bars of a symbol.
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <cmath>

#include "panel/live/bar_builder.h"
#include "panel/live/tick_room.h"
#include "panel/live/trading_day.h"
#include "panel/refusal.h"

namespace vela {
namespace {

using enum PriceField;

// As hhmmss. Each bar that GatherDayBar opens bears this time, whatever the time of its first
// trade, and is recognised later by its date alone.
constexpr int kDayBarTime = 90000;
constexpr PriceField kPaddedQuantities[] = {Volume, Amount, OpenInterest};

RealDataKind KindOf(const tagChartRealData& record) {
    return static_cast<RealDataKind>(record.kind);
}

// Any kind other than these two counts as a trade, even a value that the enum does not name.
bool IsTrade(const tagChartRealData& record) {
    return KindOf(record) != RealDataKind::HeldVolume && KindOf(record) != RealDataKind::Volume;
}

void AddToLast(SPriceData& data, PriceField field, double more) {
    data.UpdateData(field, data.GetData(field) + more);
}

// Adds no volume, amount or open interest. What a caller leaves out is filled by PadQuantities at
// a later record that is not price-only.
void AddFlatBar(SPriceData& data, double price, double key) {
    for (const PriceField field : {Open, High, Low, Close})
        data.AddData(field, price);
    data.AddData(DateTime, key);
}

// Widens the range only where the price leaves it: with high 105 and low 98, a price of 107 moves
// the high and keeps the low. The negated comparisons also replace a high or low that is not a
// number.
void MoveClose(SPriceData& data, double price) {
    data.UpdateData(Close, price);
    if (!(data.GetData(High) > price))
        data.UpdateData(High, price);
    if (!(data.GetData(Low) < price))
        data.UpdateData(Low, price);
}

// The mean is read back from the lines, so the high and low must be set first, and TodayOpen must
// already hold the day's open. Open 100, high 106 and low 97 give 303 / 3 = 101.
void SetTodayLines(SPriceData& data, double high, double low) {
    data.SetSRLineValue(SRLine::TodayHigh, high);
    data.SetSRLineValue(SRLine::TodayLow, low);
    const auto line = [&](SRLine which) { return (*data.srLines)[which].value; };
    data.SetSRLineValue(SRLine::TodayMean,
                        (line(SRLine::TodayOpen) + line(SRLine::TodayHigh) + line(SRLine::TodayLow)) / 3.0);
}

struct Turnover {
    double volume = 0.0;
    double amount = 0.0;
};

// Held volume is valued at the close before the trade.
Turnover TakeTurnover(SPriceData& data, const tagChartRealData& trade) {
    Turnover turnover{trade.volume, trade.price * trade.volume};
    // lastRealKind still names the record before this one, as TakeRecord updates it last. Held
    // volume is thus released only by a trade that directly follows it; otherwise it stays put
    // aside. With 30 held, a close of 10 and a trade of 5 at 11, the turnover is volume 35 and
    // amount 55 + 300 = 355.
    if (KindOf(trade) == RealDataKind::ReleasingTrade &&
        static_cast<RealDataKind>(data.lastRealKind) == RealDataKind::HeldVolume) {
        turnover.volume += data.heldVolume;
        turnover.amount += data.heldVolume * data.GetData(Close);
        data.heldVolume = 0.0;
    }
    return turnover;
}

// Carries one trade into the price series while the bar builders decide which bar it belongs to.
// It keeps a reference to the record, so it must not outlive the call that brought it.
class IntradayBars final : public BarWriter {
public:
    IntradayBars(SPriceData& data, const tagChartRealData& trade, Turnover turnover, bool priceOnly)
        : data_(data), trade_(trade), turnover_(turnover), priceOnly_(priceOnly) {}

    bool IsEmpty() const override { return data_.close.IsEmpty(); }
    double LastKey() const override { return data_.GetData(DateTime); }

    void ContinueBar() override {
        MoveClose(data_, trade_.price);
        if (priceOnly_)
            return;
        AddToLast(data_, Volume, turnover_.volume);
        AddToLast(data_, Amount, turnover_.amount);
        // Open interest is a level and not a flow, so it is replaced where volume and amount are
        // summed.
        data_.UpdateData(OpenInterest, trade_.openInterest);
    }
    void OpenBar(double key) override {
        AddFlatBar(data_, trade_.price, key);
        if (!priceOnly_)
            AddQuantities(turnover_, trade_.openInterest);
    }
    // Flat at the last close, without turnover. The open interest is carried over from the bar
    // before, whose value is still the last in its series when it is read here.
    void AddFiller(double key) override {
        AddFlatBar(data_, data_.GetData(Close), key);
        AddQuantities({}, data_.GetData(OpenInterest));
    }
    void RestampBar(double key) override { data_.UpdateData(DateTime, key); }

private:
    void AddQuantities(Turnover turnover, double openInterest) {
        data_.AddData(Volume, turnover.volume);
        data_.AddData(Amount, turnover.amount);
        data_.AddData(OpenInterest, openInterest);
    }

    SPriceData& data_;
    const tagChartRealData& trade_;
    Turnover turnover_;
    bool priceOnly_;
};

struct TickRules {
    TickSource source = TickSource::Live;
    bool priceOnly = false;
    bool restamp = false;

    // Replayed and foreign ticks change bars but must leave today's lines to the live ones.
    bool KeepsTodayLines() const { return source == TickSource::Live; }
};

void TakeIntradayTrade(SPriceData& data, const tagChartRealData& trade, TickRules rules) {
    SourceDay& day = DayOf(rules.source);
    // The turnover has to be taken before a builder runs, because the builder moves the close at
    // which held volume is valued.
    IntradayBars bars(data, trade, TakeTurnover(data, trade), rules.priceOnly);
    if (data.period == ChartPeriod::Tick)
        return BuildTickBar(bars, {day.date, trade.time}, data.cycle, data.realTickCount);
    const MinuteSlots slots(day.HoursOf(data.marketType, UsualEnd(rules.source, data.marketType)), data.cycle);
    BuildMinuteBar(bars, {day.date, trade.time}, slots, rules.restamp);
}

// Used for day bars of kTradesOnlyMarket. High and low are gathered from the trade prices, not
// from the record's day figures, and a trade of a new date opens a bar. Volume is summed, whereas
// the record's amount overwrites the bar's.
void GatherDayBar(SPriceData& data, const tagChartRealData& trade, TickRules rules) {
    const int date = DayOf(rules.source).date;
    if (GetLongDate(data.GetData(DateTime)) == date) {
        MoveClose(data, trade.price);
        AddToLast(data, Volume, trade.volume);
        data.UpdateData(Amount, trade.amount);
        if (rules.KeepsTodayLines())
            SetTodayLines(data, data.GetData(High), data.GetData(Low));
        return;
    }

    AddFlatBar(data, trade.price, MakeDateTime(date, kDayBarTime));
    data.AddData(Volume, trade.volume);
    data.AddData(Amount, trade.amount);
    // The first trade of the date is its open, high, low and mean at once.
    if (rules.KeepsTodayLines())
        for (const SRLine line : {SRLine::TodayOpen, SRLine::TodayHigh, SRLine::TodayLow, SRLine::TodayMean})
            data.SetSRLineValue(line, trade.price);
}

// Of a day, a week or a month.
void UpdateLongBar(SPriceData& data, const tagChartRealData& trade, TickRules rules) {
    // Moves the last bar and never opens one. For a day bar the record's own open, high and low
    // then overwrite what MoveClose did; a week or month bar can only widen by the trade price.
    MoveClose(data, trade.price);
    if (data.period == ChartPeriod::Day) {
        data.UpdateData(Open, trade.dayOpen);
        data.UpdateData(High, trade.dayHigh);
        data.UpdateData(Low, trade.dayLow);
    }
    if (rules.priceOnly)
        return;
    AddToLast(data, Volume, trade.volume);
    data.UpdateData(Amount, trade.amount);
    data.UpdateData(OpenInterest, trade.openInterest);
}

// A history may have come without some of these, and a new bar's value would then land on the oldest bar.
void PadQuantities(SPriceData& data) {
    for (const PriceField field : kPaddedQuantities) {
        SVector& series = *data.Series(field);
        // The larger size is taken so that a series is never cut. With 200 closes and no volumes,
        // the volumes grow to 200, and the next one added belongs to bar 201.
        series.SetSize(std::max(series.GetSize(), data.close.GetSize()));
    }
}

void BuildBars(SPriceData& data, const tagChartRealData& record, TickRules rules) {
    // Relies on the order of the enum, in which the periods handled here run from Tick to Month.
    if (data.period < ChartPeriod::Tick || data.period > ChartPeriod::Month)
        return;
    if (!rules.priceOnly)
        PadQuantities(data);
    // Must be asked before IsTrade, which is false for held volume too. Intraday it waits in
    // heldVolume for a releasing trade; for longer periods it falls through to the next branch and
    // goes straight into the last bar.
    if (IsIntraday(data.period) && KindOf(record) == RealDataKind::HeldVolume)
        data.heldVolume += record.volume;
    else if (!IsTrade(record))
        AddToLast(data, Volume, record.volume);
    else if (IsIntraday(data.period))
        TakeIntradayTrade(data, record, rules);
    else if (data.period == ChartPeriod::Day && data.marketType == kTradesOnlyMarket)
        GatherDayBar(data, record, rules);
    else
        UpdateLongBar(data, record, rules);
}

// A record is taken whole or not at all, whatever the period. A spread may be quoted at 0 and below, a share may not.
bool IsSound(const tagChartRealData& record, int marketType) {
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    // The product is tested below as well as its factors, since two finite numbers such as 1e200
    // and 1e200 multiply to infinity, which would spoil the bar's amount.
    if (!IsTradeTime(record.time) || !finite(record.volume, record.amount, record.openInterest))
        return false;
    return !IsTrade(record) ||
           (finite(record.price, record.price * record.volume, record.dayOpen, record.dayHigh, record.dayLow) &&
            (marketType != kSharesMarket || record.price > 0));
}

void TakeRecord(SPanel& panel, TickSource source, int symbolID, const tagChartRealData* record, int priceOnly) {
    SPriceData* data = panel.GetPriceData(symbolID);
    if (!data || !record)
        return;
    // As AddData counts the values it refuses.
    if (!IsSound(*record, data->marketType)) {
        ++panel.refusedCalls;
        return;
    }
    // The builders compare the last bar's date with this day's, so the date has to be current
    // before BuildBars runs.
    DayOf(source).FollowDate(GivenMarketDate(panel, source));
    panel.lastRealTime = record->time;

    const TickRules rules{source, priceOnly != 0, panel.chartProperty->restampLastBar == 1};
    // For kTradesOnlyMarket the record's day figures are passed over; there the lines follow the
    // day bar that GatherDayBar builds.
    if (rules.KeepsTodayLines() && IsTrade(*record) && data->marketType != kTradesOnlyMarket)
        SetTodayLines(*data, record->dayHigh, record->dayLow);
    BuildBars(*data, *record, rules);
    // Set only after the bars are built, because TakeTurnover needs the kind of the previous
    // record.
    data->lastRealKind = record->kind;
    data->realSource = static_cast<int>(source);
    if (source == TickSource::Live)
        ++data->liveTicks;
}

}  // namespace

void ReserveForTick(SPriceData& data) {
    const int bars = data.close.GetSize() + 1;
    for (const PriceField field : {Close, Open, High, Low, DateTime})
        data.Series(field)->Reserve(bars);
    for (const PriceField field : kPaddedQuantities)
        data.Series(field)->ReservePadding(bars);
}

void SPanel::UpdateRealPriceData(int symbolID, const tagChartRealData* record, int priceOnly) try {
    TakeRecord(*this, TickSource::Live, symbolID, record, priceOnly);
} catch (...) {
    Refused(*this);
}

// Replayed ticks are dated by the panel's marketDate and keep a SourceDay apart from the live one.
void SPanel::UpdateReplayRealPriceData(int symbolID, const tagChartRealData* record, int priceOnly) try {
    TakeRecord(*this, TickSource::Replay, symbolID, record, priceOnly);
} catch (...) {
    Refused(*this);
}

void SPanel::UpdateForeignPriceData(int symbolID, const tagChartRealData* record, int priceOnly) try {
    TakeRecord(*this, TickSource::Foreign, symbolID, record, priceOnly);
} catch (...) {
    Refused(*this);
}

// An empty text keeps the former date. A new one moves no bar by itself: it is read when the next
// replayed or foreign record arrives.
void SPanel::SetReplayDate(CString date) try {
    if (!date.IsEmpty())
        marketDate = date;
} catch (...) {
    Refused(*this);
}

}  // namespace vela
