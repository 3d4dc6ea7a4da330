// A tool's life, its copies, and what it knows of its surroundings.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "panel/refusal.h"
#include "tools/tool_kinds.h"

namespace vela {
namespace {

constexpr int kFontHeight = 11;

const SVector& NoSeries() {
    static const SVector none;
    return none;
}

}  // namespace

// The order matters: font and type defaults are set first, and saved defaults are loaded last and
// only if asked for. CreateStage starts at the number the kind's table gives, and the mouse
// handlers count it down to 0, which means the tool is finished.
SDrawingTool::SDrawingTool(DrawingToolType toolType, int loadIniDefaults) : type(toolType) {
    font.lfHeight = kFontHeight;
    font.SetFace(FontFaceText);
    SetTypeDefaults(type);
    CreateStage = Kind().stage;
    BlExtendRight = type == DrawingToolType::FibonacciRetracement;
    if (loadIniDefaults)
        LoadIniDefaults();
}

// Covers a tool that is deleted without a notice having been sent. If one has already gone out,
// the call does nothing. Chart must be null or still alive here, because the notice goes through
// its panel.
SDrawingTool::~SDrawingTool() {
    SendRemovalNotice();
}

// Sets two colours and the width only, from the look of the kind passed in, which need not be the
// tool's own type.
void SDrawingTool::SetTypeDefaults(DrawingToolType toolType) {
    const ToolKind::Look& look = KindOf(toolType).look;
    LineColor = look.line;
    LineWidth = look.width;
    TextColor = look.text;
}

// Takes over what CopyStyleTo takes over, then gives the three points back their own date and
// jump. The rest of each point, such as value and pixel, stays the source's.
void SDrawingTool::CopyStyleFrom(const SDrawingTool& source) try {
    // Must be saved before the copy overwrites the points. The order has to match the point
    // constants, which index this array below.
    const std::array before{start, end, third};
    CopyStyleTo(source);
    for (int point : {kStartPoint, kEndPoint, kThirdPoint}) {
        Point(point).date = before[point].date;
        Point(point).jump = before[point].jump;
    }
} catch (...) {
    Refused(*this);
}

// Copies from source into this tool. The font, the text alignment, the Fibonacci levels and the
// two Fibonacci display flags remain this tool's own. The mix is built in a local first, so a
// failure while building it leaves the style as it was.
void SDrawingTool::CopyStyleTo(const SDrawingTool& source) try {
    ToolStyle style = source;
    style.font = font;
    style.TextAlign = TextAlign;
    style.fibLevels = fibLevels;
    style.BlShowFibPrice = BlShowFibPrice;
    style.BlShowFibPercent = BlShowFibPercent;
    static_cast<ToolStyle&>(*this) = style;

    type = source.type;
    start = source.start;
    end = source.end;
    third = source.third;
    ChannelOffset = source.ChannelOffset;
    Text = source.Text;

    // Copying the chart pointer does not enter this tool in the chart's list.
    Chart = source.Chart;
    IndexNo = source.IndexNo;
    ExpNo = source.ExpNo;
    IndexChosen = source.IndexChosen;
    DrawingToolNo = source.DrawingToolNo;

    // The state of an unfinished placement comes along, so the copy stands at the same stage and
    // drag part as the source.
    liveDrawing = source.liveDrawing;
    CreateStage = source.CreateStage;
    DragPart = source.DragPart;
    anchor = source.anchor;
    AlarmWnd = source.AlarmWnd;
} catch (...) {
    Refused(*this);
}

const ToolKind& SDrawingTool::Kind() const {
    return KindOf(type);
}

int SDrawingTool::PointCount() const {
    return Kind().points;
}

bool SDrawingTool::IsListed() const {
    return Chart && Chart->ToolNo(this) >= 0;
}

SPriceData* SDrawingTool::IndexPriceData() const {
    return Chart->GetCurPriceData(IndexNo);
}

// Returns a reference to a live series or to a shared empty one, so Refit can take its address
// without a null check. An index that is missing, a line number out of range or no selected data
// all end in the empty series.
const SVector& SDrawingTool::MeasuredSeries() const {
    const SIndex* index = Chart->IndexAt(IndexNo);
    if (!index)
        return NoSeries();
    if (index->kind != IndexKind::Price)
        return IsIndexLine(ExpNo) ? index->values[ExpNo] : NoSeries();
    // A special chart is measured on its own end-line column, since its columns do not correspond
    // to the bars of the selected data.
    if (Chart->panel->specialMode)
        return index->values[kColumnEndLine];
    const SPriceData* data = Chart->panel->priceDataList.GetCurSlectedData();
    return data ? data->close : NoSeries();
}

// A point number outside the three points falls back to the close.
double SDrawingTool::GetSnapPrice(int point, int position) const {
    const std::array snaps{start.snap, end.snap, third.snap};
    return SnappedPrice(point >= 0 && point <= kThirdPoint ? snaps[point] : SnapPrice::Close, position);
}

// The position counts along the panel's date axis, not along this symbol's bars. It is turned into
// a date first, and the bar nearest that date supplies the price. Without data the result is 0.
double SDrawingTool::SnappedPrice(SnapPrice snap, int position) const {
    const SPriceData* data = IndexPriceData();
    if (!data)
        return 0.0;
    const SVector& axis = Chart->panel->dateAxis;
    const int bar = data->dateTime.FindNearPos(axis[std::min(std::max(position, 0), axis.GetSize() - 1)]);
    const std::array prices{&data->close, &data->open, &data->high, &data->low};
    // As unsigned, a negative value becomes huge and fails the same bound check as one that is too
    // large, giving 0. The array above must keep the order of SnapPrice.
    const auto series = static_cast<unsigned>(snap);
    return series < prices.size() ? (*prices[series])[bar] : 0.0;
}

// Gives the middle of the bar's slot, not its left edge: with fixed spacing of 8 the result lies 4
// pixels right of the slot's start.
double SDrawingTool::GetXPos(int dataIndex) const {
    SPanel& panel = *Chart->panel;
    // Slots count from the first visible bar: index 57 with a start index of 50 is slot 7, and
    // bars left of the view get negative slots.
    const int slot = ToPixel(static_cast<double>(dataIndex) - panel.GetStartIndex());
    const double width = panel.variableWidth ? Chart->GetXJump(slot, panel.visibleCount) : Chart->Settings().barSpacing;
    return Chart->x + ToPixel(Chart->GetXStart(slot, panel.visibleCount) + 0.5 * width);
}

double SDrawingTool::GetYPos(int dataIndex) const {
    const SPriceData* data = IndexPriceData();
    return Chart->GetYPos(data ? data->close[dataIndex] : 0.0, Chart->scaleMin, Chart->scaleMax);
}

// The first six queries are answered through value, and the array must follow their order in
// ToolQuery. The return value is separate: it is non-null only for the price data query, so a null
// return does not mean that value was left unset.
SBaseData* SDrawingTool::GetPointValue(ToolQuery query, double* value) const {
    const std::array<double, 6> answers{start.date,
                                        end.date,
                                        start.value,
                                        end.value,
                                        static_cast<double>(start.pixel.x),
                                        static_cast<double>(end.pixel.x)};
    if (const auto asked = static_cast<unsigned>(query); value && asked < answers.size())
        *value = answers[asked];
    return GetPriceData(query);
}

SBaseData* SDrawingTool::GetPriceData(ToolQuery query) const {
    return query == ToolQuery::PriceData && Chart ? Chart->panel->priceDataList.GetCurSlectedData() : nullptr;
}

}  // namespace vela
