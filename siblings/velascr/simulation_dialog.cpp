#include "siblings/velascr/simulation_dialog.h"

#include <veladraw/foundation/language.h>

#include <algorithm>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr int kLargestPacketQuantity = 9;

constexpr LangText kActions[] = {
    {"시험 적용", "Test only"}, {"주문창 연동", "Open the order window"}, {"자동 주문", "Order automatically"}};
constexpr LangText kDirections[] = {{"매수만", "Long only"}, {"매도만", "Short only"}, {"양방향", "Both"}};
constexpr LangText kCostUnits[] = {{"가격 대비 비율", "Share of the price"}, {"포인트", "Points"}};
constexpr LangText kStopUnits[] = {{"퍼센트", "Percent"}, {"포인트", "Points"}};

void SignalSection(Form& form, SSimulationSetting& setting) {
    form.Section(LangText{"신호", "Signals"});
    form.Choice(LangText{"매매 방향", "Direction"}, setting.direction, kDirections);
    form.Switch(LangText{"진행 중인 봉에서 신호 발생", "Signal on the current bar"}, setting.signalOnCurrentBar);
    form.Switch(LangText{"진입한 뒤에만 청산", "Exit only after an entry"}, setting.exitNeedsPosition);
    form.Switch(LangText{"소리", "Sound"}, setting.soundOn);
    form.File(LangText{"소리 파일", "Sound file"}, setting.soundFile)
        .Files(LangText{"소리", "Sounds"}, "*.wav")
        .EnabledIf([&] { return setting.soundOn != 0; });
}

void OrderSection(Form& form, SSimulationSetting& setting) {
    form.Section(LangText{"주문", "Orders"});
    form.Integer(LangText{"진입 수량", "Entry quantity"}, setting.entryQuantity, 0);
    form.Integer(LangText{"청산 수량", "Exit quantity"}, setting.exitQuantity, 0);
    form.Note(LangText{"9보다 큰 수량은 신호 패킷에 빈칸으로 나갑니다.",
                       "A quantity above 9 is left blank in the signal packet."})
        .ShownIf([&] { return std::max(setting.entryQuantity, setting.exitQuantity) > kLargestPacketQuantity; });
    form.Integer(LangText{"주문 가격 구분", "Order price kind"}, setting.priceSetting, 0);
    for (int number = 1; OrderOption & option : setting.orderOptions) {
        form.Integer(Formatted("%s %d", LangText{"주문 옵션", "Option"}.c_str(), number), option.type, 0, 9);
        form.Integer(Formatted("%s %d", LangText{"값", "Value"}.c_str(), number++), option.value).Beside();
    }
}

void StopSection(Form& form, SSimulationSetting& setting) {
    const auto stop = [&](LangText name, int& on, double& distance, StopKind kind) {
        form.Switch(name, on);
        form.Number(LangText{"폭", "Distance"}, distance)
            .Beside()
            .EnabledIf([&on] { return on != 0; })
            .Check([&distance] { return Unless(distance > 0.0, kAboveZeroComplaint); });
        form.Colour(kColourLabel, setting.stopColor[static_cast<int>(kind) - 1]).Beside();
    };
    form.Section(LangText{"강제 청산", "Stops"});
    stop({"손절", "Stop loss"}, setting.useStopLoss, setting.stopLoss, StopKind::StopLoss);
    stop({"목표 이익", "Profit target"}, setting.useProfitTarget, setting.profitTarget, StopKind::ProfitTarget);
    stop({"추적 청산", "Trailing stop"}, setting.useTrailingStop, setting.trailingStop, StopKind::TrailingStop);
    form.Choice(LangText{"폭의 단위", "Distances in"}, setting.stopUnit, kStopUnits);
}

void CostSection(Form& form, SSimulationSetting& setting) {
    form.Section(LangText{"비용", "Costs"});
    form.Number(LangText{"수수료", "Commission"}, setting.commission).OnChange([&] {
        setting.exitCommission = setting.commission;
    });
    form.Number(LangText{"슬리피지", "Slippage"}, setting.slippage);
    form.Choice(LangText{"비용의 단위", "Costs in"}, setting.commissionType, kCostUnits).OnChange([&] {
        setting.exitCommissionType = setting.slippageType = setting.commissionType;
    });
}

}  // namespace

void CFrmSimulationReal::Declare(Form& form) {
    form.SetTitle(TitleWith(LangText{"시스템 트레이딩", "System trading"}, indexName));
    form.Page(LangText{"매매", "Trading"});
    AccountSection(form);
    SignalSection(form, draft_);
    form.Column();
    OrderSection(form, draft_);
    form.Page(LangText{"청산과 비용", "Stops and costs"});
    StopSection(form, draft_);
    CostSection(form, draft_);
    form.OnConfirm([this] { TakeAccount(); });
}

void CFrmSimulationReal::AccountSection(Form& form) {
    SAnsiStringList titles;
    SAnsiStringList choices;
    choices.Add(LangText{"없음", "None"}.c_str());
    std::vector<int> positions{-1};
    ticked_.clear();
    for (int position = 0; position < accountNumbers.GetSize(); ++position) {
        titles.Add((accountNumbers[position] + " " + accountNames[position]).TrimRight());
        choices.Add(titles[position]);
        positions.push_back(position);
        ticked_.push_back(position < accountSelections.GetSize() && accountSelections[position] == "1");
    }
    if (accountPosition < 0 || accountPosition >= accountNumbers.GetSize())
        accountPosition = -1;

    form.Section(draft_.symbolName);
    form.Choice(LangText{"계좌", "Account"}, accountPosition, choices).Codes(positions);
    if (multiAccountMode)
        form.MultiChoice(LangText{"함께 주문할 계좌", "Accounts to order for"}, ticked_, titles);
    form.Choice(LangText{"신호 발생 시", "On a signal"}, draft_.autoOrder, kActions);
    form.Note(LangText{"계좌가 없으면 시험 적용만 합니다.", "Without an account the system is only tested."})
        .ShownIf([this] { return accountPosition < 0; });
}

void CFrmSimulationReal::TakeAccount() {
    accountNumber = accountPosition >= 0 ? accountNumbers[accountPosition] : SString();
    accountPassword = accountPosition >= 0 ? accountPasswords[accountPosition] : SString();
    if (!multiAccountMode)
        return;
    accountSelections.Clear();
    for (const bool on : ticked_)
        accountSelections.Add(on ? "1" : "0");
}

}  // namespace vela
