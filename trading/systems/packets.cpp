// What a system tells the host. Hosts parse these by position, so every width is fixed.
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/panel.h>
#include <veladraw/system_signal.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>

#include <algorithm>
#include <array>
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

// The first character of a packet: how many signals it holds.
constexpr const char* kOneSignal = "1";
constexpr const char* kSeveralSignals = "2";

constexpr int kDigitWidth = 1;
constexpr int kNumberWidth = 10;
constexpr int kKeyWidth = 14;  // yyyymmddhhmmss
constexpr int kCodeWidth = 32;
constexpr int kInfoCodeWidth = 9;  // in the description of the system
constexpr int kSymbolNameWidth = 30;
constexpr int kSystemNameWidth = 50;
constexpr int kAccountWidth = 12;
constexpr int kKindLabelWidth = 20;
constexpr int kBarLengthWidth = 8;
constexpr int kOptionWidth = kDigitWidth + kNumberWidth;

// The header: the signal count and the action, the last key, the symbol, the system and the account.
static_assert(2 * kDigitWidth + kKeyWidth + kCodeWidth + kSymbolNameWidth + kSystemNameWidth + kAccountWidth +
                  kSignalPasswordWidth ==
              kSignalHeaderLength);
// A signal: its kind, its label, the price setting, the last close, the quantity and the order options.
static_assert(kDigitWidth + kKindLabelWidth + 2 * kNumberWidth + kDigitWidth +
                  static_cast<int>(std::tuple_size_v<decltype(SSimulationSetting::orderOptions)>) * kOptionWidth ==
              kSignalLength);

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
    packet.AddString(kOneSignal, kDigitWidth);
    AddNumber(packet, SString(static_cast<int>(panel.simulation->setting.autoOrder)), kDigitWidth);
    packet.AddString(Formatted("%04d%02d%02d", GetYear(key), GetMonth(key), GetDate(key)) + TimeText(key), kKeyWidth);
    packet.AddString(prices.symbolCode, kCodeWidth);
    packet.AddString(prices.symbolName, kSymbolNameWidth);
    packet.AddString(system.name, kSystemNameWidth);
    packet.AddString(panel.systemAcctNum, kAccountWidth);
    packet.AddString(panel.systemAcctPassword, kSignalPasswordWidth);
}

// The kind as the digit of a SignalKind.
bool IsEntryDigit(const CString& digit) {
    return digit.GetLength() == 1 && IsEntry(static_cast<SignalKind>(digit[0] - '0'));
}

// Shares cannot be sold short.
bool MarketTakes(int marketType, SignalKind kind) {
    return marketType == kSharesMarket ? IsLongSide(kind) : IsContractMarket(marketType);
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
        packet->SetString(0, kSeveralSignals, kDigitWidth);

    const SSimulationSetting& setting = simulation->setting;
    const bool isEntry = IsEntryDigit(kindDigit);
    packet->AddString(kindDigit, kDigitWidth);
    packet->AddString(kindLabel, kKindLabelWidth);
    AddNumber(*packet, SString(setting.priceSetting), kNumberWidth);
    AddNumber(*packet, PriceText(prices->close.Last()), kNumberWidth);
    AddNumber(*packet, SString(isEntry ? setting.entryQuantity : setting.exitQuantity), kDigitWidth);
    for (const OrderOption& option : setting.orderOptions) {
        AddNumber(*packet, SString(option.type), kDigitWidth);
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
        Notify(WM_CHART_SIGNAL, &record, kSystemSignal);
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
    packet.AddString(systemAcctNum, kAccountWidth);
    packet.AddString(prices.symbolCode, kInfoCodeWidth);
    packet.AddString(prices.symbolName, kSymbolNameWidth);
    packet.AddString(systems.back()->name, kSystemNameWidth);
    packet.AddString(Formatted("5%s", label::kMinute.c_str()), kBarLengthWidth);
    AddNumber(packet, SString(setting.priceSetting), kNumberWidth);
    for (const double distance : {setting.stopLoss, setting.trailingStop, setting.profitTarget})
        AddNumber(packet, SString(distance), kNumberWidth);
    AddNumber(packet, SString(static_cast<int>(setting.stopUnit)), kNumberWidth);
    out = packet.GetContents();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
