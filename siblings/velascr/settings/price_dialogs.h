// The dialogs of one symbol's price chart.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/chart_property.h>
#include <veladraw/velacalc/price_data.h>

#include "siblings/velascr/settings/mini_candle_chart.h"

namespace vela {

class CFrmPriceProperty : public CDialog {
public:
    using CDialog::CDialog;

    // Everything below, from a symbol and its panel's settings.
    void Fill(const SPriceData& data, const SChartProperty& settings);

    // The other way: the price property, and the lines, which the symbol gets if it has none.
    void CopyTo(SPriceData& data) const;

    void SetPriceProperty(const SPriceProperty& property) { property_ = property; }
    void GetPriceProperty(SPriceProperty& property) const { property = property_; }
    // The colours are tried out on the symbol's newest bars, over the chart's background.
    void SetChartProperty(const SChartProperty& settings) { backColor_ = settings.backColor; }
    void SetSPriceData(const SPriceData& data);

    double tickSize = 1.0;
    int priceDialogOption = 0;  // not 0: opens on the support and resistance lines
    CString symbolName;
    SSRLines srLines;

protected:
    void Declare(Form& form) override;

private:
    SPriceProperty property_;
    COLORREF backColor_ = kWhite;
    CMiniCandleChart preview_;
};

// The support and resistance lines alone.
class CFrmAlarm : public CDialog {
public:
    using CDialog::CDialog;

    double tickSize = 1.0;
    SSRLines srLines;

protected:
    void Declare(Form& form) override;
};

// Shows what a candle pattern is, and the bars that make it.
class CFrmCandlePattern : public CDialog {
public:
    using CDialog::CDialog;

    void SetTitle(const CString& name, const CString& description) {
        name_ = name;
        description_ = description;
    }

    CMiniCandleChart chart;

protected:
    void Declare(Form& form) override;

private:
    CString name_;
    CString description_;
};

}  // namespace vela
