/*
 * Shows a form as a dialog: pages of sections, a line for the problem and the closing buttons. The
 * constructor builds the widgets first, which fills the lists of fields and sections, and then
 * sets the tab order, the values and the focus, which depend on those lists. After that the form
 * leads. Edits and buttons go to the form, which calls ShowForm through its view; ShowForm copies
 * the state into the widgets and ends the dialog once the form has closed.
 */
#include "qt/form_dialog.h"

#include <veladraw/platform/desktop.h>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <utility>

#include "qt/convert.h"

namespace vela::qt {
namespace {

using Shape = FieldEditor::Shape;
using Row = std::span<Field* const>;

// A field takes two columns of its section's grid: one for its label and one for its editor.
constexpr int kColumnsPerField = 2;

// A row runs until the next field that is not beside the one before it: A, B beside A, and C give
// the rows A B and C. The first field starts a row whatever it says. The rows are views into the
// section and must not outlive it.
std::vector<Row> RowsOf(const FormSection& section) {
    std::vector<Row> rows;
    for (auto first = section.fields.begin(); first != section.fields.end();) {
        const auto end = std::find_if_not(first + 1, section.fields.end(), std::mem_fn(&Field::IsBeside));
        rows.emplace_back(first, end);
        first = end;
    }
    return rows;
}

bool IsButtonRow(Row row) {
    return std::ranges::all_of(row, [](const Field* field) { return field->Kind() == FieldKind::Button; });
}

}  // namespace

FormDialog::FormDialog(FormRef form, QWidget* parent) : QDialog(parent), form_(std::move(form)), problem_(new QLabel) {
    problem_->setObjectName("problem");
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #d01010");

    QWidget* pages = BuildPages();
    QWidget* buttons = BuildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // Comes after the layouts, because setTabOrder links only widgets of the same window.
    ChainTabStops(*buttons);

    ShowForm();
    form_->SetView([this] { ShowForm(); });
    FocusFirstField();
    // Until the dialog is on the screen, hiding a widget does not reach the layouts further out.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    for (QWidget* widget : findChildren<QWidget*>())
        widget->updateGeometry();
    // Starts from nothing, so that GrowToFit alone sets the first size.
    resize(0, 0);
    GrowToFit();
}

FormDialog::~FormDialog() {
    // The view holds a pointer to this dialog, and the form may live on, so it is taken back
    // first.
    form_->SetView(nullptr);
    // A cell that is still being edited commits as it loses the focus, which must not reach a half-dead dialog.
    hide();
}

// Does not close the dialog itself: that happens in ShowForm, once the form is no longer open. The
// copied reference keeps its share in the form until the call returns, even if the dialog goes
// meanwhile.
void FormDialog::accept() {
    FormRef(form_)->Confirm();
}

// Escape and the window's close button arrive here too, so the form hears of them as a cancel.
void FormDialog::reject() {
    FormRef(form_)->Cancel();
}

bool FormDialog::event(QEvent* event) {
    // Qt posts this when the layout has to be redone, for instance after a field has appeared.
    if (event->type() == QEvent::LayoutRequest)
        GrowToFit();
    return QDialog::event(event);
}

// ---- Building

QWidget* FormDialog::BuildPages() {
    const auto& pages = form_->Pages();
    if (pages.empty())
        return new QWidget;
    if (pages.size() == 1) {
        QWidget* only = BuildPage(pages.front());
        // The dialog's own layout already gives a margin, and a second one would add to it.
        only->layout()->setContentsMargins({});
        return only;
    }
    tabs_ = new QTabWidget;
    // Without scroll buttons the tab bar asks for the width of all its tabs, which widens the
    // dialog instead of hiding some.
    tabs_->setUsesScrollButtons(false);
    for (const FormPage& page : pages)
        tabs_->addTab(BuildPage(page), Caption(page.title));
    tabs_->setCurrentIndex(form_->StartPage());
    return tabs_;
}

QWidget* FormDialog::BuildPage(const FormPage& page) {
    auto* widget = new QWidget;
    auto* columns = new QHBoxLayout(widget);
    for (const FormColumn& column : page.columns) {
        auto* sections = new QVBoxLayout;
        columns->addLayout(sections);
        for (const FormSection& section : column) {
            QWidget* frame = BuildSection(section);
            // BuildSection has just appended this section's fields, so they are the last in the
            // list: after 5 earlier fields, a section of 3 holds entries 5 to 7.
            const bool grows =
                std::ranges::any_of(std::span(fields_).last(section.fields.size()),
                                    [](const ShownField& shown) { return shown.editor.shape == Shape::Growing; });
            sections->addWidget(frame, grows ? 1 : 0);
        }
        // Takes the spare room only while no section on show wants it.
        sections->addStretch(0);
    }
    return widget;
}

QWidget* FormDialog::BuildSection(const FormSection& section) {
    QWidget* frame = section.title.IsEmpty() ? new QWidget : new QGroupBox(Caption(section.title));
    auto* grid = new QGridLayout(frame);
    if (section.title.IsEmpty())
        grid->setContentsMargins({});

    const auto rows = RowsOf(section);
    // The longest row of fields sets the grid: rows of 1 and 3 fields need 6 columns. Button rows
    // do not count, as they span the grid in a layout of their own.
    int columns = kColumnsPerField;
    for (const Row row : rows)
        if (!IsButtonRow(row))
            columns = std::max(columns, static_cast<int>(row.size()) * kColumnsPerField);
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (IsButtonRow(rows[row]))
            BuildButtonRow(*grid, row, columns, rows[row]);
        else
            BuildRow(*grid, row, columns, rows[row]);
    }
    // The odd columns hold the editors, which share the spare width, while the labels keep theirs.
    for (int column = 1; column < columns; column += kColumnsPerField)
        grid->setColumnStretch(column, 1);
    // Points into the form's pages, which must stay where they are while the dialog lives.
    sections_.push_back({&section, frame});
    return frame;
}

