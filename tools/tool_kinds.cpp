#include "tools/tool_kinds.h"

#include <algorithm>

namespace vela {
namespace {

using Type = DrawingToolType;
using Dialog = ToolDialog;

constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kLightBlue = RGB(128, 128, 255);
constexpr COLORREF kBrightGreen = RGB(0, 192, 0);
constexpr ToolKind::Look kRuler{kBlack, 1, kDarkRed};

constexpr unsigned kMeasures = kAsksForIndex | kSettles;

constexpr ToolKind kUnknownKind{Type::Select, 2, 2, {}, Placement::Free, 0, Dialog::None};

// Type, points, stage, look, placement, traits, dialog, drawing.
constexpr ToolKind kToolKinds[] = {
    {Type::TrendLine, 2, 2, {kMagenta, 2}, Placement::Free, 0, Dialog::Line},
    {Type::FibonacciArc, 2, 2, {kBlue, 1, kDarkRed}, Placement::Free, 0, Dialog::Shape},
    {Type::FibonacciFan, 2, 2, {kDarkRed, 2}, Placement::Free, 0, Dialog::Shape},
    {Type::FibonacciTimeZone, 1, 1, {}, Placement::TimeLines, kPreviewed | kFullHeight | kMovesWhole, Dialog::Date},
    {Type::FibonacciRetracement, 2, 2, {kLightBlue, 2, kBrightGreen}, Placement::Free, 0, Dialog::Retracement},
    {Type::TrisectionLines, 2, 2, {}, Placement::Free, kMeasures, Dialog::Range},
    {Type::QuarterLines, 2, 2, {}, Placement::Free, kMeasures, Dialog::Range},
    {Type::RegressionLine, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::Range},
    {Type::RegressionChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::Range},
    {Type::ThirdsFan, 2, 2, {kDarkRed, 1, kDarkRed}, Placement::Free, 0, Dialog::Shape},
    {Type::CycleLines, 2, 2, {}, Placement::Centred, kFullHeight, Dialog::Date},
    {Type::GannGrid, 3, 1, {}, Placement::Grid, kPreviewed, Dialog::Grid},
    {Type::Triangle, 3, 3, {}, Placement::ThreeClicks, kAsksForIndex, Dialog::None},
    {Type::Pitchfork, 3, 3, {kTeal}, Placement::ThreeClicks, 0, Dialog::Pitchfork},
    {Type::ElliottWave, 3, 3, {}, Placement::Wave, 0, Dialog::Wave},
    {Type::PeriodAnalysis, 2, 2, {}, Placement::Level, kSettles, Dialog::None},
    {Type::Pencil, 1, 0, {kBlue, 2}, Placement::Freehand, 0, Dialog::None},
    {Type::SpeedResistanceFan, 2, 2, {}, Placement::Free, 0, Dialog::Shape},
    {Type::SpeedResistanceArc, 2, 2, {}, Placement::Free, 0, Dialog::Shape},
    {Type::ValueLine, 1, 1, kRuler, Placement::Crossing, kPreviewed | kFullHeight | kMovesWhole, Dialog::Value},
    {Type::HorizontalLine, 1, 1, kRuler, Placement::Horizontal, kPreviewed | kMovesWhole, Dialog::Value},
    {Type::VerticalLine, 1, 1, kRuler, Placement::Vertical, kPreviewed | kFullHeight | kMovesWhole, Dialog::Date},
    {Type::Rectangle, 2, 2, {}, Placement::Free, 0, Dialog::Shape},
    {Type::Ellipse, 2, 2, {}, Placement::Free, 0, Dialog::Shape},
    {Type::CrossLine, 2, 2, {}, Placement::Free, 0, Dialog::None},
    {Type::PriceChangeLine, 2, 2, {}, Placement::Free, kSettles, Dialog::Line},
    {Type::GannFan, 2, 2, kRuler, Placement::Free, 0, Dialog::None},
    {Type::TextBox, 1, 1, {}, Placement::Free, 0, Dialog::Text},
    {Type::Ray, 2, 2, {}, Placement::Free, 0, Dialog::None},
    {Type::AngleLine, 2, 2, {kMagenta, 2}, Placement::Free, 0, Dialog::None},
    {Type::StdDevChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::None},
    {Type::StdErrChannel, 2, 2, {}, Placement::Fitted, kMeasures, Dialog::None},
    {Type::NumberedTimeLines, 1, 1, {}, Placement::TimeLines, kMovesWhole, Dialog::None},
    {Type::PriceChangeLine2, 2, 2, {}, Placement::Free, 0, Dialog::None},
    {Type::PeriodChangeLine, 2, 2, {}, Placement::Free, 0, Dialog::None},
    {Type::RayUp, 1, 1, {}, Placement::Free, 0, Dialog::None},
    {Type::RayDown, 1, 1, {}, Placement::Free, 0, Dialog::None},
    {Type::Reserved42, 2, 2, {}, Placement::Free, 0, Dialog::Line},
    {Type::Reserved43, 2, 2, {}, Placement::Free, 0, Dialog::Line},
    {Type::TimeLine, 0, 0, {}, Placement::Free, 0, Dialog::None},
    {Type::Stamp, 2, 2, {}, Placement::Stamp, 0, Dialog::None},
};
static_assert(std::ranges::is_sorted(kToolKinds, {}, &ToolKind::type));

}  // namespace

const ToolKind& KindOf(DrawingToolType type) {
    const Type listed = std::min(type, Type::Stamp);
    const ToolKind& found = *std::ranges::lower_bound(kToolKinds, listed, {}, &ToolKind::type);
    return found.type == listed ? found : kUnknownKind;
}

}  // namespace vela
