#include <veladraw/foundation/language.h>
#include <veladraw/velascr/alarm_window.h>

namespace vela {
namespace {

constexpr LangText kColumns[] = {{"종목", "Symbol"}, {"내용", "Alert"}};

}  // namespace

void CFrmAlarmMsg::EndSetting() {
    selected_ = static_cast<int>(alerts_.size()) - 1;
    UpdateData();
}

void CFrmAlarmMsg::Declare(Form& form) {
    const auto rows = [this] { return static_cast<int>(alerts_.size()); };
    const auto cell = [this](int row, int column) { return alerts_[row][column]; };
    form.SetTitle(LangText("알람 메시지", "Alarm messages"));
    form.CloseOnly();
    form.Table(LangText("알람", "Alerts"), kColumns, rows, cell).Selects(selected_);
}

}  // namespace vela
