// The passwords of the account file. How they are encoded is the host's secret; the library holds no key.
#pragma once

#include <veladraw/foundation/string.h>

#include <functional>

namespace vela {

using PasswordDecoder = std::function<CString(const CString& field)>;

// An empty function takes the decoder away.
VELA_API void SetPasswordDecoder(PasswordDecoder decoder);
// What the host's decoder makes of the field; empty without a decoder.
VELA_API SString getDecdPswd(const CString& field);

}  // namespace vela
