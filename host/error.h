#pragma once

#include <stdexcept>

namespace vela::host {

// Something wrong with what the user gave; what() is the whole message for them, in UTF-8.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vela::host
