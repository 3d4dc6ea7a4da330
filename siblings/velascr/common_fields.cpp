#include "siblings/velascr/common_fields.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velalib/resource_scope.h>

#include <algorithm>
#include <utility>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {

CString TitleWith(FormText title, const CString& subject) {
    return subject.IsEmpty() ? title.text : title.text + " - " + subject;
}

ChoiceField& PenStyleField(Form& form, const Binding<int>& style, FormText label) {
    constexpr LangText kNames[] = {{"실선", "Solid"},
                                   {"파선", "Dash"},
                                   {"점선", "Dot"},
                                   {"일점쇄선", "Dash-dot"},
                                   {"이점쇄선", "Dash-dot-dot"},
                                   {"가는 점선", "Fine dots"}};
    return form.Choice(std::move(label), style, kNames)
        .Codes({PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, kDottedPenStyle});
}

NumberField& PenWidthField(Form& form, const Binding<int>& width, FormText label) {
    // A width that a host has set outside the range must not keep the dialog from closing.
    return form.Integer(std::move(label), width, std::min(width.Get(), 1), std::max(width.Get(), kMaxPenWidth));
}

void PenFields(Form& form, const Binding<COLORREF>& colour, const Binding<int>& style, const Binding<int>& width) {
    form.Colour(kColourLabel, colour);
    PenStyleField(form, style);
    PenWidthField(form, width);
}

void FixedRangeFields(Form& form, double& min, double& max, const Field::Condition& isFixed) {
    form.Number(LangText{"최대값", "Maximum"}, max).EnabledIf(isFixed).Check([&min, &max] {
        return Unless(max > min, {"최소값보다 큰 값을 입력하십시오.", "Enter a value above the minimum."});
    });
    form.Number(LangText{"최소값", "Minimum"}, min).EnabledIf(isFixed);
}

void ScaleSwitches(Form& form, int& logScale, int& invertScale) {
    form.Switch(LangText{"로그 스케일", "Logarithmic"}, logScale);
    form.Switch(LangText{"거꾸로 보기", "Inverted"}, invertScale);
}

std::span<const LangText> ScaleModeNames() {
    static constexpr LangText kNames[] = {
        {"화면의 봉", "Visible bars"},    {"전체 봉", "All bars"},        {"직접 입력", "Fixed"},
        {"가격과 같이", "As the prices"}, {"다른 지표와 공유", "Shared"}, {"0을 가운데로", "Around zero"},
    };
    return kNames;
}

std::span<const LangText> PriceTypeNames() {
    return {ChartTypeNameTable.entries, kPriceChartTypeCount};
}

bool Confirmed(CDialog& dialog) {
    const SET_RESOURCE_HANDLE resources(kDialogModule);
    return dialog.DoModal() == IDOK;
}

CString Unless(bool holds, const LangText& complaint) {
    return holds ? "" : complaint.c_str();
}

}  // namespace vela
