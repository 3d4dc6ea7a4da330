#include <veladraw/foundation/packet.h>
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/base_data.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/signal_object.h>
#include <veladraw/velalib/tool_types.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vela {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kHalfDaySeconds = 12 * 60 * 60;

// The day of the newest bar at the time of the last tick; without a tick, that bar's key.
std::int64_t Now(double lastKey, double tickTime) {
    const int time = GetLongTime(tickTime);
    if (time == 0)
        return FullKey(lastKey);
    const double now = MakeDateTime(GetLongDate(lastKey), time);
    // A bar is keyed by its close, so the last one before midnight already bears tomorrow's date.
    const bool keyedTomorrow = IsIntradayKey(lastKey) && GetLongTime(lastKey) < 10000 &&
                               TimeToSec(time) - TimeToSec(GetLongTime(lastKey)) > kHalfDaySeconds;
    return FullKey(keyedTomorrow ? GetNextTime(now, -kMinutesPerDay) : now);
}

}  // namespace

void SSignalObject::ListFields(FieldList& field) {
    field("SignalID", signalID);
    field("SignalName", signalName);
    field("OrderMode", orderMode);
    field("PriceType", priceType);
    field("Quantity", quantity);
    field("Account", account);
    field("BuySound", buySound);
    field("SellSound", sellSound);
    field("BuySoundFile", buySoundFile);
    field("SellSoundFile", sellSoundFile);
    field("SignalState", signalState);
    field("SignalSymbol", signalSymbol);
    field("RiseSide", riseSide);
    field("FallSide", fallSide);
    field("TimeBuy", timeBuy);
    field("TimeSell", timeSell);
    field("SignalDateTime", signalDateTime);
    field("ShowSignalLabel", showSignalLabel);
    field("ShowSellMarks", showSellMarks);
    field("BuyColor", buyColor);
    field("SellColor", sellColor);
}

void SSignalObject::Load(CLmArchive& archive) {
    ResetConfig();
    LoadFields(archive, *this);
}

void SSignalObject::Store(CLmArchive& archive) const {
    StoreFields(archive, *this);
}

void SSignalObject::ResetConfig() {
    static_cast<SignalSettings&>(*this) = {.signalName = signalName};
    signalState = SignalState::Unconfirmed;
    firings_.clear();
    buyMarks.ClearData();
    sellMarks.ClearData();
    calcPending = 1;
}

void SSignalObject::MakeLogPacket(CPacket& packet, int /*kind*/) {
    const int fallingSide = IsTimeLine() ? SideOf(Stand::Above) : fallSide;
    packet.AddString(Formatted("\t%d", orderMode), 2);
    packet.AddString(Formatted("\t%d", priceType), 2);
    packet.AddString(Formatted("\t%10d", quantity), 11);
    packet.AddString("\t" + account, 13);
    packet.AddString(Formatted("\t%d", SideOf(Stand::Above)), 2);
    packet.AddString(Formatted("\t%d", fallingSide), 2);
    packet.AddString(Formatted("\t%-14.0lf", signalDateTime), 15);
}

void SSignalObject::Calc() {
    // A bar may be fed only in part so far.
    if (!baseData || baseData->close.IsEmpty() || baseData->close.GetSize() != baseData->dateTime.GetSize())
        return;
    const News news = TakeNews();
    if (news == News::Rewritten) {
        PlaceMarks();
    } else if (!firings_.empty()) {
        buyMarks.SetSize(barsSeen_);
        sellMarks.SetSize(barsSeen_);
    }

    if (std::exchange(calcPending, 0) || news != News::Live)
        stand_ = Stand::Unknown;
    const Stand before = stand_;
    stand_ = liveDrawing ? Stand::Unknown : PresentStand();
    if (signalState != SignalState::Armed || before == Stand::Unknown || stand_ == Stand::Unknown || stand_ == before)
        return;
    const int side = SideOf(stand_);
    if (side != kBuySide && side != kSellSide)
        return;

    // Disarmed first, since the host may calculate again in answer.
    signalState = SignalState::Fired;
    firings_.push_back({baseData->dateTime.Last(), side});
    PlaceMarks();
    FireSignal(side, baseData->dateTime.Last(), baseData->close.Last());
}

bool SSignalObject::IsTimeLine() const {
    return signalID == static_cast<int>(DrawingToolType::TimeLine);
}

int SSignalObject::SideOf(Stand reached) const {
    if (!IsTimeLine())
        return reached == Stand::Above ? riseSide : fallSide;
    if (reached != Stand::Above)
        return kNoSide;
    return timeBuy ? kBuySide : timeSell ? kSellSide : kNoSide;
}

// A host that builds its own bars sends no ticks: it changes the newest bar or adds one that is newer than any before.
SSignalObject::News SSignalObject::TakeNews() {
    const SBaseData& data = *baseData;
    const int changed = std::min(keyWatch_.TakeChange(data.dateTime), closeWatch_.TakeChange(data.close));
    const int barsBefore = std::exchange(barsSeen_, data.close.GetSize());
    const bool ticked = std::exchange(ticksSeen_, data.liveTicks) != data.liveTicks;
    const std::int64_t key = FullKey(data.dateTime.Last());
    newestKey_ = ticked ? key : std::max(newestKey_, key);

    if (barsBefore == 0 || changed < barsBefore - 1 || barsSeen_ < barsBefore || (changed == 0 && !ticked))
        return News::Rewritten;
    return ticked || (barsSeen_ <= barsBefore + 1 && key == newestKey_) ? News::Live : News::Backlog;
}

SSignalObject::Stand SSignalObject::PresentStand() const {
    const double price = baseData->close.Last();
    if (price == 0.0 || !std::isfinite(price))
        return stand_;
    if (IsTimeLine())
        return Now(baseData->dateTime.Last(), currentTime) >= FullKey(signalDateTime) ? Stand::Above : Stand::Below;
    const std::optional<double> level = LevelAt(barsSeen_ - 1);
    if (!level || !std::isfinite(*level))
        return Stand::Unknown;
    // To touch the line is not to cross it.
    constexpr double kRoundingError = 1e-12;
    if (std::abs(price - *level) <= std::abs(price) * kRoundingError)
        return stand_;
    return price > *level ? Stand::Above : Stand::Below;
}

void SSignalObject::PlaceMarks() {
    if (firings_.empty())
        return;
    for (SVector* marks : {&buyMarks, &sellMarks}) {
        marks->ClearData();
        marks->SetSize(barsSeen_);
    }
    const SVector& keys = baseData->dateTime;
    for (const auto [key, side] : firings_)
        if (key >= keys[0] && key <= keys.Last())
            (side == kBuySide ? buyMarks : sellMarks).SetAt(keys.LowerBound(key), side == kBuySide ? 1.0 : -1.0);
}

}  // namespace vela
