/*
 * Builds the pages of the chart settings dialog, one function for each page. Declare passes the
 * same chart_ to all of them, and price_ to the price page alone. The functions only describe
 * fields and tie them to members of the settings, so the order of the calls is the layout: a field
 * belongs to the page, column and section opened last before it. The conditions and checks hold
 * references to the settings, which must therefore live as long as the form uses them.
 */
#include <veladraw/velascr/chart_property_dialog.h>

#include "siblings/velacalc/records/stored_fields.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/price_fields.h"

namespace vela {
namespace {

constexpr LangText kShow{"표시", "Show"};

void GeneralPage(Form& form, SChartProperty& p) {
    form.Page(LangText{"일반", "General"});
    form.Section(LangText{"화면", "Chart"});
    form.Colour(LangText{"배경색", "Background"}, p.backColor);
    // The entries carry no values of their own. The position in the list is what p.align holds, so
    // a new arrangement goes at the end, and reordering the texts would change the meaning of
    // stored settings.
    form.Choice(LangText{"영역 배치", "Arrangement"}, p.align,
                {LangText{"위아래로", "Stacked"}, LangText{"좌우로", "Side by side"},
                 LangText{"격자 (열 순서)", "Grid, by columns"}, LangText{"격자 (행 순서)", "Grid, by rows"}});
    form.Number(LangText{"위아래 여백 (0~1)", "Gap above and below (0-1)"}, p.gapRatio, 0.0, 1.0);
    form.Integer(LangText{"오른쪽 여백 (글자 수)", "Right margin (digits)"}, p.marginDigits, 0, kMaxLabelDigits);
    form.Switch(LangText{"가격을 지표 위에 그리기", "Prices in front of indices"}, p.priceOverIndices);
    form.Switch(LangText{"최고/최저가 표시", "Mark the highest and lowest price"}, p.showHighLow);
    form.Switch(LangText{"지표 막대 채우기", "Fill the bars of indices"}, p.fillIndexBars);
    form.Switch(LangText{"자동추세선 표시", "Automatic trend lines"}, p.useAutoTrendLine);
    form.Switch(LangText{"프로그램의 보조 배치 사용", "The program's alternative layout"}, p.hostLayoutOption);

    form.Column();
    form.Section(LangText{"글꼴", "Font"});
    form.Font(LangText{"눈금", "Labels"}, p.labelFontFace, p.labelFontSize).Check([&p] {
        // Unless yields the complaint when its condition does not hold, so a size equal to
        // kMaxFontSize still passes.
        return Unless(p.labelFontSize <= kMaxFontSize, {"글꼴이 너무 큽니다.", "The font is too large."});
    });
    form.Integer(LangText{"범례 크기", "Legend size"}, p.titleFontSize, 1, kMaxFontSize);
    form.Section(LangText{"범례", "Legend"});
    form.Switch(LangText{"이름 표시", "Names"}, p.showTitleName);
    form.Switch(LangText{"값 표시", "Values"}, p.showTitleValue);
    form.Colour(kColourLabel, p.titleTextColor);
    form.Section();
    // This works on the settings object that the other pages edit too, so its effect is not
    // confined to the fields of this page.
    form.Button(LangText{"기본 설정으로", "Restore defaults"}, [&p] { p.SetToDefault(); });
}

void ValueAxisPage(Form& form, SChartProperty& p) {
    const LangText digits{"자릿수", "Digits"};
    form.Page(kScaleLabel);
    form.Section(LangText{"눈금", "Labels"});
    form.Switch(LangText{"왼쪽", "Left"}, p.showLeftLabel);
    form.Integer(digits, p.leftLabelDigits, 0, kMaxLabelDigits).Beside();
    form.Switch(LangText{"오른쪽", "Right"}, p.showRightLabel);
    form.Integer(digits, p.rightLabelDigits, 0, kMaxLabelDigits).Beside();
    form.Colour(LangText{"눈금 배경색", "Label background"}, p.labelBackColor);
    form.Colour(LangText{"눈금 글자색", "Label text"}, p.labelTextColor);
    form.Colour(LangText{"눈금선 색상", "Tick marks"}, p.axisColor);
    form.Section(LangText{"스케일", "Scale"});
    form.Switch(LangText{"백분율로 표시", "In percent"}, p.percentScale);
    // As with the arrangement, the position is the stored mode: 0 is the first close and 4 the
    // first visible close.
    form.Choice(LangText{"기준 가격", "Base price"}, p.basePriceMode,
                {LangText{"첫 봉의 종가", "First close"}, LangText{"기준가", "Reference price"},
                 LangText{"첫 봉의 시가", "First open"}, LangText{"마지막 종가", "Last close"},
                 LangText{"화면 첫 봉의 종가", "First visible close"}});
    form.Switch(LangText{"공유 축을 가격에 맞추기", "Fit a shared axis to its prices"}, p.pricePriority);

    form.Column();
    form.Section(LangText{"현재가", "Last value"});
    // None of the switches in this section is conditional on another. Each keeps its own flag, so
    // the details can be set up while the value itself is hidden.
    form.Switch(kShow, p.showLastValue);
    form.Switch(LangText{"등락률 표시", "With its change"}, p.showLastValueChange);
    form.Switch(LangText{"현재가선 표시", "With a line"}, p.showLastValueLine);
    form.Switch(LangText{"스크롤해도 마지막 봉 기준", "Of the last bar, even when scrolled"}, p.lastValueOfLastBar);
    form.Switch(LangText{"기준가와 비교", "Against the reference price"}, p.compareWithReference);
    form.Colour(LangText{"글자색", "Text"}, p.boxTextColor);
}

void HorizontalAxisPage(Form& form, SChartProperty& p) {
    form.Page(LangText{"X축", "Horizontal axis"});
    form.Switch(LangText{"X축 표시", "Show the axis"}, p.showFooter);
    // The sections for numbers and texts below are declared whatever kind is chosen here, so the
    // settings of a kind that is not in use can be prepared beforehand.
    form.Choice(kKindLabel, p.footerType,
                {LangText{"시간", "Time"}, LangText{"숫자", "Numbers"}, LangText{"문자", "Texts"}});
    form.Section(LangText{"숫자 축", "Axis of numbers"});
    form.Integer(LangText{"소수 자릿수", "Decimals"}, p.numberAxisDecimals, 0, kMaxDecimals);
    form.Switch(LangText{"천 단위 구분", "Thousands separators"}, p.numberAxisComma);
    form.Switch(LangText{"간격 고정", "Fixed step"}, p.useNumberAxisStep);
    // The step matters only with the switch above, hence the condition. The check refuses zero and
    // negative steps: 0.5 passes, 0 does not.
    form.Number(LangText{"간격", "Step"}, p.numberAxisStep).EnabledIf([&p] { return p.useNumberAxisStep; }).Check([&p] {
        return Unless(p.numberAxisStep > 0.0, kAboveZeroComplaint);
    });
    form.Section(LangText{"문자 축", "Axis of texts"});
    form.Switch(LangText{"세로쓰기", "Write downwards"}, p.footerTextVertical);
    form.Colour(kColourLabel, p.textAxisColor);
    PenStyleField(form, p.textAxisStyle);
}

// The part that the three sets of grid lines have in common. It leaves its section open, so a
// caller can add fields of its own right after the call.
void GridSection(Form& form, const LangText& title, int& shown, COLORREF& colour, int& style) {
    form.Section(title);
    form.Switch(kShow, shown);
    form.Colour(kColourLabel, colour);
    PenStyleField(form, style);
}

void GridPage(Form& form, SChartProperty& p) {
    form.Page(LangText{"격자", "Grid"});
    GridSection(form, {"가로선", "Horizontal lines"}, p.yGrid, p.yGridColor, p.yGridStyle);
    // Has to stay between the two GridSection calls. After the second one it would stand under the
    // vertical lines, although it limits the horizontal ones.
    form.Integer(LangText{"최대 개수", "At most"}, p.maxYGridCount, 1, kMaxGridCount);
    GridSection(form, {"세로선", "Vertical lines"}, p.xGrid, p.xGridColor, p.xGridStyle);

    form.Column();
    GridSection(form, {"일자 구분선", "Change of day"}, p.dayGrid, p.dayGridColor, p.dayGridStyle);
    // Joins the section for the change of day, the only one of the three grid sections with a
    // width field.
    PenWidthField(form, p.dayGridWidth);
    form.Section(LangText{"테두리", "Frame"});
    PenFields(form, p.borderColor, p.borderStyle, p.borderWidth);
    form.Colour(LangText{"영역 경계선", "Between areas"}, p.boundaryColor);
}

void MousePage(Form& form, SChartProperty& p) {
    form.Page(LangText{"마우스", "Mouse"});
    form.Section(LangText{"십자선", "Cross-hair"});
    form.Switch(LangText{"항상 표시", "Always"}, p.crossHairAlways);
    form.Switch(LangText{"드래그할 때 표시", "While dragging"}, p.crossHairOnDrag);
    form.Colour(kColourLabel, p.crossHairColor);
    form.Colour(LangText{"값 배경색", "Behind its values"}, p.crossHairLabelColor);
    form.Section(LangText{"동작", "Behaviour"});
    form.Switch(LangText{"드래그로 확대", "Zoom by dragging"}, p.zoomByDrag);
    form.Switch(LangText{"드래그로 영역 크기 조절", "Resize areas by dragging"}, p.resizeByDrag);
    form.Switch(LangText{"수치조회창에 화면의 마지막 봉 표시", "The data track shows the last visible bar"},
                p.dataTrackLastBar);
}

void PricePage(Form& form, SChartProperty& p, SPriceProperty& price) {
    form.Page(LangText{"가격", "Prices"});
    // The heading is found from the place of the current style within price.styles: if Style()
    // refers to styles[2], the difference is 2 and the third name is used. This needs Style() to
    // return a reference into that array, and PriceTypeNames() to list the types in the same
    // order.
    form.Section(PriceTypeNames()[&price.Style() - price.styles.data()]);
    // The condition is constant because this page edits a single style, the current one.
    PriceColourFields(form, price.Style(), [] { return true; });
    PriceLabelSection(form, price);

    form.Column();
    form.Section(LangText{"수정주가", "Corporate actions"});
    form.Switch(LangText{"가격 수정", "Correct earlier prices"}, p.correctionOption1);
    form.Switch(LangText{"거래량 수정", "Correct earlier volumes"}, p.correctionOption2);
    form.Switch(LangText{"차트에 표시", "Mark them"}, p.showCorrectionMarks);
    // These values belong to the chart settings, not to `price`, although they are shown on the
    // price page.
    IchimokuSection(form, p.showIlmokValue, p.showIlmokBand, p.ilmokBandStyle);
}

}  // namespace

void CFrmChartProperty::Declare(Form& form) {
    form.SetTitle(LangText{"차트 환경설정", "Chart settings"});
    GeneralPage(form, chart_);
    ValueAxisPage(form, chart_);
    HorizontalAxisPage(form, chart_);
    GridPage(form, chart_);
    MousePage(form, chart_);
    // Declared last, so leaving it out does not move the other pages.
    if (showPricePage)
        PricePage(form, chart_, price_);
}

}  // namespace vela
