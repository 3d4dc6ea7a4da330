/*
 * Carries out the platform's desktop services with Qt: widgets for windows, a timer for the
 * message pump, the mouse, dialogs and sound. Calls about a window look up its widget, which may
 * be missing, in the state kept in Parts. Dialogs and mouse tracking run inside the call, and
 * windows, or the dialog itself, may be destroyed meanwhile. What is needed afterwards is
 * therefore held by references that notice this.
 */
#include <veladraw/qt/desktop.h>

#include <QApplication>
#include <QAudioDevice>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>

#include <chrono>

#include "qt/convert.h"
#include "qt/form_dialog.h"
#include "qt/widgets.h"
#include "qt/window_widget.h"

namespace vela {
namespace {

QMessageBox::Icon IconOf(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QString FilterOf(const FileRequest& request) {
    if (request.pattern.IsEmpty())
        return {};
    // Qt reads the patterns from the brackets at the end of the name.
    const QString name = ToQt(request.filterName).section('(', 0, 0).trimmed();
    // The name "Images (*.bmp)" with the pattern "*.bmp;*.png" gives "Images (*.bmp *.png)": the
    // name loses its own brackets, and blanks replace the semicolons.
    return name + " (" + ToQt(request.pattern).replace(';', ' ') + ")";
}

// Runs the dialog, which its parent may delete meanwhile, and reads its answer unless that has happened.
template <class Dialog, class Answer, class Read>
Answer RunModal(Dialog* dialog, Answer unanswered, Read read) {
    // Becomes null if the dialog is deleted inside exec, so that it is neither read nor deleted a
    // second time.
    const QPointer<Dialog> alive(dialog);
    dialog->exec();
    // Deletes the dialog on return, after read has taken the answer out of it.
    const std::unique_ptr<Dialog> owned(alive.data());
    return owned ? read(*owned) : unanswered;
}

}  // namespace

struct QtDesktop::Parts {
    // Shared with the widgets, which may outlive the desktop.
    std::shared_ptr<qt::Mouse> mouse = std::make_shared<qt::Mouse>();
    qt::Widgets widgets{mouse};
    QTimer pump;
    std::unique_ptr<QSoundEffect> sound;
};

QtDesktop::QtDesktop() : parts_(std::make_unique<Parts>()) {
    // One start gives one pump; the next needs a RequestPump.
    parts_->pump.setSingleShot(true);
    parts_->pump.setTimerType(Qt::PreciseTimer);
    parts_->pump.callOnTimeout(PumpMessages);
    parts_->pump.start(0);
}

QtDesktop::~QtDesktop() = default;

// ---- Windows

QWidget* QtDesktop::CreateWidget(CWnd& window, QWidget* parent) {
    return parts_->widgets.Create(window, qt::Placing::Hosted, parent);
}

QWidget* QtDesktop::WidgetOf(const CWnd* window) const {
    return parts_->widgets.Find(window);
}

void QtDesktop::WindowChanged(CWnd& window, WindowChange change) {
    switch (change) {
        case WindowChange::State: return parts_->widgets.ShowState(window);
        case WindowChange::Destroyed: return parts_->widgets.Remove(window);
        case WindowChange::Pixels:
            // Only a WindowWidget shows pixels; other widgets, and windows without one, are passed
            // over.
            if (auto* widget = dynamic_cast<qt::WindowWidget*>(WidgetOf(&window)))
                widget->ShowPixels();
            return;
        case WindowChange::Focus:
            if (QWidget* widget = WidgetOf(&window))
                widget->setFocus();
            return;
    }
}

std::optional<CPoint> QtDesktop::ScreenOrigin(const CWnd& window) const {
    const QWidget* widget = WidgetOf(&window);
    return widget ? std::optional(qt::ToPoint(widget->mapToGlobal(QPoint()))) : std::nullopt;
}

// ---- Time

Desktop::Milliseconds QtDesktop::Now() const {
    // A steady clock, so that setting the system time does not disturb delays.
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void QtDesktop::RequestPump(Milliseconds delay) {
    QTimer& pump = parts_->pump;
    // A pump that is due at once is left alone, so a later request for 50 ms cannot put it off.
    // One that waits with a delay is restarted with the new delay, be it shorter or longer.
    if (!pump.isActive() || pump.interval() != 0)
        pump.start(delay);
}

// ---- Mouse

CPoint QtDesktop::MousePosition() const {
    return parts_->mouse->Position();
}

bool QtDesktop::IsUnderMouse(const CWnd& window) const {
    return parts_->mouse->IsOver(WidgetOf(&window));
}

void QtDesktop::ShowCursor(int id) {
    parts_->mouse->ShowCursor(id);
}

int QtDesktop::ShownCursor() const {
    return parts_->mouse->ShownCursor();
}

std::optional<CPoint> QtDesktop::TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) {
    const QPointer widget = dynamic_cast<qt::WindowWidget*>(WidgetOf(&window));
    if (!widget)
        return std::nullopt;
    // onMove may destroy the window or its widget, so each is watched by a reference of its own.
    const WindowRef alive(&window);
    const auto released = parts_->mouse->Track(*widget, [&](CPoint point) {
        if (alive)
            onMove(point);
        // The caller may hold one CClientDC for the whole drag.
        if (widget)
            widget->ShowPixels();
    });
    // A window destroyed during the drag has no point of release to report.
    return alive ? released : std::nullopt;
}

// ---- The person

QWidget* QtDesktop::BeginModal(const CWnd* owner) {
    parts_->mouse->Lose();
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog opened from another dialog becomes its child and so stays above it; otherwise the
    // owner's top-level widget is the parent.
    return modal ? modal : parts_->widgets.TopLevelFor(owner);
}

int QtDesktop::ShowMessage(const MessageRequest& request) {
    const QString caption = request.caption.IsEmpty() ? QApplication::applicationDisplayName() : ToQt(request.caption);
    auto* box = new QMessageBox(IconOf(request.style), caption, ToQt(request.text), {}, BeginModal(request.owner));
    box->setTextFormat(Qt::PlainText);

    const int dismissal = request.Dismissal();
    // The dismissal decides the buttons: IDNO gives Yes and No, IDCANCEL gives OK and Cancel, and
    // IDOK gives a single OK that Escape presses too.
    const int assent = dismissal == IDNO ? IDYES : IDOK;
    QPushButton* first = box->addButton(ToQt(ButtonText(assent)), QMessageBox::AcceptRole);
    box->setDefaultButton(first);
    box->setEscapeButton(assent == dismissal ? first
                                             : box->addButton(ToQt(ButtonText(dismissal)), QMessageBox::RejectRole));
    // If the box is closed other than by the first button, or deleted with its parent, the answer
    // is the dismissal.
    return RunModal(box, dismissal,
                    [&](const QMessageBox& closed) { return closed.clickedButton() == first ? assent : dismissal; });
}

std::optional<std::string> QtDesktop::ChooseFile(const FileRequest& request) {
    auto* chooser = new QFileDialog(BeginModal(request.owner), {}, qt::PathToQt(request.initial), FilterOf(request));
    chooser->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, as saving needs.
    chooser->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const FileChooserWords words = FileChooserWording();
    const QString action = ToQt(request.save ? words.save : words.open);
    chooser->setWindowTitle(action);
    chooser->setLabelText(QFileDialog::Accept, action);
    chooser->setLabelText(QFileDialog::Reject, ToQt(ButtonText(IDCANCEL)));
    chooser->setLabelText(QFileDialog::LookIn, ToQt(words.lookIn));
    chooser->setLabelText(QFileDialog::FileName, ToQt(words.fileName));
    chooser->setLabelText(QFileDialog::FileType, ToQt(words.fileType));
    const QStringList chosen = RunModal(chooser, QStringList(), [](const QFileDialog& closed) {
        return closed.result() == QDialog::Accepted ? closed.selectedFiles() : QStringList();
    });
    if (chosen.isEmpty())
        return std::nullopt;
    return qt::PathFromQt(chosen.constFirst());
}

void QtDesktop::RunForm(Form& form, CWnd* owner) {
    // Points at the caller's form without owning it, so the last copy to go deletes nothing. The
    // form must outlive the dialog, which is why the dialog is deleted before the return.
    const std::shared_ptr<Form> borrowed(std::shared_ptr<Form>(), &form);
    const QPointer dialog(new qt::FormDialog(borrowed, BeginModal(owner)));
    dialog->exec();
    // If the parent has already deleted the dialog, the pointer is null and delete does nothing.
    delete dialog;
}

void QtDesktop::PlaySound(const std::string& path) {
    const QFileInfo file(qt::PathToQt(path));
    // A missing file, or a machine without an audio output, gives silence rather than an error.
    if (!file.isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    // Kept in Parts because play returns at once and the effect must live while it sounds. A new
    // sound replaces the old effect and cuts it short.
    parts_->sound = std::make_unique<QSoundEffect>();
    parts_->sound->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    parts_->sound->play();
}

}  // namespace vela
