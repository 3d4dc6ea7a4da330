/*
 * Builds the forms of the drawing tool dialogs by binding fields to the dialogs' own members. The
 * property dialogs put their forms together from the shared Declare helpers and add what is
 * special to their tools, so a member that is not bound returns to the caller unchanged. The
 * caller fills the members before DoModal, because titles, switches and starting values are taken
 * from them while the form is declared.
 */
#include "siblings/velascr/tool_dialogs.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/scales.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <cstddef>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

using Type = DrawingToolType;

constexpr LangText kValue{"값", "Value"};
constexpr LangText kShowValues{"수치 표시", "Show values"};
// DeclarePoints uses one index for these names and for the points, so its count may be at most 3.
constexpr LangText kPointNames[] = {{"시작점", "Start point"}, {"끝점", "End point"}, {"셋째 점", "Third point"}};

// Shows a ratio as a percentage and stores it back as a ratio. The rounding removes floating-point
// noise: 0.07 * 100 gives 7.000000000000001, which becomes 7. The binding keeps a reference, so
// the ratio has to outlive the form.
Binding<double> AsPercent(double& ratio) {
    constexpr double kFinestStep = 1e-8;
    return {[&ratio] { return RoundWithTick(ratio * 100, kFinestStep); },
            [&ratio](const double& percent) { ratio = percent / 100; }};
}

}  // namespace

void CFrmToolBase::DeclareLine(Form& form) {
    form.SetTitle(getDrawingToolNameFromType(static_cast<int>(type)));
    form.Section(LangText{"선", "Line"});
    PenFields(form, style.LineColor, style.LineStyle, style.LineWidth);
}

void CFrmToolBase::DeclareExtensions(Form& form) {
    form.Switch(LangText{"왼쪽 연장", "Extend left"}, style.BlExtendLeft);
    form.Switch(LangText{"오른쪽 연장", "Extend right"}, style.BlExtendRight).Beside();
}

void CFrmToolBase::DeclareNumbers(Form& form) {
    constexpr Type kLabelled[] = {Type::TrendLine, Type::ValueLine, Type::HorizontalLine, Type::Rectangle,
                                  Type::PriceChangeLine};
    // An ellipse shares its dialog with the rectangle but gets no such switch, so its BlShowNumber
    // stays as it was.
    if (std::ranges::count(kLabelled, type) > 0)
        form.Switch(kShowValues, style.BlShowNumber);
}

void CFrmToolBase::DeclarePoints(Form& form, int count) {
    form.Column();
    for (int point = 0; point < count; ++point) {
        form.Section(kPointNames[point]);
        form.Date(label::kDate, points[point].date);
        form.Number(kValue, points[point].value);
    }
}

void CFrmToolBase1::Declare(Form& form) {
    DeclareLine(form);
    DeclareExtensions(form);
    DeclareNumbers(form);
    DeclarePoints(form, 2);
}

void CFrmToolBase2::Declare(Form& form) {
    DeclareLine(form);
    DeclareNumbers(form);
    if (type == Type::Rectangle || type == Type::Ellipse) {
        form.Switch(LangText{"채우기", "Fill"}, style.BlFillPoly);
        form.Colour(LangText{"채우기 색", "Fill colour"}, style.FillPolyColor).EnabledIf([this] {
            return style.BlFillPoly != 0;
        });
    }
    DeclarePoints(form, 2);
}

void CFrmToolBase3::Declare(Form& form) {
    DeclareLine(form);
    DeclareExtensions(form);
    for (int point : {0, 1}) {
        // Binds no values, so those of both points come back as they went in.
        form.Section(kPointNames[point]);
        form.Date(label::kDate, points[point].date);
    }
}

void CFrmToolBase4::Declare(Form& form) {
    DeclareLine(form);
    form.Section(kPointNames[0]);
    form.Date(label::kDate, points[0].date);
}

void CFrmToolBase5::Declare(Form& form) {
    DeclareLine(form);
    DeclarePoints(form, 1);
    form.Section(LangText{"격자", "Cell"});
    form.Integer(LangText{"봉 간격", "Bars"}, cellBars);
    form.Number(LangText{"값 간격", "Height"}, cellValue);
}

void CFrmToolBase6::Declare(Form& form) {
    DeclareLine(form);
    DeclarePoints(form, 3);
}

