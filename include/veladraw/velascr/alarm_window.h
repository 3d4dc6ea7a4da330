#pragma once

#include <veladraw/platform/form.h>

#include <array>
#include <vector>

namespace vela {

// The modeless list of the alerts that have fired, oldest first. The panel makes it and adds the alerts of its
// alarm lines; a host may add its own, such as those of a signal tool that asks for the alarm window.
class VELA_API CFrmAlarmMsg : public CDialog {
public:
    using CDialog::CDialog;

    void AddAlarmMsg(const char* symbolName, const char* text) { alerts_.push_back({symbolName, text}); }
    // Shows what has been added, with the newest alert selected.
    void EndSetting();

    // The symbol's name and the text of each.
    const std::vector<std::array<CString, 2>>& Alerts() const { return alerts_; }

protected:
    void Declare(Form& form) override;

private:
    std::vector<std::array<CString, 2>> alerts_;
    int selected_ = -1;
};

}  // namespace vela
