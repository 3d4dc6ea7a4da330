// The chart panel: what a host creates on one of its windows and drives.
//
// Construct it; SetBounds and ResizeChart at every change of size; InitChart, Load or AddIndex for a layout;
// feed values; Calc; Draw; and Paint on every WM_PAINT. Feeding never calculates, and Calc never draws.
//
// A symbol ID names a price data, a user index ID a series of the host's own. Areas and indices go by
// position, from 0. A member given an ID or a number that does not exist changes nothing.
#pragma once

#include <veladraw/data_request.h>
#include <veladraw/foundation/language.h>
#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/messages.h>
#include <veladraw/order_gesture.h>
#include <veladraw/platform/arrays.h>
#include <veladraw/platform/window.h>
#include <veladraw/real_data.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velacalc/function.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velacalc/order_info.h>
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/tool_types.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

namespace vela {

class BarWidthTracker;
class CDataCtrl;
class CFrmAlarmMsg;
class CFrmChartProperty;
class CFrmDataTrack;
class CLabelWnd;
class CLmArchive;
class CLmArchiveArray;
class CLmIconPickDlg;
class CLmInPlaceEdit;
class CLmMemDC;
class DateAxisMerger;
class CPacket;
class SAutoTrendLine;
class SChart;
class SChartProp;
class SHistoryList;
class SPattern;
class SSimulation;
struct SSimulationMain;

constexpr int kMaxAreas = 50;

// What AddIndex takes in place of an area number, and what stands for the selected symbol's ID.
constexpr int kNewArea = -1;
constexpr int kAreaByKind = -2;
constexpr int kSelectedSymbol = -1;

// The modes of GetToolTipText, which hosts pass as plain numbers.
enum ToolTipMode : int {
    kToolTipOnLine = 0,    // only where a drawn line lies under the point
    kToolTipAnywhere = 1,  // the bar under the point, in any area that holds an index
};

// The point that removes the cross-hair.
constexpr CPoint kNoCrossHair{-1, -1};

constexpr int kDataGridRows = 5;

// How many archives a stored panel takes.
constexpr int kPanelArchiveCount = 6;

// The table that FileRead fills: its row pointers, and the most values that it writes into one row.
constexpr int kMaxFileRows = 3000;
constexpr int kMaxValuesPerRow = 100;

// The panel's place in its window.
struct PanelBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PanelBounds&, const PanelBounds&) = default;
};

// Bar numbers, both ends included.
struct BarRange {
    int first = 0;
    int last = 0;

    constexpr int Count() const { return last - first + 1; }
    friend constexpr bool operator==(BarRange, BarRange) = default;
};

class VELA_API SPanel {
public:
    // The window must have been created, and outlive the panel.
    explicit SPanel(CWnd* window);
    virtual ~SPanel();
    SPanel(const SPanel&) = delete;
    SPanel& operator=(const SPanel&) = delete;

    // ---- Formulas that all panels share. Each list is read from the formula store only while it is empty.

    static SFunctionList FunctionList;
    static SFunctionList CandleList;
    void SetFunction();
    void SetCandle();
    // 1 when the formula store has a technical index of that name; the kind is not used.
    int IsDBIndex(const char* name, int kind);

    // ---- Settings. None of these redraws.

    SChartProperty* GetChartProperty() { return chartProperty.get(); }
    void GetChartProperty(SChartProperty* into);
    void SetChartProperty(SChartProperty* from);
    void SetDefaultProperty();
    void EnablePopUp(int on) { popUpEnabled = on; }
    void SetInPlaceEdit(CLmInPlaceEdit* edit) { inPlaceEdit = edit; }
    // Hosts call these three; they have no effect.
    void CompressData(int) {}
    void TempReadData2(char*) {}
    void FormClick() {}

    // ---- Symbols

    // Null for an unknown ID.
    SPriceData* GetPriceData(int symbolID) {
        return symbolID == kSelectedSymbol ? nullptr : priceDataList.Find(symbolID);
    }
    SPriceProperty* GetPriceProperty(int symbolID);
    // Of the selected price data.
    SPriceData* GetBasePriceData();
    int GetBasePriceDataID();
    void SetPriceProperty(SPriceProperty* from);
    void ShowCandle(int on);
    // Also drops every area's selected index, and redraws.
    void SelectPriceData(int symbolID);
    // Replace the array's contents; 1 when it then holds any. Names are compared without regard to case.
    int GetAllPriceDataID(CUIntArray& ids);
    int GetPriceDataID(const char* name, CUIntArray& ids, int all);
    // Appends to the array.
    void GetRequestSymbolID(CUIntArray& ids);
    void SetSymbolName(int symbolID, const char* name);
    void SetSymbolCode(int symbolID, const char* code);
    // 0 is stored as 1.
    void SetTickSize(int symbolID, double tick);
    // A ChartPeriod; it becomes the panel's as well.
    void SetChartPeriod(int symbolID, int period);
    // In these four, -1 stands for the selected symbol. The setters with a result answer 0 for an unknown ID.
    void SetChartCycle(int symbolID, double cycle);
    int SetMarketType(int type, int symbolID);
    int SetUse128Scale(int symbolID, int on);
    int GetUse128Scale(int symbolID);
    void SetPriceLineColor(int symbolID, COLORREF colour);
    // Act on the symbol's price charts; the getters answer 0 when it has none.
    void SetLogY(int symbolID, int on);
    void SetInvertY(int symbolID, int on);
    int GetLogY(int symbolID);
    int GetInvertY(int symbolID);
    // What a percent scale divides by, as basePriceMode says; never 0.
    double GetPriceBaseData(SPriceData* data);

    // ---- Feeding. A field is a PriceField, and `back` counts bars before the last one.

