#pragma once

#include <veladraw/platform/headless_desktop.h>

#include <functional>

#include "fuzz/driver/rig.h"

namespace vela::driver {

// A desktop at which somebody fills in forms at random, and answers every question either way.
class RandomPerson : public HeadlessDesktop {
public:
    // `meanwhile` runs while the person takes their time, as a host's message loop does.
    RandomPerson(Rig& rig, std::function<void()> meanwhile) : rig_(rig), meanwhile_(std::move(meanwhile)) {}

    // Edits one field of a modeless dialog, if any is open.
    void WorkOpenDialog();

    void RunForm(Form& form, CWnd* owner) override;
    int ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> ChooseFile(const FileRequest& request) override;
    std::optional<CPoint> TrackMouse(CWnd& window, const std::function<void(CPoint)>& onMove) override;
    bool IsUnderMouse(const CWnd&) const override { return true; }

private:
    void EditOneField(Form& form);

    Rig& rig_;  // lends its dice and its trace
    std::function<void()> meanwhile_;
};

}  // namespace vela::driver
