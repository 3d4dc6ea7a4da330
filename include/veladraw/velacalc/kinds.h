// The codes that chart records are described with. Hosts and stored files know them by number.
#pragma once

namespace vela {

enum class IndexKind {
    Price = -1,
    Technical = 0,
    Search = 1,
    BullBear = 2,
    System = 3,
    Function = 4,      // a formula that other formulas call; never shown in an area
    Uncalculated = 5,  // neither calculated nor drawn, but can label a value axis
    ProfitGraph = 6,
    LegacyUser = 9,  // can no longer be added, but is released like a user index
    User = 10,
    UserSignal = 11,
    Dated = 12,  // calculated like a formula, but keys of its own extend the time axis
    CandlePattern = 30,
};

// The host pushes the values.
constexpr bool IsUserIndex(IndexKind kind) {
    return kind == IndexKind::User || kind == IndexKind::UserSignal;
}

// Drawn as lines, bars or points on a value scale.
constexpr bool IsDrawnAsSeries(IndexKind kind) {
    return kind == IndexKind::Technical || kind == IndexKind::ProfitGraph || kind == IndexKind::User;
}

// Drawn as buy and sell marks beside the prices.
constexpr bool IsDrawnAsMarks(IndexKind kind) {
    return kind == IndexKind::Search || kind == IndexKind::System || kind == IndexKind::UserSignal ||
           kind == IndexKind::CandlePattern;
}

// Marks and shading borrow the scale of another index.
constexpr bool HasValueScale(IndexKind kind) {
    return !IsDrawnAsMarks(kind) && kind != IndexKind::BullBear;
}

enum class PriceChartType {
    Candle,
    OhlcBar,
    HlcBar,
    CloseLine,
    VolumeAtPrice,
    PointAndFigure,
    ThreeLineBreak,
    Swing,
    Kagi,
    Renko,
    CounterClock,
    CandleVolume,
    EquiVolume,
    Flow,
    Plot,
    MultiAverage,
    ZigZag,
    MarketProfile,
};
constexpr int kPriceChartTypeCount = 18;

// One column per reversal or brick rather than one bar per period.
constexpr bool IsColumnChart(PriceChartType type) {
    return type >= PriceChartType::PointAndFigure && type <= PriceChartType::Renko;
}

// Price against volume, without a time axis.
constexpr bool IsXYChart(PriceChartType type) {
    return type == PriceChartType::CounterClock || type == PriceChartType::Plot;
}

// Shown alone, in the panel's special area.
constexpr bool IsSpecial(PriceChartType type) {
    return IsColumnChart(type) || IsXYChart(type) || type == PriceChartType::MarketProfile;
}

// A bar's width follows its volume.
constexpr bool HasVariableWidth(PriceChartType type) {
    return type == PriceChartType::CandleVolume || type == PriceChartType::EquiVolume;
}

enum class IndexDisplayType {
    Line = 0,
    Bar = 1,
    Point = 2,
    StackedBar = 4,
    DateBar = 13,  // a bar whose double click reports its date to the host

    // Searches and candle patterns use the same field for the direction of their mark.
    MarkUp = Line,
    MarkDown = Bar,
};

constexpr bool IsBar(IndexDisplayType type) {
    return type == IndexDisplayType::Bar || type == IndexDisplayType::DateBar;
}

enum class PointShape { None, Square, TriangleUp, TriangleDown, Circle, Diamond, Cross, Star };

// What makes a bar of an index take the upper colour rather than the lower one. Lines know Base only.
enum class CompareMode {
    None,
    Base,           // the value is at or above the base
    PreviousValue,  // ... the value before it
    PreviousClose,  // the close is at or above the close before it
    PreviousHigh,   // the high is at or above the high before it
    Open,           // the close is at or above the open
    AveragePrice,   // amount / volume is at or above that of the bar before
    Candle,         // the candle is a rising one
    BarNumber,      // the bar's number is at or above the base
};

// The price above which a close line takes the rising colour.
enum class CloseLineCompare { None, PreviousClose, TodayOpen, TodayHigh, TodayLow, LastClose };

// How a value axis finds its range. A price chart knows the first three only.
enum class ScaleMode {
    VisibleBars,
    AllBars,
    Fixed,
    FollowPrice,
    Shared,     // the axis of another index of the area
    Symmetric,  // all bars, with 0 in the middle
};

enum class ChartPeriod { Tick, Minute, Day, Week, Month };

constexpr bool IsIntraday(ChartPeriod period) {
    return period == ChartPeriod::Tick || period == ChartPeriod::Minute;
}

// Not the order in which SBaseData stores its series.
enum class PriceField {
    Close,
    Open,
    High,
    Low,
    DateTime,
    Volume,
    Amount,
    OpenInterest,
    // One corporate action per position of these three; see SPriceData::CalcCorrectedPrice.
    CorrectionRate,
    CorrectionKinds,
    CorrectionDate,
};
constexpr int kPriceFieldCount = 11;

// Keeps a repeated key apart from its twin.
constexpr double kKeyNudge = 0.01;

constexpr bool IsCorrectionInput(PriceField field) {
    return field >= PriceField::CorrectionRate && field <= PriceField::CorrectionDate;
}

// What a real-time record does to the last value of a user index.
enum class RealUpdateMode { Replace, Accumulate, Ignore };

enum class XAxisKind { Time, Number, Text };

// What the labels of a time axis count.
enum class TimeAxisUnit { Year, Month, Day, Hour, HalfHour, TenMinutes, Minute };

enum class ChartAlign { Stacked, SideBySide, Columns, Rows };

// The price that stands for 0 % on a percent scale.
enum class BasePriceMode { FirstClose, ReferencePrice, FirstOpen, LastClose, FirstVisibleClose };

enum class IlmokBandStyle { VerticalLines, Filled };

}  // namespace vela
