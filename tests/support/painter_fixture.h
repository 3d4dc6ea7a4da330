// An area in which single painters are tried on a blank surface.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "tests/support/area_fixture.h"

namespace vela {

// The scale runs from 0 to 300, a row for each unit.
class PainterTest : public AreaTest {
protected:
    PainterTest() { settings.showHighLow = 0; }

    // Feeds the bars, each given as {open, high, low, close}, and shows them.
    void ShowPrices(std::initializer_list<std::array<double, 4>> prices, double spacing = 10) {
        for (const auto& [open, high, low, close] : prices)
            test::Feed(panel, {test::DayKey(Prices().GetBarCount()), open, high, low, close, 100});
        Show(spacing);
    }
    // An axis of that many bars, for painters that are handed their series.
    void ShowAxis(int bars, double spacing = 10) {
        test::Feed(panel, test::DailyBars(bars));
        Show(spacing);
    }
    // All bars from `firstBar` on, at that spacing, with nothing drawn.
    void Show(double spacing, int firstBar = 0) {
        Redraw();
        settings.barSpacing = spacing;
        panel.startIndex = firstBar;
        panel.visibleCount = panel.BarCount() - firstBar;
        Prices().SetDrawRange(firstBar, panel.BarCount() - 1);
        area.scaleMin = 0;
        area.scaleMax = 300;
        Wipe();
    }
    void Wipe() {
        dc->FillSolidRect(dc->GetCurrentBitmap()->Bounds(), kWhite);
        area.UseColour(kBlack);
    }
    CBitmap PictureOf(const std::function<void()>& draw) {
        Wipe();
        draw();
        return *dc->GetCurrentBitmap();
    }

    int X(int slot) const { return area.GetXCenter(slot, panel.visibleCount); }
    int Y(double value) const { return area.GetYPos(value, area.scaleMin, area.scaleMax); }
    COLORREF At(int slot, double value) const { return dc->GetPixel(X(slot), Y(value)); }
    // The box around the pixels of a colour.
    CRect BoxOf(COLORREF colour, const CRect& within = {0, 0, kWidth, kAreaHeight + 1}) const {
        const CBitmap& pixels = *dc->GetCurrentBitmap();
        CRect box;
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (pixels.GetPixel(x, y) == colour)
                    box = box.United({x, y, x + 1, y + 1});
        return box;
    }
    // From `half` pixels left of a bar's centre to as many right of it, and from one row to another, all included.
    CRect Around(int slot, int half, int top, int bottom) const {
        return {X(slot) - half, top, X(slot) + half + 1, bottom + 1};
    }
    // The text on the surface that is exactly this one, in UTF-8; it has an empty box when there is none.
    DrawnText Written(const std::string& text) const {
        for (const DrawnText& drawn : dc->GetCurrentBitmap()->Texts())
            if (ToUtf8(drawn.text.c_str()) == text)
                return drawn;
        return {};
    }
    bool Shows(const std::string& text) const { return !Written(text).box.IsRectEmpty(); }

    SChart& area = Area();
    CLmMemDC* dc = area.memDC;
    const SVector& dates = Prices().dateTime;
};

}  // namespace vela
