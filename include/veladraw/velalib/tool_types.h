#pragma once

namespace vela {

// Hosts pass these codes and files hold them. 42 to 44 are kept but draw nothing.
enum class DrawingToolType : int {
    Select = 0,  // a command to the panel, as are Copy, DeleteSelected, DeleteAll and StampPicker
    TrendLine = 1,
    Copy = 2,
    FibonacciArc = 3,
    FibonacciFan = 4,
    FibonacciTimeZone = 5,
    FibonacciRetracement = 6,
    TrisectionLines = 7,
    QuarterLines = 8,
    RegressionLine = 9,
    RegressionChannel = 10,
    ThirdsFan = 11,
    CycleLines = 12,
    GannGrid = 13,
    Triangle = 14,
    Pitchfork = 15,
    ElliottWave = 16,
    DeleteSelected = 17,
    DeleteAll = 18,
    PeriodAnalysis = 19,
    Pencil = 20,
    SpeedResistanceFan = 21,
    SpeedResistanceArc = 22,
    ValueLine = 23,
    HorizontalLine = 24,
    VerticalLine = 25,
    Rectangle = 26,
    Ellipse = 27,
    CrossLine = 28,
    PriceChangeLine = 29,
    GannFan = 30,
    TextBox = 31,
    StampPicker = 32,
    Ray = 33,
    AngleLine = 34,
    StdDevChannel = 35,
    StdErrChannel = 36,
    NumberedTimeLines = 37,
    PriceChangeLine2 = 38,
    PeriodChangeLine = 39,
    RayUp = 40,
    RayDown = 41,
    Reserved42 = 42,
    Reserved43 = 43,
    TimeLine = 45,
    Stamp = 51,  // the first picture; each further code is the next one
};

constexpr bool IsStamp(DrawingToolType type) {
    return type >= DrawingToolType::Stamp;
}

// Pixels along each side of a stamp.
constexpr int kStampSide = 16;

// What of a tool lies under the mouse, or follows it.
enum class ToolHitPart : int { None, Start, End, Third, Whole, Label, SignalMark };

}  // namespace vela
