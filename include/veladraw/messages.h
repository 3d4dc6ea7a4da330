// What a panel tells its host.
//
// There are three listeners: the panel's own window, that window's parent, and the chart parent (the
// parent's owner, or else the parent's parent). A notice whose listener is missing is skipped.
//
// A posted notice arrives later. A sent one is handled before the panel goes on, and a pointer in it is
// valid for that long only. Its handler may call any member of the panel, even one that deletes areas,
// but must not delete the panel itself. Notices nest kMaxNoticeDepth deep; deeper ones are skipped.
#pragma once

#include <veladraw/platform/types.h>

#include <concepts>

namespace vela {

constexpr int kMaxNoticeDepth = 4;

// ---- Sent to the panel's window

constexpr UINT WM_CHART_USERINDEX_REMOVED = 5039;  // user index ID; const char* name
// ID << 16, plus 1 unless a file is being loaded; SIndex*. While buildDefaultLayout is 1, a reply of 0 refuses it.
constexpr UINT WM_CHART_USERINDEX_ADDED = 5040;
constexpr UINT WM_CHART_INIT_DONE = 5045;
constexpr UINT WM_CHART_TOOL_LIMIT = 5077;

// ---- Posted to the parent

constexpr UINT WM_CHART_FORMULAS_CHANGED = 5027;
// 1 when every bar is now shown, else 0. The chart parent hears it too when showAll itself has changed.
constexpr UINT WM_CHART_SHOWALL_CHANGED = 5037;
constexpr UINT WM_CHART_CROSSHAIR_SETTING = 5038;  // 5; crossHairAlways

// ---- Sent to the parent

// Storing: non-zero; control id, and the reply is the value. Loading: 0; value << 16 | control id.
constexpr UINT WM_CHART_CONTROL_VALUE = 5051;
constexpr UINT WM_CHART_CONTROL_BLOCK = 5052;  // non-zero when storing; CString* of the host's block

// ---- Posted to the chart parent

constexpr UINT WM_CHART_SIGNAL_INDEX_CLICK = 5033;  // date-time key of the bar
constexpr UINT WM_CHART_BAR_HOVER = 5046;           // bar number
constexpr UINT WM_CHART_PRICETYPE_LOADED = 5049;    // price chart type
constexpr UINT WM_CHART_SELECTION_CHANGED = 5050;   // symbol ID; 0, or user index ID; 10
constexpr UINT WM_CHART_AREA_DELETED = 5068;        // the number the area had
constexpr UINT WM_CHART_SYMBOL_RELEASED = 5084;     // symbol ID that no index shows any more

// ---- Sent to the chart parent

// Packet text or tagSystemSignal*; kSystemSignal from a system, kToolOrderSignal with a tool's order, the parent's
// CWnd* with a tool's signal.
constexpr UINT WM_CHART_SIGNAL = 5025;
constexpr LPARAM kSystemSignal = 0;
constexpr LPARAM kToolOrderSignal = 3;
constexpr UINT WM_CHART_INIT = 5041;                   // 0 before the default layout is built, 1 after
constexpr UINT WM_CHART_USERINDEX_DATE_DBLCLK = 5042;  // user index ID; yyyymmdd
constexpr UINT WM_CHART_PRICEDATA_LIST_CHANGED = 5053;
constexpr UINT WM_CHART_CORRECTION_CHANGED = 5056;
constexpr UINT WM_CHART_ADD_INDEX_QUERY = 5063;    // IndexKind; const char* name. A non-zero reply refuses it.
constexpr UINT WM_CHART_VISIBLE_COUNT = 5064;      // bars in view; 1 after a zoom, 0 after a resize
constexpr UINT WM_CHART_PRICETYPE_CHANGED = 5065;  // new type; previous type
constexpr UINT WM_CHART_TOOLTIP = 5066;            // const char* text
constexpr UINT WM_CHART_TOOL_SIGNAL = 5073;        // packet text; the parent's CWnd*
constexpr UINT WM_CHART_DATA_REQUEST = 5094;       // DataRequest*
constexpr UINT WM_CHART_ORDER_DIALOG = 5374;       // CString* with the dialog's result
constexpr UINT WM_CHART_ORDER_POSITION = 5375;     // tagOrderLinePos*

// A number or a pointer on its way into a message.
struct NoticeParam {
    LPARAM value = 0;

    NoticeParam() = default;
    NoticeParam(std::integral auto number) : value(static_cast<LPARAM>(number)) {}
    NoticeParam(const void* pointer) : value(reinterpret_cast<LPARAM>(pointer)) {}
};

}  // namespace vela