    // Adds a price data and its chart, in a new area unless that one exists. Answers its list number, or -1.
    int AddDataSet(int chartNo);
    // A key that is not above the last one is stored 0.01 higher than given. A key that is no finite number, and a
    // value that its series has no room for, are refusals, in refusedCalls. A host adds a million bars value by value,
    // so this stays in its loop.
    void AddData(int symbolID, int field, double value) {
        SPriceData* data = GetPriceData(symbolID);
        if (!data || RefusesKey(field, value))
            return;
        dirty = 1;
        if (static_cast<PriceField>(field) == PriceField::DateTime && data->dateTime.Last() >= value)
            value += kKeyNudge;
        if (!data->AddData(field, value))
            RefuseValue();
    }
    // Such a key is refused here too, as by every member that takes a key.
    void UpdateData(int symbolID, int field, double value, int back);
    double GetData(int symbolID, int field, int back);
    // Collects older bars, oldest first, which InsertDataEnd puts in front.
    void InsertData(int symbolID, int field, double value);
    void InsertDataEnd(int symbolID);
    // One more bar of a text axis.
    void AddFooterString(const char* text);
    // Makes ready for another symbol: empties every series and resets tick sizes and trading state. Tools stay.
    void ClearData();
    void ClearPriceData(int symbolID);
    // Empties every series and deletes every drawing tool.
    void ClearAllData();

    // ---- Calculation

    // Brings the time axis, the indices and the view up to date, from the first bar that changed.
    // A view that ended at the newest bar stays there.
    void Calc();
    // Makes the next Calc start from scratch.
    void SetCalcInit();
    // Merges the keys of all symbols and user indices into dateAxis.
    void CalcOverlayDate();
    void MergeDate(SVector& out, const SVector& a, const SVector& b);
    // Tells every series which of its bars are in view.
    void CalcMinMax();
    void CalcBarWidth();
    void CalcCorrectedPrice(int option1, int option2);
    // Derives the special charts' default box sizes from the range of the closes. While the closes span none (no
    // bar, one, or all alike) the sizes are those of no data and `frozen` stays set, so that a later Calc takes them.
    void PricePropertyOptionValue(SPriceData* data);
    // The number of bars, lines shifted past the last date included. The setter stores it in totalCount.
    int GetIndexMaxSize();
    int SetIndexMaxSize();
    // Sets the scale of every index of that name, calculates and redraws; 0 when there is none.
    int SetIndexMinMax(const char* name, int mode, double min, double max);
    // In the selected price data; the position is -1 for a key that it does not have.
    int GetIndexFromDate(double key);
    double GetStartDate();

    // ---- The visible window

    // Of the time axis, or of the special chart's columns.
    int BarCount() const;
    // The scroll position brought into range; 0 .. 0 without bars.
    BarRange VisibleBars() const;
    int GetStartIndex() const { return VisibleBars().first; }
    int GetLastDataIndex() const { return VisibleBars().last; }
    int GetDataSize() const { return visibleCount; }

    // ---- Zoom. The counter-clockwise curve and the plot have no time axis and ignore it.

    // Shows about that many bars (the spacing is rounded to 0.001 pixels), keeping the last visible one.
    void SetDataSize(int count);
    void SetInitDataSize(int count);
    // Fits the count to a new plot width, keeping the spacing.
    void SetDataResize();
    // One step in or out; both redraw.
    void Grow();
    void Shrink();
    // Shows every bar, or again the count from before at the newest bar. Redraws and sends no notice.
    void ShowAll(int on);
    // Only changes the flag, and tells the host.
    void SetShowAll(int on);
    int IsShowAll() const { return showAll; }
    // Mode 0 fits the price scale to the visible bars, 1 to all bars, 2 fixes it. Both redraw.
    void SetPriceMinMax(int mode, double min, double max);
    void SetPriceMinMaxToScreen();

    // ---- Scrolling. None of these redraws. Controls are borrowed; null detaches one.

    void SetScrollBar(CScrollBar* bar);
    void SetSliderCtrl(CSliderCtrl* slider);
    // Brings the controls up to date and decides followLatest.
    void SetScrollBarValue();
    // Scroll to the end; the first only while followLatest is set.
    void GoToLastIndex();
    void MoveToLastIndex();
    int GetScrollPos() const { return startIndex; }
    void SetScrollPos(int position);
    // Without a scroll bar the range reads 0 .. 100 and cannot be set.
    void GetScrollRange(int& min, int& max);
    void SetScrollRange(int min, int max);
    int GetScrollMin();
    // The largest scroll position.
    int GetScrollMax();
    // Bars per scroll step.
    int GetScrollJump() const { return scrollJumpByQuarter ? visibleCount / 4 : scrollJump; }
    void SetSliderPos(int barsInView);
    void SetSliderRange(int low, int high);

    // ---- Layout

    // In the window's client coordinates, at least 1 x 1. The areas stay where they are until ResizeChart.
    void SetBounds(int x, int y, int width, int height);
    void Resize(int x, int y, int width, int height) { SetBounds(x, y, width, height); }
    void ResizeChart();
    // Measures the label strips and the right margin in the label font.
    void SetLabelWidth();
    // These take effect at the next layout or redraw.
    void SetAlign(int chartAlign);
    void SetXGrid(int on);
    void SetYGrid(int on);
    void SetFooterType(int xAxisKind);
    void SetLeftLabel(int chartNo, int indexNo);
    void SetRightLabel(int chartNo, int indexNo);
    // These redraw.
    void SetShowFooter(int on);
    void SetShowLeftLabel(int on);
    void SetShowRightLabel(int on);
    void SetLeftLabelIndex(int userIndexID);
    void SetRightLabelIndex(int userIndexID);
    // The area under a point of the window, or -1.
    int GetChartNo(int x, int y);
    // The boundary under a point of the window, numbered by the area below it, or -1.
    int GetBoundaryNo(int x, int y);

    // ---- Areas

