// The trading dialogs of the signal tools. SetParam, fill the members, run DoModal, and on IDOK GetParam.
#pragma once

#include <veladraw/platform/form.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velalib/signal_object.h>

namespace vela {

class CFrmTradingSettingBase : public CDialog {
public:
    void SetParam(const SSignalObject* tool) { settings_ = *tool; }
    void GetParam(SSignalObject* tool) const { static_cast<SignalSettings&>(*tool) = settings_; }

    SString symbolInfo;
    ChartPeriod period = ChartPeriod::Day;
    bool onPrices = true;    // a line anywhere else never fires
    double linePrice = 0.0;  // of a horizontal line
    int alarmWnd = 0;

protected:
    // What makes the signal fire.
    virtual void DeclareCondition(Form& form) = 0;
    void DeclareCrossings(Form& form);

    SignalSettings settings_;

private:
    void Declare(Form& form) override;
    void DeclareOrder(Form& form);
    void DeclareAlerts(Form& form);
};

class CFrmTradingSettingTrendline : public CFrmTradingSettingBase {
    void DeclareCondition(Form& form) override { DeclareCrossings(form); }
};

class CFrmTradingSettingPrice : public CFrmTradingSettingBase {
    void DeclareCondition(Form& form) override;
};

class CFrmTradingSettingTime : public CFrmTradingSettingBase {
    void DeclareCondition(Form& form) override;
};

}  // namespace vela
