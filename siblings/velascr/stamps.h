// The pictures that a user can stamp on a chart, and the window that offers them.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/platform/image_list.h>

#include <functional>

namespace vela {

// Picture n belongs to the tool type DrawingToolType::Stamp + n.
const CImageList& StampPictures();

// Modeless: it stays open, so that one stamp after the other can be placed.
class CLmIconPickDlg : public CDialog {
public:
    using CDialog::CDialog;

    // Hears the tool type of each picture that is clicked.
    std::function<void(int toolType)> onPick;

protected:
    void Declare(Form& form) override;

private:
    void Paint(CDC& dc) const;
    void Pick(CPoint at);

    int picked_ = -1;
};

}  // namespace vela