    int GetChartCount() const { return chartCount; }
    // Null for a number out of range.
    SChartProp* GetChartProp(int chartNo);
    void SelectChart(int chartNo);
    // Appends an empty area and answers its number; -1 at kMaxAreas.
    int AddChart();
    // These three neither lay out nor redraw. 0 is a refusal; inserting needs an area to be there already.
    int InsertChart(int position);
    int MoveChart(int from, int to);
    void ShowChart(int chartNo, int visible);
    // A number out of range stands for the last area with a selected index. The only area stays, and so
    // does one with the base price chart. Redraws.
    void DeleteChart(int chartNo);
    void DeleteAllChart();
    // The first area with a price chart of that symbol (negative: the selected one), or -1.
    int GetPriceChartNo(int symbolID);
    // Drops every price data but the first that no index shows.
    void RefreshPriceDataList();
    // Deletes the selected tool, if there is one, and redraws.
    void DeleteDrawingTool();

    // ---- Indices. A kind is an IndexKind.

    // -1 and null for numbers out of range.
    int GetIndexCount(int chartNo);
    SIndexProp* GetIndexProp(int chartNo, int indexNo);
    // 0, and -1 in both outputs, when there is none of that kind.
    int GetFirstIndex(int kind, int* chartNo, int* indexNo);
    // Adds to that area; with kAreaByKind the kind chooses, and any other number makes a new one. A negative
    // symbol is the selected one. Answers the area's number, or -1 when refused. Does not redraw.
    int AddIndex(const char* name, int chartNo, int kind, int symbolID);
    int AddIndex(const char* name, int chartNo, IndexKind kind, int symbolID) {
        return AddIndex(name, chartNo, static_cast<int>(kind), symbolID);
    }
    // Adds at a point of the window and redraws. Answers 0, the ID of a user index, or -1.
    int InsertIndex(int kind, const char* name, int x, int y);
    // Gives an index an area of its own at that position.
    void InsertIndex(int position, int fromChart, int fromIndex);
    // Asks the user for the scale and moves the index; 0 when refused or cancelled.
    int MoveIndex(int toChart, int fromChart, int fromIndex);
    int SwapIndex(int chartA, int indexA, int chartB, int indexB);
    // Force overrides `deletable`, but the base price chart always stays. An emptied area goes too,
    // unless it is the only one. Redraws; 0 when nothing was deleted.
    int DeleteIndex(int chartNo, int indexNo, int force);
    // Deletes the selected indices.
    void DeleteIndex();
    // Deletes every index of that symbol; with -1, the first price chart.
    void DeletePriceIndex(int symbolID);
    // All indices into the first area, or each into one of its own.
    void MergeIndex();
    void SplitIndex();

    // ---- User indices: series that the host works out itself, in lines 0 to 4. Calc and Draw show them.

    // Kind 10 goes into that area or a new one, kind 11 beside the first price chart. Answers the ID, or -1.
    int AddUserIndex(const char* name, int chartNo, int kind);
    // 0 when nothing was deleted; the panel's last index stays. Neither lays out nor redraws.
    int DeleteUserIndex(int id);
    void DeleteAllUserIndex();
    void ClearUserIndexData(int id);
    void ClearAllUserIndex();
    // Filling by appending: date k belongs to value k of each line. Here and below, a date that is no finite number,
    // and a value that its line has no room for, are refusals, in refusedCalls.
    void AddUserIndexDate(int id, double date);
    void AddUserIndexData(int id, int line, double value);
    void UpdateUserIndexDate(int id, double date);
    void UpdateUserIndexData(int id, int line, double value);
    double GetUserIndexData(int id, int line, int back);
    // Filling by date: one zero for each bar of the selected symbol, then values; 0 when no bar has the date.
    void InitUserIndexResult(int id, int line);
    int InsertUserIndexResultAtDate(int id, int line, double date, double value);
    // History in front, oldest first. The panel collects it for one index at a time, named at the end.
    void InsertUserIndexDataDate(int id, double date);
    void InsertUserIndexData(int id, int line, double value);
    void InsertUserIndexDataEnd(int id);
    // Where a line's values begin. By date it is line 0, in the price data of that list number (-1: the
    // selected one); a date that no bar has changes nothing.
    void SetUserDataStartByIdx(int id, int line, int start);
    void SetUserDataStartByDate(int dataNo, int id, double date);
    void SetExpName(int id, int line, const char* text);
    void SetUserDataColor(int id, int line, COLORREF colour);
    void SetUserIndexDispType(int id, int line, int indexDisplayType);
    void SetUserIndexTickSize(int id, int decimals);
    void SetUserIndexPeriod(int id, int period);
    // Puts both on one value axis.
    void SetSharedUserIndex(int id1, int id2);
    // Null or -1 for an unknown ID.
    SIndexProp* GetUserIndexProp(int id);
    int GetChartNoFromUserIndex(int id);
    void GetUserIndexPosByID(int id, int* chartNo, int* indexNo);
    // Replace the array's contents; 1 when it then holds any.
    int GetUserIndexID(const char* name, CUIntArray& ids, int all);
    int GetAllUserIndexID(CUIntArray& ids);

    // ---- Price chart type and ready-made layouts

    // A PriceChartType, brought into range. A special type is shown alone, in place of the areas.
    void SetChartPriceType(int type);
    // One candle chart. Any period that is no ChartPeriod stands for the panel's own.
    void InitChart(int period);
    // Candles above, volume and its average below.
    void InitTickChart();
    void SetUseCandlePattern(int on);
    int GetUseCandlePattern();
    void SetEquityCurve(int on);
    // Index names that take turns in the last area.
    void GetSlideList(SAnsiStringList& list);
    void SetSlideList(SAnsiStringList& list);
    void SetSlideNext();
    void SetSlidePrev();

    // ---- Painting

