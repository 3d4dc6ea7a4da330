/*
 * Builds the panel on the host's window, which exists by then because members are built in
 * declaration order, and creates the four lent controls.
 */
#include "fuzz/driver/rig.h"

namespace vela::driver {

Rig::Rig(const char* rigName, Dice& sharedDice, Trace& sharedTrace)
    : name(rigName), dice(sharedDice), trace(sharedTrace), panel(std::make_unique<SPanel>(host.Window())) {
    const CRect corner(0, 0, 120, 60);
    for (CWnd* control : std::initializer_list<CWnd*>{&scrollBar, &slider, &dataTrack, &dataGrid})
        control->Create(host.Parent(), corner);
    panel->SetBounds(0, 0, kWidth, kHeight);
}

}  // namespace vela::driver
