#include "siblings/velascr/settings/table_dialogs.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/date_time.h>

#include <vector>

#include "siblings/velascr/common_fields.h"

namespace vela {
namespace {

struct BarColumn {
    LangText title;
    SVector SBaseData::*series;
    bool isQuantity = false;  // prices may be negative, as those of a spread are
};

constexpr BarColumn kBarColumns[] = {
    {label::kDate, &SBaseData::dateTime},
    {label::kOpen, &SBaseData::open},
    {label::kHigh, &SBaseData::high},
    {label::kLow, &SBaseData::low},
    {label::kClose, &SBaseData::close},
    {label::kVolume, &SBaseData::volume, true},
    {{"거래대금", "Amount"}, &SBaseData::series7, true},
    {{"미결제약정", "Open interest"}, &SBaseData::series6, true},
};

bool HoldsItsPrices(const SBaseData& bars, int bar) {
    if (!bars.high.HasValue(bar) || !bars.low.HasValue(bar))
        return true;
    const auto isInside = [&](const SVector& prices) {
        return !prices.HasValue(bar) || (prices[bar] >= bars.low[bar] && prices[bar] <= bars.high[bar]);
    };
    return isInside(bars.open) && isInside(bars.close);
}

}  // namespace

void CFrmTextWindow::Declare(Form& form) {
    const LangText title{"수치 조회", "Values"};
    form.SetTitle(title);
    form.CloseOnly();
    form.Table(
        title, columnTitles, [this] { return rowCount; }, cellText);
}

void CFrmEditPriceData::SetData(const SPriceData& data) {
    symbol_ = data.GetSymbolInfo();
    bars_ = data;
    edited_.clear();
}

void CFrmEditPriceData::GetData(SPriceData& data) const {
    for (const auto& [bar, column] : edited_) {
        const double key = bars_.dateTime[bar];
        const auto series = kBarColumns[column].series;
        const int now = data.dateTime[bar] == key ? bar : data.dateTime.FindPos(key);
        (data.*series).SetAt(now, (bars_.*series)[bar]);
    }
}

void CFrmEditPriceData::Declare(Form& form) {
    std::vector<LangText> titles;
    for (const BarColumn& column : kBarColumns)
        titles.push_back(column.title);

    form.SetTitle(TitleWith(LangText{"가격 데이터 편집", "Edit price data"}, symbol_));
    form.Table(
            LangText{"봉", "Bars"}, titles, [this] { return bars_.dateTime.GetSize(); },
            [this](int row, int column) { return Cell(row, column); })
        .Editable([this](int row, int column, const CString& text) { return Store(row, column, text); }, 1)
        .Check([this] { return Problem(); });
}

CString CFrmEditPriceData::Cell(int row, int column) const {
    const SVector& series = bars_.*kBarColumns[column].series;
    const int bar = BarOf(row);
    if (!series.HasValue(bar))
        return {};
    return &series == &bars_.dateTime ? CString(GetTimeFmt(series[bar])) : NumberText(series[bar]);
}

CString CFrmEditPriceData::Store(int row, int column, const CString& text) {
    SVector& series = bars_.*kBarColumns[column].series;
    const int bar = BarOf(row);
    const auto value = ReadNumber(text);
    if (!series.HasValue(bar))
        return Unless(text.IsEmpty(), {"이 종목에는 없는 값입니다.", "The symbol has no such value."});
    if (!value)
        return LangText{"숫자를 입력하십시오.", "Enter a number."}.c_str();
    if (*value < 0.0 && kBarColumns[column].isQuantity)
        return LangText{"0 이상의 값을 입력하십시오.", "Enter a value of at least 0."}.c_str();
    series.SetAt(bar, *value);
    edited_.emplace(bar, column);
    return {};
}

// Asked only at the end, since a bar that is being corrected passes through impossible states.
CString CFrmEditPriceData::Problem() const {
    const LangText complaint{"시가와 종가는 저가와 고가 사이여야 합니다.",
                             "The open and the close must lie between the low and the high."};
    for (const auto& [bar, column] : edited_)
        if (!kBarColumns[column].isQuantity && !HoldsItsPrices(bars_, bar))
            return GetTimeFmt(bars_.dateTime[bar]) + ": " + complaint.c_str();
    return {};
}

}  // namespace vela