    // Draws everything into the surface and copies it to the window; put off until the next Paint while
    // the window cannot be seen. Does nothing while drawing is off or a special chart waits for Calc.
    void Draw();
    // The same without those two checks.
    void RealDraw();
    // For WM_PAINT: copies the surface again.
    void Paint();
    void EnableDraw(int on) { drawEnabled = on; }
    // Copies the surface to the panel's place in that device context.
    void SafeBitBlt(CDC* dc);
    // These two change the surface only.
    void ClearScreen();
    void DrawCurrentChart();
    // Draws the panel on white at that size into a bitmap that is at least as large.
    void SaveToCBitmap(CBitmap& bitmap, int width, int height);
    // A marker line through every area, at a date-time key.
    void SetVerticalLineColor(COLORREF colour) { verticalLineColor = colour; }
    void SetVerticalLineValue(double key) {
        if (!RefusesKey(key))
            verticalLineValue = key;
    }
    void ShowVerticalLine(int on) { showVerticalLine = on; }
    int IsVerticalLineVisible() const { return showVerticalLine; }

    // ---- Plain shapes on any surface, in its own pen, brush and font. Corners may come in either order.

    static void Line(CLmMemDC* dc, int x1, int y1, int x2, int y2);
    static void Cross(CLmMemDC* dc, int x1, int y1, int x2, int y2);
    static void FillRect(CLmMemDC* dc, int x1, int y1, int x2, int y2);
    static void FrameRect(CLmMemDC* dc, int x1, int y1, int x2, int y2);
    static void Ellipse(CLmMemDC* dc, int x1, int y1, int x2, int y2);
    static void TextOutA(CLmMemDC* dc, int x, int y, SString text);
    static void DrawTextA(CLmMemDC* dc, const char* text, int length, RECT* rect, UINT format);
    static int GetTextHeight(CLmMemDC* dc, SString text);
    // The source may be null for an operation that reads none, such as PATCOPY or DSTINVERT.
    static void BitBlt(CLmMemDC* dest, int x, int y, int width, int height, CLmMemDC* source, int sourceX, int sourceY,
                       DWORD rop);

    // ---- Live ticks. Each record updates the last bar or adds bars; Calc and Draw show them. Day, week and month
    // bars are the host's to add, except the days of market type 2. A tick bar whose key would not be above the last
    // one is keyed a hundredth after it, so a second holds a trade and 99 nudged ones, and the 101st trade of 09:30:59
    // is keyed 093060.00. A record is refused, and counted in refusedCalls as AddData counts its refusals, whose time
    // is not hhmmss from 000000 to 475959 with minutes and seconds up to 59 (hours may run past midnight, and a night
    // session's trades after it keep the date it opened on), whose volume, amount or open interest is not finite, or
    // that is a trade whose price or price times volume is not; so is a trade of kSharesMarket at 0 or below.

    // On the market date and in the trading hours of velalib/market.h. Each market type's opening is taken at its
    // first trade of the market date and kept for that date. Also keeps the day's support and resistance lines. With
    // priceOnly, volume, amount and open interest are the host's to fill.
    void UpdateRealPriceData(int symbolID, const tagChartRealData* record, int priceOnly);
    // On the date of SetReplayDate, each with an opening of its own, and without the lines.
    void UpdateReplayRealPriceData(int symbolID, const tagChartRealData* record, int priceOnly);
    void UpdateForeignPriceData(int symbolID, const tagChartRealData* record, int priceOnly);
    // Line 0 of an index that has a history; a record is refused and counted whose time is none of those above, or
    // whose value is not finite. Live: on the day of the process's first call, from 09:00 to 15:00.
    void UpdateRealUserIndex(int userIndexID, const tagChartRealData* record);
    // Replayed: on the process's first replay date, in the hours of the symbol that has the same ID.
    void UpdateReplayRealUserIndex(int userIndexID, const tagChartRealData* record);
    // yyyymmdd; an empty text changes nothing.
    void SetReplayDate(CString date);

    // ---- Dialogs. All are modal; what is confirmed is applied and drawn, unless noted.

    void ShowFrmChartProperty();
    // For a dialog that the host has run itself; null does nothing.
    void ApplyFrmChartProperty(CFrmChartProperty* dialog);
    void ShowFrmPriceProperty(int symbolID);
    // The support and resistance lines of the selected symbol, and their alarms.
    void ShowFrmAlarm();
    // How many bars are in view.
    void ShowFrmScreenSetting();
    // The dialog that a double click on that index opens.
    void ShowFrmIndexSetting(int chartNo, int indexNo);
    // Edits the stored formula of that name and kind (technical, search or system), or with the price kind that
    // symbol's price chart. Indices on show are left alone, and nothing is calculated or drawn.
    void ShowFrmSideBarSetting(int kind, const char* name, int symbolID);
    // The user picks an index of that kind (technical to system) to add, or a technical one to insert at a point of
    // the window or to put in the place of an area's content.
    void ShowFrmChartChange(int kind);
    void ShowInsertIndex(CPoint point);
    void ShowReplaceIndex(int chartNo);
    // Rearranges all indices. The areas are built anew without their tools, and user indices get new IDs.
    void ShowFrmChartSetting();
    // The formula manager. After a change the host hears WM_CHART_FORMULAS_CHANGED; nothing is calculated.
    void ShowFrmEqManager();
    void ShowFrmEditPriceData();
    // A table of every value, bar by bar; not without bars.
    void ShowFrmTextWindow();

    // ---- Mouse. Points are the window's. The panel captures the mouse and sets the cursor itself.

    // For every press, move and release, with the MK_ flags. A rubber band runs inside MouseDown and then posts
    // WM_LBUTTONUP to the window, which the host forwards like any other.
    void MouseDown(UINT nFlags, int x, int y);
    void MouseMove(UINT nFlags, int x, int y);
    void MouseUp(UINT nFlags, int x, int y);
    // Opens the settings of what the last click was on; on free space, undoes the last zoom.
    void FormDblClick();

    // An index is at a point when its legend text or one of its lines is. The second looks at the normal areas only,
    // and answers 0 and -1 in both outputs when there is none.
    int IsIndexContained(int x, int y);
    int GetContainedIndexInfo(int x, int y, int& chartNo, int& indexNo);
    // Whether SetSelectedIndexNo would change anything. That selects the index at the point, or none, and does not
    // redraw.
    int IsSelectedIndexChanged(int x, int y);
    void SetSelectedIndexNo(int x, int y);
    // 1 when the last click was on an index, whose settings it has then opened.
    int IsIndexDoubleClicked();

