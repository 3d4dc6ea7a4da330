// Ticks into the values of a user index.
#include <veladraw/panel.h>

#include <cmath>

#include "panel/live/bar_builder.h"
#include "panel/live/tick_room.h"
#include "panel/live/trading_day.h"
#include "panel/refusal.h"

namespace vela {
namespace {

// A replayed signal comes as a pair, in the record's dayHigh and dayLow.
constexpr int kFirstSignalLine = 0;
constexpr int kSecondSignalLine = 2;

// An index without dates of its own follows the keys of its price data, which are not ours to write.
class IndexBars final : public BarWriter {
public:
    // The flags are fixed for one record. On tick charts values are replaced even in Accumulate
    // mode, and the signal pair applies only to replayed user signals on minute charts.
    IndexBars(SIndex& index, const tagChartRealData& record, TickSource source)
        : index_(index),
          record_(record),
          accumulates_(index.realUpdateMode == RealUpdateMode::Accumulate &&
                       index.GetChartPeriod() != ChartPeriod::Tick),
          signalPair_(source == TickSource::UserReplay && index.kind == IndexKind::UserSignal &&
                      index.GetChartPeriod() == ChartPeriod::Minute) {}

    // Both a value and a date are needed, since LastKey reads the last date and the builders go on
    // from the last value.
    bool IsEmpty() const override { return index_.values[0].IsEmpty() || index_.GetDate().IsEmpty(); }
    double LastKey() const override { return index_.GetDate().Last(); }

    void ContinueBar() override {
        // Accumulating comes before the signal pair: a last value of 12 and a record of 3 give 15.
        if (accumulates_) {
            index_.UpdateData(0, index_.values[0].Last() + record_.price);
        } else if (signalPair_) {
            KeepFirstSignal(kFirstSignalLine, record_.dayHigh);
            KeepFirstSignal(kSecondSignalLine, record_.dayLow);
        } else {
            index_.UpdateData(0, record_.price);
        }
    }
    void OpenBar(double key) override { Append(key, record_.price); }
    void AddFiller(double key) override { Append(key, index_.values[0].Last()); }
    void RestampBar(double key) override { index_.ownDates.Update(key, 0); }

private:
    // A value of 0.0 means that the bar has no signal yet. The first other value stays for the
    // rest of the bar, and later signals in it are ignored.
    void KeepFirstSignal(int line, double signal) {
        if (index_.values[line].Last() == 0.0)
            index_.UpdateData(line, signal);
    }
    void Append(double key, double value) {
        if (signalPair_) {
            index_.AddData(kFirstSignalLine, record_.dayHigh);
            index_.AddData(kSecondSignalLine, record_.dayLow);
        } else {
            index_.AddData(0, value);
        }
        // The dates grow together with the values, so that the last key belongs to the last bar.
        if (!index_.ownDates.IsEmpty())
            index_.ownDates.Add(key);
    }

    SIndex& index_;
    const tagChartRealData& record_;
    bool accumulates_;
    bool signalPair_;
};

// For a replay, the ID of the user index is also looked up as a symbol, whose market then supplies
// the hours; without such a symbol, and for live records, the usual hours hold. An index that
// borrows its dates also borrows the cycle of that price data, because the slots must match the
// spacing of those keys.
MinuteSlots SlotsOf(SPanel& panel, const SIndex& index, TickSource source) {
    const SPriceData* market = source == TickSource::UserReplay ? panel.GetPriceData(index.userIndexID) : nullptr;
    const SessionHours hours =
        market ? DayOf(source).HoursOf(market->marketType, UsualEnd(source, market->marketType)) : SessionHours();
    const SPriceData* dated = index.ownDates.IsEmpty() ? index.GetCurPriceData() : nullptr;
    return {hours, dated ? dated->cycle : index.cycle};
}

void TakeRecord(SPanel& panel, TickSource source, int userIndexID, const tagChartRealData* record) {
    SIndex* index = panel.userIndexList.GetIndex(userIndexID);
    if (!index || !record)
        return;
    // The values that a user builder reads: the value, and the two of a replayed signal.
    if (!IsTradeTime(record->time) ||
        !(std::isfinite(record->price) && std::isfinite(record->dayHigh) && std::isfinite(record->dayLow))) {
        ++panel.refusedCalls;
        return;
    }
    // The user sources have days of their own, apart from the price sources. A replay keeps the
    // first date that the panel gives; a live index passes no date text and so takes the
    // computer's date at its first record and stays with it.
    SourceDay& day = DayOf(source);
    if (source == TickSource::UserReplay)
        day.FixDate(panel.marketDate);
    else
        day.FollowDate({});

    IndexBars bars(*index, *record, source);
    const RealUpdateMode mode = index->realUpdateMode;
    // A record can only extend an index that already has values and dates; the first bar is never
    // made here. Other update modes ignore records altogether, though the day has been set by
    // then.
    if (bars.IsEmpty() || (mode != RealUpdateMode::Replace && mode != RealUpdateMode::Accumulate))
        return;
    const TradeMoment moment{day.date, record->time};
    switch (index->GetChartPeriod()) {
        case ChartPeriod::Tick: return BuildTickBar(bars, moment, index->cycle, index->realTickCount);
        case ChartPeriod::Minute:
            return BuildMinuteBar(bars, moment, SlotsOf(panel, *index, source),
                                  panel.chartProperty->restampLastBar == 1);
        // For these periods no bar is opened: a record of a new day still goes into the last one.
        case ChartPeriod::Day:
        case ChartPeriod::Week:
        case ChartPeriod::Month: return bars.ContinueBar();
    }
}

}  // namespace

// Room for one more value in each line that has any. Borrowed dates are left out, as their room
// belongs to the price data.
void ReserveForTick(SIndex& userIndex) {
    for (SVector& series : userIndex.values) {
        if (!series.IsEmpty())
            series.Reserve(series.GetSize() + 1);
    }
    if (!userIndex.ownDates.IsEmpty())
        userIndex.ownDates.Reserve(userIndex.ownDates.GetSize() + 1);
}

void SPanel::UpdateRealUserIndex(int userIndexID, const tagChartRealData* record) try {
    TakeRecord(*this, TickSource::UserLive, userIndexID, record);
} catch (...) {
    Refused(*this);
}

void SPanel::UpdateReplayRealUserIndex(int userIndexID, const tagChartRealData* record) try {
    TakeRecord(*this, TickSource::UserReplay, userIndexID, record);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
