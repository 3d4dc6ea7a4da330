// The host's orders come in, and what the user does with them goes back.
#include <veladraw/messages.h>

#include <cstddef>
#include <optional>

#include "panel/areas/area_walk.h"
#include "panel/mouse/gestures.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/order_dialog.h"
#include "trading/orders/gestures.h"
#include "trading/orders/lines.h"

namespace vela {
namespace {

// Turns the order list and the mouse gesture into reports for the host, and takes the host's
// orders into the list. A release goes through TakeOrderReports, which builds the reports from the
// grabbed record and the preview and settles the gesture, and then through SendOrderReports, which
// notifies the host. The two steps are apart so that the panel's state is already settled when the
// host is called. The dialogs work on copies of records, from which only the pen comes back to the
// list.
template <std::size_t size>
void Put(char (&field)[size], const CString& text) {
    // Text longer than the field is cut at its size. Shorter text leaves the rest as it was, which
    // is zeros because the reports are value-initialised.
    text.View().copy(field, size);
}

tagOrderLinePos ReportOf(const COrdInfo& record, int action) {
    tagOrderLinePos report{};
    report.kind = static_cast<int>(record.kind);
    report.action = action;
    Put(report.orderNo, record.orderNo);
    Put(report.symbolCode, record.symbolCode);
    report.quantity = record.quantity;
    report.buy = record.IsBuy();
    report.price = record.price;
    report.stopPrice = record.stopPrice;
    report.limitPrice = record.limitPrice;
    Put(report.textA, record.textA);
    Put(report.textB, record.textB);
    return report;
}

// The preview that a gesture still held shows; a new price is only ever that one.
const OrderPreview* AimedPreview(const SPanel& panel) {
    const OrderGesture& gesture = panel.orderGesture;
    return gesture.pressed && !gesture.calledOff && gesture.shown ? &*gesture.shown : nullptr;
}

// With newPrice the line held by the mouse is meant, and it needs a preview in the area that was
// grabbed. Without it the line is the one in ordLinePart, and the record goes out with the prices
// it has.
std::optional<tagOrderLinePos> GrabbedLineReport(const SPanel& panel, bool newPrice) {
    const OrderPreview* aimed = AimedPreview(panel);
    // A line in the hand is the one that a new price is for.
    const OrderLineKind* line =
        OrderLineOf(newPrice && panel.orderGesture.heldPart >= 0 ? panel.orderGesture.heldPart : panel.ordLinePart);
    const SChart* area = GrabbingArea(panel);
    const COrdInfo* grabbed = line && area ? ReachableOrder(*area, GrabbedOrderNo(*area)) : nullptr;
    if (!grabbed || !line->BelongsTo(*grabbed) || (newPrice && (!aimed || aimed->area != area)))
        return std::nullopt;
    // The new price goes into a copy, so the listed record keeps its old one. Only the field of
    // the line is replaced: for a dragged PositionStop that is stopPrice, while price and
    // limitPrice go out as they stand.
    COrdInfo record = *grabbed;
    if (newPrice)
        record.*line->price = aimed->price;
    // A line whose own action is None, as ExitPrice has, is reported as None whatever ordAction
    // was left at.
    return ReportOf(record, line->action == OrderAction::None ? static_cast<int>(OrderAction::None) : panel.ordAction);
}

tagOrderLinePos NewOrderReport(const OrderPreview& aimed) {
    tagOrderLinePos report{};
    report.buy = aimed.buy;
    report.price = aimed.price;
    Put(report.symbolCode, aimed.symbolCode);
    return report;
}

// Only the pen is taken over: the host may have changed the rest while the dialog was open.
void TakePen(COrdInfoList& list, const COrdInfo& edited) {
    for (int n = 0; n < list.GetSize(); ++n) {
        COrdInfo& record = *list.Get(n);
        // Order numbers repeat across accounts and kinds, so all three must match. Prices are not
        // compared: an order that the host has repriced in the meantime still gets its pen.
        if (record.orderNo != edited.orderNo || record.account != edited.account || record.kind != edited.kind)
            continue;
        record.lineColor = edited.lineColor;
        record.lineStyle = edited.lineStyle;
        record.lineWidth = edited.lineWidth;
    }
}

}  // namespace

// GrabbedLineReport reads ordLinePart, so it has to run before that is reset. A new order needs
// ordPosStart at exactly 1, no line held and a preview shown; taking it ends the order mode, so
// the next one needs SetChartOrdPosStart again.
OrderReports TakeOrderReports(SPanel& panel, bool newPrice) {
    OrderReports reports;
    reports.amended = GrabbedLineReport(panel, newPrice);
    panel.ordLinePart = kNoOrderLine;
    const OrderPreview* aimed = AimedPreview(panel);
    if (panel.ordPosStart == 1 && panel.orderGesture.heldPart < 0 && aimed) {
        reports.placed = NewOrderReport(*aimed);
        panel.ordPosStart = panel.ordPosStarted = 0;
    }
    // Once: what the gesture still does until its release sends nothing more.
    if ((reports.placed || (newPrice && reports.amended)) && panel.orderGesture.pressed)
        CutOrderGestureShort(panel);
    return reports;
}

// A new order is sent before an amended one. The pointer given to Notify is to the loop's own copy
// and is good for the length of that call only.
void SendOrderReports(SPanel& panel, const OrderReports& reports) {
    // Copies, since the host may send another release while it reads one.
    for (std::optional<tagOrderLinePos> report : {reports.placed, reports.amended})
        if (report)
            panel.Notify(WM_CHART_ORDER_POSITION, &*report);
}

void SPanel::SetOrdInfo(CString orderNo, CString symbolCode, int quantity, CString side, double price, double dateTime,
                        CString account, int kind, double stopPrice, double limitPrice, CString textB,
                        CString textA) try {
    // The kind is cast unchecked; a number that matches no entry of kOrderLines gets no line from
    // that table. A stopPrice or limitPrice of 0 means that the order has no such line.
    ordInfoList.Add({.orderNo = orderNo,
                     .symbolCode = symbolCode,
                     .account = account,
                     .side = side,
                     .kind = static_cast<OrderKind>(kind),
                     .quantity = quantity,
                     .price = price,
                     .stopPrice = stopPrice,
                     .limitPrice = limitPrice,
                     .dateTime = dateTime,
                     .textA = textA,
                     .textB = textB});
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::DelOrdInfo(CString orderNo) try {
    ordInfoList.Del(orderNo);
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::DeleteOrderInfoAll() {
    ordInfoList.RemoveAll();
    Draw();
}

void SPanel::SetOrdInfoShow(int show) {
    ordInfoShow = show;
    Draw();
}

void SPanel::SetOrdEntryPosShow(int show) {
    ordInfoList.SetShowEntry(show);
    Draw();
}

void SPanel::SetOrdUnClearPosShow(int show) {
    ordInfoList.SetShowUnClear(show);
    Draw();
}

void SPanel::SetOrdPriceLineShow(int show) {
    ordInfoList.SetShowPriceLine(show);
    Draw();
}

// The gesture under way is cut short whether the mode is switched on or off, so that a press begun
// in the old mode cannot place an order in the new one.
void SPanel::SetChartOrdPosStart(int on) {
    CutOrderGestureShort(*this);
    if (on) {
        // As a command chosen does: every other gesture ends, and a tool half placed could be finished by none of
        // the clicks that now belong to the order.
        EndPanelGestures(*this);
        AbandonUnfinishedTools(*this);
    }
    ordPosStart = on;
    ordPosStarted = 1;
    Draw();
}

void SPanel::SendOrdInfoPos(int newPrice) {
    SendOrderReports(*this, TakeOrderReports(*this, newPrice != 0));
}

// Answers 1 when the press was on any shown line, even if nothing is sent for it, and the first
// area with a hit ends the search.
int SPanel::IsOrdInfoDoubleClicked() {
    for (SChart& area : AreaWalk::Shown(*this)) {
        // The line of the press: as the window shows it.
        const std::optional<ShownOrderLine> hit = area.visible ? ShownOrderLineAt(area, mouseDownPoint) : std::nullopt;
        if (!hit)
            continue;
        const int n = hit->recordNo;
        ordLinePart = static_cast<int>(hit->part);
        // Record number 0 may also stand for an average line, so the number alone does not prove a
        // record: the part must name a line too. The record must still be the one that the press
        // grabbed.
        if (const OrderLineKind* line = OrderLineOf(ordLinePart); line && n == GrabbedOrderNo(area)) {
            ordAction = static_cast<int>(line->action);
            // GrabbedLineReport takes the line and the action from the two fields just set. The 0
            // sends the record at its own prices, since a double click moves nothing.
            SendOrdInfoPos(0);
        }
        ordLinePart = kNoOrderLine;
        ordAction = static_cast<int>(OrderAction::None);
        return 1;
    }
    return 0;
}

void SPanel::ShowFrmOrdInfoDlg(int /*chartNo*/, int recordNo) try {
    if (const COrdInfo* listed = ordInfoList.Get(recordNo)) {
        // The dialog edits a copy, so cancelling leaves the list untouched, and the copy outlives
        // a removal of the listed record while the dialog is open.
        COrdInfo record = *listed;
        CFrmOrdInfo dialog;
        dialog.SetOrdInfo(&record);
        if (Confirmed(dialog)) {
            TakePen(ordInfoList, record);
            if (dialog.request == 1)
                Notify(WM_CHART_ORDER_DIALOG, &record.orderNo);
        }
    }
    Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::ShowFrmOrdInfoDlg() try {
    CFrmOrdInfo dialog;
    dialog.SetOrdInfoList(&ordInfoSelection);
    // Read before the dialog opens and written back on confirmation, so a change of the setting in
    // between does not outlast a confirmed dialog.
    const int showAverage = ordInfoList.GetShowAvgPrice();
    if (Confirmed(dialog)) {
        ordInfoList.SetShowAvgPrice(showAverage);
        if (dialog.request == 1)
            Notify(WM_CHART_ORDER_DIALOG, &dialog.resultText);
        for (const COrdInfo& edited : ordInfoSelection)
            TakePen(ordInfoList, edited);
    }
    Draw();
} catch (...) {
    Refused(*this);
}

// Removes nothing from ordInfoList. It makes the grabbed record the whole selection and opens the
// dialog on it; with no grabbed record the old selection stays.
void SPanel::DeleteOrderInfo() {
    const SChart* area = GrabbingArea(*this);
    const COrdInfo* grabbed = area ? ordInfoList.Get(GrabbedOrderNo(*area)) : nullptr;
    if (!grabbed)
        return;
    ordInfoSelection.RemoveAll();
    ordInfoSelection.Add(*grabbed);
    ShowFrmOrdInfoDlg();
}

}  // namespace vela
