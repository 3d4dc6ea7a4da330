#include "siblings/velascr/auto_trend_dialog.h"

#include <veladraw/foundation/language.h>

namespace vela {
namespace {

constexpr int kMaxSwingBars = 9999;

void DeclareHorizon(Form& form, LangText title, TrendHorizon& horizon) {
    const auto used = [&horizon] { return horizon.use != 0; };
    form.Section(title);
    form.Switch(LangText("사용", "Use"), horizon.use);
    form.Integer(LangText("봉 개수", "Bars"), horizon.count, 1, kMaxSwingBars).Beside().EnabledIf(used);
    form.Colour(LangText("색상", "Colour"), horizon.color).Beside().EnabledIf(used);
}

}  // namespace

void CFrmAutoTrendLine::Declare(Form& form) {
    form.SetTitle(LangText("자동 추세선", "Automatic trend lines"));
    DeclareHorizon(form, {"단기", "Short term"}, horizons.shortTerm);
    DeclareHorizon(form, {"중기", "Mid term"}, horizons.midTerm);
    DeclareHorizon(form, {"장기", "Long term"}, horizons.longTerm);
}

}  // namespace vela
