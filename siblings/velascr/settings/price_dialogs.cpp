/*
 * Dialogs for a price chart, its alarm lines and a candle pattern. CFrmPriceProperty works on
 * copies: Fill takes them from a symbol and its panel, Declare binds the fields to them, and
 * CopyTo writes them back, so nothing reaches the symbol before that call. The fields of every
 * chart type are declared at once and shown by conditions that look at the chosen type, so
 * settings of the other types survive a change of type. The preview paints with the edited
 * property and so shows the current choices.
 */
#include "siblings/velascr/settings/price_dialogs.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/number_format.h>

#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/price_fields.h"

namespace vela {
namespace {

using enum PriceChartType;

constexpr int kPreviewBars = 16;
constexpr int kMaxOptionCount = 10000;

// The others count boxes, lines, rows, bars or minutes.
bool IsAmount(PriceChartType type, int option) {
    // For a column chart only the option at position 1 is an amount; for a zigzag every option is.
    return type == ZigZag || (IsColumnChart(type) && option == 1);
}

void OptionField(Form& form, PriceChartType type, int option, SString& text, const Field::Condition& shown) {
    const SString name = SPriceProperty::OptionName(type, option);
    if (IsAmount(type, option)) {
        // Options are stored as text, so the binding converts in both directions. It refers to the
        // text inside the property, which has to outlive the form.
        const Binding<double> amount([&text] { return AnsiStringToFloat(text, 0.0); },
                                     [&text](double value) { text = NumberText(value); });
        // The check copies the binding, since the local one ends with this function. Zero and
        // negative amounts are refused.
        form.Number(name, amount).ShownIf(shown).Check([amount] {
            return Unless(amount.Get() > 0.0, kAboveZeroComplaint);
        });
    } else {
        const Binding<int> count([&text] { return AnsiStringToInt(text, 0); }, [&text](int value) { text = value; });
        form.Integer(name, count, 1, kMaxOptionCount).ShownIf(shown);
    }
}

// Every type has its own; those of the chosen one are on show.
void StyleSection(Form& form, SPriceProperty& property, PriceChartType type) {
    // `type` is fixed here while chartType is read again at each call, so the fields come and go
    // as the user picks another type.
    const Field::Condition chosen = [&property, type] { return property.chartType == type; };
    PriceStyle& style = property.Style(type);
    form.Section(kLookLabel);
    PriceColourFields(form, style, chosen);
    if (type == ZigZag)
        form.Colour(LangText{"선 색상", "Line colour"}, style.thirdColor).ShownIf(chosen);
    if (type == ZigZag || type == CloseLine) {
        // The line style and width belong to the property, not to the style of a type: zigzag and
        // line of closes edit the same two values.
        PenStyleField(form, property.lineStyle).ShownIf(chosen);
        PenWidthField(form, property.lineWidth).ShownIf(chosen);
    }
    if (type == CloseLine)
        form.Choice(LangText{"색상 기준", "Rising above"}, property.closeLineCompare,
                    {LangText{"비교 안 함", "No comparison"}, SRLineNameTable[static_cast<int>(SRLine::PreviousClose)],
                     SRLineNameTable[static_cast<int>(SRLine::TodayOpen)],
                     SRLineNameTable[static_cast<int>(SRLine::TodayHigh)],
                     SRLineNameTable[static_cast<int>(SRLine::TodayLow)], LangText{"현재가", "Last close"}})
            .ShownIf(chosen);
    // A volume at price chart already is what this switch would add.
    if (!IsSpecial(type) && type != VolumeAtPrice)
        form.Switch(LangText{"매물대 함께 표시", "With volume at price"}, style.volumeProfile).ShownIf(chosen);
    for (int option = 0; option < std::ssize(style.options); ++option)
        if (style.options[option].shown)
            OptionField(form, type, option, style.options[option].value, chosen);
}

void VolumeAtPriceSection(Form& form, SPriceProperty& property) {
    // Style() without a type is the style of the chosen chart type, so this follows both the type
    // list and that type's switch.
    const Field::Condition drawn = [&property] {
        return property.chartType == VolumeAtPrice || property.Style().volumeProfile;
    };
    form.Section(LangText{"매물대", "Volume at price"});
    // The colour always comes from the style of VolumeAtPrice, so one setting serves every type
    // that shows the volumes alongside.
    form.Colour(kColourLabel, property.Style(VolumeAtPrice).thirdColor).ShownIf(drawn);
    form.Switch(LangText{"거래량 표시", "With figures"}, property.showVolumeAtPriceText).Beside().ShownIf(drawn);
}

void ScaleSection(Form& form, SPriceProperty& property) {
    form.Section(kScaleLabel);
    // Only the modes up to and including Fixed are offered; any that come later in the list are
    // not.
    form.Choice(kRangeLabel, property.priceScaleMode, ScaleModeNames().first(static_cast<int>(ScaleMode::Fixed) + 1));
    FixedRangeFields(form, property.priceScaleMin, property.priceScaleMax,
                     [&property] { return property.priceScaleMode == ScaleMode::Fixed; });
    ScaleSwitches(form, property.logScale, property.invertScale);
}

}  // namespace

void CFrmPriceProperty::Fill(const SPriceData& data, const SChartProperty& settings) {
    SetChartProperty(settings);
    SetPriceProperty(data.priceProperty);
    SetSPriceData(data);
    tickSize = data.tickSize;
    priceDialogOption = settings.priceDialogOption;
    symbolName = data.symbolName;
    srLines = data.srLines.value_or(SSRLines());
}

void CFrmPriceProperty::CopyTo(SPriceData& data) const {
    // AssignSettings needs an object to work on, so a symbol without lines gets an empty set
    // first. The alarm line is calculated after the new settings are in.
    if (!data.srLines)
        data.srLines.emplace();
    data.srLines->AssignSettings(srLines);
    data.srLines->CalcAlarmLine();
    GetPriceProperty(data.priceProperty);
    // Comes after GetPriceProperty so that the symbol already holds the edited property when its
    // formulas are set.
    if (property_.chartType == MultiAverage)
        data.SetMultiAverageFormulas();
}

void CFrmPriceProperty::SetSPriceData(const SPriceData& data) {
    // ShowBars appends, so bars of an earlier symbol have to go first. With 100 closes the preview
    // gets bars 84 to 99; with none it stays empty.
    preview_ = {};
    preview_.ShowBars(data, data.close.GetSize() - 1, kPreviewBars);
}

void CFrmPriceProperty::Declare(Form& form) {
    form.SetTitle(TitleWith(LangText{"가격차트 설정", "Price chart"}, symbolName));
    form.Page(LangText{"차트", "Chart"});
    form.List(LangText{"종류", "Type"}, property_.chartType, PriceTypeNames());

    form.Column();
    form.Picture({}, {300, 110}, [this](CDC& dc, const CRect& area) {
        dc.FillSolidRect(area, backColor_);
        preview_.Paint(dc, area, property_.Style(), property_.chartType);
    });
    for (int type = 0; type < kPriceChartTypeCount; ++type)
        StyleSection(form, property_, static_cast<PriceChartType>(type));
    VolumeAtPriceSection(form, property_);

    form.Column();
    ScaleSection(form, property_);
    PriceLabelSection(form, property_);

    SRLinePages(form, srLines, tickSize);
    // Page 0 is the chart page declared above, and page 1 is the first one that SRLinePages adds.
    form.StartOnPage(priceDialogOption ? 1 : 0);
}

void CFrmAlarm::Declare(Form& form) {
    form.SetTitle(LangText{"알람 설정", "Alarms"});
    SRLinePages(form, srLines, tickSize);
}

void CFrmCandlePattern::Declare(Form& form) {
    form.SetTitle(TitleWith(label::kCandlePattern, name_));
    form.CloseOnly();
    // The caller has to fill `chart` before the dialog is shown. The default style is used because
    // a pattern belongs to no symbol whose colours could apply.
    form.Picture(name_, {300, 180}, [this](CDC& dc, const CRect& area) { chart.Paint(dc, area, PriceStyle()); });
    form.Note(description_);
}

}  // namespace vela
