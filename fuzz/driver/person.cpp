/*
 * Plays the person in front of the screen: answers forms, messages, file choices and mouse drags
 * by throwing dice. Each of these four answers calls meanwhile_ before it returns, so other things
 * can happen while the caller is still waiting. Work on a form goes through EditOneField, which
 * picks a usable field, and Edit, which hands it to the helper for its kind. WorkOpenDialog takes
 * the same path for a dialog that is already open.
 */
#include "fuzz/driver/person.h"

#include <vector>

#include "fuzz/driver/arguments.h"

namespace vela::driver {
namespace {

constexpr int kMostEdits = 8;

// Leaves out what a person could not touch. The list is built anew for each edit, since an edit
// may show, hide or disable other fields.
std::vector<Field*> UsableFields(const Form& form) {
    std::vector<Field*> usable;
    for (const FormPage& page : form.Pages())
        for (const FormColumn& column : page.columns)
            for (const FormSection& section : column)
                for (Field* field : section.fields)
                    if (field->IsShown() && field->IsEnabled())
                        usable.push_back(field);
    return usable;
}

const char* NumberText(Dice& dice) {
    if (dice.OneIn(4))
        return dice.OneOf({"-1", "0.0001", "2147483647", "-2147483648", "1e300", "nan", "x", ""});
    return dice.OneOf({"0", "1", "2", "3", "5", "20", "100", "10000"});
}

// Each kind gets texts in its own form and some that only resemble it, such as month 13 or hour
// 25. Kinds without a case of their own get number texts.
const char* TypedText(Rig& rig, FieldKind kind) {
    Dice& dice = rig.dice;
    switch (kind) {
        case FieldKind::Date: return dice.OneOf({"2020/01/10", "2020/01/02 09:10:00", "9999/12/31", "2020/13/40", "7"});
        case FieldKind::Time: return dice.OneOf({"09:10", "00:00:00", "23:59:59", "25:00"});
        case FieldKind::File: return FileName(rig);
        case FieldKind::Lines: return dice.OneOf({"C", "Avg(C, 5)", "C > O", "C / 0", "Avg(", "", "a\nb"});
        case FieldKind::Text: return dice.OneIn(2) ? Text(rig) : NumberText(dice);
        default: return NumberText(dice);
    }
}

void Type(Rig& rig, TypedField& field) {
    const char* text = TypedText(rig, field.Kind());
    rig.trace.Line("    types", text);
    field.Enter(text);
}

void Choose(Dice& dice, ChoiceField& field) {
    // An empty list gives position 0, so Choose is also tried where there is nothing to choose.
    field.Choose(dice.Below(static_cast<int>(field.Items().size())));
    if (dice.OneIn(5))
        field.Activate();
}

void Tick(Dice& dice, MultiChoiceField& field) {
    const int position = dice.Below(static_cast<int>(field.Items().size()));
    field.Tick(position, dice.OneIn(2));
}

void PickFont(Dice& dice, FontField& field) {
    // Starts from the field's present font, so nothing but the height changes. In a LOGFONT a
    // negative height measures the characters, a positive one the cell, and 0 asks for the
    // default.
    LOGFONT font = field.Value();
    font.lfHeight = dice.OneOf({-12, -1, 0, -40, 20});
    field.Pick(font);
}

void WorkTable(Dice& dice, TableField& table) {
    const int row = dice.Below(table.Rows());
    const int column = dice.Below(static_cast<int>(table.Columns().size()));
    // Any cell may be read, and row 0 is asked for even in an empty table. Selecting and typing
    // depend on what the table allows.
    table.Cell(row, column);
    if (table.HasSelection())
        table.Select(row);
    if (table.IsEditable(column))
        table.Enter(row, column, NumberText(dice));
}

void ClickPicture(Dice& dice, PictureField& picture) {
    picture.Paint();
    // The picture's own size bounds the throw, so the click falls inside it.
    picture.Click({dice.Below(picture.Size().cx), dice.Below(picture.Size().cy)});
}

// The casts are unchecked and rely on Kind telling the real class. A new kind whose class is not a
// TypedField needs its own case, or the default would treat it as one.
void Edit(Rig& rig, Field& field) {
    Dice& dice = rig.dice;
    switch (field.Kind()) {
        case FieldKind::Switch: return static_cast<SwitchField&>(field).Pick(!dice.OneIn(3));
        case FieldKind::Choice:
        case FieldKind::List: return Choose(dice, static_cast<ChoiceField&>(field));
        case FieldKind::MultiChoice: return Tick(dice, static_cast<MultiChoiceField&>(field));
        case FieldKind::Colour: return static_cast<ColourField&>(field).Pick(Colour(rig));
        case FieldKind::Font: return PickFont(dice, static_cast<FontField&>(field));
        case FieldKind::Table: return WorkTable(dice, static_cast<TableField&>(field));
        case FieldKind::Picture: return ClickPicture(dice, static_cast<PictureField&>(field));
        case FieldKind::Button: return static_cast<ButtonField&>(field).Press();
        case FieldKind::Readout: return rig.trace.Line("    reads", static_cast<ReadoutField&>(field).Text());
        default: return Type(rig, static_cast<TypedField&>(field));
    }
}

}  // namespace

void RandomPerson::EditOneField(Form& form) {
    const std::vector<Field*> fields = UsableFields(form);
    if (fields.empty())
        return;
    Field& field = *rig_.dice.From(fields);
    // Written before the edit, so that if the edit fails, the trace already names the form and the
    // field.
    rig_.trace.Line("  in", form.Title(), "edits", field.Label());
    Edit(rig_, field);
}

void RandomPerson::WorkOpenDialog() {
    const std::vector<CDialog*> dialogs = OpenDialogs();
    if (dialogs.empty())
        return;
    // The shared pointer keeps the form alive during the edit, even if the edit closes its dialog.
    // A dialog without a form is passed over.
    if (const std::shared_ptr<Form> form = rig_.dice.From(dialogs)->GetForm())
        EditOneField(*form);
}

void RandomPerson::RunForm(Form& form, CWnd*) {
    meanwhile_();
    // Makes 0 to 8 edits. The form is asked each time whether it is still open, as an edit such as
    // a button press may close it.
    for (int edits = rig_.dice.Below(kMostEdits + 1); edits > 0 && form.IsOpen(); --edits)
        EditOneField(form);
    meanwhile_();
    if (!form.IsCloseOnly() && !rig_.dice.OneIn(4))
        form.Confirm();
    // Runs after Confirm too, so a form that did not accept the confirmation is not left open. The
    // outcome is read only after this.
    form.Cancel();
    rig_.trace.Line(form.GetOutcome() == Form::Outcome::Confirmed ? "  confirmed" : "  cancelled", form.Title());
}

int RandomPerson::ShowMessage(const MessageRequest& request) {
    meanwhile_();
    if (rig_.dice.OneIn(3))
        return request.Dismissal();
    // The mask removes the bits for icons and default buttons: MB_YESNO with a question icon is
    // 0x24, and 0x24 & 0xF is 4, which is MB_YESNO again.
    return (request.style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
}

std::optional<std::string> RandomPerson::ChooseFile(const FileRequest&) {
    meanwhile_();
    // No value means the choice was cancelled. That differs from the empty name, which FileName
    // can also return.
    if (rig_.dice.OneIn(3))
        return std::nullopt;
    return FileName(rig_);
}

std::optional<CPoint> RandomPerson::TrackMouse(CWnd&, const std::function<void(CPoint)>& onMove) {
    const CPoint end{X(rig_), Y(rig_)};
    rig_.trace.Line("  drags to", end);
    // The move is reported before the drag is decided, so the caller may see a move and then get
    // no end point. The end itself may lie far outside the window, since X and Y are at times
    // extreme.
    onMove(end);
    meanwhile_();
    if (rig_.dice.OneIn(4))
        return std::nullopt;
    return end;
}

}  // namespace vela::driver