void FormDialog::BuildButtonRow(QGridLayout& grid, int row, int columns, Row fields) {
    auto* buttons = new QHBoxLayout;
    grid.addLayout(buttons, row, 0, 1, columns);
    for (Field* field : fields)
        buttons->addWidget(AddField(*field).editor.widget);
    buttons->addStretch();
}

void FormDialog::BuildRow(QGridLayout& grid, int row, int columns, Row fields) {
    int column = 0;
    for (Field* field : fields) {
        const auto& [shownField, editor, label, page] = AddField(*field);
        // In a grid of 6 columns a lone Wide field spans all 6, one for its label and 5 for its
        // editor. A Short field takes 2, and so does a field with others after it.
        const bool toTheEnd = field == fields.back() && editor.shape != Shape::Short;
        const int span = toTheEnd ? columns - column : kColumnsPerField;
        if (editor.shape == Shape::Fixed || editor.shape == Shape::Growing) {
            auto* stack = new QVBoxLayout;
            grid.addLayout(stack, row, column, 1, span);
            if (label)
                stack->addWidget(label);
            stack->addWidget(editor.widget, 1, editor.shape == Shape::Fixed ? Qt::AlignTop : Qt::Alignment());
        } else if (label) {
            grid.addWidget(label, row, column);
            grid.addWidget(editor.widget, row, column + 1, 1, span - 1);
        } else {
            grid.addWidget(editor.widget, row, column, 1, span);
        }
        column += kColumnsPerField;
    }
}

// The reference holds only until the next field is added, which may move the earlier ones, so
// callers finish with it first.
const FormDialog::ShownField& FormDialog::AddField(Field& field) {
    FieldEditor editor = MakeEditor(form_, field);
    const QString name = ToQt(field.Label());
    (editor.stops.empty() ? editor.widget : editor.stops.front())->setAccessibleName(name);
    QLabel* label = nullptr;
    if (editor.shape != Shape::Captioned && !name.isEmpty()) {
        label = new QLabel(name);
        label->setTextFormat(Qt::PlainText);
    }
    // A page joins the tabs only after it is built, so the count is the index of the page in
    // progress: 1 while the second is built.
    return fields_.emplace_back(ShownField{&field, std::move(editor), label, tabs_ ? tabs_->count() : 0});
}

