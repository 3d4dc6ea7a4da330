#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/form.h>

#include <vector>

namespace vela {

// Lets the user tick some of a list of items, and at least one.
class CFrmItemSet : public CDialog {
public:
    // All are ticked at first.
    void SetItemList(const SAnsiStringList& items);
    // The same list, with an empty text for each item that is not ticked.
    void GetItemList(SAnsiStringList& items) const;

private:
    void Declare(Form& form) override;

    SAnsiStringList items_;
    std::vector<bool> ticked_;
};

}  // namespace vela
