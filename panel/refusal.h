// No exception leaves the library: one that reached the host would end the terminal, open orders and all.
//
// A member that the host calls, and that allocates more than a few bytes, is therefore written as a function try
// block whose handler gives the member's refusal:
//
//     int SPanel::AddIndex(const char* name, int chartNo, int kind, int symbolID) try {
//         ...
//     } catch (...) {
//         return Refused(*this, -1);
//     }
//
// The library throws nothing on purpose, so what arrives there is memory that ran out in the middle of the work.
// Every step commits only what it has fully built, so lists and counts still agree; what was half calculated or
// half drawn is done again from scratch, by the next Calc and the next Paint. A member that calls others sees in
// refusedCalls whether one of them gave up, as Store does before it writes a file.
//
// An area, a drawing tool and a research run may be called by the host as well; their refusal is that of their panel,
// if they have one. What has no panel at hand, as a list of patterns or a drawing surface, only gives its refusal.
#pragma once

#include <veladraw/panel.h>

namespace vela {

class SDrawingTool;
class SStat;

void Refused(SPanel& panel) noexcept;
void Refused(const SChart& area) noexcept;
void Refused(const SDrawingTool& tool) noexcept;
void Refused(SStat& stat) noexcept;

template <class Owner, class T>
T Refused(Owner& owner, T refusal) noexcept {
    Refused(owner);
    return refusal;
}

}  // namespace vela