QWidget* FormDialog::BuildButtons() {
    auto* box = new QDialogButtonBox;
    // A form that can only be closed gets one button, in the reject role, so pressing it cancels
    // the form.
    const bool closeOnly = form_->IsCloseOnly();
    const auto firstRole = closeOnly ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole;
    QPushButton* first = box->addButton(ToQt(ButtonText(closeOnly ? IDCLOSE : IDOK)), firstRole);
    if (!closeOnly)
        box->addButton(ToQt(ButtonText(IDCANCEL)), QDialogButtonBox::RejectRole);
    // The box must belong to the dialog before setDefault, which registers the button with the
    // dialog found above it.
    box->setParent(this);
    first->setDefault(true);
    connect(box, &QDialogButtonBox::accepted, this, &FormDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &FormDialog::reject);
    return box;
}

void FormDialog::ChainTabStops(QWidget& buttons) {
    std::vector<QWidget*> stops;
    for (const ShownField& shown : fields_)
        stops.insert(stops.end(), shown.editor.stops.begin(), shown.editor.stops.end());
    for (QPushButton* button : buttons.findChildren<QPushButton*>())
        stops.push_back(button);
    // Links each stop to the one after it; with fewer than two there is nothing to link.
    for (std::size_t next = 1; next < stops.size(); ++next)
        setTabOrder(stops[next - 1], stops[next]);
}

// ---- Showing

void FormDialog::ShowForm() {
    if (!form_->IsOpen()) {
        // done hides the dialog, so a further call finds it hidden and does not end it twice.
        if (isVisible())
            done(form_->GetOutcome() == Form::Outcome::Confirmed ? Accepted : Rejected);
        return;
    }
    setWindowTitle(ToQt(form_->Title()));
    for (const auto& [field, editor, label, page] : fields_) {
        const bool shown = field->IsShown();
        // A hidden field is not refreshed and catches up when it is shown again.
        if (shown && editor.show)
            editor.show();
        for (QWidget* widget : {editor.widget, static_cast<QWidget*>(label)}) {
            if (widget) {
                widget->setVisible(shown);
                widget->setEnabled(shown && field->IsEnabled());
            }
        }
    }
    // A section with no field on show disappears with its frame and title.
    for (const auto& [section, frame] : sections_)
        frame->setVisible(std::ranges::any_of(section->fields, &Field::IsShown));
    // Comes last, as it may focus a field that has only now been shown or enabled.
    ShowProblem();
}

// isVisibleTo asks whether a widget would show along with the dialog, which is not on the screen
// yet. Fields on a tab behind the current one do not qualify.
void FormDialog::FocusFirstField() {
    for (const ShownField& shown : fields_)
        for (QWidget* stop : shown.editor.stops)
            if (stop->isVisibleTo(this) && stop->isEnabled())
                return stop->setFocus();
}

// Only when more is wanted than before, so that a size which the person chose is otherwise kept.
void FormDialog::GrowToFit() {
    QSize wanted = sizeHint();
    // Wrapped text needs more height the narrower it is, so the height is asked for at the width
    // the dialog will have. If no content depends on width, heightForWidth gives -1 and the hint
    // stands.
    wanted.setHeight(std::max(wanted.height(), heightForWidth(std::max(wanted.width(), width()))));
    // True if either side exceeds the last wish. From 300 by 200 to 300 by 240 the dialog grows;
    // from there to 300 by 180 it is left alone.
    if (wanted.boundedTo(wanted_) != wanted)
        resize(size().expandedTo(wanted.boundedTo(screen()->availableSize())));
    // Stored after a smaller wish too, so that the next growth is measured from there.
    wanted_ = wanted;
}

void FormDialog::ShowProblem() {
    problem_->setText(ToQt(form_->Problem()));
    problem_->setVisible(!form_->Problem().IsEmpty());
    // Goes on only for a report not yet acted on, or each refresh would pull the focus back. With
    // 1 shown and 2 reported the focus moves; the next call finds 2 and 2 and stops.
    if (std::exchange(reportsShown_, form_->Reports()) == form_->Reports())
        return;
    // If the problem belongs to no field here, its text is shown and the focus stays.
    const auto faulty = std::ranges::find(fields_, form_->ProblemField(), &ShownField::field);
    if (faulty == fields_.end())
        return;
    // The page comes first, as a widget on a hidden page cannot take the focus.
    if (tabs_)
        tabs_->setCurrentIndex(faulty->page);
    // As after Tab, a line's text is selected, ready to be typed over.
    if (!faulty->editor.stops.empty())
        faulty->editor.stops.front()->setFocus(Qt::TabFocusReason);
}

}  // namespace vela::qt
