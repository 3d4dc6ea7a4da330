#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/signal_object.h>

namespace vela {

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
    buyMarks.ClearData();
    sellMarks.ClearData();
    calcPending = 1;
}

}  // namespace vela