    // For a context menu. All answer 1 when there is such a thing at the point, even if it refuses to be deleted, and
    // the deletions redraw. Only DeleteDrawingToolPos looks at a special chart.
    int IsIndexDeletable(int x, int y);
    int DeleteIndexPos(int x, int y);
    int DeleteSubChartPos(int x, int y);
    int IsDrawingToolDeletable(int x, int y);
    int DeleteDrawingToolPos(int x, int y);
    // Also redraws, unless the tool at the point is the selected one.
    int IsDrawingToolContained(int x, int y);

    // ---- Read-outs. Points are in the window's client coordinates.

    // With kToolTipOnLine only where a drawn line lies under the point; otherwise anywhere in an area that has
    // an index. Empty when there is nothing to tell. The setter stores it in toolTipText.
    CString GetToolTipText(int x, int y, int mode);
    void SetToolTipText(int x, int y, int mode);
    // Moves the cross-hair and its labels; (-1, -1) removes the lines. Only while the mouse is over the window.
    void DrawMouseTrace(int x, int y);
    // The labels alone.
    void ShowMemoValues(int x, int y);
    // Both windows are borrowed; null detaches one. Every redraw lists in them what the chart now holds: the bar that
    // the mouse last pointed at, or from new data on the newest bar in view, and nothing while there is no bar.
    void SetDataTrack(CFrmDataTrack* window) { dataTrack = window; }
    void SetLowDataGrid(CDataCtrl* grid) { lowDataGrid = grid; }
    // Lists the bar under the point. Forced, it goes by the first area, and does so even if the mouse has not moved.
    void DrawDataTrack(int x, int y, int force);
    // Shows the bar under the point and the four before it, unless that is the bar last shown.
    void DrawDataGrid(int x, int y);
    // Asks for columns and a file, and writes every bar to it as an Excel workbook.
    void SaveLowDataGrid();

    // ---- Panel files: settings, symbols, areas, indices and tools. Bars and passwords are never stored.

    // False when the file could not be written, or memory ran out; an earlier one is then still whole.
    bool Store(const char* path);
    // Ends by sending WM_CHART_DATA_REQUEST; the host feeds, calculates and draws. False, with nothing changed or
    // sent, for a missing, truncated or foreign file. False as well when memory ran out on the way; the panel then
    // keeps what was read by then. A stock index is found by its name in either language; an index that the host
    // refuses, or whose formula the database lacks, is left out, as from a layout that is built, and Load stays true.
    bool Load(const char* path);
    // For a host that keeps more in the same file. Storing appends. Loading passes over archives that are missing,
    // and answers the position after the panel's.
    void Store(CLmArchiveArray& archives);
    int Load(CLmArchiveArray& archives, int first);
    // Areas and indices alone. Loading replaces all areas, leaves out what AddIndex refuses, and redraws.
    void StoreChartSetting(CLmArchive& archive);
    void LoadChartSetting(CLmArchive& archive);
    // Tools alone. Loading adds them to the areas that exist.
    void StoreDrawingTool(CLmArchive& archive);
    void LoadDrawingTool(CLmArchive& archive);
    // Fetches the host's control values and control block from the parent or, with 0, hands them back.
    void UpdateControl(int store);

    // ---- Data and formula files

    // Lines of numbers into the caller's rows; values beyond kMaxValuesPerRow are dropped. Both answer the number of
    // rows, 0 for an unreadable file. The first takes commas and a first line "name,tick size", and sets symbol 0's
    // tick size to 1. The second takes bars and no header, and gives the path as the name and 10 as the tick size.
    int FileRead(const char* path, double** rows, SString& name, double& tickSize);
    int FileRead2(const char* path, double** rows, SString& name, double& tickSize);
    // Hosts call it; it has no effect.
    void TempReadData(char*, int, int, int) {}
    // Clears all data, fills symbol 0 from "History/n<code>.vdb" in the current folder, calculates and draws; without
    // that file the chart is empty. False, with nothing changed, for a code that would lead out of the folder.
    bool ReadDB(const char* code, const char* name);
    // One line a formula: name, five expressions and ten variables with their values, each closed by '|'; the
    // expressions of a formula that a password guards are left empty. The second writes the stock formulas to
    // Index.txt, Search.txt, System.txt and Function.txt in the current folder. False, with the text file as it was,
    // for a database that is missing or cannot be read, or a file that could not be written; the second then still
    // writes the others.
    bool WriteIndexDBToFile(const char* databasePath, int kind, const char* outputPath);
    bool WriteAllExpression();
    // Replaces the user's formulas of each kind that another folder holds with those, after saving the present files
    // in "Old_<time>" in the user folder; a kind that it does not hold keeps the user's. True with the whole new set
    // in place; false, with every file as it was, when an old file could not be read or a copy or write failed (the
    // backup folder stays). After a crash on the way the library reads each database with its catalogue, the old pair
    // or the new.
    bool ConvertUserIndex(CString sourceFolder, CString userFolder);

    // ---- Drawing tools

