// One chart area of a panel.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/platform/arrays.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/chart_prop.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velacalc/order_info.h>
#include <veladraw/velalib/tool_types.h>

#include <array>
#include <memory>
#include <vector>

namespace vela {

class CDC;
class CLmMemDC;
class CRgn;
class SChartProperty;
class SIndex;
class SPanel;
class SPriceData;
struct CBrush;
struct CPen;
struct SFunction;

// The library's own; a host has no use for the members that return them.
class BarScale;
class DateWalk;
struct AreaPicture;
class DrawnRanges;
class ValueScale;

// A rectangle of the panel's surface in which up to 30 indices share the time axis and take turns on the value scale.
//
// Positions are pixels from the area's top-left corner unless a member says otherwise. `n` is an index number, a
// position in `indices`; a member given one that does not exist does nothing and answers -1, 0 or null. A slot is
// a bar counted from the first visible one.
class VELA_API SChart : public SChartProp {
public:
    // Draws into the panel's own surface, whichever one is passed.
    SChart(SPanel* owner, CLmMemDC* surface);
    SChart(const SChart&) = delete;
    SChart& operator=(const SChart&) = delete;
    // Deletes the indices and tools; the host hears of each user index that goes.
    ~SChart() override;

    // ---- State -----------------------------------------------------------------------------------------------------

    SPanel* panel = nullptr;
    CLmMemDC* memDC = nullptr;

    int leftLabelWidth = 0;  // pixels; 0 while the strip is hidden
    int rightLabelWidth = 0;
    double totalWidth = 1.0;  // of the visible bars, while widths follow the volume
    int drawStart = 0;        // the first visible bar at the last Draw
    int selectedIndex = -1;
    std::vector<CRect> rightLabelBoxes;  // of the value labels in the picture
    CRect wrappedLegendBox;              // around the legend's texts below its first line

    // The value scale in force, as the last SetMinMax left it.
    double scaleMin = 0.0;
    double scaleMax = 0.0;
    int logScale = 0;
    int invertScale = 0;
    double percentMin = 0.0;  // the percent scale, as fractions of the base price
    double percentMax = 0.0;

    int toolBeingCreated = 0;  // tool `lastAddedTool` still takes clicks
    int lastAddedTool = -1;
    int selectedTool = -1;
    ToolHitPart hitPart = ToolHitPart::None;  // what the mouse holds of the selected tool

    int grabbedOrder = -1;   // the number that the order grabbed by the last press had then
    COrdInfo grabbedRecord;  // by which it is found again once the list has changed
    CPoint movingOrderPoint{-1, -1};

    // The price rows of a market profile, by bar; -2 at a bar that has no letter.
    SVector profileNextInRow;  // the bar of the row's next letter; -1 at its last
    SVector profileBlockPos;   // the letter's place in its row, from 1
    SVector profileRowTotal;   // the row's volume, at its last letter only
    // The volume and the trades of the whole row at each of its letters, and 0 at any other bar.
    SVector profileRowVolume;
    SVector profileRowTrades;

    // ---- Place in the panel ----------------------------------------------------------------------------------------

    // The surface stays the old panel's. Null is refused.
    void SetPanel(SPanel* owner);
    void SetID(int number) { id = number; }
    // In the panel's surface; a negative value becomes 0. Also takes the label widths anew.
    void SetBounds(int left, int top, int newWidth, int newHeight);
    void Resize(int left, int top, int newWidth, int newHeight) { SetBounds(left, top, newWidth, newHeight); }
    void SetLabelWidth();
    void CalcButtonRect();
    // Whether a point of the panel's surface lies in the area, edges included.
    int IsChartPos(int atX, int atY) const;

    CPoint Origin() const { return {x, y}; }
    const SChartProperty& Settings() const;
    // The columns of the plot's frame: right of the left labels and the order strip, and left of the right labels.
    int PlotLeft() const;
    int PlotRight() const { return width - rightLabelWidth; }
    // Inside the frame and below the title; at least 1.
    int GetChartWidth() const;
    int GetChartHeight() const;

