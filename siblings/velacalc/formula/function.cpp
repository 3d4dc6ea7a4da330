/*
 * Keeps a list of functions in which a later one supersedes an earlier one of the same name,
 * letter case aside, because Find searches from the back.
 */
#include <veladraw/velacalc/function.h>

#include <algorithm>

namespace vela {

void SFunctionList::Add(const SFunction& function) {
    // Shared by all lists, so no two calls of Add give the same revision.
    static std::uint64_t lastRevision = 0;
    functions_.push_back(function);
    revision_ = ++lastRevision;
}

void SFunctionList::Clear() {
    *this = {};
}

const SFunction& SFunctionList::operator[](int number) const {
    static const SFunction none;
    return number >= 0 && number < GetSize() ? functions_[number] : none;
}

const SFunction* SFunctionList::Find(const char* name) const {
    const auto found = std::find_if(functions_.rbegin(), functions_.rend(),
                                    [&](const SFunction& function) { return function.name.CompareNoCase(name) == 0; });
    return found == functions_.rend() ? nullptr : &*found;
}

}  // namespace vela
