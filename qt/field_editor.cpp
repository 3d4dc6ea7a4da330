/*
 * Builds the Qt widget for a field and ties the two together. MakeEditor picks a builder by the
 * field's kind, and the builder returns the widget, its layout shape, a function that shows the
 * value and the widgets that Tab visits. An edit goes through a slot into the field, while the
 * show function copies the other way. The two must not set each other off, so where a widget also
 * signals changes made by the program, its signals are blocked during showing. Both sides refer to
 * the field itself, which must outlive their use.
 */
#include "qt/field_editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "qt/convert.h"

namespace vela::qt {
namespace {

using Shape = FieldEditor::Shape;

QStringList ToQtList(const std::vector<CString>& items) {
    QStringList texts;
    for (const CString& item : items)
        texts << ToQt(item);
    return texts;
}

// Enter stays with the OK button, wherever the focus is.
QPushButton* NewButton(const QString& text = {}) {
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

// ---- Typed values

class LineEdit : public QLineEdit {
public:
    explicit LineEdit(int digits) : digits_(digits) {}

    QSize sizeHint() const override {
        constexpr int kFrame = 12;
        // Room for that many zeros and the frame: 10 digits of 8 pixels ask for 92.
        return {fontMetrics().horizontalAdvance('0') * digits_ + kFrame, QLineEdit::sizeHint().height()};
    }

private:
    int digits_;
};

// Sets the width a line asks for, not a limit on what may be typed.
int DigitsFor(FieldKind kind) {
    switch (kind) {
        case FieldKind::Integer: return 6;
        case FieldKind::Number:
        case FieldKind::Time: return 10;
        case FieldKind::Date: return 18;
        default: return 22;
    }
}

FieldEditor MakeLine(const FormRef& form, TypedField& field) {
    // Paths use the file name encoding in both directions, or a name could come back changed.
    const bool isPath = field.Kind() == FieldKind::File;
    const auto* text = dynamic_cast<TextField*>(&field);
    auto* edit = new LineEdit(DigitsFor(field.Kind()));
    edit->setMinimumWidth(edit->sizeHint().width());
    if (text && text->IsMasked())
        edit->setEchoMode(QLineEdit::Password);
    // Typing raises textEdited but setText does not, so showing needs no blocker here.
    QObject::connect(edit, &QLineEdit::textEdited, WhileOpen(form, [=, &field] {
                         field.Enter(isPath ? CString(PathFromQt(edit->text())) : FromQt(edit->text()));
                     }));
    const auto show = [=, &field] {
        const QString shown = isPath ? PathToQt(field.Text().Std()) : ToQt(field.Text());
        // Setting the same text again would move the cursor to the end while the person types.
        if (shown != edit->text())
            edit->setText(shown);
    };
    return {edit, text ? Shape::Wide : Shape::Short, show};
}

FieldEditor MakeFile(const FormRef& form, TextField& field) {
    FieldEditor editor = MakeLine(form, field);
    auto* browse = new QToolButton;
    browse->setText("...");
    QObject::connect(browse, &QToolButton::clicked, WhileOpen(form, [&field] { field.Browse(); }));

    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins({});
    // Puts the pair in the editor's place and the line into the pair, in one step. The stops still
    // begin with the line, and the button follows it.
    row->addWidget(std::exchange(editor.widget, both));
    row->addWidget(browse);
    editor.stops.push_back(browse);
    return editor;
}

// Qt's text has bare line feeds. With the carriage returns left in, the comparison in MakeLines
// would fail on each showing and the text would be set anew.
QString AsEditorText(const CString& text) {
    return ToQt(text).remove('\r');
}

void ShowError(QPlainTextEdit& edit, const TextField& field) {
    const auto offset = field.ErrorOffset();
    if (!offset)
        return edit.setExtraSelections({});
    // The offset counts in the field's own text, the position in Qt's characters, so the part
    // before the error is converted and measured. In "a", CR, LF, "b" an offset of 3 leaves "a"
    // and the line end, which Qt sees as two characters: position 2.
    const auto position = static_cast<int>(AsEditorText(CutToWidth(field.Text().View(), *offset)).size());
    QTextEdit::ExtraSelection mark{edit.textCursor()};
    // characterCount includes the closing paragraph mark, so "abc" counts 4 and its last valid
    // position is 3.
    mark.cursor.setPosition(std::min(position, edit.document()->characterCount() - 1));
    // The cursor jumps to the error only if no mark stood before; otherwise it would be pulled
    // away from where the person is typing.
    if (edit.extraSelections().isEmpty())
        edit.setTextCursor(mark.cursor);
    // At the end of a line there is no word ahead to mark, so the character before it is taken.
    mark.cursor.movePosition(mark.cursor.atBlockEnd() ? QTextCursor::PreviousCharacter : QTextCursor::NextWord,
                             QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(255, 170, 170));
    mark.format.setForeground(Qt::black);
    edit.setExtraSelections({mark});
}

FieldEditor MakeLines(const FormRef& form, TextField& field) {
    auto* edit = new QPlainTextEdit;
    edit->setTabChangesFocus(true);
    // The height comes from the room left over rather than from the size hint, with four lines as
    // the least.
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    edit->setMinimumSize(edit->fontMetrics().horizontalAdvance('0') * 40, edit->fontMetrics().height() * 4);
    QObject::connect(edit, &QPlainTextEdit::textChanged,
                     WhileOpen(form, [=, &field] { field.Enter(FromQt(edit->toPlainText())); }));
    const auto show = [=, &field] {
        // setPlainText raises textChanged, which would enter the shown text into the field as if
        // it had been typed.
        const QSignalBlocker blocker(edit);
        if (const QString shown = AsEditorText(field.Text()); shown != edit->toPlainText())
            edit->setPlainText(shown);
        ShowError(*edit, field);
    };
    return {edit, Shape::Growing, show};
}

// ---- Picked values

FieldEditor MakeSwitch(const FormRef& form, SwitchField& field) {
    auto* box = new QCheckBox(Caption(field.Label()));
    // setChecked does not raise clicked, so showing the value picks nothing.
    QObject::connect(box, &QCheckBox::clicked, WhileOpen(form, [=, &field] { field.Pick(box->isChecked()); }));
    return {box, Shape::Captioned, [=, &field] { box->setChecked(field.Value()); }};
}

FieldEditor MakeColour(const FormRef& form, ColourField& field) {
    static constexpr QSize kSwatch(44, 13);
    QPushButton* button = NewButton();
    button->setIconSize(kSwatch);
    // The colour dialog runs its own event loop, in which the form may close. WhileOpen has tested
    // the form only before that, hence the second test. A cancelled dialog gives an invalid
    // colour.
    QObject::connect(button, &QPushButton::clicked, WhileOpen(form, [=, &field] {
                         const QColor colour =
                             QColorDialog::getColor(ToQColor(field.Value()), button->window(), ToQt(field.Label()));
                         if (colour.isValid() && form->IsOpen())
                             field.Pick(ToColour(colour));
                     }));
    const auto show = [=, &field] {
        QPixmap swatch(kSwatch);
        swatch.fill(Qt::darkGray);
        // Leaves a grey border of one pixel around 42 by 11 pixels of colour. The painter is a
        // temporary and has finished before the pixmap is made into an icon.
        QPainter(&swatch).fillRect(swatch.rect().adjusted(1, 1, -1, -1), ToQColor(field.Value()));
        button->setIcon(swatch);
    };
    return {button, Shape::Short, show};
}

FieldEditor MakeFont(const FormRef& form, FontField& field) {
    QPushButton* button = NewButton();
    QObject::connect(button, &QPushButton::clicked, WhileOpen(form, [=, &field] {
                         bool chosen = false;
                         const QFont font = QFontDialog::getFont(&chosen, ToQFont(field.Value()), button->window(),
                                                                 ToQt(field.Label()));
                         // The form is tested again after the dialog, as for a colour. WithLookOf
                         // starts from the present value, so what the dialog does not set is kept.
                         if (chosen && form->IsOpen())
                             field.Pick(WithLookOf(field.Value(), font));
                     }));
    const auto show = [=, &field] {
        QFont font = ToQFont(field.Value());
        button->setText(Caption(CString(field.Value().Face())) + ", " + QString::number(font.pointSize()));
        // The button shows the face at its parent's text size, so that a 72-point choice does not
        // blow it up; the chosen size is in the text. The button must have a parent by now, so
        // showing has to wait until it is laid out.
        font.setPointSizeF(button->parentWidget()->font().pointSizeF());
        button->setFont(font);
    };
    return {button, Shape::Short, show};
}

// ---- Lists

// Answers a function that refills the widget when, and only when, the entries have changed.
template <class List>
auto Filler(List* list) {
    // The entries last shown live in the closure, so each list needs a Filler of its own. Clearing
    // loses the selection, which the caller must set again.
    return [list, shown = std::vector<CString>()](std::vector<CString> items) mutable {
        if (items == shown)
            return;
        list->clear();
        list->addItems(ToQtList(items));
        shown = std::move(items);
    };
}

FieldEditor MakeChoice(const FormRef& form, ChoiceField& field) {
    auto* combo = new QComboBox;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMaxVisibleItems(20);
    // Changes by the program raise this too, hence the blocker below: without it a refill would
    // choose entries by itself.
    QObject::connect(combo, &QComboBox::currentIndexChanged,
                     WhileOpen(form, [=, &field] { field.Choose(combo->currentIndex()); }));
    const auto show = [=, &field, fill = Filler(combo)]() mutable {
        const QSignalBlocker blocker(combo);
        fill(field.Items());
        // An index of -1 leaves the box without a current entry.
        combo->setCurrentIndex(field.Chosen());
    };
    return {combo, Shape::Short, show};
}

FieldEditor MakeList(const FormRef& form, ChoiceField& field) {
    auto* list = new QListWidget;
    // By the selection rather than the current row, which Qt sets to the first when the focus arrives.
    const auto choose = WhileOpen(form, [=, &field] {
        // With nothing selected the field is not told. The form is refreshed instead, so that the
        // row still chosen gets its selection back.
        if (const auto selected = list->selectedItems(); !selected.isEmpty())
            field.Choose(list->row(selected.first()));
        else
            form->Refresh();
    });
    QObject::connect(list, &QListWidget::itemSelectionChanged, choose);
    // Queued, because the action may refill the list while Qt still holds the clicked item.
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, WhileOpen(form, [&field] { field.Activate(); }),
                     Qt::QueuedConnection);
    const auto show = [=, &field, fill = Filler(list), shown = -1]() mutable {
        const QSignalBlocker blocker(list);
        fill(field.Items());
        const int chosen = field.Chosen();
        // Acts if the choice has changed or the selection disagrees with it. After a refill with
        // row 2 still chosen nothing is selected, so true differs from false and row 2 is selected
        // again.
        if (std::exchange(shown, chosen) != chosen || list->selectedItems().isEmpty() != (chosen < 0))
            list->setCurrentRow(chosen, QItemSelectionModel::ClearAndSelect);
    };
    return {list, Shape::Growing, show};
}

FieldEditor MakeMultiChoice(const FormRef& form, MultiChoiceField& field) {
    auto* list = new QListWidget;
    QObject::connect(list, &QListWidget::itemChanged, [=, &field](const QListWidgetItem* item) {
        if (form->IsOpen())
            field.Tick(list->row(item), item->checkState() == Qt::Checked);
    });
    const auto show = [=, &field, fill = Filler(list)]() mutable {
        // setCheckState raises itemChanged, which would tick the field in turn.
        const QSignalBlocker blocker(list);
        fill(field.Items());
        const auto flags = field.Flags();
        // Stops at the shorter of the two, should entries and flags differ in number.
        for (int row = 0; row < std::min<qsizetype>(list->count(), std::ssize(flags)); ++row)
            list->item(row)->setCheckState(flags[row] ? Qt::Checked : Qt::Unchecked);
    };
    return {list, Shape::Growing, show};
}

// ---- The rest

class Picture : public QLabel {
public:
    // Must be set before the first press, since calling an empty function throws.
    std::function<void(CPoint)> onClick;

private:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            onClick(ToPoint(event->position().toPoint()));
    }
};

FieldEditor MakePicture(const FormRef& form, PictureField& field) {
    auto* picture = new Picture;
    // Fixed to the picture's size, so that a position in the widget can serve as one in the
    // picture.
    picture->setFixedSize(field.Size().cx, field.Size().cy);
    // WhileOpen makes slots without arguments, so it is wrapped around the point at each click.
    picture->onClick = [=, &field](CPoint point) { WhileOpen(form, [&] { field.Click(point); })(); };
    // ImageOver only borrows the bitmap's pixels; copy gives the image its own before the pixmap
    // is made.
    const auto show = [=, &field] { picture->setPixmap(QPixmap::fromImage(ImageOver(field.Paint()).copy())); };
    // With no stops, Tab and the search for a first field to focus pass the picture by.
    return {picture, Shape::Fixed, show, {}};
}

FieldEditor MakeButton(const FormRef& form, ButtonField& field) {
    QPushButton* button = NewButton(Caption(field.Label()));
    QObject::connect(button, &QPushButton::clicked, WhileOpen(form, [&field] { field.Press(); }));
    // A button has no value to show, so the function is empty and must be tested before a call.
    return {button, Shape::Captioned, nullptr};
}

FieldEditor MakeReadout(ReadoutField& field) {
    // Room for a text that comes and goes, such as the description of the entry chosen, so that the dialog
    // keeps its size and its buttons stay under the pointer.
    constexpr int kLinesKept = 3;
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    // A text with a label stays unwrapped beside it; one without a label wraps.
    label->setWordWrap(field.Label().IsEmpty());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (label->wordWrap() && !field.IsFixed()) {
        label->setMinimumHeight(kLinesKept * label->fontMetrics().lineSpacing());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return {label, Shape::Wide, [=, &field] { label->setText(ToQt(field.Text())); }, {}};
}

}  // namespace

// The casts are unchecked, so a field's Kind must match its class. Choice and List are both a
// ChoiceField and differ only in the widget they get.
FieldEditor MakeEditor(const FormRef& form, Field& field) {
    switch (field.Kind()) {
        case FieldKind::Integer:
        case FieldKind::Number:
        case FieldKind::Date:
        case FieldKind::Time:
        case FieldKind::Text: return MakeLine(form, static_cast<TypedField&>(field));
        case FieldKind::Lines: return MakeLines(form, static_cast<TextField&>(field));
        case FieldKind::File: return MakeFile(form, static_cast<TextField&>(field));
        case FieldKind::Switch: return MakeSwitch(form, static_cast<SwitchField&>(field));
        case FieldKind::Choice: return MakeChoice(form, static_cast<ChoiceField&>(field));
        case FieldKind::List: return MakeList(form, static_cast<ChoiceField&>(field));
        case FieldKind::MultiChoice: return MakeMultiChoice(form, static_cast<MultiChoiceField&>(field));
        case FieldKind::Colour: return MakeColour(form, static_cast<ColourField&>(field));
        case FieldKind::Font: return MakeFont(form, static_cast<FontField&>(field));
        case FieldKind::Table: return MakeTableEditor(form, static_cast<TableField&>(field));
        case FieldKind::Picture: return MakePicture(form, static_cast<PictureField&>(field));
        case FieldKind::Button: return MakeButton(form, static_cast<ButtonField&>(field));
        case FieldKind::Readout: break;
    }
    return MakeReadout(static_cast<ReadoutField&>(field));
}

}  // namespace vela::qt