    // What keeps drawing inside the plot, in the panel's surface. At full height it reaches over all areas.
    CRect PlotClip(bool fullHeight = false) const;
    // Fills `region` with PlotClip and makes it the clip of `dc`; ClearRegion undoes both.
    void SetRegion(CDC* dc, CRgn& region, int fullHeight) const;
    void ClearRegion(CDC* dc, CRgn& region) const;

    // ---- Indices ---------------------------------------------------------------------------------------------------

    // 1 when added; 0 when the area is full, the formula or symbol is unknown, or the host refuses a user index.
    int AddIndex(const char* indexName, int kind, int symbolID);
    int AddIndex(const char* indexName, IndexKind kind, int symbolID) {
        return AddIndex(indexName, static_cast<int>(kind), symbolID);
    }
    // Appends a copy, which the next Calc binds; it is not registered as a user index. 0 when the area is full.
    int AddIndex(const SIndex* source);
    // Appends an index made elsewhere, as a copy is, and needs no memory: a move makes its copies first. Null when the
    // area is full; the index is then deleted.
    SIndex* AdoptIndex(std::unique_ptr<SIndex> index) noexcept;
    // Appends it under a new ID and tells the host. False when the area is full or the host refuses.
    bool AddUserIndex(std::unique_ptr<SIndex> index);
    // Later indices, the label indices and the tools are renumbered. An area left empty asks the panel to delete it,
    // so do not touch an area after deleting its last index.
    void DeleteIndex(int n);
    // Deletes every index and tool, with their notices, and leaves the area in the panel.
    void DeleteContents();

    // Where the index is now; -1 once it has left the area.
    int IndexNo(const SIndex* index) const;
    // Null also when the price data is gone.
    SPriceData* GetCurPriceData(int n) const;
    // The first price chart of the same price data as index n.
    int GetPriceIndex(int n) const;
    // 1 when there is an index of that IndexKind; `number` gets the first, or -1.
    int GetFirstIndex(int kind, int* number) const;
    int FindIndex(IndexKind kind) const;
    int GetBullBearIndex() const { return FindIndex(IndexKind::BullBear); }
    // One above the highest value-axis group in use.
    int GetNextShareIndex() const;
    // How many bars the longest index needs, those of lines shifted past the last date included.
    int GetIndexMaxSize() const;
    // Name, first expression and variables.
    void CopyIndexToFunction(const SIndex& index, SFunction& function) const;

    // ---- Calculation -----------------------------------------------------------------------------------------------

    // Binds every index and brings it up to date. `init` is handed to the special charts; the panel passes 0.
    void Calc(int init);
    // Brings every index but the price charts up to date, without binding.
    void CalcLast();
    // Makes the next calculation start from the first bar.
    void SetCalcInit();

    // ---- Bars to pixels and back. `count` is the panel's visible count. --------------------------------------------

    double GetXJump(int slot, int count) const;
    int GetXStart(int slot, int count) const;
    int GetXCenter(int slot, int count) const;
    // The width of a bar's body: at the fixed spacing, or of that very bar.
    int GetItemWidth(int count) const;
    int GetItemWidth(int slot, int count) const;
    // The slot under a column: never below 0, and the visible count or more right of the last bar.
    int GetX2Pos(int atX, int count) const;
    // The middle of the bar under a column.
    int GetX2Pos2X(int atX, int count) const;
    // The column of a value on a horizontal value axis; the plot's middle when the range has no span.
    int GetXPos(double value, double min, double max) const;
    void CalcTotalWidth();

    // The first element of `values`, keyed by `dates`, to draw when `start` is the first visible bar of `axis`, and
    // the bar it belongs to. When no key is at or after that bar, the answer is the last one: compare the keys.
    void GetXIndexWithDate(const SVector& axis, const SVector& dates, const SVector& values, int start, int& position,
                           int& item) const;

