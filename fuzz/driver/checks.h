#pragma once

#include <veladraw/panel.h>

#include <stdexcept>

namespace vela::driver {

struct Inconsistency : std::logic_error {
    using std::logic_error::logic_error;
};

// Throws Inconsistency unless the panel's counts, IDs and numbers agree with each other.
void CheckConsistency(SPanel& panel);

}  // namespace vela::driver
