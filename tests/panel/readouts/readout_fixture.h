#pragma once

#include <veladraw/velascr/data_ctrl.h>
#include <veladraw/velascr/data_track.h>

#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace vela::test {

// Three bars of "Sample" from 2 January 2020, on a panel away from its window's corner.
class ReadoutTest : public PanelTest {
protected:
    using Lines = std::vector<std::string>;

    ReadoutTest() : PanelTest({40, 30, 800, 600}) {
        ShowBars(std::vector<Bar>{{20200102, 1000, 1100, 900, 1000, 2000},
                                  {20200103, 1010, 1250, 950, 1200, 3000},
                                  {20200106, 1200, 1260, 1080, 1140, 1500}});
    }

    // In the window.
    CPoint OverSlot(int slot, int chartNo = 0) {
        const SChart& area = panel.specialMode ? *panel.specialChart : Area(chartNo);
        return panel.ToWindow(area.Origin() + CPoint(area.GetXCenter(slot, panel.visibleCount), area.height / 2));
    }

    // "Other", in the first area; it lacks 3 January.
    void OverlayWithGap() {
        const std::vector<Bar> bars{{20200102, 50, 50, 50, 50, 7}, {20200106, 55, 55, 55, 55, 7}};
        const int symbolID = AddSymbol(bars, 0);
        panel.SetSymbolName(symbolID, "Other");
        panel.GetPriceProperty(symbolID)->chartType = PriceChartType::CloseLine;
        Redraw();
    }

    SIndex& AddFormula(const char* name, const char* lineName, const char* formula,
                       IndexKind kind = IndexKind::Technical) {
        SIndex index(name, kind);
        index.SetExpression(0, formula);
        index.SetExpName(0, lineName);
        Area(0).AddIndex(&index);
        Redraw();
        return *Area(0).Indices().back();
    }

    // "Flow", with one value on the second bar.
    SIndex& AddUserIndex(double value) {
        const int id = panel.AddUserIndex("Flows", 0, static_cast<int>(IndexKind::User));
        panel.SetExpName(id, 0, "Flow");
        panel.AddUserIndexDate(id, 20200103);
        panel.AddUserIndexData(id, 0, value);
        Redraw();
        return *panel.userIndexList.GetIndex(id);
    }

    // A point of the area at which that item of that index is drawn, in the window.
    CPoint OverItem(SChart& area, int indexNo, int item) {
        area.RecallMinMax(indexNo);
        for (int x = 1; x < area.width; x += 3)
            for (int y = 1; y < area.height; y += 6)
                if (int hit = -1;
                    area.ContainedExp(indexNo, x, y, hit) >= 0 && hit == item && TakesHit(area, indexNo, {x, y}))
                    return panel.ToWindow(area.Origin() + CPoint(x, y));
        ADD_FAILURE() << "item " << item << " is not drawn";
        return {};
    }

    // Marks the second bar, and no other, with the second pattern; answers its name.
    std::string AddCandlePattern() {
        panel.SetUseCandlePattern(1);
        Redraw();
        Area(0).Indices().back()->values[0] = {-1, 1, -1};
        return ToUtf8(SPanel::CandleList[1].name);
    }

    // Over two bars, so that the curve has a point for the second and the third.
    void ShowCurve() {
        Prices().priceProperty.chartType = PriceChartType::CounterClock;
        for (PriceOption& option : Prices().priceProperty.Style().options)
            option.value = "2";
        ShowType(PriceChartType::CounterClock);
    }

    void ShowType(PriceChartType type) {
        panel.SetChartPriceType(static_cast<int>(type));
        Redraw();
    }

private:
    static bool TakesHit(SChart& area, int indexNo, CPoint at) {
        int found = -1, line = 0, item = 0;
        return area.GetMousePointedObject(at.x, at.y, found, line, item) == indexNo;
    }
};

}  // namespace vela::test