    // Painters fetch these once and use them for every bar: chart/scales.h and chart/date_walk.h.
    BarScale XScale() const;
    ValueScale YScale() const;
    ValueScale YScale(double min, double max) const;
    DateWalk VisibleItems(const SVector& dates, const SVector& values) const;

    // ---- Values to pixels and back ---------------------------------------------------------------------------------

    // Both follow the log and inverted flags in force. A range without span puts everything on row 1, value 1.0.
    int GetYPos(double value, double min, double max) const;
    double GetPos2Y(int atY, double min, double max) const;

    // Puts the scale of index n in force. A hidden index, and one drawn on another's scale (signals, bull/bear),
    // changes nothing. Within one Draw each range is worked out once.
    void SetMinMax(int n);
    // As SetMinMax, but takes the scale that the last Draw found while nothing was calculated or moved since.
    void RecallMinMax(int n);
    // What the window shows of the area: where the last Draw put it and the scales that it drew, whatever was
    // calculated, moved or resized since. Null before a Draw and once the surface no longer shows the area.
    const AreaPicture* Picture() const;
    void ForgetPicture();
    // Widen the range in force by one price chart, or by one other index.
    void SetPriceMinMax(int n);
    void SetIndexMinMax(int n);
    // Adds `gap` times the span at both ends; a minimum of 0 stays, and a single value gets a span.
    void GetMinMaxWithGap(double& min, double& max, double gap) const;
    int IsPercentChart(int n) const;

    // For index n and all that share its axis.
    void SetLogY(int n, int on);
    void SetInvertY(int n, int on);
    int GetLogY(int n) const;
    int GetInvertY(int n) const;

    // ---- Drawing the whole area ------------------------------------------------------------------------------------

    // Everything but the drawing tools and the time axis, which the panel asks for afterwards.
    void Draw();
    // How every picture begins: takes the measures of the view, then paints background, label strips and frame.
    void DrawGround();
    // Hosts call these two; this library has no logo, and order records are the panel's.
    void DrawCompanyLogo() {}
    void DeleteOrdInfo(int /*record*/) {}

    // ---- Primitives. Corners come in any order, and every shape shows at least one pixel. --------------------------

    void SetPen(CLmMemDC* dc, COLORREF colour, int penWidth, int style) const;
    void SetPenMode(CLmMemDC* dc, int rop) const;
    void SetBrush(CLmMemDC* dc, COLORREF colour) const;
    void SetBitmapFont(CLmMemDC* dc, const SString& face, int points, int weight) const;
    void SetBkMode(CLmMemDC* dc, int mode) const;
    void SetBkColor(CLmMemDC* dc, COLORREF colour) const;
    void SetTextColor(CLmMemDC* dc, COLORREF colour) const;

    // On the area's own surface: a thin solid pen and a brush of one colour; the panel's label or title font.
    void UseColour(COLORREF colour) const;
    void UseLabelFont(bool bold = false) const;
    void UseTitleFont(bool bold = false) const;

    // `length` is -1 for a terminated text. An ampersand is shown as it is.
    void DrawTextA(CLmMemDC* dc, const char* text, int length, const RECT* box, UINT format) const;
    void DrawTextIn(const char* text, const CRect& box, UINT format = 0) const;
    void TextOutA(CLmMemDC* dc, int atX, int atY, const SString& text) const;
    int GetTextWidth(CLmMemDC* dc, const SString& text) const;
    int GetTextHeight(CLmMemDC* dc, const SString& text) const;

    // Leaves out its last pixel.
    void Line(CLmMemDC* dc, int x1, int y1, int x2, int y2) const;
    // Both corners are included. FillRect outlines with the pen and fills with the brush; FrameRect uses the brush.
    void FillRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) const;
    void FillSolidRect(CLmMemDC* dc, int x1, int y1, int x2, int y2, COLORREF colour) const;
    void FrameRect(CLmMemDC* dc, int x1, int y1, int x2, int y2) const;
    void Draw3dRect(CLmMemDC* dc, int x1, int y1, int x2, int y2, COLORREF topLeft, COLORREF bottomRight) const;
    // The right and bottom edges are left out.
    void Ellipse(CLmMemDC* dc, int x1, int y1, int x2, int y2) const;
    void Cross(CLmMemDC* dc, int x1, int y1, int x2, int y2) const;

