/*
 * Builds a form from nested pages, columns, sections and fields, then runs it until it is
 * confirmed or cancelled. Declaring calls append to the container declared last, so their order is
 * the layout. fields_ owns the fields, while sections only point at them. Open() collects undo
 * steps from the fields, Validate() asks fields and rules for problems, and both Confirm() and
 * Cancel() end a run through Close(). Only Cancel() plays the undo steps back.
 */
#include <veladraw/platform/desktop.h>
#include <veladraw/platform/form.h>

#include <utility>

namespace vela {

Form::Form(FormText title) : title_(std::move(title.text)) {}

Form::~Form() = default;

// ---- Declaring

void Form::Page(FormText title) {
    pages_.push_back({std::move(title.text), {}});
}

void Form::Column() {
    // A column needs a page to live in, so one is made when none was declared. On an empty form
    // the first field sets off Add, Section, Column and Page in turn.
    if (pages_.empty())
        Page({});
    pages_.back().columns.emplace_back();
}

void Form::Section(FormText title) {
    if (pages_.empty() || pages_.back().columns.empty())
        Column();
    pages_.back().columns.back().push_back({std::move(title.text), {}});
}

template <class Kind, class... Arguments>
Kind& Form::Add(Arguments&&... arguments) {
    // Tested from the outside in, because back() on an empty vector is undefined.
    if (pages_.empty() || pages_.back().columns.empty() || pages_.back().columns.back().empty())
        Section();
    // The field lives on the heap, so the returned reference and the section's pointer stay valid
    // while fields_ grows.
    auto field = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
    Kind& added = *field;
    fields_.push_back(std::move(field));
    pages_.back().columns.back().back().fields.push_back(&added);
    return added;
}

NumberField& Form::Integer(FormText label, const Binding<int>& value, int min, int max) {
    return Add<NumberField>(label.text, value, min, max);
}

NumberField& Form::Number(FormText label, const Binding<double>& value, double min, double max) {
    return Add<NumberField>(label.text, value, min, max);
}

DateField& Form::Date(FormText label, const Binding<double>& key) {
    return Add<DateField>(label.text, key);
}

TimeField& Form::Time(FormText label, const Binding<int>& hhmmss) {
    return Add<TimeField>(label.text, hhmmss);
}

TextField& Form::Text(FormText label, const Binding<CString>& text) {
    return Add<TextField>(FieldKind::Text, label.text, text);
}

TextField& Form::Lines(FormText label, const Binding<CString>& text) {
    return Add<TextField>(FieldKind::Lines, label.text, text);
}

TextField& Form::File(FormText label, const Binding<CString>& path) {
    return Add<TextField>(FieldKind::File, label.text, path);
}

SwitchField& Form::Switch(FormText label, const Binding<bool>& on) {
    return Add<SwitchField>(FieldKind::Switch, label.text, on);
}

ChoiceField& Form::Choice(FormText label, const Binding<int>& position, FormItems items) {
    return Add<ChoiceField>(FieldKind::Choice, label.text, position, std::move(items));
}

ChoiceField& Form::List(FormText label, const Binding<int>& position, FormItems items) {
    return Add<ChoiceField>(FieldKind::List, label.text, position, std::move(items));
}

MultiChoiceField& Form::MultiChoice(FormText label, const Binding<std::vector<bool>>& flags, FormItems items) {
    return Add<MultiChoiceField>(label.text, flags, std::move(items));
}

ColourField& Form::Colour(FormText label, const Binding<COLORREF>& colour) {
    return Add<ColourField>(FieldKind::Colour, label.text, colour);
}

FontField& Form::Font(FormText label, const Binding<LOGFONT>& font) {
    return Add<FontField>(FieldKind::Font, label.text, font);
}

FontField& Form::Font(FormText label, const Binding<CString>& face, const Binding<int>& points) {
    // Both lambdas copy the bindings, because the references passed in may be gone by the time the
    // field reads or writes the font.
    const auto get = [=] { return CFont(face.Get(), points.Get()).GetLogFont(); };
    const auto set = [=](const LOGFONT& font) {
        face.Set(font.Face());
        points.Set(font.Points());
    };
    FontField& field = Font(std::move(label), {get, set});
    // The field edits one LOGFONT, but the values live in two bindings, so each of them is
    // registered as well.
    field.Restorable(face);
    field.Restorable(points);
    return field;
}

TableField& Form::Table(FormText label, FormItems columns, TableField::RowCount rows, TableField::CellText cell) {
    return Add<TableField>(label.text, std::move(columns), std::move(rows), std::move(cell));
}

PictureField& Form::Picture(FormText label, CSize size, PictureField::Painter painter) {
    return Add<PictureField>(label.text, size, std::move(painter));
}

ButtonField& Form::Button(FormText label, Field::Action action) {
    return Add<ButtonField>(label.text, std::move(action));
}

ReadoutField& Form::Readout(FormText label, std::function<CString()> text) {
    return Add<ReadoutField>(label.text, std::move(text));
}

ReadoutField& Form::Readout(FormText label, FormText text) {
    // The text moves into the closure and is fixed from here on, unlike in the overload that takes
    // a function.
    return Add<ReadoutField>(
        label.text, [shown = std::move(text.text)] { return shown; }, true);
}

// ---- Running

int Form::DoModal(CWnd* owner) {
    Open();
    // A window that still held the mouse capture would go on receiving mouse input meant for the
    // form.
    ReleaseCapture();
    Desktop::Current().RunForm(*this, owner);
    // Undoes the edits if the form was left without a decision. After Confirm() or an earlier
    // Cancel() it does nothing.
    Cancel();
    return outcome_ == Outcome::Confirmed ? IDOK : IDCANCEL;
}

void Form::Open() {
    outcome_ = Outcome::Open;
    ClearProblem();
    undo_.clear();
    // A keep step may hand back an empty function. Those are dropped here, so Cancel() can call
    // each stored one without a test.
    for (const auto& field : fields_)
        for (const auto& keep : field->keep_)
            if (auto undo = keep())
                undo_.push_back(std::move(undo));
}

// Stops at the first problem. Fields come before rules, so a rule runs only once no field has a
// problem of its own.
bool Form::Validate() {
    for (const auto& field : fields_) {
        if (const CString problem = field->Problem(); !problem.IsEmpty()) {
            Report(field->Named(problem), field.get());
            return false;
        }
    }
    for (const auto& rule : rules_) {
        if (const CString problem = rule(); !problem.IsEmpty()) {
            Report(problem);
            return false;
        }
    }
    ClearProblem();
    return true;
}

// Closes before calling onConfirm_, so onClose_ has already run by then. The result is read from
// outcome_, so asking again on a confirmed form gives true without a second callback.
bool Form::Confirm() {
    if (IsOpen() && Validate()) {
        Close(Outcome::Confirmed);
        if (onConfirm_)
            onConfirm_();
    }
    return outcome_ == Outcome::Confirmed;
}

void Form::Cancel() {
    if (!IsOpen())
        return;
    // Runs before Close(), so that the refresh there draws the restored values.
    for (const auto& undo : undo_)
        undo();
    Close(Outcome::Cancelled);
}

void Form::Close(Outcome outcome) {
    // Set first, so that view_ and onClose_ already find the form closed.
    outcome_ = outcome;
    for (const auto& field : fields_)
        field->ForgetEntry();
    Refresh();
    if (onClose_)
        onClose_();
}

void Form::Report(FormText problem, const Field* field) {
    problem_ = std::move(problem.text);
    problemField_ = field;
    // Grows even when the same problem is reported twice in a row, which the text alone would not
    // show.
    ++reports_;
    Refresh();
}

// Does not redraw. A caller that needs the cleared state on screen has to refresh.
void Form::ClearProblem() {
    problem_.Empty();
    problemField_ = nullptr;
}

void Form::Refresh() {
    if (view_)
        view_();
}

}  // namespace vela
