/*
 * Shows the form that Declare fills in either of two ways: DoModal builds one for a single run,
 * while Create keeps one in form_ for as long as the window exists.
 */
#include <veladraw/platform/form.h>

#include <utility>

namespace vela {

CDialog::CDialog(CWnd* owner) {
    SetOwner(owner);
}

CDialog::~CDialog() {
    DropForm();
    DestroyWindow();
}

int CDialog::DoModal() {
    Form form;
    Declare(form);
    return form.DoModal(GetOwner());
}

bool CDialog::Create(CWnd* parent) {
    if (IsWindow())
        return false;
    form_ = std::make_shared<Form>();
    Declare(*form_);
    form_->Open();
    // Closing only hides the window; the form stays, and ShowWindow opens it again.
    form_->onClose_ = [this] { ShowWindow(SW_HIDE); };
    SetWindowText(form_->Title());
    return CWnd::Create(parent, {}, WS_POPUP | WS_CAPTION);
}

void CDialog::ShowWindow(int command) {
    if (form_ && command != SW_HIDE && !IsWindowVisible())
        form_->Open();
    CWnd::ShowWindow(command);
}

void CDialog::UpdateData() {
    if (form_)
        form_->Refresh();
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        DropForm();
    return CWnd::WindowProc(message, wParam, lParam);
}

// A desktop may hold the form a little longer, but must no longer reach this dialog's members through it.
void CDialog::DropForm() {
    // form_ is emptied first, so a second call, such as from WM_DESTROY after the destructor's
    // own, finds nothing to do.
    if (const auto form = std::exchange(form_, nullptr)) {
        form->outcome_ = Form::Outcome::Cancelled;
        form->onClose_ = nullptr;
        form->SetView(nullptr);
    }
}

}  // namespace vela
