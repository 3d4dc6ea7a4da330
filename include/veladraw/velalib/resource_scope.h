#pragma once

#include <veladraw/platform/text.h>

namespace vela {

// Names, for a scope, the module whose dialog is running. Every resource is compiled into this library, so nothing
// has to be loaded; a host with resources of its own can ask whose turn it is.
class VELA_API SET_RESOURCE_HANDLE {
public:
    explicit SET_RESOURCE_HANDLE(const char* module);
    ~SET_RESOURCE_HANDLE();
    SET_RESOURCE_HANDLE(const SET_RESOURCE_HANDLE&) = delete;
    SET_RESOURCE_HANDLE& operator=(const SET_RESOURCE_HANDLE&) = default;

    // The module of the innermost scope; empty outside all of them.
    static const CString& Current();

private:
    CString previous_;
};

}  // namespace vela
