// One drawing tool of a chart area: a line, a fan, a shape, a text, a stamp.
#pragma once

#include <veladraw/velalib/drawing_object.h>
#include <veladraw/velalib/tool_style.h>
#include <veladraw/velalib/tool_types.h>

#include <array>
#include <optional>
#include <span>

namespace vela {

class CDC;
class SChart;
class SPriceData;
struct ToolKind;

// Point numbers.
constexpr int kStartPoint = 0;
constexpr int kEndPoint = 1;
constexpr int kThirdPoint = 2;

// The first byte of a packet about a tool, as a digit.
enum class ToolNotice { Registered, Changed, Fired, Removed, NotConfirmed };

// Pixels count from the panel's corner. Whatever places, draws or tests a point needs `Chart`.
class VELA_API SDrawingTool : public SDrawingObject, public ToolStyle {
public:
    // With loadIniDefaults, the look that the user last saved for the type.
    SDrawingTool(DrawingToolType toolType, int loadIniDefaults);
    SDrawingTool(int toolType, int loadIniDefaults)
        : SDrawingTool(static_cast<DrawingToolType>(toolType), loadIniDefaults) {}
    // Sends the removal notice.
    ~SDrawingTool() override;

    // ---- State -----------------------------------------------------------------------------------------------------

    DrawingToolType type;
    ToolPoint start;
    ToolPoint end;
    ToolPoint third;

    SChart* Chart = nullptr;
    int IndexNo = 0;        // the index of the area on whose scale the tool lies
    int ExpNo = 0;          // the line of that index that the tool measures
    int IndexChosen = 0;    // the user has been asked for the two
    int DrawingToolNo = 0;  // its number in the area when it was added
    int ChartNo = 0;        // set by the panel before it stores the tool

    int CreateStage = 0;  // mouse steps still needed; 0 when complete
    ToolHitPart DragPart = ToolHitPart::None;
    CPoint anchor;  // the mouse at the last step of a drag
    CPoint press;

    int BlReverse = 0;           // drawn picked up: in the inverted colour and without labels
    int BlAbovePrice = 1;        // the bracket of a price change line is on top
    int BlChangeVal = 0;         // 1: drawn from its pixels as they stand
    double ChannelOffset = 0.0;  // half the height of a regression channel, as a value

    int BlSignalObject = 0;  // a signal tool
    int AlarmWnd = 0;        // its signal asks the host for an alarm window

    // ---- Type and surroundings -------------------------------------------------------------------------------------

    // The type's row of tools/tool_kinds.h.
    const ToolKind& Kind() const;
    // How many of the points the type uses.
    int PointCount() const;
    // An unknown number gives the start.
    ToolPoint& Point(int point) { return point == kEndPoint ? end : point == kThirdPoint ? third : start; }
    std::array<ToolPoint*, 3> Points() { return {&start, &end, &third}; }
    // Whether the tool is still in its area's list; a dialog or a notice may end that.
    bool IsListed() const;

    // Of the tool's index; null when that or its price data is gone.
    SPriceData* IndexPriceData() const;
    // What a fit or a triangle mark measures: the closes, the columns of a special chart, or line ExpNo of the index.
    const SVector& MeasuredSeries() const;
    // The price that the point's `snap` names, at the bar nearest to a position of the date axis.
    double GetSnapPrice(int point, int position) const;
    double SnappedPrice(SnapPrice snap, int position) const;

    double GetXPos(int dataIndex) const override;
    double GetYPos(int dataIndex) const override;
    SBaseData* GetPointValue(ToolQuery query, double* value = nullptr) const override;
    SBaseData* GetPriceData(ToolQuery query) const override;

    // ---- Defaults, files and copies --------------------------------------------------------------------------------

    // The colours and the width with which a type starts.
    void SetTypeDefaults(DrawingToolType toolType);
    // The type's section of "ChartTool.ini"; stamps have none. False when the file could not be written.
    void LoadIniDefaults();
    bool SaveIniDefaults() const;

    // In category "DrawingTool<number>"; -1 leaves the number out. Add the area's indices before loading.
    void Load(CLmArchive& archive, int number);
    void Store(CLmArchive& archive, int number) const;
    using SSignalObject::Load;
    using SSignalObject::Store;

    // Both make this tool a copy of `source`, area and number included, but for the font, the text alignment, the
    // Fibonacci levels and the signal settings. Only the second takes the dates and jumps.
    void CopyStyleFrom(const SDrawingTool& source);
    void CopyStyleTo(const SDrawingTool& source);

