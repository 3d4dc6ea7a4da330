#include <veladraw/velalib/resource_scope.h>

#include <utility>

namespace vela {
namespace {

CString& CurrentModule() {
    static CString name;
    return name;
}

}  // namespace

SET_RESOURCE_HANDLE::SET_RESOURCE_HANDLE(const char* module) : previous_(std::exchange(CurrentModule(), module)) {}

SET_RESOURCE_HANDLE::~SET_RESOURCE_HANDLE() {
    CurrentModule() = std::move(previous_);
}

const CString& SET_RESOURCE_HANDLE::Current() {
    return CurrentModule();
}

}  // namespace vela
