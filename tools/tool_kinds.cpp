#include "tools/tool_kinds.h"

#include <algorithm>

namespace vela {
namespace {

using Type = DrawingToolType;
using Dialog = ToolDialog;
using Tool = SDrawingTool;

constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kLightBlue = RGB(128, 128, 255);
constexpr COLORREF kBrightGreen = RGB(0, 192, 0);
constexpr ToolKind::Look kRuler{kBlack, 1, kDarkRed};

constexpr unsigned kMeasures = kAsksForIndex | kSettles;

constexpr ToolKind kUnknownKind{Type::Select, 2, 2, {}, Placement::Free, 0, Dialog::None};

// Type, points, stage, look, placement, traits, dialog, drawing.
constexpr ToolKind kToolKinds[] = {
    {Type::TrendLine, 2, 2, {kMagenta, 2}, Placement::Free, 0, Dialog::Line, &Tool::DrawTrendLine},
    {Type::FibonacciArc, 2, 2, {kBlue, 1, kDarkRed}, Placement::Free, 0, Dialog::Shape, &Tool::DrawFibonacciArc},
    {Type::FibonacciFan, 2, 2, {kDarkRed, 2}, Placement::Free, 0, Dialog::Shape, &Tool::DrawFibonacciFan},
    {Type::FibonacciTimeZone,
     1,
     1,
     {},
     Placement::TimeLines,
     kPreviewed | kFullHeight | kMovesWhole,
     Dialog::Date,
     &Tool::DrawFibonacciTimeZone},
    {Type::FibonacciRetracement,
     2,
     2,
     {kLightBlue, 2, kBrightGreen},
     Placement::Free,
     0,
     Dialog::Retracement,
     &Tool::DrawFibonacciRetracement},
    {Type::TrisectionLines, 2, 2, {}, Placement::Free, kMeasures, Dialog::Range, &Tool::DrawTrisectionLines},
    {Type::QuarterLines, 2, 2, {}, Placement::Free, kMeasures, Dialog::Range, &Tool::DrawQuarterLines},
    {Type::RegressionLine, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::Range, &Tool::DrawRegressionLine},
    {Type::RegressionChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::Range, &Tool::DrawRegressionChannel},
    {Type::ThirdsFan, 2, 2, {kDarkRed, 1, kDarkRed}, Placement::Free, 0, Dialog::Shape, &Tool::DrawThirdsFan},
    {Type::CycleLines, 2, 2, {}, Placement::Centred, kFullHeight, Dialog::Date, &Tool::DrawCycleLines},
    {Type::GannGrid, 3, 1, {}, Placement::Grid, kPreviewed, Dialog::Grid, &Tool::DrawGannGrid},
    {Type::Triangle, 3, 3, {}, Placement::ThreeClicks, kAsksForIndex, Dialog::None, &Tool::DrawTriangle},
    {Type::Pitchfork, 3, 3, {kTeal}, Placement::ThreeClicks, 0, Dialog::Pitchfork, &Tool::DrawPitchfork},
    {Type::ElliottWave, 3, 3, {}, Placement::Wave, 0, Dialog::Wave, &Tool::DrawElliottWave},
    {Type::PeriodAnalysis, 2, 2, {}, Placement::Level, kSettles, Dialog::None, &Tool::DrawPeriodAnalysis},
    {Type::Pencil, 1, 0, {kBlue, 2}, Placement::Freehand, 0, Dialog::None, &Tool::DrawPencil},
    {Type::SpeedResistanceFan, 2, 2, {}, Placement::Free, 0, Dialog::Shape, &Tool::DrawSpeedResistanceFan},
    {Type::SpeedResistanceArc, 2, 2, {}, Placement::Free, 0, Dialog::Shape, &Tool::DrawSpeedResistanceArc},
    {Type::ValueLine, 1, 1, kRuler, Placement::Crossing, kPreviewed | kFullHeight | kMovesWhole, Dialog::Value,
     &Tool::DrawValueLine},
    {Type::HorizontalLine, 1, 1, kRuler, Placement::Horizontal, kPreviewed | kMovesWhole, Dialog::Value,
     &Tool::DrawHorizontalLine},
    {Type::VerticalLine, 1, 1, kRuler, Placement::Vertical, kPreviewed | kFullHeight | kMovesWhole, Dialog::Date,
     &Tool::DrawVerticalLine},
    {Type::Rectangle, 2, 2, {}, Placement::Free, 0, Dialog::Shape, &Tool::DrawRectangle},
    {Type::Ellipse, 2, 2, {}, Placement::Free, 0, Dialog::Shape, &Tool::DrawEllipse},
    {Type::CrossLine, 2, 2, {}, Placement::Free, 0, Dialog::None, &Tool::DrawCrossLine},
    {Type::PriceChangeLine, 2, 2, {}, Placement::Free, kSettles, Dialog::Line, &Tool::DrawPriceChangeLine},
    {Type::GannFan, 2, 2, kRuler, Placement::Free, 0, Dialog::None, &Tool::DrawGannFan},
    {Type::TextBox, 1, 1, {}, Placement::Free, 0, Dialog::Text, &Tool::DrawTextBox},
    {Type::Ray, 2, 2, {}, Placement::Free, 0, Dialog::None, &Tool::DrawRay},
    {Type::AngleLine, 2, 2, {kMagenta, 2}, Placement::Free, 0, Dialog::None, &Tool::DrawAngleLine},
    {Type::StdDevChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::None, &Tool::DrawRegressionChannel},
    {Type::StdErrChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::None, &Tool::DrawRegressionChannel},
    {Type::NumberedTimeLines, 1, 1, {}, Placement::TimeLines, kMovesWhole, Dialog::None, &Tool::DrawNumberedTimeLines},
    {Type::PriceChangeLine2, 2, 2, {}, Placement::Free, 0, Dialog::None, &Tool::DrawPriceChangeLine},
    {Type::PeriodChangeLine, 2, 2, {}, Placement::Free, 0, Dialog::None, &Tool::DrawPeriodChangeLine},
    {Type::RayUp, 1, 1, {}, Placement::Free, 0, Dialog::None, &Tool::DrawRay},
    {Type::RayDown, 1, 1, {}, Placement::Free, 0, Dialog::None, &Tool::DrawRay},
    {Type::Reserved42, 2, 2, {}, Placement::Free, 0, Dialog::Line},
    {Type::Reserved43, 2, 2, {}, Placement::Free, 0, Dialog::Line},
    {Type::TimeLine, 0, 0, {}, Placement::Free, 0, Dialog::None, &Tool::DrawTimeLine},
    {Type::Stamp, 2, 2, {}, Placement::Stamp, 0, Dialog::None, &Tool::DrawStamp},
};
static_assert(std::ranges::is_sorted(kToolKinds, {}, &ToolKind::type));

}  // namespace

const ToolKind& KindOf(DrawingToolType type) {
    const Type listed = std::min(type, Type::Stamp);
    const ToolKind& found = *std::ranges::lower_bound(kToolKinds, listed, {}, &ToolKind::type);
    return found.type == listed ? found : kUnknownKind;
}

}  // namespace vela
