#include "siblings/velascr/settings/price_fields.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/number_format.h>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

struct LineFamily {
    LangText title;
    SRLine first;
    SRLine last;
};

constexpr LineFamily kMarketLines[] = {
    {{"전일/당일", "Day"}, SRLine::PreviousOpen, SRLine::LowerLimit},
    {{"주간/월간", "Week and month"}, SRLine::WeekOpen, SRLine::MonthLow},
    {{"피봇/디마크", "Pivot and Demark"}, SRLine::Pivot, SRLine::DemarkLow},
};

void LineRows(Form& form, SSRLines& lines, SRLine first, SRLine last, double tickSize) {
    const LangText price{"가격", "Price"};
    for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
        SRLineSetting& line = lines.lines[number];
        const LangText name = SRLineNameTable[number];
        form.Switch(name, line.shown);
        if (first >= SRLine::User1)
            form.Number(Formatted("%s %d", price.c_str(), number - static_cast<int>(first) + 1), line.value).Beside();
        else
            form.Note(line.value == 0.0 ? "-" : GetTickFullFormat(line.value, tickSize)).Beside();
        form.Colour({}, line.color).Beside();
        PenWidthField(form, line.width).Beside();
        form.Switch(LangText{"알람", "Alarm"}, line.alarm).Beside();
    }
}

}  // namespace

void PriceColourFields(Form& form, PriceStyle& style, const Field::Condition& shown) {
    form.Colour(LangText{"상승", "Rising"}, style.risingColor).ShownIf(shown);
    form.Switch(LangText{"상승 채우기", "Fill rising"}, style.risingFill).Beside().ShownIf(shown);
    form.Colour(LangText{"하락", "Falling"}, style.fallingColor).ShownIf(shown);
    form.Switch(LangText{"하락 채우기", "Fill falling"}, style.fallingFill).Beside().ShownIf(shown);
}

void PriceLabelSection(Form& form, SPriceProperty& property) {
    form.Section(LangText{"가격 표시", "Price labels"});
    form.Switch(LangText{"1/128 분수로 표시", "As fractions of 1/128"}, property.fraction128);
    form.Switch(LangText{"최저가 대비 최고가 (LH)", "Percent from low to high"}, property.showLH);
    form.Switch(LangText{"최저가 대비 현재가 (LC)", "Percent from low to close"}, property.showLC);
    form.Switch(LangText{"최고가 대비 현재가 (HC)", "Percent from high to close"}, property.showHC);
}

void IchimokuSection(Form& form, int& showValues, int& showBand, IlmokBandStyle& bandStyle) {
    form.Section(LangText{"일목균형표", "Ichimoku"});
    form.Switch(LangText{"수치 표시", "Show figures"}, showValues);
    form.Switch(LangText{"구름대 표시", "Show the cloud"}, showBand);
    form.Choice(LangText{"구름대 모양", "Cloud"}, bandStyle,
                {LangText{"세로선", "Vertical lines"}, LangText{"채우기", "Filled"}})
        .EnabledIf([&showBand] { return showBand; });
}

void SRLinePages(Form& form, SSRLines& lines, double tickSize) {
    const Binding<int> alignment([&lines] { return static_cast<int>(lines.textFormat & (DT_CENTER | DT_RIGHT)); },
                                 [&lines](int side) {
                                     lines.textFormat &= ~(DT_CENTER | DT_RIGHT);
                                     lines.textFormat |= static_cast<UINT>(side);
                                 });
    form.Page(LangText{"지지/저항선", "Support and resistance"});
    form.Section(LangText{"모든 선", "All lines"});
    form.Switch(LangText{"선 표시", "Draw the lines"}, lines.enabled);
    form.Switch(LangText{"알람 사용", "Use alarms"}, lines.useAlarm);
    form.Switch(LangText{"이름 표시", "With names"}, lines.showNames);
    form.Switch(LangText{"가격 표시", "With prices"}, lines.showPrices);
    form.Choice(LangText{"글자 위치", "Text position"}, alignment,
                {LangText{"왼쪽", "Left"}, LangText{"가운데", "Centre"}, LangText{"오른쪽", "Right"}})
        .Codes({DT_LEFT, DT_CENTER, DT_RIGHT});
    form.Section(LangText{"사용자 지정", "Your own lines"});
    LineRows(form, lines, SRLine::User1, SRLine::User4, tickSize);

    for (const LineFamily& family : kMarketLines) {
        form.Page(family.title);
        LineRows(form, lines, family.first, family.last, tickSize);
    }
}

}  // namespace vela
