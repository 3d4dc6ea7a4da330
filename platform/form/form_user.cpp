/*
 * Operates a form by its labels, as a person at the screen would, and throws std::invalid_argument
 * when a step is impossible. Calls that change something pass through Editable(), which wants an
 * open form and a shown, enabled field of the right kind. Calls that read use Find() and need
 * neither an open form nor an enabled field. Both rest on Lookup(), which honours the titles
 * gathered by In(). Changing calls return *this, so steps can be chained.
 */
#include <veladraw/platform/form_user.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/form/typed_text.h"

namespace vela {
namespace {

[[noreturn]] void Refuse(const CString& label, const CString& reason) {
    throw std::invalid_argument(ToUtf8("The field \"" + label + "\" " + reason));
}

template <class Kind>
Kind& As(Field& field) {
    auto* found = dynamic_cast<Kind*>(&field);
    if (!found)
        Refuse(field.Label(), "is of another kind");
    return *found;
}

template <class Kind>
int PositionOf(const Kind& field, const CString& entry) {
    // Kept in one variable, since the search result and begin() must belong to the same sequence.
    // With duplicate entries the first one wins.
    const auto items = field.Items();
    const auto found = std::ranges::find(items, entry);
    if (found == items.end())
        Refuse(field.Label(), "has no entry \"" + entry + "\"");
    return static_cast<int>(found - items.begin());
}

}  // namespace

// Works on a copy, so the user it is called on keeps its wider view. Titles add up over nested
// calls.
FormUser FormUser::In(FormText title) const {
    FormUser narrowed = *this;
    narrowed.within_.push_back(std::move(title.text));
    return narrowed;
}

// Walks pages, columns and sections in layout order and returns the first shown field with this
// label. Where labels repeat, In() picks the right one: each gathered title must equal the title
// of the field's page or of its section, in any order. Without titles the whole form is searched.
Field* FormUser::Lookup(const CString& label) const {
    for (const FormPage& page : form_.Pages()) {
        for (const FormColumn& column : page.columns) {
            for (const FormSection& section : column) {
                const auto names = [&](const CString& title) { return title == page.title || title == section.title; };
                const auto matches = [&](const Field* field) { return field->Label() == label && field->IsShown(); };
                const auto found = std::ranges::find_if(section.fields, matches);
                if (found != section.fields.end() && std::ranges::all_of(within_, names))
                    return *found;
            }
        }
    }
    return nullptr;
}

Field& FormUser::Find(FormText label) const {
    Field* field = Lookup(label.text);
    if (!field)
        Refuse(label.text, "is not on show in \"" + form_.Title() + "\"");
    return *field;
}

template <class Kind>
Kind& FormUser::Editable(const FormText& label) const {
    // Asked anew at each step, so if one step closes the form, the next one throws.
    if (!form_.IsOpen())
        Refuse(label.text, "is in a closed form");
    Field& field = Find(label);
    if (!field.IsEnabled())
        Refuse(label.text, "is disabled");
    return As<Kind>(field);
}

// Choices take the text of an entry, other kinds must be typed fields. A typed text that the field
// cannot read does not throw here; Enter() records it as the field's problem, as it would for a
// person.
FormUser& FormUser::Set(FormText label, FormText text) {
    Field& field = Editable<Field>(label);
    if (auto* choice = dynamic_cast<ChoiceField*>(&field))
        choice->Choose(PositionOf(*choice, text.text));
    else
        As<TypedField>(field).Enter(text.text);
    return *this;
}

FormUser& FormUser::Set(FormText label, double value) {
    Field& field = Editable<Field>(label);
    if (auto* choice = dynamic_cast<ChoiceField*>(&field)) {
        // Written as a negated range test so that NaN is refused too. Valid positions start at 0.
        if (!(value >= 0 && value < static_cast<double>(choice->Items().size())))
            Refuse(label.text, "has no entry " + NumberText(value));
        choice->Choose(ToInt(value));
    } else if (auto* toggle = dynamic_cast<SwitchField*>(&field)) {
        toggle->Pick(value != 0);
    } else if (field.Kind() == FieldKind::Date) {
        // Turns a key into the text a person would type: 20240131 is entered as 2024/01/31. A key
        // that is no date goes in as a plain number, and the field decides whether to accept it.
        As<TypedField>(field).Enter(DateText(value).value_or(NumberText(value)));
    } else {
        // A time arrives packed, so 93000 is entered as 09:30:00.
        As<TypedField>(field).Enter(field.Kind() == FieldKind::Time ? TimeText(ToInt(value)) : NumberText(value));
    }
    return *this;
}

FormUser& FormUser::SetColour(FormText label, COLORREF colour) {
    Editable<ColourField>(label).Pick(colour);
    return *this;
}

FormUser& FormUser::SetFont(FormText label, const LOGFONT& font) {
    Editable<FontField>(label).Pick(font);
    return *this;
}

FormUser& FormUser::Tick(FormText label, FormText entry, bool on) {
    auto& field = Editable<MultiChoiceField>(label);
    field.Tick(PositionOf(field, entry.text), on);
    return *this;
}

FormUser& FormUser::DoubleClick(FormText label, FormText entry) {
    auto& field = Editable<ChoiceField>(label);
    // Chosen first, so that the activation acts on this entry and not on the one chosen before.
    field.Choose(PositionOf(field, entry.text));
    field.Activate();
    return *this;
}

FormUser& FormUser::SelectRow(FormText label, int row) {
    auto& table = Editable<TableField>(label);
    // Refuses rows from Rows() upwards, so with 3 rows the last valid one is 2.
    if (row >= table.Rows())
        Refuse(label.text, Formatted("has no row %d", row));
    table.Select(row);
    return *this;
}

FormUser& FormUser::SetCell(FormText label, int row, int column, FormText text) {
    auto& table = Editable<TableField>(label);
    if (row < 0 || row >= table.Rows() || !table.IsEditable(column) || column >= std::ssize(table.Columns()))
        Refuse(label.text, Formatted("has no editable cell %d, %d", row, column));
    table.Enter(row, column, text.text);
    return *this;
}

FormUser& FormUser::Click(FormText label, CPoint point) {
    Editable<PictureField>(label).Click(point);
    return *this;
}

FormUser& FormUser::Press(FormText label) {
    Editable<ButtonField>(label).Press();
    return *this;
}

// Gives a text for several kinds of field: a choice yields its entry, or nothing when none is
// chosen, a switch 1 or 0, and a font its face name. What is left must be a typed field, or As()
// throws.
CString FormUser::Text(FormText label) const {
    Field& field = Find(std::move(label));
    if (const auto* choice = dynamic_cast<ChoiceField*>(&field))
        return choice->Chosen() < 0 ? CString() : choice->Items()[choice->Chosen()];
    if (const auto* toggle = dynamic_cast<SwitchField*>(&field))
        return toggle->Value() ? "1" : "0";
    // The opaque bits are masked out to leave six hex digits.
    if (const auto* colour = dynamic_cast<ColourField*>(&field))
        return Formatted("#%06X", PixelOf(colour->Value()) & ~kOpaque);
    if (const auto* font = dynamic_cast<FontField*>(&field))
        return font->Value().Face();
    if (const auto* readout = dynamic_cast<ReadoutField*>(&field))
        return readout->Text();
    return As<TypedField>(field).Text();
}

std::vector<CString> FormUser::Items(FormText label) const {
    Field& field = Find(std::move(label));
    // Tried first, as the two kinds that have entries are asked through separate types.
    const auto* several = dynamic_cast<MultiChoiceField*>(&field);
    return several ? several->Items() : As<ChoiceField>(field).Items();
}

const TableField& FormUser::Table(FormText label) const {
    return As<TableField>(Find(std::move(label)));
}

}  // namespace vela