    // A DrawingToolType: what the next presses place, until another is set. DeleteSelected (without a selection, the
    // newest tool), DeleteAll and StampPicker act at once. A tool that still waits for clicks is given up, and
    // what is armed here is never a signal tool.
    void SetDrawingToolType(int type);
    void SetDrawingToolType(DrawingToolType type) { SetDrawingToolType(static_cast<int>(type)); }
    // Needs bars. Makes the next trend line or horizontal line a signal tool, or adds a time line at once through its
    // trading dialog. Any other type only disarms the mouse.
    void SetDrawingToolTrading(int type);
    // The first opens the trading dialog of the area's tool with that signal name; the second deletes it, without a
    // redraw.
    void ShowDrawingToolTrading(int chartNo, const char* name);
    void DelDrawingToolTrading(int chartNo, const char* name);
    // For the selected rectangle; does not redraw.
    void SetDrawingToolText(const char* text);
    // The host's in-place edit over a text box has ended; the corners are the window's. Other tools are left alone.
    void OnTextEditEnd(int x1, int y1, int x2, int y2, int unused, int toolNo, const char* text);
    // None of these three redraws. The first shifts every tool by that many bars; the second deletes those that lie on
    // an index; the third deletes all of one area and of the special chart.
    void MoveAllChartTool(int delta);
    void ClearDrawingTool(int unused);
    void DeleteDrawingToolInSelectChart(int chartNo);
    // Hosts call it; it has no effect.
    void AddMarketData(double, int, int, CString) {}

    // ---- What the panel finds in the prices of its first symbol by itself

    // Double tops, double bottoms and triangles. Neither calculates nor redraws.
    void SetUsePattern(int on);
    // Switching on asks the user for the horizons first, and changes nothing when that is cancelled. Redraws.
    void SetUseAutoTrendLine(int use);

    // ---- System trading

    // ---- Orders and positions

    // Adds a record; `kind` is an OrderKind and `side` "매수" or "매도". All of these redraw but SetCurFXAcctNo.
    void SetOrdInfo(CString orderNo, CString symbolCode, int quantity, CString side, double price, double dateTime,
                    CString account, int kind, double stopPrice, double limitPrice, CString textB, CString textA);
    void DelOrdInfo(CString orderNo);
    void DeleteOrderInfoAll();
    void SetCurFXAcctNo(CString account) { curFXAcctNo = account; }
    void SetOrdInfoShow(int show);
    void SetOrdEntryPosShow(int show);
    void SetOrdUnClearPosShow(int show);
    void SetOrdPriceLineShow(int show);
    // With 1, a click over a price chart sends a new order at the price that its preview shows; the release of any
    // press ends the mode. Either value ends a gesture held, which then sends nothing, and 1 every other gesture.
    void SetChartOrdPosStart(int on);

    // Sends the new order and the grabbed one as tagOrderLinePos (order_line.h); with `newPrice`, the grabbed line
    // has the price of the preview. A new order or a new price goes only from a gesture held with a preview shown,
    // which sends nothing more; an order that is gone or hidden by now is not sent.
    void SendOrdInfoPos(int newPrice);
    // 1 when the last press was on an order line, whose record is then sent as it is.
    int IsOrdInfoDoubleClicked();

    // The order dialog: for one record, for ordInfoSelection, and for the record that the last press grabbed.
    // A request to cancel reaches the host as WM_CHART_ORDER_DIALOG; the record stays until the host deletes it.
    void ShowFrmOrdInfoDlg(int chartNo, int recordNo);
    void ShowFrmOrdInfoDlg();
    void DeleteOrderInfo();

    // ---- Alarm lines. A negative symbol ID is the selected symbol; an unknown one does nothing.

    // `line` is an SRLine.
    void SetSRLineValue(int symbolID, int line, double value);
    void SetAlarmClose(int symbolID, double close);
    void CalcAlarmLine(int symbolID);
    // Adds the alerts that fire to the alarm window, and shows it if any did. A line alerts when the close has gone
    // to its other side since the last call; a close on the line keeps the side that it had.
    void CalcAlarmAlert(int symbolID);
    void CreateDestroyAlarmMsg(int create);
    void ShowAlarmMsg(int show);

    // ---- Trading systems. The payloads of their signals are described in system_signal.h.

    // Asks for the settings and the account, then puts the system beside the symbol's price chart, in place of any
    // other, and calculates. Answers that area's number (chartNo is not used); -1 when cancelled or refused.
    int AddSystem(const char* name, int chartNo, int kind, int symbolID);
    // Answers chartNo, or -1. Neither calculates nor draws.
    int AddSearch(const char* name, int chartNo, int kind, int symbolID);
    // Applies the stops and sends the signals that are new, each once and in the order of their bars. Calc ends with
    // it while a system is active. Only a bar that forms or closes while the system watches sends: not one of a history
    // loaded or fed again, nor a minute or tick bar of a date before the market date, which closed with its day.
    void CalcSimulationReal();
    // Appends signal number n, from 1, to a packet; the first brings the header.
    void SetPacket(CPacket* packet, CString kindDigit, CString kindLabel, int n);
    // Sends a tagSystemSignal of that SignalKind with up to 11 bytes of the text. Nothing is sent without a system, in
    // a test, or unless the market is futures, options or, for the long side, shares.
    void SetPacket(int kind, const char* text);
    // Account, symbol, system and stops in fixed widths; empty without a system. In a test it forgets the account.
    void GetSystemInfo(CString& out);
    // A SignalAction. Setting it calculates and draws; any other number changes nothing.
    int GetSignalAction();
    void SetSignalAction(int action);
    void SetUseSystemTrading(int on) { useSystemTrading = on; }
    // Checks stored accounts against the panel's and takes their selections, or tells the user that they differ. Each
    // item of the two texts ends with '|'. Answers whether system trading is in use; if not, it does nothing.
    int GetSystemTradingModeOnLoad(CString accounts, CString selections);
    // Type 0 is a share of the price, any other an amount.
    void SetCommissionNSlip(double commission, int commissionType, double slippage, int slippageType);
    // Commission and slippage of one trade at that price, both by the commission's type.
    double GetCommission(double price);
    void SetBigPointValue(double value) { bigPointValue = value; }
    void SetMargin(double value) { margin = value; }
    void SetUseMargin(int on) { useMargin = on; }
    // Refills the profit graph, if there is one, with the system's running result in price units.
    void CalcEquityCurve();
    // These open no dialog: they prepare the simulation and `main` for the host's optimisation of the selected symbol.
    void ShowFrmOptimizeTime(SSimulationMain& main);
    void ShowFrmOptimizeVariable(SSimulationMain& main) { ShowFrmOptimizeTime(main); }
    void ShowFrmOptimizeLogic(SSimulationMain& main);  // leaves the margin of `main` alone

