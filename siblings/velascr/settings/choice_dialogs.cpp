/*
 * Declares three small dialogs that pick an index, a value axis and a number of bars. Each edits
 * its own members, and the caller fetches the answer through CopyToProperty. In the index dialog,
 * picking from the list goes through Choose, which sets both the name and its description, while
 * typing sets only the name.
 */
#include "siblings/velascr/settings/choice_dialogs.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>

#include "siblings/velascr/common_fields.h"

namespace vela {

void CFrmChartChange::Declare(Form& form) {
    const bool technical = kind == IndexKind::Technical;
    entries_ = ListFormulas(kind);
    if (technical && buildDefaultLayout)
        entries_.insert(entries_.begin(), {.name = label::kDayCandle.c_str(), .group = {}});
    // Taken after the insertion above, so that a position in `names` is also a position in
    // entries_, as Choose expects.
    std::vector<CString> names;
    for (const FormulaEntry& entry : entries_)
        names.push_back(entry.name);
    // A typed name that is not in the list gives names.size(), one past the last entry.
    const Binding<int> chosen(
        [this, names] { return static_cast<int>(std::ranges::find(names, name_) - names.begin()); },
        [this](int entry) { Choose(entry); });

    form.SetTitle(LangText{"지표 선택", "Choose an index"});
    ChoiceField& list = form.List(getIndexNameFromType(static_cast<int>(kind)), chosen, names);
    list.OnActivate([&form] { form.Confirm(); });
    // The description belongs to the entry picked before, so typing another name clears it.
    if (technical)
        form.Text(kNameLabel, name_).Required().OnChange([this] { description_.Empty(); });
    else
        list.Required();
    form.Readout({}, [this] { return description_; });
}

void CFrmChartChange::Choose(int entry) {
    name_ = entries_[entry].name;
    SIndex formula("", kind);
    formula.ReadExpression(name_, "", "");
    description_ = formula.description;
}

void CFrmShareY::Declare(Form& form) {
    std::vector<LangText> choices = {{"오른쪽 Y축에 표시", "On the right axis"},
                                     {"왼쪽 Y축에 표시", "On the left axis"},
                                     {"양쪽 Y축에 표시", "On both axes"},
                                     {"Y축 없이 겹치기", "Overlaid, without an axis"}};
    // Stays last, so that leaving it out does not shift the positions of the other choices.
    if (!scale_.names.IsEmpty())
        choices.emplace_back("다른 지표와 Y축 공유", "On the axis of another index");

    form.SetTitle(LangText{"Y축 선택", "Value axis"});
    form.List(kScaleLabel, scale_.choice, choices).OnActivate([&form] { form.Confirm(); });
    form.Choice(kShareWithLabel, scale_.selection, scale_.names).Required().EnabledIf([this] {
        return scale_.choice == ShareYChoice::SharedScale;
    });
}

void CFrmDisplayScreen::Declare(Form& form) {
    form.SetTitle(LangText{"화면 표시 개수", "Bars on the screen"});
    form.Integer(LangText{"표시할 봉 개수", "Bars to show"}, setting_.visibleCount, 1);
    form.Readout(LangText{"전체 봉 개수", "Bars loaded"}, GetNumberFmt(setting_.barCount));
    // With no bars loaded the button would set 0, which is below the field's minimum of 1.
    form.Button(LangText{"전체 표시", "Show all"}, [this] { setting_.visibleCount = setting_.barCount; })
        .EnabledIf([this] { return setting_.barCount > 0; });
}

}  // namespace vela
