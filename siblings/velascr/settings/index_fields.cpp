/*
 * Builds form sections that edit the members of an SIndexProp in place. The fields are bound to
 * the index's own members, and the lambdas for checks, conditions and the sample picture hold
 * references as well, so the index has to outlive the form. Those lambdas read the index when they
 * are called, which lets the sample and the enabled states follow the edits. A `line` argument
 * goes unchecked into the per-line arrays, while the base line and the scale belong to the whole
 * index.
 */
#include "siblings/velascr/settings/index_fields.h"

#include <veladraw/foundation/mem_dc.h>

#include <vector>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr LangText kDrawn{"그리기", "Draw"};

// No Codes call goes with these names, so their order has to follow the values of pointShape; the
// same holds for the compare modes below.
constexpr LangText kPointShapeNames[] = {
    {"없음", "None"},
    {"사각형", "Square"},
    {"위 삼각형", "Triangle up"},
    {"아래 삼각형", "Triangle down"},
    {"원", "Circle"},
    {"마름모", "Diamond"},
    {"X", "Cross"},
    {"별", "Star"},
};

constexpr LangText kCompareModeNames[] = {
    {"비교 안 함", "No comparison"},           {"기준값", "Base value"},       {"이전 값", "Previous value"},
    {"이전 종가", "Previous close"},           {"이전 고가", "Previous high"}, {"시가 대비 종가", "Close against open"},
    {"이전 평균가", "Previous average price"}, {"양봉/음봉", "Candle"},        {"봉 번호", "Bar number"},
};

// Left blank, there is no such level.
void LevelField(Form& form, const LangText& label, SString& text) {
    // The check captures the text itself, not a copy, so it judges what the field holds at the
    // time of the check.
    form.Text(label, text).Check([&text] {
        return Unless(text.IsEmpty() || ReadNumber(text),
                      {"숫자를 입력하거나 비워 두십시오.", "Enter a number, or nothing."});
    });
}

void PaintSample(CDC& dc, const CRect& area, const SIndexProp& index, int line) {
    constexpr int kDotStep = 2;
    const int middle = area.top + area.Height() / 2;
    const CPoint from(area.left, middle);
    const CPoint to(area.right, middle);
    // This style is drawn dot by dot instead of through a CPen, and the line width plays no part
    // in it.
    if (index.lineStyle[line] == kDottedPenStyle)
        return dc.DottedLine(from, to, index.lineColor[line], kDotStep);
    const ScopedPen pen(dc, CPen{index.lineStyle[line], index.lineWidth[line], index.lineColor[line]});
    // With an opaque background GDI would fill the gaps of a dashed pen with the background colour
    // and hide the colour behind the sample.
    const ScopedBkMode gaps(dc, TRANSPARENT);
    dc.MoveTo(from);
    dc.LineTo(to);
}

}  // namespace

ChoiceField& DisplayTypeField(Form& form, IndexDisplayType& type) {
    using enum IndexDisplayType;
    // The names and the codes are parallel lists: a new type needs an entry at the same position
    // in both.
    return form
        .Choice(LangText{"표시 방법", "Shown as"}, type,
                {LangText{"선", "Line"}, LangText{"막대", "Bars"}, LangText{"점", "Points"},
                 LangText{"누적 막대", "Stacked bars"}})
        .Codes({static_cast<int>(Line), static_cast<int>(Bar), static_cast<int>(Point), static_cast<int>(StackedBar)});
}

void SeriesLookSections(Form& form, SIndexProp& index, int line, COLORREF backColor) {
    form.Column();
    form.Section(kLookLabel);
    form.Switch(kDrawn, index.lineShown[line]);
    DisplayTypeField(form, index.displayType[line]);
    PenFields(form, index.lineColor[line], index.lineStyle[line], index.lineWidth[line]);
    form.Choice(LangText{"표식", "Markers"}, index.pointShape[line], kPointShapeNames);
    // `line` and `backColor` are copied because they are gone when the picture is painted; the
    // index is captured by reference so that the sample shows the current colour, style and width.
    form.Picture({}, {180, 26}, [&index, line, backColor](CDC& dc, const CRect& area) {
        dc.FillSolidRect(area, backColor);
        PaintSample(dc, area, index, line);
    });

    form.Column();
    form.Section(LangText{"비교와 채우기", "Comparing and filling"});
    LevelField(form, {"기준값", "Base value"}, index.baseValue[line]);
    form.Choice(LangText{"색상 기준", "Coloured by"}, index.compareMode[line], kCompareModeNames);
    LevelField(form, {"이 값 위를 채우기", "Fill above"}, index.upperFillLevel[line]);
    LevelField(form, {"이 값 아래를 채우기", "Fill below"}, index.lowerFillLevel[line]);
    form.Colour(LangText{"위쪽 색상", "Upper colour"}, index.upperColor[line]);
    form.Colour(LangText{"아래쪽 색상", "Lower colour"}, index.lowerColor[line]);
}

void MarkLookSection(Form& form, SIndexProp& index, int line) {
    form.Section(kLookLabel);
    form.Switch(kDrawn, index.lineShown[line]);
    form.Colour(kColourLabel, index.lineColor[line]);
    // A search index keeps the direction of its arrow in displayType, so here the member does not
    // mean line, bars or points.
    if (index.kind == IndexKind::Search)
        form.Choice(LangText{"화살표", "Arrow"}, index.displayType[line],
                    {LangText{"위쪽", "Up"}, LangText{"아래쪽", "Down"}});
}

void BaseLineSection(Form& form, SIndexProp& index) {
    form.Section(LangText{"기준선", "Base lines"});
    PenFields(form, index.baseLineColor, index.baseLineStyle, index.baseLineWidth);
    form.Number(LangText{"막대의 기준값", "Base of compared bars"}, index.barBaseValue);
}

void IndexScaleSection(Form& form, SIndexProp& index, int& sharePosition) {
    const bool canShare = !index.shareList.IsEmpty();
    std::vector<LangText> names;
    std::vector<int> modes;
    // Without an index to share with, Shared is left out. The modes are collected beside the names
    // because a position in the shortened list need not equal the mode's number; Codes then ties
    // each name to its mode.
    for (int mode = 0; mode < std::ssize(ScaleModeNames()); ++mode) {
        if (canShare || static_cast<ScaleMode>(mode) != ScaleMode::Shared) {
            names.push_back(ScaleModeNames()[mode]);
            modes.push_back(mode);
        }
    }
    form.Section(kScaleLabel);
    form.Choice(kRangeLabel, index.scaleMode, names).Codes(modes);
    FixedRangeFields(form, index.scaleMin, index.scaleMax, [&index] { return index.scaleMode == ScaleMode::Fixed; });
    // The position may start at -1, meaning none, hence Required; it only matters while the mode
    // is Shared.
    if (canShare)
        form.Choice(kShareWithLabel, sharePosition, index.shareList).Required().EnabledIf([&index] {
            return index.scaleMode == ScaleMode::Shared;
        });
    ScaleSwitches(form, index.logScale, index.invertScale);
}

}  // namespace vela
