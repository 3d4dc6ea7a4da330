// Support, resistance and pivot lines of a symbol, and the alarms on them.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/types.h>

#include <array>

namespace vela {

class FieldList;

// In the order of SRLineNameTable.
enum class SRLine {
    PreviousOpen,
    PreviousHigh,
    PreviousLow,
    PreviousClose,
    TodayOpen,
    TodayHigh,
    TodayLow,
    TodayMean,  // (open + high + low) / 3
    UpperLimit,
    LowerLimit,
    WeekOpen,
    WeekHigh,
    WeekLow,
    MonthOpen,
    MonthHigh,
    MonthLow,
    Pivot,
    PivotResistance1,
    PivotResistance2,
    PivotSupport1,
    PivotSupport2,
    DemarkBase,
    DemarkHigh,
    DemarkLow,
    User1,
    User2,
    User3,
    User4,
};
constexpr int kSRLineCount = 28;
constexpr int kSRAlertCount = 27;

struct SRLineSetting {
    double value = 0.0;  // 0.0: the line has no price yet
    int shown = 0;
    int width = 1;
    int alarm = 0;  // an alert fires when the close crosses the line
    COLORREF color = kGrey;

    bool operator==(const SRLineSetting&) const = default;
    void ListFields(FieldList& field);
};

class VELA_API SSRLines {
public:
    SSRLines();

    // Compares the settings and prices, not the state of the alarms.
    bool operator==(const SSRLines& other) const;

    SRLineSetting& operator[](SRLine line) { return lines[static_cast<std::size_t>(line)]; }
    const SRLineSetting& operator[](SRLine line) const { return lines[static_cast<std::size_t>(line)]; }

    // The previous close is the reference price as well. A number that is no line, or a value that
    // is not finite, changes nothing.
    void SetValue(int line, double value);
    // Forgets every price that came from the market; the user's own lines and all settings stay.
    void ClearMarketValues();

    // Takes the settings and the user's own lines. Market prices and the state of the alarms stay, since ticks may
    // have moved them on since the source was copied.
    void AssignSettings(const SSRLines& source);

    // Derives the pivot and DeMark lines from the previous day, and TodayMean from today.
    // Lines whose inputs are missing keep their values.
    void CalcAlarmLine();

    // The latest traded price; 0.0 and what is not finite are ignored.
    void SetClose(double close);
    // Fires the alert of each armed line that the close has crossed since the last call. The close is on a side of a
    // line only when it lies above or below it; a touch keeps the side that it had.
    void Calc();
    // The text of an alert that the last Calc fired, else empty. Alert i belongs to line i; the
    // last alert serves the last two lines.
    SString GetAlertMessage(int alert) const;

    // Of the prices only the user's own are stored.
    void ListFields(FieldList& field);

    int enabled = 1;  // 0: no line is drawn
    int useAlarm = 0;
    int showNames = 1;
    int showPrices = 1;
    UINT textFormat = 0;  // DrawText flags of the labels
    std::array<SRLineSetting, kSRLineCount> lines;
    double referencePrice = 0.0;  // what the day's change is measured against; 0.0 until known

private:
    enum class Crossing { None, Upward, Downward };
    enum class Side { Unknown, Below, Above };

    static Side SideOf(double price, double line, Side touching);

    double close_ = 0.0;
    double checkedClose_ = 0.0;
    std::array<Crossing, kSRLineCount> crossings_{};
    std::array<Side, kSRLineCount> sides_{};  // of the checked close, against each armed line
};

}  // namespace vela
