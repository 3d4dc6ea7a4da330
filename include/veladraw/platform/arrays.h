/*
 * Wraps a std::vector behind int positions that may be out of range. Element access asks Holds
 * first and falls back on the element from Spare, insertion moves to the nearest end, and removal
 * does nothing. The iterators reach the vector without such a check.
 */
#pragma once

#include <veladraw/platform/text.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vela {

// A growable array counted in ints. A read outside it gives a default element and a write outside it is lost.
template <class T>
class CArray {
public:
    using value_type = T;

    CArray() = default;
    CArray(std::initializer_list<T> items) : items_(items) {}
    friend bool operator==(const CArray& a, const CArray& b) { return a.items_ == b.items_; }

    int GetSize() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool Holds(int position) const { return position >= 0 && position < GetSize(); }

    const T& GetAt(int position) const { return Holds(position) ? items_[position] : Spare(); }
    const T& operator[](int position) const { return GetAt(position); }
    T& operator[](int position) { return Holds(position) ? items_[position] : Spare(); }
    // The position of the first equal element, or -1.
    template <class Wanted>
    int Find(const Wanted& wanted) const {
        const auto found = std::find(begin(), end(), wanted);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    // Answers the new element's position.
    int Add(T item) {
        // The item comes by value, so a.Add(a[0]) has its copy before the vector grows and moves
        // its elements.
        items_.push_back(std::move(item));
        return GetSize() - 1;
    }
    void SetAt(int position, T item) { (*this)[position] = std::move(item); }
    void InsertAt(int position, T item) {
        // With 4 elements, position -3 inserts at the front and 9 appends, as clamp gives 0 and 4.
        items_.insert(begin() + std::clamp(position, 0, GetSize()), std::move(item));
    }
    void RemoveAt(int position) {
        if (Holds(position))
            items_.erase(begin() + position);
    }
    void RemoveAll() { items_.clear(); }
    void SetSize(int size) { items_.resize(std::max(size, 0)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    // One element for each T, shared by the arrays of that type. The reset wipes what an earlier
    // stray write left, so a reference from here keeps its value only until the next access out of
    // range.
    static T& Spare() {
        static T spare;
        spare = T();
        return spare;
    }

    std::vector<T> items_;
};

using CStringArray = CArray<CString>;
using CUIntArray = CArray<UINT>;

}  // namespace vela
