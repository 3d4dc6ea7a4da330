// Keyed texts in named sections: what archives and ini files hold.
#pragma once

#include <veladraw/platform/text.h>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace vela {

// Values under names, kept in the order in which the names first came.
template <class Value>
class NamedList {
public:
    const Value* Find(const CString& name) const {
        const auto found = positions_.find(name);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }
    // Appends the name when it is new, which may move the other values. When memory runs out the list stays as it
    // was: a position without its entry would send every later Find past the end.
    Value& At(const CString& name) {
        if (const auto found = positions_.find(name); found != positions_.end())
            return entries_[found->second].second;
        entries_.emplace_back(name, Value());
        try {
            positions_.emplace(name, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return entries_.back().second;
    }
    bool Remove(const CString& name) {
        const auto removed = positions_.extract(name);
        if (!removed)
            return false;
        entries_.erase(entries_.begin() + removed.mapped());
        for (auto& [other, position] : positions_)
            position -= position > removed.mapped();
        return true;
    }

    bool IsEmpty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<CString, Value>> entries_;
    std::map<CString, std::size_t> positions_;
};

using Section = NamedList<CString>;
using Sections = NamedList<Section>;

}  // namespace vela
