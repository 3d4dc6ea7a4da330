/*
 * Builds the trading dialogs on one frame: Declare lays out condition, order and alerts, and a
 * derived dialog supplies the condition. Most fields edit settings_, the copy that SetParam takes
 * and GetParam hands back. The public members lie outside that copy, so the caller sets them
 * before DoModal and reads linePrice and alarmWnd back itself.
 */
#include "siblings/velascr/trading_settings.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/date_time.h>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

constexpr int kAccountBytes = 12;  // as wide as its field in an order

constexpr LangText kPrice{"가격", "Price"};
// A choice stores the number of its row, so the order of the entries in these lists has to match
// the values in the settings.
constexpr LangText kModes[] = {label::kTestApplication, label::kOrderLinkage};
constexpr LangText kSides[] = {label::kBuy, label::kSell, {"없음", "Nothing"}};
constexpr LangText kPriceTypes[] = {{"신호 가격", "Signal price"},
                                    {"1호가 불리하게", "1 tick worse"},
                                    {"2호가 불리하게", "2 ticks worse"},
                                    {"3호가 불리하게", "3 ticks worse"},
                                    {"시장가", "Market"}};

void SoundFields(Form& form, LangText switchLabel, LangText fileLabel, int& on, SString& file) {
    form.Switch(switchLabel, on);
    // Captures a reference, so the flag has to outlive this call; both callers pass members of
    // settings_.
    form.File(fileLabel, file).Files(LangText{"소리", "Sounds"}, "*.wav").EnabledIf([&on] { return on != 0; });
}

}  // namespace

void CFrmTradingSettingBase::Declare(Form& form) {
    form.SetTitle(TitleWith(LangText{"매매 설정", "Trading settings"}, settings_.signalName));
    form.Section(LangText{"조건", "Condition"});
    form.Readout(LangText{"종목", "Symbol"}, symbolInfo);
    // Adds to the section opened above, so it has to come before DeclareOrder opens the next one.
    DeclareCondition(form);
    DeclareOrder(form);
    form.Column();
    DeclareAlerts(form);
}

void CFrmTradingSettingBase::DeclareCrossings(Form& form) {
    form.Choice(LangText{"상향 돌파", "Rising through"}, settings_.riseSide, kSides);
    form.Choice(LangText{"하향 돌파", "Falling through"}, settings_.fallSide, kSides);
    // The note is picked once, while the form is declared, so onPrices has to be right before
    // DoModal.
    form.Note(onPrices ? LangText{"신호는 한 번만 나옵니다. 선을 옮기거나 다시 확인하면 또 나옵니다.",
                                  "Fires once. Move the line or confirm again to renew it."}
                       : LangText{"선택한 종목의 가격 차트 위가 아니어서 신호가 나오지 않습니다.",
                                  "Never fires: it is not on the selected symbol's price chart."});
}

void CFrmTradingSettingBase::DeclareOrder(Form& form) {
    // Reads the mode anew at each call, so quantity and account can follow it. The order price is
    // not tied to it.
    const auto ordering = [this] { return settings_.orderMode == SignalSettings::kOrderLinkage; };
    form.Section(LangText{"주문", "Order"});
    form.Choice(LangText{"적용 방식", "Mode"}, settings_.orderMode, kModes);
    form.Choice(LangText{"주문 가격", "Order price"}, settings_.priceType, kPriceTypes);
    form.Integer(LangText{"수량", "Quantity"}, settings_.quantity, 1).EnabledIf(ordering);
    // The limit counts bytes, and a Korean letter takes more than one.
    form.Text(LangText{"계좌", "Account"}, settings_.account).Required().MaxBytes(kAccountBytes).EnabledIf(ordering);
}

void CFrmTradingSettingBase::DeclareAlerts(Form& form) {
    form.Section(LangText{"알림", "Alerts"});
    form.Switch(LangText{"알림 창", "Alarm window"}, alarmWnd);
    SoundFields(form, {"매수 소리", "Buy sound"}, {"매수 소리 파일", "Buy sound file"}, settings_.buySound,
                settings_.buySoundFile);
    SoundFields(form, {"매도 소리", "Sell sound"}, {"매도 소리 파일", "Sell sound file"}, settings_.sellSound,
                settings_.sellSoundFile);
    form.Section(kLookLabel);
    form.Switch(LangText{"이름 표시", "Show name"}, settings_.showSignalLabel);
    form.Switch(LangText{"매도 표시", "Show sell marks"}, settings_.showSellMarks);
    form.Colour(LangText{"매수 색상", "Buy colour"}, settings_.buyColor);
    form.Colour(LangText{"매도 색상", "Sell colour"}, settings_.sellColor);
}

void CFrmTradingSettingPrice::DeclareCondition(Form& form) {
    form.Number(kPrice, linePrice);
    DeclareCrossings(form);
}

void CFrmTradingSettingTime::DeclareCondition(Form& form) {
    double& moment = settings_.signalDateTime;
    // Day and time edit two halves of one moment, and each setter takes the other half from the
    // current value: changing the day from 20240105 to 20240108 leaves a time of 93000 as it is.
    // The factor 1.0 turns the integer date into the double that the date field holds.
    const Binding<double> day{
        [&moment] { return 1.0 * GetLongDate(moment); },
        [&moment](const double& key) { moment = MakeDateTime(GetLongDate(key), GetLongTime(moment)); }};
    const Binding<int> time{[&moment] { return GetLongTime(moment); },
                            [&moment](const int& hhmmss) { moment = MakeDateTime(GetLongDate(moment), hhmmss); }};
    // Folds two flags into one choice. Buy wins if both are set; a new choice sets at most one,
    // and Nothing clears both.
    const Binding<int> side{[this] { return settings_.timeBuy    ? kBuySide
                                            : settings_.timeSell ? kSellSide
                                                                 : kNoSide; },
                            [this](const int& chosen) {
                                settings_.timeBuy = chosen == kBuySide;
                                settings_.timeSell = chosen == kSellSide;
                            }};
    form.Date(label::kDate, day);
    form.Time(label::kTime, time);
    form.Choice(LangText{"매매 구분", "Side"}, side, kSides);
    form.Note(period > ChartPeriod::Day ? LangText{"주봉과 월봉에서는 마지막 봉의 날짜를 오늘로 봅니다.",
                                                   "On weekly and monthly bars, the newest bar's date counts as today."}
                                        : LangText{"이미 지난 시각에는 신호가 나오지 않습니다.",
                                                   "A time that has already passed does not fire."});
}

}  // namespace vela
