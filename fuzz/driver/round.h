#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "fuzz/driver/action.h"
#include "fuzz/driver/person.h"

namespace vela::driver {

// The life of two panels under a host that does anything at any time, even from within a notice or a dialog.
// Its files go to the current folder.
class Round {
public:
    Round(std::uint32_t seed, bool traced);
    ~Round();
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    // One action on one panel, and then the checks on both.
    void Step();

    // The actions that no round of this process has run yet, of those that a step may choose.
    static std::vector<const char*> Unreached();

private:
    void Open(Rig& rig);
    void Listen(Rig& rig);
    LRESULT Answer(Rig& rig, UINT notice);
    void MaybeCallBack(Rig& rig);
    void Act(Rig& rig);

    Dice dice_;
    Trace trace_;
    std::array<Rig, 2> rigs_;
    RandomPerson person_;  // after the hosts, so that it takes the place of their desktops
    Rig* acting_ = &rigs_[0];
    int callBackOneIn_ = 0;
    int callBacksLeft_ = 0;  // in this step
};

}  // namespace vela::driver
