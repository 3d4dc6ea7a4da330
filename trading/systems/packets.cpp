// What a system tells the host. Hosts parse these by position, so every width is fixed.
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/panel.h>
#include <veladraw/system_signal.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "trading/systems/systems.h"

namespace vela {
namespace {

constexpr int kNumberWidth = 10;
constexpr int kSharesMarket = 1;

// Cut short it would be another number, so one that does not fit leaves its field blank.
void AddNumber(CPacket& packet, const CString& number, int width) {
    packet.AddString(number.GetLength() <= width ? number : CString(), width);
}

bool ReadsAs(const CString& text, double value) {
    double read = 0.0;
    std::from_chars(text.GetString(), text.GetString() + text.GetLength(), read);
    return read == value;
}

// "%g" where that is exact; otherwise the fewest decimals that are, or as many as fit.
CString PriceText(double price) {
    if (!std::isfinite(price))
        return {};
    if (CString brief = SString(price); brief.GetLength() <= kNumberWidth && ReadsAs(brief, price))
        return brief;
    CString best;
    for (int decimals = 0; !ReadsAs(best, price); ++decimals) {
        char text[kNumberWidth];
        const auto [end, error] = std::to_chars(text, text + kNumberWidth, price, std::chars_format::fixed, decimals);
        if (error != std::errc())
            break;
        best = std::string_view(text, end);
    }
    return best;
}

CString TimeText(double key) {
    return Formatted("%02d%02d%02d", GetHour(key), GetMinute(key), GetSecond(key));
}

// Into a zeroed field; leaves its terminator and never splits a two-byte character.
void Put(std::span<char> field, const CString& text) {
    std::ranges::copy(CutToWidth(text.View(), static_cast<int>(field.size()) - 1), field.begin());
}

void AddHeader(CPacket& packet, const SPanel& panel, const SIndex& system, const SPriceData& prices) {
    const double key = prices.dateTime.Last();
    packet.AddString("1", 1);
    AddNumber(packet, SString(static_cast<int>(panel.simulation->setting.autoOrder)), 1);
    packet.AddString(Formatted("%04d%02d%02d", GetYear(key), GetMonth(key), GetDate(key)) + TimeText(key), 14);
    packet.AddString(prices.symbolCode, 32);
    packet.AddString(prices.symbolName, 30);
    packet.AddString(system.name, 50);
    packet.AddString(panel.systemAcctNum, 12);
    packet.AddString(panel.systemAcctPassword, kSignalPasswordWidth);
}

// Shares cannot be sold short.
bool MarketTakes(int marketType, SignalKind kind) {
    return marketType == kSharesMarket ? IsLongSide(kind)
                                       : marketType == kFuturesMarket || marketType == kOptionsMarket;
}

}  // namespace

void SPanel::SetPacket(CPacket* packet, CString kindDigit, CString kindLabel, int n) try {
    const SIndex* system = FirstOfKind(*this, IndexKind::System).index;
    const SPriceData* prices = system ? system->GetCurPriceData() : nullptr;
    if (!packet || !prices)
        return;
    if (n == 1)
        AddHeader(*packet, *this, *system, *prices);
    else
        packet->SetString(0, "2", 1);

    const SSimulationSetting& setting = simulation->setting;
    const bool isEntry = kindDigit == "0" || kindDigit == "2";
    packet->AddString(kindDigit, 1);
    packet->AddString(kindLabel, 20);
    AddNumber(*packet, SString(setting.priceSetting), kNumberWidth);
    AddNumber(*packet, PriceText(prices->close.Last()), kNumberWidth);
    AddNumber(*packet, SString(isEntry ? setting.entryQuantity : setting.exitQuantity), 1);
    for (const OrderOption& option : setting.orderOptions) {
        AddNumber(*packet, SString(option.type), 1);
        AddNumber(*packet, Formatted("%*d", kNumberWidth, option.value), kNumberWidth);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::SetPacket(int kind, const char* text) try {
    const SIndex* system = FirstOfKind(*this, IndexKind::System).index;
    const SPriceData* prices = system ? system->GetCurPriceData() : nullptr;
    if (!prices)
        return;
    const SSimulationSetting& setting = simulation->setting;
    tagSystemSignal record;
    std::memset(&record, 0, sizeof record);  // the padding too
    Put(record.time, TimeText(prices->dateTime.Last()));
    Put(record.systemName, system->name);
    Put(record.symbolCode, prices->symbolCode);
    Put(record.symbolName, prices->symbolName);
    Put(record.account, systemAcctNum);
    Put(record.text, text);
    record.action = static_cast<int>(setting.autoOrder);
    record.kind = kind;
    record.quantity = IsEntry(static_cast<SignalKind>(kind)) ? setting.entryQuantity : setting.exitQuantity;
    record.price = prices->close.Last();
    record.priceKind = setting.priceSetting;

    PlaySignalSound(setting);
    if (setting.autoOrder != SignalAction::Test && MarketTakes(prices->marketType, static_cast<SignalKind>(kind)))
        Notify(WM_CHART_SIGNAL, &record, 0);
} catch (...) {
    Refused(*this);
}

void SPanel::GetSystemInfo(CString& out) try {
    out.Empty();
    const auto systems = CollectIndices(*this, [](const SIndex& index) { return index.kind == IndexKind::System; });
    if (systems.empty())
        return;
    const SSimulationSetting& setting = simulation->setting;
    if (setting.autoOrder == SignalAction::Test) {
        systemAcctNum.Empty();
        systemAcctPassword.Empty();
    }

    const SPriceData& prices = *priceDataList.GetCurSlectedData();
    CPacket packet;
    packet.AddString(systemAcctNum, 12);
    packet.AddString(prices.symbolCode, 9);
    packet.AddString(prices.symbolName, 30);
    packet.AddString(systems.back()->name, 50);
    packet.AddString(Formatted("5%s", label::kMinute.c_str()), 8);
    AddNumber(packet, SString(setting.priceSetting), kNumberWidth);
    for (const double distance : {setting.stopLoss, setting.trailingStop, setting.profitTarget})
        AddNumber(packet, SString(distance), kNumberWidth);
    AddNumber(packet, SString(static_cast<int>(setting.stopUnit)), kNumberWidth);
    out = packet.GetContents();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
