#include <veladraw/velalib/passwords.h>

#include <utility>

namespace vela {
namespace {

PasswordDecoder& HostDecoder() {
    static PasswordDecoder decoder;
    return decoder;
}

}  // namespace

void SetPasswordDecoder(PasswordDecoder decoder) {
    HostDecoder() = std::move(decoder);
}

SString getDecdPswd(const CString& field) {
    return HostDecoder() ? HostDecoder()(field) : CString();
}

}  // namespace vela