    // ---- Accounts. Each setter fills some of the four account lists, which can therefore differ in length.

    // Replaces all four with the accounts of an account file (velalib/account_file.h), none of them selected. The empty
    // path stands for the default file. One that cannot be read leaves the lists empty.
    void SetAccountListFromFile(CString path);
    // For each line "number<tab>name", appends "number name" to the accounts and the flag to the selections.
    void SetAccountList(CString text, CString flag);
    // Replaces the numbers and the names. A password follows its number or is dropped with it; the selections stay.
    void SetAccountList(CStringArray& numbers, CStringArray& names);
    // The positions of the accounts to offer for a market: all of them.
    void GetAccountIndexList(int marketType, CUIntArray& positions);
    // Shows the accounts of the default file. The panel's own lists and choice stay as they are.
    void ShowFrmSelAccListDlg();

    // ---- Research on the selected price data; there is more in stat.h. None of these redraws, and a file that
    // cannot be written is left out in silence.

    // Appends to "Sum.csv" in the current folder: how prices went from each long exit of a system to its next entry,
    // and over the 90 bars after the exit.
    void WriteSystemResults();
    // What entering with the day's direction at 09:00, 09:05 ... 13:50 would have earned by the close. Appends a line
    // per time to "out.txt", and the days of 10:20 to "res.csv".
    void CalcStat();
    // Batch runs over the codes in "00000.lst" of the research folder. Each replaces the layout, loads every symbol's
    // history record file "<code>.vdb" from there in place of the panel's bars, and ends by showing its counts.
    // These three write "sum1.csv": a histogram of bar ranges; candles, and returns, on either side of the average.
    void CalcSummary1();
    void CalcSummary2();
    void CalcSummary3();
    // The returns after six stock searches: every hit in "Res<name>.csv", and their summary in "1<name>.csv".
    void CalcSummary();

    // ---- Talking to the host and the user. The host may call back from any of these: see KeepAlive.

    // Null when missing.
    CWnd* GetParentWindow() const;
    CWnd* GetChartParent() const;
    // Sends or posts a notice of messages.h to its listener. Answers the reply to a sent one, else 0.
    LRESULT Notify(UINT message, NoticeParam wParam = {}, NoticeParam lParam = {});
    // A message box under the library's caption; answers the button chosen.
    int Alert(const char* text, UINT style = MB_OK | MB_ICONINFORMATION);
    // One under the application's name.
    void ShowAfxMessageBox(CString text);

    // ---- For areas, tools and the rest of the library

    // Inside the library a point counts from the panel's corner; members that the host calls convert.
    CPoint ToPanel(CPoint inWindow) const;
    CPoint ToWindow(CPoint inPanel) const;
    // The row at which the areas end and the time axis begins.
    int FooterTop() const { return bounds.height - footerHeight; }

    // For loops that never reach the host; the others use AreaWalk.
    std::span<const std::unique_ptr<SChart>> Areas() const {
        return {charts.data(), static_cast<std::size_t>(chartCount)};
    }
    // Null for a number out of range.
    SChart* Area(int chartNo) const { return chartNo >= 0 && chartNo < chartCount ? charts[chartNo].get() : nullptr; }
    DrawingToolType ArmedTool() const { return static_cast<DrawingToolType>(drawingToolType); }
    // Where the area is now; -1 once it has been deleted, and for the special and the footer area.
    int AreaNo(const SChart* area) const;

    // A notice, message box or dialog lets the host delete or renumber anything, and so does every member
    // that leads to one (ResizeChart, Calc, Draw ...). While a KeepAlive exists, deleted areas, indices and
    // tools leave their lists at once but their memory stays. So hold one, keep pointers rather than
    // numbers, and look the number up again afterwards. Price data is not kept: find it again by its ID.
    class VELA_API KeepAlive {
    public:
        explicit KeepAlive(SPanel& panel) : panel_(panel) { ++panel_.keepAlives_; }
        ~KeepAlive();
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;

    private:
        SPanel& panel_;
    };
    // Takes an area, index or tool that has left its list and sent its last notice; frees it when no
    // KeepAlive is left.
    template <class T>
    void Retire(std::unique_ptr<T> object) noexcept {
        if (keepAlives_ == 0)
            return;
        try {
            retired_.emplace_back(std::move(object));
        } catch (...) {
            // Out of memory: better lost than freed under the pointers that are still held to it.
            std::ignore = object.release();
        }
    }

    // ==== Fields. The host sets these itself:

    int popUpEnabled = 0;
    int showDataGrid = 0;        // the data grid follows redraws and the mouse
    int systemFormulaApply = 0;  // 1: loading a file asks whether to apply its system
    int leftMargin = 0;          // pixels between the left labels and the plot, for order marks
    SString chartTitleText;      // shown in the title of each price area; ClearData empties it

    // ---- Borrowed from the host

    CWnd* wnd = nullptr;
    CScrollBar* scrollBar = nullptr;
    CSliderCtrl* sliderCtrl = nullptr;
    CFrmDataTrack* dataTrack = nullptr;
    CDataCtrl* lowDataGrid = nullptr;
    CLmInPlaceEdit* inPlaceEdit = nullptr;

    // ---- Data and settings

    std::unique_ptr<SChartProperty> chartProperty;
    SPriceDataList priceDataList;  // entry 0 always exists
    SUserIndexList userIndexList;  // points into the areas
    PerLine<SVector> userInsertValues;
    SVector userInsertDates;
    CString marketDate;    // yyyymmdd
    int lastRealTime = 0;  // hhmmss of the last tick; 0 for none
    int loading = 0;       // a panel file is being loaded

    // ---- Time axis

