#pragma once

#include <veladraw/platform/form.h>

#include "siblings/velalib/trend_horizons.h"

namespace vela {

class CFrmAutoTrendLine : public CDialog {
public:
    using CDialog::CDialog;

    TrendHorizons horizons;

protected:
    void Declare(Form& form) override;
};

}  // namespace vela
