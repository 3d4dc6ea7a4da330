/*
 * Builds the chart's menu: price type, scale, selected symbol, display switches and ways to start
 * over. The small functions each make one submenu, and ChartMenu puts them together. The marks of
 * the choices are worked out while the menu is built, but the actions run later and work on the
 * live panel, so the panel and the terminal must outlive the menu.
 */
#include <veladraw/foundation/labels.h>

#include "host/menus/menu.h"

namespace vela::host {
namespace {

Menu PriceTypes(SPanel& panel) {
    const auto present = static_cast<int>(panel.GetBasePriceData()->priceProperty.chartType);
    Menu menu;
    // Each action keeps its own copy of type, because the loop is over by the time an item is
    // chosen.
    for (int type = 0; type < kPriceChartTypeCount; ++type)
        menu.push_back(
            Choice(ChartTypeNameTable[type], type == present, [&panel, type] { panel.SetChartPriceType(type); }));
    return menu;
}

Menu Symbols(SPanel& panel) {
    Menu menu;
    for (const auto& data : panel.priceDataList) {
        // The action keeps the number and not the data, so it does not depend on this entry of the
        // list staying alive.
        const int id = data->symbolID;
        menu.push_back(Choice(Formatted("%d  ", id) + data->GetSymbolInfo(), id == panel.GetBasePriceDataID(),
                              [&panel, id] { panel.SelectPriceData(id); }));
    }
    return menu;
}

Menu Scales(SPanel& panel) {
    // The items stay tied to the symbol that is selected now, even if another one is selected
    // before they are used.
    const int id = panel.GetBasePriceDataID();
    // This helper runs only while the menu is built, so it may capture locals by reference. The
    // action inside it lives longer and copies mode.
    const auto range = [&](const MenuText& text, ScaleMode mode) {
        return Choice(text, panel.GetPriceProperty(id)->priceScaleMode == mode,
                      [&panel, mode] { panel.SetPriceMinMax(static_cast<int>(mode), 0.0, 0.0); });
    };
    // Percent hands Switch the property without a function, while the others go through the
    // panel's setters for this symbol.
    return {
        Switch({"로그", "Logarithmic"}, panel.GetLogY(id), [&panel, id](int on) { panel.SetLogY(id, on); }),
        Switch({"상하 반전", "Inverted"}, panel.GetInvertY(id), [&panel, id](int on) { panel.SetInvertY(id, on); }),
        Switch({"백분율", "Percent"}, panel.GetChartProperty()->percentScale),
        Switch({"1/128 표기", "1/128 fractions"}, panel.GetUse128Scale(id),
               [&panel, id](int on) { panel.SetUse128Scale(id, on); }),
        Separator(),
        range({"화면의 봉에 맞춤", "Fit the bars in view"}, ScaleMode::VisibleBars),
        range({"전체 봉에 맞춤", "Fit all bars"}, ScaleMode::AllBars),
    };
}

}  // namespace

Menu ChartMenu(Terminal& terminal) {
    // The actions below capture by reference, which holds after the return only because panel and
    // terminal are themselves references. A local value would have to be copied instead, as Scales
    // does with id.
    SPanel& panel = terminal.Panel();
    return {
        Submenu({"차트 종류", "Kind"}, PriceTypes(panel)),
        Submenu({"가격 눈금", "Price scale"}, Scales(panel)),
        Submenu({"종목 선택", "Selected symbol"}, Symbols(panel)),
        Switch({"가격 표시", "Show prices"}, panel.GetBasePriceData()->showPriceChart,
               [&](int on) { panel.ShowCandle(on); }),
        Switch({"봉패턴", "Candle patterns"}, panel.GetUseCandlePattern(),
               [&](int on) { panel.SetUseCandlePattern(on); }),
        Switch({"차트 패턴", "Chart patterns"}, panel.usePattern, [&](int on) { panel.SetUsePattern(on); }),
        Switch({"자동 추세선", "Automatic trend lines"}, panel.GetChartProperty()->useAutoTrendLine,
               [&](int on) { panel.SetUseAutoTrendLine(on); }),
        Separator(),
        Command({"처음 상태로", "Start over"}, [&] { terminal.Show(terminal.History()); }),
        Command({"가격 차트만", "Prices alone"}, [&] { panel.InitChart(static_cast<int>(panel.chartPeriod)); }),
        Command({"가격과 거래량", "Prices and volume"}, [&] { panel.InitTickChart(); }),
    };
}

}  // namespace vela::host