    // The whole area: in the background colour with the bull/bear bands, or in a plain colour.
    void ClearScreen(CLmMemDC* dc);
    void ClearScreen(CLmMemDC* dc, COLORREF colour) const;

    // In the surfaces' own coordinates; nothing happens when one is missing.
    void BitBlt(CLmMemDC* dc, int atX, int atY, int cx, int cy, CLmMemDC* source, int sourceX, int sourceY,
                DWORD rop) const;
    void StretchBlt(CLmMemDC* dc, int atX, int atY, int cx, int cy, CLmMemDC* source, int sourceX, int sourceY,
                    int sourceCx, int sourceCy, DWORD rop) const;
    // Copies as much of `source` as the area is large to the corner of `dc`, but for its pixels of the `transparent`
    // colour. The position is not used.
    void DrawTransparent(CLmMemDC* dc, CLmMemDC* source, int atX, int atY, COLORREF transparent) const;

    // ---- Marks, with the pen and brush in force. An arrow has its tip at the point. --------------------------------

    void DrawBuy(int atX, int atY, int size) const;
    void DrawSell(int atX, int atY, int size) const;
    void DrawBuyFake(int atX, int atY, int size) const;
    void DrawSellFake(int atX, int atY, int size) const;

    // A crossed disc below (buy) or above (sell) the point, in the colour of the stop that the signal value names.
    void DrawBuyStop(int atX, int atY, int size, double signal) const;
    void DrawSellStop(int atX, int atY, int size, double signal) const;
    void DrawBuyStopFake(int atX, int atY, int size, double signal) const;
    void DrawSellStopFake(int atX, int atY, int size, double signal) const;
    // Selects that colour for pen and brush; a value that names no stop changes nothing.
    void SetStopColor(double signal) const;

    void DrawLeftArrow(int atX, int atY, int size) const;
    void DrawRightArrow(int atX, int atY, int size) const;
    void DrawTopArrow(int atX, int atY, int size) const;
    void DrawDoubleTopArrow(int atX, int atY, int size) const;
    void DrawDoubleBotArrow(int atX, int atY, int size) const;
    void DrawDoubleLeftArrow(int atX, int atY, int size) const;
    // These three are centred on the point.
    void DrawOrderRightArrow(int atX, int atY, int size) const;
    void DrawOrderRightCircle(int atX, int atY, int size) const;
    void DrawSquare(int atX, int atY, int size) const;
    // Always red, and always blue.
    void DrawUpTriangle(int atX, int atY, int rows) const;
    void DrawDownTriangle(int atX, int atY, int rows) const;
    // From the point right and down: 1 square, 2 and 3 triangles up and down, 4 circle, 5 diamond, 6 X, 7 star.
    void DrawShape(int atX, int atY, int size, int shape) const;
    // A sheet with a folded corner, in the coordinates of the panel's surface.
    void DrawNews(int atX, int atY, int size) const;

    // ---- Frame and grids -------------------------------------------------------------------------------------------

    void DrawBorder();
    // The vertical grid, then the horizontal one.
    void DrawGrid();
    // At the values of the right labels, or of the left ones when the right label index is -1.
    void DrawHorizontalGrid();
    // Where the horizontal axis, whatever its kind, has its labels.
    void DrawVerticalGrid();
    // Where an intraday chart changes its date.
    void DrawVerticalGridDay();
    // The grids of a text axis (the series is not read), a numeric axis and a horizontal value axis.
    void DrawVerticalGridAll(const SVector& unused);
    void DrawVerticalGridNumber(const SVector& numbers);
    void DrawVerticalGridMinMax(const SVector& values);
    // Grid, ticks and labels for the visible part of a series, on a scale of its own.
    void DrawHorizontalGridMinMax(const SVector& values);

