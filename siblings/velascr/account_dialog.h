#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velalib/account_file.h>

#include <vector>

namespace vela {

// Offers the accounts of the default account file, which it reads each time it opens.
class CFrmSelAccList : public CDialog {
public:
    using CDialog::CDialog;

    std::vector<Account> accounts;
    int selected = -1;  // a position in accounts

protected:
    void Declare(Form& form) override;
};

}  // namespace vela
