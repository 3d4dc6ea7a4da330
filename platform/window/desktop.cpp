#include <veladraw/platform/desktop.h>
#include <veladraw/platform/headless_desktop.h>

#include <vector>

namespace vela {
namespace {

std::vector<Desktop*>& Living() {
    // Never destroyed: a window with static lifetime may die later than it would.
    static auto* const desktops = new std::vector<Desktop*>;
    return *desktops;
}

}  // namespace

Desktop::Desktop() {
    Living().push_back(this);
}

Desktop::~Desktop() {
    std::erase(Living(), this);
}

Desktop& Desktop::Current() {
    // The stand-in enters the list like any other, and stays at its bottom.
    return Living().empty() ? *new HeadlessDesktop : *Living().back();
}

// Each of these lets go of the mouse first, or the person could not use it to answer.

int MessageBox(CWnd* owner, const char* text, const char* caption, UINT style) {
    ReleaseCapture();
    return Desktop::Current().ShowMessage({owner, text, caption, style});
}

int AfxMessageBox(const char* text, UINT style) {
    return MessageBox(nullptr, text, "", style & MB_ICONMASK ? style : style | MB_ICONEXCLAMATION);
}

std::optional<std::string> ChooseFile(const FileRequest& request) {
    ReleaseCapture();
    return Desktop::Current().ChooseFile(request);
}

void PlaySound(const char* path) {
    if (path && *path)
        Desktop::Current().PlaySound(path);
}

}  // namespace vela
