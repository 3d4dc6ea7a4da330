/*
 * Keeps the position of a range control between its minimum and GetLimit() as position, range and
 * page change, and tells the desktop only of real changes. DragTo also informs the owner.
 */
#include <veladraw/platform/desktop.h>
#include <veladraw/platform/window.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace vela {
namespace {

void ShowState(CRangeControl& control) {
    if (control.IsWindow())
        Desktop::Current().WindowChanged(control, WindowChange::State);
}

}  // namespace

void CRangeControl::SetPos(int position) {
    position = std::clamp(position, min_, GetLimit());
    if (std::exchange(position_, position) != position)
        ShowState(*this);
}

void CRangeControl::SetRangeAndPage(int min, int max, int page) {
    max = std::max(min, max);
    // A page may cover all positions, so 0 to 9 allows 10. The count is taken in 64 bits, as the
    // widest int range would overflow.
    page = static_cast<int>(std::clamp<std::int64_t>(page, 0, std::int64_t{max} - min + 1));
    if (std::tie(min, max, page) == std::tie(min_, max_, page_))
        return;
    std::tie(min_, max_, page_) = std::tie(min, max, page);
    position_ = std::clamp(position_, min_, GetLimit());
    ShowState(*this);
}

void CRangeControl::DragTo(int position) {
    SetPos(position);
    // Sent even if the position stayed the same, and with the clamped position, not the one asked
    // for.
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_HSCROLL, static_cast<WPARAM>(position_), reinterpret_cast<LPARAM>(this));
}

void CSliderCtrl::SetTicFreq(int frequency) {
    frequency = std::max(frequency, 0);
    if (std::exchange(ticFrequency_, frequency) != frequency)
        ShowState(*this);
}

}  // namespace vela
