#include "siblings/velascr/item_set.h"

#include <veladraw/foundation/language.h>

#include <algorithm>

namespace vela {
namespace {

constexpr LangText kTitle{"항목 선택", "Choose items"};
constexpr LangText kItems{"항목", "Items"};
constexpr LangText kAll{"전체 선택", "Select all"};
constexpr LangText kNone{"전체 해제", "Clear all"};
constexpr LangText kNothingTicked{"항목을 하나 이상 선택하십시오.", "Choose at least one item."};

}  // namespace

void CFrmItemSet::SetItemList(const SAnsiStringList& items) {
    items_ = items;
    ticked_.assign(items.GetSize(), true);
}

void CFrmItemSet::GetItemList(SAnsiStringList& items) const {
    items = items_;
    for (int item = 0; item < items.GetSize(); ++item)
        if (!ticked_[item])
            items[item].Empty();
}

void CFrmItemSet::Declare(Form& form) {
    form.SetTitle(kTitle);
    form.MultiChoice(kItems, ticked_, items_);
    form.Button(kAll, [this] { ticked_.assign(ticked_.size(), true); });
    form.Button(kNone, [this] { ticked_.assign(ticked_.size(), false); }).Beside();
    form.Check(
        [this] { return CString(std::count(ticked_.begin(), ticked_.end(), true) > 0 ? "" : kNothingTicked.c_str()); });
}

}  // namespace vela
