#pragma once

#include <veladraw/platform/arrays.h>

namespace vela {

// A view that zooming can go back to.
struct SHistory {
    int first = 0;  // bar numbers
    int last = 0;
    int showAll = 0;
};

// Oldest first.
class SHistoryList : public CArray<SHistory> {
public:
    void Add(int first, int last, int showAll) { CArray::Add({first, last, showAll}); }
    void Delete(int position) { RemoveAt(position); }
    void Clear() { RemoveAll(); }
};

}  // namespace vela
