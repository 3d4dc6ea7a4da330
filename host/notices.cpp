/*
 * Turns the window messages a panel sends into text for a log and for an alarm list.
 * DescribeNotice looks a message up in a table whose rows pair it with a name and a formatter, and
 * the formatter casts wParam and lParam to what that message carries. A row with the wrong
 * formatter would therefore read a number as a pointer. SignalAlarm works apart from the table and
 * splits a signal's packet itself. Nothing is kept between calls: the results are copies, so they
 * outlast the pointers in the message.
 */
#include "host/notices.h"

#include <veladraw/messages.h>
#include <veladraw/order_line.h>
#include <veladraw/platform/window.h>
#include <veladraw/system_signal.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace vela::host {
namespace {

CString Numbers(WPARAM wParam, LPARAM lParam) {
    return Formatted("%lld, %lld", static_cast<long long>(wParam), static_cast<long long>(lParam));
}

CString NumberAndText(WPARAM wParam, LPARAM lParam) {
    return Formatted("%d, ", static_cast<int>(wParam)) + reinterpret_cast<const char*>(lParam);
}

CString UserIndexID(WPARAM wParam, LPARAM) {
    // The ID travels in the upper half of the low 32 bits: a wParam of 0x00050002 gives "5".
    return Formatted("%d", HIWORD(wParam));
}

CString Nothing(WPARAM, LPARAM) {
    return {};
}

// With one blank wherever it has tabs or padding.
CString Squeezed(std::string text) {
    // Tabs become blanks first, so that a mixed run of both collapses as one: "a\t b" turns into
    // "a  b" and then "a b". The predicate holds for two blanks alone, which leaves doubled
    // letters as they are.
    std::ranges::replace(text, '\t', ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text.c_str();
}

CString ToolPacket(WPARAM wParam, LPARAM) {
    return Squeezed(reinterpret_cast<const char*>(wParam));
}

CString SystemRecord(const tagSystemSignal& record) {
    // %.10g drops trailing zeros, so a price of 18000.0 reads "18000".
    return Formatted("%s %s %s %s %s kind %d, %d at %.10g %s", record.time, record.systemName, record.symbolCode,
                     record.symbolName, record.account, record.kind, record.quantity, record.price, record.text);
}

// The same wParam may point to packet text or to a tagSystemSignal, and the length up to the first
// zero byte decides which. A text shorter than the header is taken for the record; otherwise the
// password's columns are overwritten before the blanks are squeezed, as squeezing would shift the
// offset.
CString SystemPayload(WPARAM wParam) {
    std::string text = reinterpret_cast<const char*>(wParam);
    if (std::ssize(text) < kSignalHeaderLength)
        return SystemRecord(*reinterpret_cast<const tagSystemSignal*>(wParam));
    return Squeezed(text.replace(kSignalPasswordOffset, kSignalPasswordWidth, " ******** "));
}

// Only a system's signals hold a password.
CString Signal(WPARAM wParam, LPARAM lParam) {
    return lParam != kSystemSignal ? ToolPacket(wParam, lParam) : SystemPayload(wParam);
}

CString OrderNumber(WPARAM wParam, LPARAM) {
    return *reinterpret_cast<const CString*>(wParam);
}

CString OrderRecord(WPARAM wParam, LPARAM) {
    const auto& order = *reinterpret_cast<const tagOrderLinePos*>(wParam);
    // %.20s stops after 20 characters, so a full field of that width needs no closing zero; the
    // brackets show where its padding ends.
    return Formatted("kind %d, action %d, [%.20s] [%.20s] %s %d at %.12g, stop %.12g, limit %.12g", order.kind,
                     order.action, order.orderNo, order.symbolCode, order.buy ? "buy" : "sell", order.quantity,
                     order.price, order.stopPrice, order.limitPrice);
}

struct NoticeKind {
    UINT message;
    const char* name;
    CString (*details)(WPARAM, LPARAM);
};

// A signal's packet holds the account's password, so it must never be listed as it comes.
constexpr NoticeKind kNoticeKinds[] = {
    {WM_CHART_SIGNAL, "SIGNAL", Signal},
    {WM_CHART_FORMULAS_CHANGED, "FORMULAS_CHANGED", Nothing},
    {WM_CHART_SIGNAL_INDEX_CLICK, "SIGNAL_INDEX_CLICK", Numbers},
    {WM_CHART_SHOWALL_CHANGED, "SHOWALL_CHANGED", Numbers},
    {WM_CHART_CROSSHAIR_SETTING, "CROSSHAIR_SETTING", Numbers},
    {WM_CHART_USERINDEX_REMOVED, "USERINDEX_REMOVED", NumberAndText},
    {WM_CHART_USERINDEX_ADDED, "USERINDEX_ADDED", UserIndexID},
    {WM_CHART_INIT, "INIT", Numbers},
    {WM_CHART_USERINDEX_DATE_DBLCLK, "USERINDEX_DATE_DBLCLK", Numbers},
    {WM_CHART_INIT_DONE, "INIT_DONE", Nothing},
    {WM_CHART_PRICETYPE_LOADED, "PRICETYPE_LOADED", Numbers},
    {WM_CHART_SELECTION_CHANGED, "SELECTION_CHANGED", Numbers},
    {WM_CHART_CONTROL_VALUE, "CONTROL_VALUE", Numbers},
    {WM_CHART_CONTROL_BLOCK, "CONTROL_BLOCK", Nothing},
    {WM_CHART_PRICEDATA_LIST_CHANGED, "PRICEDATA_LIST_CHANGED", Nothing},
    {WM_CHART_CORRECTION_CHANGED, "CORRECTION_CHANGED", Nothing},
    {WM_CHART_ADD_INDEX_QUERY, "ADD_INDEX_QUERY", NumberAndText},
    {WM_CHART_VISIBLE_COUNT, "VISIBLE_COUNT", Numbers},
    {WM_CHART_PRICETYPE_CHANGED, "PRICETYPE_CHANGED", Numbers},
    {WM_CHART_AREA_DELETED, "AREA_DELETED", Numbers},
    {WM_CHART_TOOL_SIGNAL, "TOOL_SIGNAL", ToolPacket},
    {WM_CHART_TOOL_LIMIT, "TOOL_LIMIT", Nothing},
    {WM_CHART_SYMBOL_RELEASED, "SYMBOL_RELEASED", Numbers},
    {WM_CHART_DATA_REQUEST, "DATA_REQUEST", Nothing},
    {WM_CHART_ORDER_DIALOG, "ORDER_DIALOG", OrderNumber},
    {WM_CHART_ORDER_POSITION, "ORDER_POSITION", OrderRecord},
};

}  // namespace

std::optional<CString> SignalAlarm(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CHART_SIGNAL || lParam == kSystemSignal || lParam == kToolOrderSignal)
        return std::nullopt;
    // Kind, tool type, name, time, price and the alarm switch, each after a tab but the first.
    std::vector<std::string> fields(1);
    // The list starts with one empty field, so back() is valid from the first letter. Empty fields
    // are kept, which holds the later ones at their index.
    for (const char* letter = reinterpret_cast<const char*>(wParam); *letter; ++letter) {
        if (*letter == '\t')
            fields.emplace_back();
        else
            fields.back() += *letter;
    }
    // Asking for more than five fields first makes the reads up to fields[5] valid.
    // "2\t7\tRSI\t0930\t18000\t1" has six and yields "RSI 0930 18000"; with "0" or nothing at the
    // end it yields no alarm.
    const bool fired = fields.size() > 5 && fields[0] == "2";
    if (!fired || fields[5].empty() || fields[5] == "0")
        return std::nullopt;
    return Squeezed(fields[2] + ' ' + fields[3] + ' ' + fields[4]).Trim();
}

std::optional<CString> DescribeNotice(UINT message, WPARAM wParam, LPARAM lParam) {
    const NoticeKind* kind = std::ranges::find(kNoticeKinds, message, &NoticeKind::message);
    if (kind == std::end(kNoticeKinds))
        return std::nullopt;
    // Formatters that return nothing would leave the two blanks after the name, which TrimRight
    // cuts off.
    return (Formatted("%u %s  ", message, kind->name) + kind->details(wParam, lParam)).TrimRight();
}

}  // namespace vela::host
