// A panel of one price area whose measures are round numbers, whatever the font.
#pragma once

#include <veladraw/foundation/mem_dc.h>
#include <veladraw/velalib/date_time.h>

#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace vela {

// Rows 16 to 316 hold the value scale, and the label strips are 60 pixels wide while they are shown.
class AreaTest : public test::PanelTest {
protected:
    static constexpr int kWidth = 600;
    static constexpr int kAreaHeight = 317;
    static constexpr int kFooterHeight = 19;
    static constexpr int kStrip = 60;

    AreaTest() : PanelTest({0, 0, kWidth, kAreaHeight + kFooterHeight}) {
        panel.AddChart();
        Area().AddIndex("Price", IndexKind::Price, 0);
        settings.leftLabelWidth = settings.rightLabelWidth = kStrip;
        settings.gapRatio = 0.0;
        panel.ResizeChart();
    }

    SChart& Area(int chartNo = 0) { return PanelTest::Area(chartNo); }
    SPriceData& Prices(int symbolID = 0) { return *panel.GetPriceData(symbolID); }

    // Flat daily bars from 1 January 2024 on, twenty a month; the volume counts them from 1.
    void Feed(const std::vector<double>& closes, int symbolID = 0) {
        for (const double close : closes) {
            const int bar = Prices(symbolID).GetBarCount();
            const double key = (2024 + bar / 240) * 10000 + (bar / 20 % 12 + 1) * 100 + bar % 20 + 1;
            test::Feed(panel, {key, close, close, close, close, bar + 1.0}, symbolID);
        }
    }

    // An index of one line in the first area, named after its formula.
    SIndex& AddFormula(const char* formula, int group = -1, IndexKind kind = IndexKind::Technical) {
        SIndex index(formula, kind);
        index.SetExpression(0, formula);
        index.shareGroup = group;
        Area().AddIndex(&index);
        return *Area().Indices().back();
    }

    // A second symbol in the first area; answers its ID.
    int Overlay(const std::vector<double>& closes) {
        const int symbolID = panel.priceDataList.GetSymbolIDFromNo(panel.priceDataList.Add());
        Area().AddIndex("Price", IndexKind::Price, symbolID);
        Feed(closes, symbolID);
        return symbolID;
    }

    // The texts of the window that begin in the box, in the order of drawing.
    std::vector<DrawnText> DrawnIn(const CRect& box) {
        std::vector<DrawnText> found;
        for (const DrawnText& text : host.DrawnTexts())
            if (box.PtInRect(text.box.TopLeft()))
                found.push_back(text);
        return found;
    }
    // The same as UTF-8.
    std::vector<std::string> TextsIn(const CRect& box) {
        std::vector<std::string> texts;
        for (const DrawnText& text : DrawnIn(box))
            texts.push_back(ToUtf8(text.text.c_str()));
        return texts;
    }
    static constexpr CRect kLeftStrip{0, -20, kStrip, kAreaHeight};
    static constexpr CRect kRightStrip{kWidth - kStrip, -20, kWidth, kAreaHeight};
    static constexpr CRect kFooter{0, kAreaHeight, kWidth, 2 * kAreaHeight};

    SChartProperty& settings = Settings();
};

}  // namespace vela