    // Tells the host, once, that the tool of an area is going.
    void SendRemovalNotice();

    // ---- Points and the mouse, on the area's scale in force --------------------------------------------------------

    // Sets a point's data from a pixel, and its pixel from its data.
    void SetPointFromPixel(int point, int x, int y);
    void CalcPointPixel(int point);
    void CalcPointPixels();

    // The first press, and a later one. Both answer the part to drag.
    ToolHitPart BeginCreate(int x, int y);
    ToolHitPart OnMouseDown(int x, int y);
    void OnMouseMove(UINT nFlags, int x, int y);
    // May open dialogs. Answers as UpdatePoints does, or None for a release at the anchor.
    ToolHitPart OnMouseUp(int x, int y);
    // Brings the points in line with the dragged part and the rules of the type; suggests a part to drag.
    ToolHitPart UpdatePoints(int x, int y);
    // A price change line puts its bracket on the side of the prices that its start lies on: BlAbovePrice is 1 when
    // the start's value is above the series that the line measures, at the start's bar. Drawn, copied or loaded, the
    // line works it out at once; while that series has no values, as after a load, it waits. Nothing for other types.
    void PlaceBracket();
    // The same for a line that waits, and nothing otherwise; Calc calls it.
    void PlaceWaitingBracket();
    // Lays a regression tool over MeasuredSeries.
    void Refit();
    // The same, but only when its bars or their values are no longer those of the last fit.
    void RefitIfChanged();

    // Sets DragPart, unless the answer is Label or SignalMark. With `force`, the last point that the type uses.
    ToolHitPart HitTest(int force, int x, int y);
    // The legend row of a time line: its swatch, as wide as the row is high, and then its text.
    CRect TimeLineRow() const;
    int LabelContainsPoint(int x, int y) const { return TimeLineRow().PtInRect({x, y}); }
    // The name and, in brackets, the order mode.
    SString SignalLabel() const;
    // Of all texts but that of a text box.
    CFont LabelFont() const;

    // ---- Dialogs ---------------------------------------------------------------------------------------------------

    // Asks, once and only when there is a choice, which line of the area the tool measures.
    void ShowIndexSelectDialog();
    // Shows how far the third point has retraced the move from the start to the end.
    void ShowRetracementDialog() const;
    // The text, colour and font of a text box; false when it was cancelled.
    bool ShowTextDialog();

    // ---- Drawing ---------------------------------------------------------------------------------------------------

    // Draws the tool from its pixels under R2_COPYPEN or R2_NOTXORPEN, and lists the pieces in HitList. Leaves the
    // scale of its index in force and `dc` at R2_COPYPEN. Nothing happens while the index has no dates.
    void Draw(CDC* dc, int rop);
    // The squares at the points of a selected tool.
    void DrawHandles(CDC* dc, int rop) const;

    // What Draw chooses from, once it has selected the tool's pen and brush and the label font.
    void DrawTrendLine(CDC* dc);
    void DrawAngleLine(CDC* dc);
    void DrawRay(CDC* dc);
    void DrawHorizontalLine(CDC* dc);
    void DrawVerticalLine(CDC* dc);
    void DrawValueLine(CDC* dc);
    void DrawCrossLine(CDC* dc);
    void DrawElliottWave(CDC* dc);
    void DrawPencil(CDC* dc);
    void DrawTimeLine(CDC* dc);

    void DrawRegressionLine(CDC* dc);
    void DrawRegressionChannel(CDC* dc);
    void DrawTrisectionLines(CDC* dc);
    void DrawQuarterLines(CDC* dc);
    void DrawPitchfork(CDC* dc);

    void DrawGannFan(CDC* dc);
    void DrawFibonacciFan(CDC* dc);
    void DrawSpeedResistanceFan(CDC* dc);
    void DrawThirdsFan(CDC* dc);
    void DrawFibonacciArc(CDC* dc);
    void DrawSpeedResistanceArc(CDC* dc);
    void DrawFibonacciRetracement(CDC* dc);

    void DrawFibonacciTimeZone(CDC* dc);
    void DrawNumberedTimeLines(CDC* dc);
    void DrawCycleLines(CDC* dc);
    void DrawGannGrid(CDC* dc);

