// The dialog of the panel-wide settings. A host may run one of its own and hand it to SPanel::ApplyFrmChartProperty.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velacalc/price_property.h>

namespace vela {

class VELA_API CFrmChartProperty : public CDialog {
public:
    using CDialog::CDialog;

    void CopyFromProperty(const SChartProperty& property) { chart_ = property; }
    void CopyToProperty(SChartProperty& property) const { property = chart_; }
    // Of the selected symbol.
    void SetPricePropery(const SPriceProperty& property) { price_ = property; }
    void GetPriceProperty(SPriceProperty& property) const { property = price_; }

    int showPricePage = 1;

protected:
    void Declare(Form& form) override;

private:
    SChartProperty chart_;
    SPriceProperty price_;
};

}  // namespace vela
