// The visible window, and the scroll bar and slider that mirror it.
#include <veladraw/panel.h>

#include <algorithm>

#include "panel/areas/lookup.h"

namespace vela {
namespace {

// What the getters report without a scroll bar.
constexpr int kDefaultScrollMax = 100;
// A view scrolled this far counts as following the newest bar.
constexpr double kNearlyAtEnd = 0.99;
// Divides the slider's range: with a maximum of 250 there is a tick every 25.
constexpr int kSliderTicks = 10;

bool IsUsable(const CWnd* control) {
    return control && control->IsWindow();
}

// The first position that still fills the view: a range of 0 to 99 with 30 bars visible gives 70.
// With more places than bars it is the start of the range.
int EndPosition(const CScrollBar& bar, int visibleCount) {
    return std::max(bar.GetRangeMin(), ToInt(1.0 + bar.GetRangeMax() - visibleCount));
}

}  // namespace

int SPanel::BarCount() const {
    return specialMode ? SpecialIndex(*this).values[0].GetSize() : totalCount;
}

BarRange SPanel::VisibleBars() const {
    // The end is fixed first and the start counted back from it, so the view stays full. With 100
    // bars, 30 visible and a start of 90, this gives 70 to 99; without bars it gives 0 to 0.
    const int last = std::max(std::min(ToInt(startIndex + (visibleCount - 1.0)), BarCount() - 1), 0);
    return {std::max(last - std::max(visibleCount, 1) + 1, 0), last};
}

// Without a usable bar from the host the hidden one keeps range and position, so scrolling works
// the same.
CScrollBar& SPanel::ScrollModel() {
    return IsUsable(scrollBar) ? *scrollBar : hiddenScrollBar_;
}

void SPanel::SetScrollBar(CScrollBar* bar) {
    scrollBar = bar;
    ScrollModel().SetScrollRange(0, GetBasePriceData()->close.GetSize());
    SetScrollPos(0);
    followLatest = 0;
}

void SPanel::SetSliderCtrl(CSliderCtrl* slider) {
    sliderCtrl = slider;
    SetSliderRange(1, GetIndexMaxSize());
}

void SPanel::SetScrollBarValue() {
    const int count = GetIndexMaxSize();
    SetSliderRange(1, count);
    SetSliderPos(visibleCount);

    CScrollBar& bar = ScrollModel();
    // Must be read before the new range is set, which moves the limit. A page of 0 means that the
    // bar was not set up yet.
    const bool wasAtEnd = bar.GetPage() > 0 && bar.GetScrollPos() == bar.GetLimit();
    bar.SetRangeAndPage(0, (specialMode ? BarCount() : count) - 1, visibleCount);
    if (specialMode)
        return;
    const int position = bar.GetScrollPos();
    // With 1000 bars and 100 visible the end is 900, so position 895 follows and 880 does not.
    followLatest = wasAtEnd || (position > 0 && position >= kNearlyAtEnd * EndPosition(bar, visibleCount));
}

void SPanel::GoToLastIndex() {
    SetScrollBarValue();
    // A user who has scrolled back keeps the position; MoveToLastIndex goes to the end regardless.
    if (followLatest)
        SetScrollPos(EndPosition(ScrollModel(), visibleCount));
}

void SPanel::MoveToLastIndex() {
    SetScrollBarValue();
    SetScrollPos(EndPosition(ScrollModel(), visibleCount));
    followLatest = 1;
}

void SPanel::SetScrollPos(int position) {
    ScrollModel().SetScrollPos(position);
    startIndex = position;
}

void SPanel::GetScrollRange(int& min, int& max) {
    min = GetScrollMin();
    max = IsUsable(scrollBar) ? scrollBar->GetRangeMax() : kDefaultScrollMax;
}

void SPanel::SetScrollRange(int min, int max) {
    if (IsUsable(scrollBar))
        scrollBar->SetScrollRange(min, max);
}

int SPanel::GetScrollMin() {
    return IsUsable(scrollBar) ? scrollBar->GetRangeMin() : 0;
}

int SPanel::GetScrollMax() {
    return IsUsable(scrollBar) ? EndPosition(*scrollBar, visibleCount) : kDefaultScrollMax;
}

void SPanel::SetSliderPos(int barsInView) {
    // The slider runs against the number of bars: of 1000, a view of 100 puts it at 900 and a view
    // of 300 at 700.
    if (IsUsable(sliderCtrl))
        sliderCtrl->SetPos(ToInt(static_cast<double>(totalCount) - barsInView));
}

void SPanel::SetSliderRange(int low, int high) {
    if (!IsUsable(sliderCtrl))
        return;
    sliderCtrl->SetRange(std::max(low, 1), high);
    sliderCtrl->SetTicFreq(sliderCtrl->GetRangeMax() / kSliderTicks);
}

}  // namespace vela
