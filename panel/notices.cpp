// Which window hears each notice, and how.
#include "panel/notices.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <iterator>

#include "panel/refusal.h"

namespace vela {
namespace {

// PanelWindow is the panel's own window, Parent the parent of that window, and ChartParent the
// owner of the parent.
enum class Listener { PanelWindow, Parent, ChartParent };
// A sent notice runs the handler before Notify returns and passes its answer back. A posted one is
// queued, and Notify answers 0.
enum class Delivery { Sent, Posted };

struct Route {
    UINT message;
    Listener listener;
    Delivery delivery;
};

// Each message has one row, and Notify uses the first match. A message without a row is dropped
// silently with the answer 0, so a new notice needs an entry here before anyone hears it.
constexpr Route kRoutes[] = {
    {WM_SIZE, Listener::PanelWindow, Delivery::Sent},
    {WM_LBUTTONUP, Listener::PanelWindow, Delivery::Posted},
    {WM_CHART_USERINDEX_REMOVED, Listener::PanelWindow, Delivery::Sent},
    {WM_CHART_USERINDEX_ADDED, Listener::PanelWindow, Delivery::Sent},
    {WM_CHART_INIT_DONE, Listener::PanelWindow, Delivery::Sent},
    {WM_CHART_TOOL_LIMIT, Listener::PanelWindow, Delivery::Sent},

    {WM_CHART_FORMULAS_CHANGED, Listener::Parent, Delivery::Posted},
    {WM_CHART_SHOWALL_CHANGED, Listener::Parent, Delivery::Posted},
    {WM_CHART_CROSSHAIR_SETTING, Listener::Parent, Delivery::Posted},
    {WM_CHART_CONTROL_VALUE, Listener::Parent, Delivery::Sent},
    {WM_CHART_CONTROL_BLOCK, Listener::Parent, Delivery::Sent},

    {WM_CHART_SIGNAL_INDEX_CLICK, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_BAR_HOVER, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_PRICETYPE_LOADED, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_SELECTION_CHANGED, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_AREA_DELETED, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_SYMBOL_RELEASED, Listener::ChartParent, Delivery::Posted},
    {WM_CHART_SIGNAL, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_INIT, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_USERINDEX_DATE_DBLCLK, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_PRICEDATA_LIST_CHANGED, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_CORRECTION_CHANGED, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_ADD_INDEX_QUERY, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_VISIBLE_COUNT, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_PRICETYPE_CHANGED, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_TOOLTIP, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_TOOL_SIGNAL, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_DATA_REQUEST, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_ORDER_DIALOG, Listener::ChartParent, Delivery::Sent},
    {WM_CHART_ORDER_POSITION, Listener::ChartParent, Delivery::Sent},
};

// May give null, since the panel can lack a window, a parent or an owner above it. Notify then
// drops the notice.
CWnd* WindowOf(const SPanel& panel, Listener listener) {
    if (listener == Listener::PanelWindow)
        return panel.wnd;
    return listener == Listener::Parent ? panel.GetParentWindow() : panel.GetChartParent();
}

// Counts one sent notice for as long as its handler runs, and counts it off again even if the
// handler throws. A copy would count off twice, hence no copying.
class Nesting {
public:
    // The prefix increment yields the counter itself, so the reference binds to the panel's own
    // field and not to a temporary.
    explicit Nesting(int& depth) : depth_(++depth) {}
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

}  // namespace

CWnd* SPanel::GetParentWindow() const {
    return wnd ? wnd->GetParent() : nullptr;
}

CWnd* SPanel::GetChartParent() const {
    const CWnd* parent = GetParentWindow();
    return parent ? parent->GetOwner() : nullptr;
}

LRESULT SPanel::Notify(UINT message, NoticeParam wParam, NoticeParam lParam) try {
    const Route* route = std::ranges::find(kRoutes, message, &Route::message);
    CWnd* window = route != std::end(kRoutes) ? WindowOf(*this, route->listener) : nullptr;
    if (!window)
        return 0;
    // Posted notices skip the depth check: their handler runs later, outside this call, and so
    // cannot nest in it.
    if (route->delivery == Delivery::Posted) {
        window->PostMessage(message, static_cast<WPARAM>(wParam.value), lParam.value);
        return 0;
    }

    // A host that answers a notice with the very call that raises it would never return.
    if (noticeDepth_ >= kMaxNoticeDepth)
        return 0;
    // The panel's destructor sets this same counter to the limit to silence sent notices. The
    // order of the two guards matters: keepAlive goes first, so areas it frees send their last
    // notices while this level still counts.
    const Nesting nesting(noticeDepth_);
    const KeepAlive keepAlive(*this);
    return window->SendMessage(message, static_cast<WPARAM>(wParam.value), lParam.value);
} catch (...) {
    // Posting can run out of memory, and a host's handler can throw. Either way the notice goes unanswered, and
    // areas and tools, which notify as they go, can still be deleted.
    return 0;
}

// The routing table gives a message one listener, the parent in this case, so the chart parent has
// to be posted to directly.
void AnnounceShowAll(SPanel& panel, int on) {
    panel.Notify(WM_CHART_SHOWALL_CHANGED, on);
    if (CWnd* chartParent = panel.GetChartParent())
        chartParent->PostMessage(WM_CHART_SHOWALL_CHANGED, static_cast<WPARAM>(on));
}

int SPanel::Alert(const char* text, UINT style) try {
    return MessageBox(GetChartParent(), text, label::kAlarmCaption, style);
} catch (...) {
    return Refused(*this, 0);
}

void SPanel::ShowAfxMessageBox(CString text) try { AfxMessageBox(text, MB_OK); } catch (...) {
    Refused(*this);
}

}  // namespace vela
