/*
 * Connects what a user does in a form to the values bound to its fields. A change is checked
 * against the current range, stored through the binding, and followed by Edited, which runs the
 * field's action and refreshes the form. Problems are worked out on request from the current
 * state, apart from a refused table entry, which the table remembers. The setup methods return the
 * field, so that calls can be chained.
 */
#include <veladraw/platform/form.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/window/wording.h"

namespace vela {
namespace {

// True for an empty list, so a field without conditions is shown and enabled. Conditions add up:
// each further EnabledIf or ShownIf narrows the case.
bool AllHold(const std::vector<Field::Condition>& conditions) {
    return std::ranges::all_of(conditions, [](const auto& holds) { return holds(); });
}

bool IsWithin(int position, std::ptrdiff_t count) {
    return position >= 0 && position < count;
}

}  // namespace

// ---- Field

Field& Field::Beside() {
    beside_ = true;
    return *this;
}

Field& Field::EnabledIf(Condition condition) {
    enabledIf_.push_back(std::move(condition));
    return *this;
}

Field& Field::ShownIf(Condition condition) {
    shownIf_.push_back(std::move(condition));
    return *this;
}

Field& Field::OnChange(Action action) {
    // Replaces an earlier action, whereas conditions and rules accumulate.
    onChange_ = std::move(action);
    return *this;
}

Field& Field::Check(Rule rule) {
    rules_.push_back(std::move(rule));
    return *this;
}

bool Field::IsEnabled() const {
    return AllHold(enabledIf_);
}

bool Field::IsShown() const {
    return AllHold(shownIf_);
}

CString Field::Problem() const {
    // A field the user cannot see or change must not hold up the form.
    if (!IsShown() || !IsEnabled())
        return {};
    CString problem = OwnProblem();
    // Stops at the first problem, so a rule may rely on those added before it, and on OwnProblem
    // having found nothing.
    for (auto rule = rules_.begin(); problem.IsEmpty() && rule != rules_.end(); ++rule)
        problem = (*rule)();
    return problem;
}

CString Field::Named(const CString& problem) const {
    return label_.IsEmpty() ? problem : label_ + ": " + problem;
}

void Field::Edited() {
    Run(onChange_);
}

void Field::Run(const Action& action) {
    // Cleared before the action, so that a problem the action reports remains. The refresh comes
    // last, to follow whatever the action changed.
    form_.ClearProblem();
    if (action)
        action();
    form_.Refresh();
}

// ---- ChoiceField

ChoiceField::ChoiceField(Form& form, FieldKind kind, CString label, const Binding<int>& value, FormItems items)
    : Field(form, kind, std::move(label)), value_(Restorable(value)), items_(std::move(items)) {}

ChoiceField& ChoiceField::Codes(std::vector<int> codes) {
    codes_ = std::move(codes);
    return *this;
}

ChoiceField& ChoiceField::Required() {
    required_ = true;
    return *this;
}

ChoiceField& ChoiceField::OnActivate(Action action) {
    onActivate_ = std::move(action);
    return *this;
}

// With codes, only positions that have both an item and a code count: five items and three codes
// give 3.
int ChoiceField::Count() const {
    const auto items = Items().size();
    return static_cast<int>(codes_.empty() ? items : std::min(items, codes_.size()));
}

// Without codes the value is the position itself. With codes 10, 20 and 30, the value 20 gives 1;
// an unknown value gives the end position 3, which IsWithin rejects, so the result is -1.
int ChoiceField::Chosen() const {
    const int value = value_.Get();
    const int position = codes_.empty() ? value : static_cast<int>(std::ranges::find(codes_, value) - codes_.begin());
    return IsWithin(position, Count()) ? position : -1;
}

void ChoiceField::Choose(int position) {
    if (!IsWithin(position, Count()))
        return;
    value_.Set(codes_.empty() ? position : codes_[position]);
    Edited();
}

CString ChoiceField::OwnProblem() const {
    return required_ && Chosen() < 0 ? Worded("항목을 선택하십시오.", "Choose an entry.") : CString();
}

// ---- MultiChoiceField

MultiChoiceField::MultiChoiceField(Form& form, CString label, const Binding<std::vector<bool>>& flags, FormItems items)
    : Field(form, FieldKind::MultiChoice, std::move(label)), flags_(Restorable(flags)), items_(std::move(items)) {}

std::vector<bool> MultiChoiceField::Flags() const {
    auto flags = flags_.Get();
    // The bound vector may be shorter or longer than the items. One true flag for three items
    // becomes true, false, false.
    flags.resize(Items().size());
    return flags;
}

void MultiChoiceField::Tick(int position, bool on) {
    auto flags = Flags();
    if (!IsWithin(position, std::ssize(flags)))
        return;
    flags[position] = on;
    flags_.Set(flags);
    Edited();
}

// ---- TableField

TableField::TableField(Form& form, CString label, FormItems columns, RowCount rows, CellText cell)
    : Field(form, FieldKind::Table, std::move(label)),
      columns_(std::move(columns)),
      rows_(std::move(rows)),
      cell_(std::move(cell)) {}

TableField& TableField::Editable(CellStore store, int firstColumn) {
    store_ = std::move(store);
    firstEditable_ = std::max(firstColumn, 0);
    return *this;
}

TableField& TableField::Selects(const Binding<int>& row) {
    selected_ = Restorable(row);
    return *this;
}

// A refusal lasts while its row exists and the cell still holds the text it had then. If 5 was
// stored and x was refused, Cell shows x; once the stored text becomes 7 by other means, 7 is
// shown and the problem is gone.
const TableField::Refusal* TableField::CurrentRefusal() const {
    const bool stands =
        refusal_ && refusal_->row < Rows() && cell_(refusal_->row, refusal_->column) == refusal_->stored;
    return stands ? &*refusal_ : nullptr;
}

CString TableField::Cell(int row, int column) const {
    if (!IsWithin(row, Rows()))
        return {};
    const Refusal* refusal = CurrentRefusal();
    return refusal && refusal->row == row && refusal->column == column ? refusal->typed : cell_(row, column);
}

void TableField::Enter(int row, int column, const CString& text) {
    const auto columns = Columns();
    if (!IsWithin(row, Rows()) || !IsWithin(column, std::ssize(columns)) || !IsEditable(column))
        return;
    // The table remembers one refusal at a time, so an entry in any editable cell drops the
    // previous one.
    refusal_.reset();
    const CString problem = store_(row, column, text);
    if (problem.IsEmpty())
        return Edited();
    // The problem names the column and counts rows from 1: row 0 reads as (1). The stored text is
    // kept for CurrentRefusal to compare.
    refusal_ =
        Refusal{row, column, text, cell_(row, column), columns[column] + Formatted(" (%d): ", row + 1) + problem};
    // Edited is not called here, so the change action does not run for a refused entry.
    form_.Report(Named(refusal_->problem), this);
}

int TableField::Selected() const {
    return selected_ && IsWithin(selected_->Get(), Rows()) ? selected_->Get() : -1;
}

void TableField::Select(int row) {
    if (!selected_)
        return;
    // A row out of range clears the selection, unlike in Choose, which ignores such a position.
    // The change action runs either way.
    selected_->Set(IsWithin(row, Rows()) ? row : -1);
    Edited();
}

CString TableField::OwnProblem() const {
    const Refusal* refusal = CurrentRefusal();
    return refusal ? refusal->problem : CString();
}

// ---- PictureField

PictureField::PictureField(Form& form, CString label, CSize size, Painter painter)
    : Field(form, FieldKind::Picture, std::move(label)), size_(size), painter_(std::move(painter)) {}

PictureField& PictureField::OnClick(std::function<void(CPoint)> action) {
    onClick_ = std::move(action);
    return *this;
}

CBitmap PictureField::Paint() const {
    CBitmap bitmap(size_.cx, size_.cy, kWhite);
    bitmap.TrackTexts();
    {
        // The block ends the drawing context before the bitmap is returned.
        CDC dc(bitmap);
        painter_(dc, bitmap.Bounds());
    }
    return bitmap;
}

void PictureField::Click(CPoint point) {
    // Goes through Run and not Edited, so a click runs onClick_ but not the change action.
    if (onClick_ && CRect(CPoint(), size_).PtInRect(point))
        Run([&] { onClick_(point); });
}

}  // namespace vela