    // How many horizontal intervals fit, in the font in force.
    int GetGridCount() const;
    // How many vertical intervals fit, and the bars between two lines. The first two select the label font.
    int GetVerticalGridCount() const;
    int GetVerticalGridJump() const;
    int GetVerticalGridWidth() const;

    // ---- The horizontal axis, drawn by the panel's footer area -----------------------------------------------------

    void DrawFooter();
    void DrawFooterNumber(const SVector& numbers);
    // One text a bar; a `vertical` of 1 writes one character a line.
    void DrawFooterString(const CStringArray& texts, int vertical);
    void DrawFooterMinMax(const SVector& values);
    int GetFooterHeight() const;

    // The TimeAxisUnit that suits the zoom, and that of the counter-clockwise curve, in the font in force.
    int GetShowPeriod() const;
    int GetShowPeriodCounterClock() const;

    // ---- Value labels and last values ------------------------------------------------------------------------------

    // Both strips. A label index that is hidden or out of range is replaced by one that shows.
    void DrawLabel();
    void DrawLeftLabel();
    void DrawRightLabel();
    // The same with prices as fractions of 1/128.
    void DrawLeftLabel128();
    void DrawRightLabel128();
    // Both strips, for the range of a series.
    void DrawLabelMinMax(const SVector& series);

    // In the right strip, on the scale in force: the range percentages and the last price of price chart n; the last
    // value of a user index, which may be null.
    void DrawLastValue(int n);
    void DrawUserIndexLastValue(const SIndex* index);

    // ---- Legend ----------------------------------------------------------------------------------------------------

    // Also the state of system trading and the host's corner text, in the last line.
    void DrawChartTitle();
    // The index whose legend text holds the point, or -1.
    int ContainedTitle(int atX, int atY) const;
    // The prices of one bar of price chart n, or the options of a special chart.
    SString GetPriceNameWithValue(int n, int bar) const;

    // ---- Price charts ----------------------------------------------------------------------------------------------

    // Price chart n as its type asks, with its corporate actions and selection squares. This and all below draw on
    // the scale in force and inside the caller's clip. A bar of a close alone, as of a halted symbol, stands at it.
    void DrawPriceChart(int n);

    // The visible bars. Under two pixels a bar, the first three draw as DrawCandleFast does.
    void DrawCandleChart(int n);
    void DrawOpenLowHighCloseChart(int n);
    void DrawLowHighCloseChart(int n);
    void DrawCandleVolumeChart(int n);
    void DrawEquiVolumeChart(int n);

    // One bar of the price data in a slot. `currentPen` says which pen drew the bar before, whose colour a bar that
    // did not move keeps, and is set to the one used. Nothing is drawn when a pen or brush is null.
    void DrawCandle(int n, int bar, int slot, int count, CPen* risingPen, CPen* fallingPen, CBrush* risingBrush,
                    CBrush* fallingBrush, int risingFill, int fallingFill, CPen*& currentPen);
    void DrawOpenLowHighClose(int n, int bar, int slot, int count, CPen* risingPen, CPen* fallingPen,
                              CBrush* risingBrush, CBrush* fallingBrush, int risingFill, int fallingFill,
                              CPen*& currentPen);
    void DrawLowHighClose(int n, int bar, int slot, int count, CPen* risingPen, CPen* fallingPen, CBrush* risingBrush,
                          CBrush* fallingBrush, int risingFill, int fallingFill, CPen*& currentPen);
    void DrawEquiVolume(int n, int bar, int slot, int count, CPen* risingPen, CPen* fallingPen, CBrush* risingBrush,
                        CBrush* fallingBrush, int risingFill, int fallingFill, CPen*& currentPen);
    // Every visible bar as a thin line from low to high, in the colours of the two pens.
    void DrawCandleFast(int n, CPen* risingPen, CPen* fallingPen, CBrush* risingBrush, CBrush* fallingBrush,
                        int risingFill, int fallingFill, CPen*& currentPen);

