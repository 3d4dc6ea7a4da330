#include "tools/tool_kinds.h"

#include <algorithm>

namespace vela {
namespace {

using enum DrawingToolType;
using enum Placement;
using Dialog = ToolDialog;
using Look = ToolKind::Look;
using Tool = SDrawingTool;

constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kLightBlue = RGB(128, 128, 255);
constexpr COLORREF kBrightGreen = RGB(0, 192, 0);

constexpr Look kPlain;
constexpr Look kTrend{.line = kMagenta, .width = 2};
constexpr Look kArcs{.text = kDarkRed};
constexpr Look kFan{.line = kDarkRed, .width = 2};
constexpr Look kLevels{.line = kLightBlue, .width = 2, .text = kBrightGreen};
constexpr Look kThirds{.line = kDarkRed, .text = kDarkRed};
constexpr Look kFork{.line = kTeal};
constexpr Look kInk{.width = 2};
constexpr Look kRuler{.line = kBlack, .text = kDarkRed};

constexpr unsigned kMeasures = kAsksIndex | kSettles;
constexpr unsigned kAcross = kPreviewed | kMovesWhole;
constexpr unsigned kUpright = kAcross | kFullHeight;

constexpr ToolKind kUnknownKind{Select, 2, 2, kPlain, Free, 0, Dialog::None, nullptr};

// clang-format off
constexpr ToolKind kToolKinds[] = {
    // type       points, stage  look     placement    traits       dialog             drawing
    {TrendLine,            2, 2, kTrend,  Free,        0,           Dialog::Line,      &Tool::DrawTrendLine},
    {FibonacciArc,         2, 2, kArcs,   Free,        0,           Dialog::Shape,     &Tool::DrawFibonacciArc},
    {FibonacciFan,         2, 2, kFan,    Free,        0,           Dialog::Shape,     &Tool::DrawFibonacciFan},
    {FibonacciTimeZone,    1, 1, kPlain,  TimeLines,   kUpright,    Dialog::Date,      &Tool::DrawFibonacciTimeZone},
    {FibonacciRetracement, 2, 2, kLevels, Free,        0,           Dialog::Levels,    &Tool::DrawFibonacciRetracement},
    {TrisectionLines,      2, 2, kPlain,  Free,        kMeasures,   Dialog::Range,     &Tool::DrawTrisectionLines},
    {QuarterLines,         2, 2, kPlain,  Free,        kMeasures,   Dialog::Range,     &Tool::DrawQuarterLines},
    {RegressionLine,       2, 2, kPlain,  Fitted,      kMeasures,   Dialog::Range,     &Tool::DrawRegressionLine},
    {RegressionChannel,    2, 2, kPlain,  Fitted,      kMeasures,   Dialog::Range,     &Tool::DrawRegressionChannel},
    {ThirdsFan,            2, 2, kThirds, Free,        0,           Dialog::Shape,     &Tool::DrawThirdsFan},
    {CycleLines,           2, 2, kPlain,  Centred,     kFullHeight, Dialog::Date,      &Tool::DrawCycleLines},
    {GannGrid,             3, 1, kPlain,  Grid,        kPreviewed,  Dialog::Grid,      &Tool::DrawGannGrid},
    {Triangle,             3, 3, kPlain,  ThreeClicks, kAsksIndex,  Dialog::None,      &Tool::DrawTriangle},
    {Pitchfork,            3, 3, kFork,   ThreeClicks, 0,           Dialog::Pitchfork, &Tool::DrawPitchfork},
    {ElliottWave,          3, 3, kPlain,  Wave,        0,           Dialog::Wave,      &Tool::DrawElliottWave},
    {PeriodAnalysis,       2, 2, kPlain,  Level,       kSettles,    Dialog::None,      &Tool::DrawPeriodAnalysis},
    {Pencil,               1, 0, kInk,    Freehand,    0,           Dialog::None,      &Tool::DrawPencil},
    {SpeedResistanceFan,   2, 2, kPlain,  Free,        0,           Dialog::Shape,     &Tool::DrawSpeedResistanceFan},
    {SpeedResistanceArc,   2, 2, kPlain,  Free,        0,           Dialog::Shape,     &Tool::DrawSpeedResistanceArc},
    {ValueLine,            1, 1, kRuler,  Crossing,    kUpright,    Dialog::Value,     &Tool::DrawValueLine},
    {HorizontalLine,       1, 1, kRuler,  Horizontal,  kAcross,     Dialog::Value,     &Tool::DrawHorizontalLine},
    {VerticalLine,         1, 1, kRuler,  Vertical,    kUpright,    Dialog::Date,      &Tool::DrawVerticalLine},
    {Rectangle,            2, 2, kPlain,  Free,        0,           Dialog::Shape,     &Tool::DrawRectangle},
    {Ellipse,              2, 2, kPlain,  Free,        0,           Dialog::Shape,     &Tool::DrawEllipse},
    {CrossLine,            2, 2, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawCrossLine},
    {PriceChangeLine,      2, 2, kPlain,  Free,        kSettles,    Dialog::Line,      &Tool::DrawPriceChangeLine},
    {GannFan,              2, 2, kRuler,  Free,        0,           Dialog::None,      &Tool::DrawGannFan},
    {TextBox,              1, 1, kPlain,  Free,        0,           Dialog::Text,      &Tool::DrawTextBox},
    {Ray,                  2, 2, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawRay},
    {AngleLine,            2, 2, kTrend,  Free,        0,           Dialog::None,      &Tool::DrawAngleLine},
    {StdDevChannel,        2, 2, kPlain,  Fitted,      kMeasures,   Dialog::None,      &Tool::DrawRegressionChannel},
    {StdErrChannel,        2, 2, kPlain,  Fitted,      kMeasures,   Dialog::None,      &Tool::DrawRegressionChannel},
    {NumberedTimeLines,    1, 1, kPlain,  TimeLines,   kMovesWhole, Dialog::None,      &Tool::DrawNumberedTimeLines},
    {PriceChangeLine2,     2, 2, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawPriceChangeLine},
    {PeriodChangeLine,     2, 2, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawPeriodChangeLine},
    {RayUp,                1, 1, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawRay},
    {RayDown,              1, 1, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawRay},
    {Reserved42,           2, 2, kPlain,  Free,        0,           Dialog::Line,      nullptr},
    {Reserved43,           2, 2, kPlain,  Free,        0,           Dialog::Line,      nullptr},
    {TimeLine,             0, 0, kPlain,  Free,        0,           Dialog::None,      &Tool::DrawTimeLine},
    {Stamp,                2, 2, kPlain,  Picture,     0,           Dialog::None,      &Tool::DrawStamp},
};
// clang-format on
static_assert(std::ranges::is_sorted(kToolKinds, {}, &ToolKind::type));

}  // namespace

const ToolKind& KindOf(DrawingToolType type) {
    const DrawingToolType listed = std::min(type, DrawingToolType::Stamp);
    const ToolKind& found = *std::ranges::lower_bound(kToolKinds, listed, {}, &ToolKind::type);
    return found.type == listed ? found : kUnknownKind;
}

}  // namespace vela
