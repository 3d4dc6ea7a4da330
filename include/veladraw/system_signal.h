// What a trading system sends with WM_CHART_SIGNAL and an lParam of 0. Either payload is valid only during the send.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vela {

// The text packet is a header and one or two signals, in fields of fixed width.
constexpr int kSignalHeaderLength = 148;
constexpr int kSignalLength = 64;
// The header ends with the account's password, in clear: never show or log these bytes.
constexpr int kSignalPasswordWidth = 8;
constexpr int kSignalPasswordOffset = kSignalHeaderLength - kSignalPasswordWidth;

// The record of SPanel::SetPacket(kind, text). Read as a text it ends after six digits, which no packet does.
struct tagSystemSignal {
    char time[7];  // hhmmss of the last bar
    char systemName[51];
    char symbolCode[33];
    char symbolName[31];
    char account[13];
    std::int32_t action;  // a SignalAction
    std::int32_t kind;    // a SignalKind
    char text[12];
    std::int32_t quantity;
    double price;  // the last close
    std::int32_t priceKind;
};
static_assert(sizeof(tagSystemSignal) == 176);
static_assert(offsetof(tagSystemSignal, systemName) == 7 && offsetof(tagSystemSignal, symbolCode) == 58);
static_assert(offsetof(tagSystemSignal, symbolName) == 91 && offsetof(tagSystemSignal, account) == 122);
static_assert(offsetof(tagSystemSignal, action) == 136 && offsetof(tagSystemSignal, kind) == 140);
static_assert(offsetof(tagSystemSignal, text) == 144 && offsetof(tagSystemSignal, quantity) == 156);
static_assert(offsetof(tagSystemSignal, price) == 160 && offsetof(tagSystemSignal, priceKind) == 168);

}  // namespace vela