    void DrawRectangle(CDC* dc);
    void DrawEllipse(CDC* dc);
    void DrawTextBox(CDC* dc);
    void DrawTriangle(CDC* dc);
    void DrawStamp(CDC* dc);

    void DrawPriceChangeLine(CDC* dc);
    void DrawPeriodChangeLine(CDC* dc);
    void DrawPeriodAnalysis(CDC* dc);

    // ---- Signals ---------------------------------------------------------------------------------------------------

    // "Trend line1": the type's name and the lowest number that no signal tool of the type in the panel has.
    CString MakeUniqueName(int toolType) const;
    // 1 when it was confirmed, which arms the signal for the selected symbol and registers it with the host.
    int ShowTradingSettingDialog();
    // Calc, on the selected price data at the time of the last tick. May notify the host.
    void EvaluateSignal();
    // Nothing unless the tool lies on the price chart of the selected symbol.
    std::optional<double> LevelAt(int bar) const override;
    // Plays the side's sound and sends WM_CHART_SIGNAL: an order under order linkage, otherwise a report.
    void FireSignal(int side, double /*dateTime*/, double price) override;
    // The text of WM_CHART_TOOL_SIGNAL; `kind` is a ToolNotice.
    void MakeLogPacket(CPacket& packet, int kind) override;
    // Marks the bars at which the signal fired, on the panel's surface.
    void DrawSignals();

private:
    void SendNotice(ToolNotice kind);
    void ReleaseSignalTool(bool completed, CPoint at);

    // Lines in the pen in force; each leaves its record in HitList. A right ray goes on beyond b, a left one beyond a,
    // and an extended line toward the sides of the screen that BlExtendLeft and BlExtendRight name.
    void DrawSegment(CDC* dc, CPoint a, CPoint b);
    void DrawRayRight(CDC* dc, CPoint a, CPoint b);
    void DrawRayLeft(CDC* dc, CPoint a, CPoint b);
    void DrawInfiniteLine(CDC* dc, CPoint a, CPoint b);
    void DrawExtendedLine(CDC* dc, CPoint a, CPoint b);
    void DrawColumn(CDC* dc, CPoint through) { DrawInfiniteLine(dc, through, through + CPoint(0, 10)); }
    void DrawCrossMark(CDC* dc, CPoint at);
    // Slides both ends along their line onto the panel's surface.
    void ClipLine(CPoint& a, CPoint& b) const;

    // `format` is DT_LEFT, or DT_RIGHT for the right end of the plot.
    void DrawLabelText(CDC* dc, CPoint at, UINT format, const char* label) const;
    void DrawSignalLabel(CDC* dc, CPoint at, UINT format) const;

    // What several types have in common.
    void DrawPlacedPoints(CDC* dc);
    void DrawRangeMarkers(CDC* dc, CPoint first, CPoint second);
    void DrawDivisions(CDC* dc, int parts);
    void DrawFan(CDC* dc, std::span<const double> ratios);
    void DrawArcs(CDC* dc, std::span<const double> ratios);
    void DrawEndValue(CDC* dc, const char* value) const;
    void DrawAngle(CDC* dc) const;
    void DrawCornerValues(CDC* dc) const;
    int DrawBracket(CDC* dc, bool above);

    CPen Pen() const { return {LineStyle, LineWidth, LineColor}; }
    CPen DottedPen() const { return {PS_DOT, LineWidth, LineColor}; }
    bool ShowsValues() const { return BlShowNumber && !BlReverse; }
    SString PriceText(double price) const;
    // The middle of the bar that many after a position of the date axis, and the row of a value on the scale in force.
    int ColumnOf(int position, int barsLater = 0) const;
    int RowOf(double value) const;

    bool toldTooFewBars_ = false;
    bool removalSent_ = false;
    bool bracketWaits_ = false;
    SeriesWatch fitWatch_;
    std::array<int, 2> fittedBars_{-1, -1};
};

// Stored texts hold "^_n^" for each newline.
VELA_API SString EscapeNewlines(const CString& text);
VELA_API SString UnescapeNewlines(const CString& text);

// Fits a straight line to the series between two positions, given in either order. They are drawn in to the series and
// get the line's values; `offset` gets the half height of the channel of that type. Fewer than three values are taken
// as they are and leave the positions alone; none gives 0.0.
VELA_API void CalcRegressionChannel(DrawingToolType type, const SVector* series, double* startValue, double* endValue,
                                    int* startPos, int* endPos, double* offset);

}  // namespace vela