void CFrmToolBase7::Declare(Form& form) {
    constexpr LangText kProjections[] = {
        {"같은 크기", "Equal waves"}, {"3파 연장", "Long third wave"}, {"5파 연장", "Long fifth wave"}};
    constexpr LangText kCorrections[] = {{"지그재그", "Zigzag"}, {"플랫", "Flat"}, {"삼각형", "Triangle"}};
    // Splits one enum into a switch and a choice: mode 2 gives projected_ true and projection_ 1,
    // the long third wave. Three waves have no row of their own, so the choice then starts at row
    // 0, ready for the switch to be turned on.
    projected_ = style.WaveMode != WaveShape::ThreeWaves;
    projection_ = projected_ ? static_cast<int>(style.WaveMode) - 1 : 0;

    DeclareLine(form);
    form.Section(LangText{"파동", "Waves"});
    form.Switch(LangText{"5파까지 표시", "Five waves"}, projected_);
    form.Choice(LangText{"형태", "Shape"}, projection_, kProjections).EnabledIf([this] { return projected_; });
    form.Choice(LangText{"조정 파동", "Correction"}, style.WaveOption, kCorrections);
    DeclarePoints(form, 3);
    // Joins the two again, row 1 becoming mode 2. With the switch off the mode is 0, whatever row
    // the disabled choice still holds.
    form.OnConfirm([this] { style.WaveMode = static_cast<WaveShape>(projected_ ? projection_ + 1 : 0); });
}

void CFrmToolBase8::Declare(Form& form) {
    constexpr LangText kSides[] = {{"왼쪽", "Left"}, {"오른쪽", "Right"}};
    DeclareLine(form);
    form.Section(kValue);
    form.Number(kValue, points[0].value);
    DeclareNumbers(form);
    form.Choice(LangText{"표시 위치", "Label side"}, style.TextAlign, kSides);
}

void CFrmToolBase9::Declare(Form& form) {
    DeclareLine(form);
    DeclareExtensions(form);
    form.Section(LangText{"비율 (%)", "Levels (%)"});
    // The first and the last level are left out, so they cannot be changed here.
    for (int level = 1; level < kFibLevelCount - 1; ++level)
        form.Number(LangText{"비율 ", "Level "}.c_str() + SString(level), AsPercent(style.fibLevels[level]));
    DeclarePoints(form, 2);

    const auto labelled = [this] { return style.BlShowNumber != 0; };
    form.Section(LangText{"표시", "Labels"});
    form.Switch(kShowValues, style.BlShowNumber);
    form.Switch(LangText{"가격", "Price"}, style.BlShowFibPrice).EnabledIf(labelled);
    form.Switch(LangText{"비율", "Percentage"}, style.BlShowFibPercent).Beside().EnabledIf(labelled);
}

void CFrmTextSymbol::Declare(Form& form) {
    form.SetTitle(getDrawingToolNameFromType(static_cast<int>(Type::TextBox)));
    form.Lines(LangText{"내용", "Text"}, text);
    form.Font(LangText{"글꼴", "Font"}, font);
    form.Colour(LangText{"글자 색", "Text colour"}, textColor).Beside();
}

void CFrmToolSelect::Declare(Form& form) {
    // A getter and a setter in place of the plain member, so that the row survives a cancel.
    const Binding<int> keptOnCancel([this] { return selectedRow; }, [this](const int& row) { selectedRow = row; });
    form.SetTitle(LangText{"적용 대상 선택", "Apply to"});
    form.List(LangText{"지표", "Index"}, keptOnCancel, names_).OnActivate([&form] { form.Confirm(); });
}

void CFrmToolRetracement::Declare(Form& form) {
    constexpr LangText kRetracement{"되돌림", "Retracement"};
    form.SetTitle(kRetracement);
    form.CloseOnly();
    for (std::size_t point = 0; point < pointTexts.size(); ++point)
        form.Readout(kPointNames[point], pointTexts[point]);
    form.Readout(CString(kRetracement) + " (%)", percentText);
    form.Section(LangText{"되돌림 가격", "Levels"});
    // Ratios and texts share the index, as levelTexts is sized by kRatios. One decimal turns
    // 0.666666 into 66.7%.
    for (std::size_t level = 0; level < kRatios.size(); ++level)
        form.Readout(Formatted("%.1f%%", kRatios[level] * 100), levelTexts[level]);
}

}  // namespace vela