    void DrawCloseLineChart(int n);
    // The band from low to high, and one between any two series.
    void DrawFlowChart(int n);
    void DrawMinMaxAreaChart(const SVector& dates, const SVector& upper, const SVector& lower, COLORREF colour);
    // Joins the visible turning points of the price chart that index 0 belongs to.
    void DrawZigZag();
    // The twenty averages of PriceChartType::MultiAverage.
    void DrawRainbow(int n);
    // Works out the rows for the visible bars and draws them.
    void DrawVolumeAtPrice(int n);

    // Labels the highest and the lowest visible price; not in special mode.
    void DrawMinMaxPrice(int n);
    // Marks one corporate action, with the font and text colour in force.
    void DrawCorrectedPrice(int n, int event);
    // Drawn twice, the squares are gone.
    void DrawSelectClose(int n);
    void DrawSRLines(int n);

    // ---- Series ----------------------------------------------------------------------------------------------------

    // Element i of a series belongs to the bar whose key is dates[i]; elements beyond the dates follow bar by bar.
    // Values that are not finite are passed over. Where no colour is given, the pen and brush in force draw.

    // `shape` is that of DrawShape, put on every point.
    void DrawLineChart(const SVector& dates, const SVector& values, int shape);
    // Fills between the line and a level where it lies beyond, without drawing the line. `inverted` is not read.
    void DrawLineChartWithFill(const SVector& dates, const SVector& values, double upper, double lower,
                               COLORREF upperColour, COLORREF lowerColour, int upperOn, int lowerOn, int inverted);
    // In the style and width of the pen in force.
    void DrawLineChartWithCompare(const SVector& dates, const SVector& values, double base, COLORREF upColour,
                                  COLORREF downColour);
    // Arrows under the line where `buys` is not 0 and over it where `sells` is not, without the line.
    void DrawLineChartSignal(const SVector& dates, const SVector& values, const SVector& buys, const SVector& sells);
    // Hatch or fill the space between two series, in the colour of the greater one. `mode` is not read.
    void DrawVerticalLineChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA,
                               COLORREF colourB);
    void DrawBandChart(const SVector& dates, const SVector& a, const SVector& b, COLORREF colourA, COLORREF colourB,
                       int mode);
    void DrawPointChart(const SVector& dates, const SVector& values);

    // Bars stand on zero.
    void DrawBarChart(const SVector& dates, const SVector& values);
    // `mode` is a CompareMode; those that go by prices read the price data of index n.
    void DrawBarChartCompare(int n, const SVector& dates, const SVector& values, int mode, COLORREF upColour,
                             COLORREF downColour, double base);
    // The index's lines on top of each other, the first outermost.
    void DrawStackedBar(int n, const SIndex& index);

    // For series that have one element for each bar of the axis: a blue dash per bar, and selection squares.
    void DrawTickChart(const SVector& values);
    void DrawSelectValue(const SVector& values, double min, double max, int first, int last, int count);

    // ---- Indices and signals in the picture ------------------------------------------------------------------------

    // The shown lines of a technical index, a profit graph or a user index, on the scale in force.
    void DrawIndex(int n);
    // A horizontal line at each base value.
    void DrawYValue(int n);
    // The last value of a spread index, in the right label strip.
    void DrawLastValueSpread(int n);
    // Drawn twice, the squares are gone.
    void DrawSelectIndex(int n);
    // The names and latest values of an Ichimoku index, in the corner that the prices leave free.
    void DrawIlmokValue(int n);

    // The marks of a signal index, on the scale of its price chart; without arguments, those of every one.
    void DrawBuySell(const SIndex* index, int n);
    void DrawBuySell();
    // The signals of a drawing tool beside the selected symbol's prices: buys are positive and sells negative.
    void DrawSignal(const SVector& dates, const SVector& signalValues, COLORREF buyColour, COLORREF sellColour);
    // The element whose mark holds a point of the panel's surface, or -1.
    int ContainedSignal(int atX, int atY, const SVector& dates, const SVector& signalValues) const;

    // Shade the background where the panel's first bull/bear index is on, and where its first system is in a trade.
    void ClearScreenBullBear(CLmMemDC* dc);
    void ClearScreenEquityCurve(CLmMemDC* dc);

    // ---- Special charts and the market profile ---------------------------------------------------------------------

    // The whole area while the panel is in special mode.
    void DrawSpecialChart();

    // The visible columns of the area's price chart, on the scale in force.
    void DrawPnF();
    void DrawThreeLineBreak();
    void DrawSwing();
    void DrawKagi();
    void DrawRenko();
    // Labels both strips in steps of whole ticks, and puts the range of all columns in force for that.
    void DrawPointAndFigureLabel();

    // Price against volume, for all bars: their averages as a curve, and each bar as a dot.
    void DrawCounterClock();
    void DrawScatterChart();
    // A curve that changes its colour with the period of `dates`, and has its first and last date at its ends.
    void DrawXYChart(const SVector& xs, double xMin, double xMax, const SVector& ys, double yMin, double yMax,
                     const SVector& dates);

    // A market profile is drawn for tick and minute bars only. The members that take a bar work on its period.
    void DrawMarketProfile();
    // The point of control and the ranges around it, beside columns that start at `left` with block `firstBlock`.
    void DrawMarketProfileInfo(int bar, int n, int firstBlock, int blockWidth, int left);
    // Brings the price rows up to date with index n.
    void CalcSamePricePosForMP(int n);
    // The length of the longest row.
    int GetMaxBlockCnt(int bar, int n) const;
    // The first block of each row that shows when `bar` is the first visible one of its period, and its width.
    void GetGrowCntNWidth(long bar, long n, int& firstBlock, int& blockWidth) const;
    // The last bar of the row with the most volume among those of that length; 0 when none has any.
    int GetMaxVolPos(int bar, int n, int length) const;
    // How many letters lie above and below the bar's close.
    void GetHLBlockCnt(int bar, int n, int& above, int& below) const;

    // ---- Drawing tools ---------------------------------------------------------------------------------------------

    // Appends a tool of a DrawingToolType with the user's defaults, selected and under construction. 0 when the area
    // is full, which the user and the host are told.
    int AddDrawingTool(int type, int asSignalTool);
    int AddDrawingTool(DrawingToolType type, int asSignalTool) {
        return AddDrawingTool(static_cast<int>(type), asSignalTool);
    }
    // Later tools move down. Afterwards none is selected or under construction; the host hears of each that goes.
    void DeleteDrawingTool(int toolNo);
    void DeleteAllDrawingTool();
    // Null without a tool.
    SDrawingTool* LastTool() const { return ToolAt(toolCount - 1); }
    // Where the tool is now; -1 once it has been deleted.
    int ToolNo(const SDrawingTool* tool) const;

    // Ends the construction in progress if that tool needs no more clicks.
    void SetDrawingToolState(int toolNo);
    // Deletes the tool under construction in every other area.
    void DeleteOtherChartPendingDrawingTool();

    // `dc` counts from the panel's corner. With `reproject` the pixels are first worked out from dates and values.
    // A hidden area draws none.
    void DrawDrawingTool(CDC* dc, int rop);
    void DrawDrawingToolNo(int toolNo, CDC* dc, int rop, int reproject);

    // The first tool under the point, or -1; notes what was hit in hitPart. The second also selects it.
    int ContainedDrawingToolNo(int atX, int atY);
    int SetSelectedDrawingToolNo(int atX, int atY);
    // 1 when that tool is under the point.
    int ContainedDrawingTool(int toolNo, int atX, int atY);

    // Opens the dialog of the selected tool, and saves its settings as the defaults of its type. 1 for a signal tool.
    int DoubleClickedDrawingTool(int /*atX*/, int /*atY*/);

    // ---- Mouse and hit tests ---------------------------------------------------------------------------------------

    // The left button and the pointer, with the MK_ flags. Non-zero when the area took the event. Each may open a
    // dialog or notify the host, and so the area may be gone afterwards.
    int MouseDown(UINT nFlags, int atX, int atY);
    int MouseMove(UINT nFlags, int atX, int atY);
    int MouseUp(UINT nFlags, int atX, int atY);

    // Whether a press at the point is inside the plot. Hit tests also take the column of its right edge.
    bool InPlot(int atX, int atY) const { return InHitStrip(atX, atY) && atX < PlotRight(); }
    bool InHitStrip(int atX, int atY) const {
        return atY >= 1 && atY < height && atX > PlotLeft() && atX <= PlotRight();
    }

    // Whether a point of the panel's surface lies in the area, edges included.
    int ContainedPoint(int atX, int atY) const { return IsChartPos(atX, atY); }

    // The line of index n that passes within 4 pixels of the point on the scale in force, or -1. Only a hit sets
    // `dataIndex`, the position in the index's own series. A hidden index is never hit.
    int ContainedExp(int n, int atX, int atY, int& dataIndex);
    // The first index that is drawn at the point, with its line and position; -1 for none and outside the plot.
    int GetMousePointedObject(int atX, int atY, int& indexNo, int& expNo, int& dataIndex);
    // The same, but the legend comes first; a hit there leaves `expNo` alone.
    int ContainedIndexNo(int atX, int atY, int& expNo);
    // Selects that index, or none. The host hears of a price chart, whose symbol becomes the selected one, and of a
    // user index.
    int SetSelectedIndexNo(int atX, int atY);

    // ---- Index settings --------------------------------------------------------------------------------------------

    // Opens the dialog of the first index that is selected or under the point, and applies it. Answers that index's
    // number and selects it; -1, with nothing selected, when there is none. A profit graph or a user index is not
    // selected and answers 0; date bars answer their number, and report the date under the point to the host.
    int DoubleClickedIndexNo(int atX, int atY);
    // Puts an index that follows the prices into the value-axis group of the price chart, and any other into none.
    void SetShareY(int n);

    // ---- Orders and positions --------------------------------------------------------------------------------------

    // The orders of that symbol and the panel's account, or the average prices, on the scale in force. Only the first
    // heeds the panel's display switch and clips.
    void DrawOrdInfo(const SPriceData* data);
    void DrawOrdInfoAvg();
    void DrawOrdPosInfoAll(const SPriceData* data);
    // The older layout: one line for each record, from the bar of its entry.
    void DrawOrdInfoAll(const SPriceData* data);
    void DrawOrdInfoSpace();
    // Repaints the window from the surface, and with it the preview of the order that the panel's mouse is placing or
    // amending; nothing without a device context. The price and side that it shows are the panel's. `rop` is unused.
    void DrawMovingOrdInfo(CDC* dc, int rop);

    // Only a record whose mark is drawn is hit, and only beside that mark. A hit notes the panel's ordLinePart.
    // The first answers the record's number, 0 for an average line, or -1; the others 1 or 0.
    int ContainedOrdInfoNo(int atX, int atY);
    int ContainedOrdPosInfo(int n, int atX, int atY);
    int ContainedOrdInfoAvg(int atX, int atY, double price) const;
    // In the older layout: one record, and all that are hit into the panel's ordInfoSelection.
    int ContainedOrdInfo(int n, int atX, int atY);
    void ContainedOrdInfoList(int atX, int atY);
    // Empty when the record has no line on that row; "0" when there is no record n.
    SString GetOrdPosToolTip(int n, int atX, int atY);

    int GetLeftWidth() const { return PlotLeft(); }
    // One entry for each price chart.
    SAnsiStringList GetPriceSymbolNmList() const;
    SAnsiStringList GetPriceSymbolCdList() const;

private:
    SIndex& Append(std::unique_ptr<SIndex> index);
    // Closes the gap and renumbers whatever refers to an index.
    std::unique_ptr<SIndex> TakeOut(int n);

    std::unique_ptr<DrawnRanges> drawnRanges_;
    std::array<SeriesWatch, 5> profileWatches_;
};

}  // namespace vela
