/*
 * Keeps support and resistance lines and finds out when the close crosses one. SetValue and
 * SetClose take in prices, CalcAlarmLine derives further lines from them, Calc compares the last
 * checked close with the newest one, and GetAlertMessage puts the crossings into words. After new
 * prices CalcAlarmLine has to run before Calc, or the alarms work with old derived lines. Market
 * values and alarm progress belong to the symbol, while the rest are settings that can be copied
 * or stored.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/price_property.h>
#include <veladraw/velacalc/sr_lines.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

using enum SRLine;

// Lines before this one hold market values, lines from here on hold the user's own prices.
// Clearing, copying and storing all split here, so the order of the enum matters.
constexpr int kFirstUserLine = static_cast<int>(User1);

constexpr SRLine kUpperLines[] = {PreviousHigh, TodayHigh,        UpperLimit,       WeekHigh,
                                  MonthHigh,    PivotResistance1, PivotResistance2, DemarkHigh};
constexpr SRLine kLowerLines[] = {PreviousLow, TodayLow,      LowerLimit,    WeekLow,
                                  MonthLow,    PivotSupport1, PivotSupport2, DemarkLow};

constexpr LangText kCrossedUpward{"상향 돌파", "crossed upward"};
constexpr LangText kCrossedDownward{"하향 돌파", "crossed downward"};

// A value of 0 means that there is no price. Negative prices count as prices.
bool IsPrice(double value) {
    return value != 0.0 && std::isfinite(value);
}

// Derived lines carry rounding, so prices that agree to 12 digits touch.
bool Touches(double price, double line) {
    // Relative to the larger of the two: at a price of 100 the tolerance is 1e-10.
    constexpr double kRounding = 1e-12;
    return std::abs(price - line) <= kRounding * std::max(std::abs(price), std::abs(line));
}

// High 110, low 100 and close 105 give a pivot of 105, resistances of 110 and 115, and supports of
// 100 and 95.
void DerivePivots(SSRLines& lines, double high, double low, double close) {
    const double pivot = (high + low + close) / 3.0;
    lines[Pivot].value = pivot;
    lines[PivotResistance1].value = 2.0 * pivot - low;
    lines[PivotResistance2].value = pivot + (high - low);
    lines[PivotSupport1].value = 2.0 * pivot - high;
    lines[PivotSupport2].value = pivot - (high - low);
}

void DeriveDemark(SSRLines& lines, double open, double high, double low, double close) {
    // The price that the day leaned towards counts twice.
    const double leaning = close > open ? high : close < open ? low : close;
    const double sum = high + low + close + leaning;
    lines[DemarkBase].value = sum / 4.0;
    lines[DemarkHigh].value = sum / 2.0 - low;
    lines[DemarkLow].value = sum / 2.0 - high;
}

}  // namespace

SSRLines::SSRLines() {
    for (SRLine line : kUpperLines)
        (*this)[line].color = kRisingColor;
    for (SRLine line : kLowerLines)
        (*this)[line].color = kFallingColor;
    for (int line = kFirstUserLine; line < kSRLineCount; ++line)
        lines[line].color = kGreen;
}

// Leaves out the closes, sides and crossings, so progress of the alarms alone does not make two
// objects differ.
bool SSRLines::operator==(const SSRLines& other) const {
    const auto settings = [](const SSRLines& of) {
        return std::tie(of.enabled, of.useAlarm, of.showNames, of.showPrices, of.textFormat, of.lines,
                        of.referencePrice);
    };
    return settings(*this) == settings(other);
}

void SSRLines::SetValue(int line, double value) {
    // A wrong line number or a value that is not finite changes nothing. A 0 is let through and
    // empties the line.
    if (line < 0 || line >= kSRLineCount || !std::isfinite(value))
        return;
    lines[line].value = value;
    if (static_cast<SRLine>(line) == PreviousClose)
        referencePrice = value;
}

void SSRLines::ClearMarketValues() {
    for (int line = 0; line < kFirstUserLine; ++line)
        lines[line].value = 0.0;
    referencePrice = close_ = checkedClose_ = 0.0;
    crossings_ = {};
    sides_ = {};
}

// Takes everything from the source, then puts back this symbol's market values and alarm progress.
// The prices of the user lines do come from the source.
void SSRLines::AssignSettings(const SSRLines& source) {
    const SSRLines live = std::exchange(*this, source);
    for (int line = 0; line < kFirstUserLine; ++line)
        lines[line].value = live.lines[line].value;
    referencePrice = live.referencePrice;
    close_ = live.close_;
    checkedClose_ = live.checkedClose_;
    crossings_ = live.crossings_;
    sides_ = live.sides_;
}

void SSRLines::CalcAlarmLine() {
    const auto at = [this](SRLine line) { return (*this)[line].value; };
    // The pivots need three prices of the previous day, and the Demark lines its open as well. If
    // one is missing, the lines that depend on it keep the values they had.
    if (IsPrice(at(PreviousHigh)) && IsPrice(at(PreviousLow)) && IsPrice(at(PreviousClose))) {
        DerivePivots(*this, at(PreviousHigh), at(PreviousLow), at(PreviousClose));
        if (IsPrice(at(PreviousOpen)))
            DeriveDemark(*this, at(PreviousOpen), at(PreviousHigh), at(PreviousLow), at(PreviousClose));
    }
    if (IsPrice(at(TodayOpen)) && IsPrice(at(TodayHigh)) && IsPrice(at(TodayLow)))
        (*this)[TodayMean].value = (at(TodayOpen) + at(TodayHigh) + at(TodayLow)) / 3.0;
}

void SSRLines::SetClose(double close) {
    if (!IsPrice(close))
        return;
    // While the alarms are off nobody checks; switching them on must not report that time's moves.
    if (checkedClose_ == 0.0 || !useAlarm) {
        // With the checked close equal to the new one, the next Calc sees no move and reports
        // nothing.
        checkedClose_ = close;
        sides_ = {};
    }
    // Several closes may arrive before the next Calc; it sees just the last, so a move across a
    // line and back between two checks is not reported.
    close_ = close;
}

// A price on the line keeps the side passed in, so touching is not crossing. With a line at 100,
// checked closes of 99, 100 and 101 report one upward crossing, at 101.
SSRLines::Side SSRLines::SideOf(double price, double line, Side touching) {
    if (Touches(price, line))
        return touching;
    return price > line ? Side::Above : Side::Below;
}

void SSRLines::Calc() {
    // A crossing lasts until the next Calc, so messages have to be fetched before it.
    crossings_ = {};
    for (int line = 0; line < kSRLineCount; ++line) {
        const double price = lines[line].value;
        if (!lines[line].alarm || !IsPrice(price)) {
            // Forgets the side, so that an alarm set later does not start from an outdated one.
            sides_[line] = Side::Unknown;
            continue;
        }
        // The line may have moved since, so the checked close is measured against it again.
        const Side before = SideOf(checkedClose_, price, sides_[line]);
        sides_[line] = SideOf(close_, price, before);
        // The side before is unknown when the checked close lies on a line that was not followed
        // until now; leaving the line then reports nothing.
        if (before != Side::Unknown && sides_[line] != before)
            crossings_[line] = sides_[line] == Side::Above ? Crossing::Upward : Crossing::Downward;
    }
    checkedClose_ = close_;
}

SString SSRLines::GetAlertMessage(int alert) const {
    SString message;
    if (alert < 0 || alert >= kSRAlertCount)
        return message;
    // The last alert covers its own line and all lines after it; the others cover one line each.
    const int end = alert == kSRAlertCount - 1 ? kSRLineCount : alert + 1;
    for (int line = alert; line < end; ++line) {
        if (crossings_[line] == Crossing::None)
            continue;
        const LangText& way = crossings_[line] == Crossing::Upward ? kCrossedUpward : kCrossedDownward;
        message += Formatted("%s%s %s %s", message.IsEmpty() ? "" : ", ", SRLineNameTable[line].c_str(),
                             GetNumberAllFmt(lines[line].value).c_str(), way.c_str());
    }
    return message;
}

void SRLineSetting::ListFields(FieldList& field) {
    ListSwitch(field, "BlShown", shown);
    ListPenWidth(field, "Width", width);
    ListSwitch(field, "BlAlarm", alarm);
    ListColor(field, "Color", color);
}

void SSRLines::ListFields(FieldList& field) {
    ListSwitch(field, "BlEnabled", enabled);
    ListSwitch(field, "BlUseAlarm", useAlarm);
    ListSwitch(field, "BlShowNames", showNames);
    ListSwitch(field, "BlShowPrices", showPrices);
    field("TextFormat", textFormat);
    field.EachNested("Line", lines);
    // Market values come with the data again, so just the user's prices are stored, under the
    // line's number in the enum.
    for (int line = kFirstUserLine; line < kSRLineCount; ++line)
        field(Formatted("Line%d.Value", line), lines[line].value);
}

}  // namespace vela