    SVector dateAxis;  // one key per bar; its draw range is the view as last drawn
    CStringArray footerStrings;
    ChartPeriod chartPeriod = ChartPeriod::Day;  // the shortest of all series
    int totalCount = 0;
    int variableWidth = 0;  // bars are as wide as their volume
    SVector barPositions;   // left edges, in the unit of barWidths; only ratios matter
    SVector barWidths;
    double meanBarWidth = 1.0;

    // ---- View

    int startIndex = 0;  // as scrolled, not brought into range
    int visibleCount = 120;
    int savedVisibleCount = 120;  // from before ShowAll
    int defaultVisibleCount = 120;
    int minVisibleCount = 1;
    int showAll = 0;
    int followLatest = 0;
    int scrollJump = 20;
    int scrollJumpByQuarter = 1;
    std::unique_ptr<SHistoryList> zoomHistory;

    // ---- Surface and areas

    PanelBounds bounds;
    int footerHeight = 19;
    int titleHeight = 15;
    std::unique_ptr<CLmMemDC> memDC;
    std::array<std::unique_ptr<SChart>, kMaxAreas> charts;
    int chartCount = 0;
    int selectedChart = 0;
    std::unique_ptr<SChart> footerChart;   // draws the time axis
    std::unique_ptr<SChart> specialChart;  // always there, with its price chart as index 0
    bool specialMode = false;              // specialChart is shown in place of the areas
    int frozen = 1;                        // the special charts' box sizes wait for data
    SAnsiStringList slideList;
    int slidePosition = 0;

    // ---- Painting

    int drawEnabled = 1;
    int dirty = 1;         // something has changed since the last Draw
    int refusedCalls = 0;  // cut short by lack of memory, or a value refused; a call that makes others sees whether any
                           // of them was
    int paintPending = 1;
    int gridRefreshPending = 1;  // new data: the next redraw lists its newest bar in the read-outs
    int showVerticalLine = 0;
    double verticalLineValue = 0.0;
    COLORREF verticalLineColor = kRed;

    // ---- Mouse and read-outs; points are in panel coordinates

    CPoint mouseDownPoint;
    int plainClick = 1;  // nothing has taken the current press
    int boundaryDrag = 0;
    int dragBoundaryNo = 0;
    int indexDrag = 0;
    int areaDrag = 0;
    int deleteAreaNo = -1;  // found by IsIndexDeletable
    int deleteIndexNo = -1;
    int crossHairActive = 0;          // switched on by a press
    CPoint crossHairPoint{-10, -10};  // where it is on the window; negative for nowhere
    int toolTipShown = 0;
    SString toolTipText;
    std::array<std::unique_ptr<CLabelWnd>, 3> labelWnds;  // of the cross-hair: left value, right value, time

    // ---- Drawing tools

    int drawingToolType = 0;  // the DrawingToolType that is armed
    int toolTracking = 0;     // a tool follows the mouse
    int toolMoving = 0;       // a press grabbed a tool
    int tradingToolMode = 0;  // the next tool is a signal tool
    int usePattern = 0;
    std::unique_ptr<SPattern> pattern;  // these three are null until first used
    std::unique_ptr<SAutoTrendLine> autoTrendLine;
    std::unique_ptr<CLmIconPickDlg> iconPicker;

    // ---- System trading

    std::unique_ptr<SSimulation> simulation;
    int systemTrading = 0;  // Calc looks for new signals
    int useSystemTrading = 0;
    int longOpen = 0;  // a signal of that side has gone out
    int shortOpen = 0;
    std::array<double, 4> lastSignalBar = {-1.0, -1.0, -1.0, -1.0};  // by SignalKind
    double bigPointValue = 1.0;
    double margin = 1.0;
    int useMargin = 0;

    // ---- Accounts; position i of each list describes account i

    SAnsiStringList accountList;
    SAnsiStringList accountNameList;
    SAnsiStringList accountPasswordList;
    SAnsiStringList accountSelectionList;
    int multiAccountMode = 0;
    SString systemAcctNum;
    SString systemAcctSel;
    SString systemAcctPassword;  // never stored
    int systemAcctPosition = -1;

    // ---- Orders

    COrdInfoList ordInfoList;
    COrdInfoList ordInfoSelection;  // picked for the order dialog
    CString curFXAcctNo;            // orders of other accounts are not shown
    int ordInfoShow = 0;
    int ordPosStart = 0;    // a new order is being placed
    int ordPosStarted = 0;  // an order line is grabbed or under the mouse
    int ordDragging = 0;    // a preview is shown, or a line held
    int ordLinePart = -1;   // an OrderLinePart, noted by the hit tests
    int ordAction = -1;     // an OrderAction
    int ordBuy = 1;         // these two are the shown preview's, or as built without one
    double ordPrice = 0.0;
    OrderGesture orderGesture;
    std::unique_ptr<CFrmAlarmMsg> alarmMsgWnd;  // null until the first alarm

private:
    // The host's scroll bar, or else one that nobody sees.
    CScrollBar& ScrollModel();
    // A key that no bar can have, by whichever member it comes: one that is no finite number. It is counted as a
    // refusal; nothing else changes, so the next key follows the last sound one.
    bool RefusesKey(double key) noexcept {
        if (std::isfinite(key))
            return false;
        ++refusedCalls;
        return true;
    }
    bool RefusesKey(int field, double value) noexcept {
        return static_cast<PriceField>(field) == PriceField::DateTime && RefusesKey(value);
    }
    // Out of AddData's loop.
    void RefuseValue() noexcept;

    CScrollBar hiddenScrollBar_;
    std::unique_ptr<DateAxisMerger> axisMerger_;
    std::unique_ptr<BarWidthTracker> barWidthTracker_;
    int noticeDepth_ = 0;
    int keepAlives_ = 0;
    std::vector<std::shared_ptr<void>> retired_;
};

// Draws on the panel's window in panel coordinates, and nowhere outside the panel.
class VELA_API PanelDC : public CClientDC {
public:
    explicit PanelDC(const SPanel& panel);
};

}  // namespace vela
