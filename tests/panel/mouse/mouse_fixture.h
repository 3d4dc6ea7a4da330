// A hand on the mouse of a panel's window.
#pragma once

#include <veladraw/drawing_tool.h>

#include "panel/mouse/cursors.h"
#include "tests/support/panel_fixture.h"

namespace vela::test {

// "Price|RSI|MACD", once at the window's corner and once away from it. Points count from the panel's corner.
class MouseTest : public testing::TestWithParam<CPoint>, public PanelRig {
protected:
    static constexpr CPoint kOutside{400, 611};

    MouseTest() : PanelRig({GetParam().x, GetParam().y, 800, 600}) {
        ShowBars();
        AddIndex("RSI");
        AddIndex("MACD");
        panel.ResizeChart();
        Redraw();
        TakeNotices();
    }

    void Press(CPoint at, UINT flags = MK_LBUTTON) { Send(&SPanel::MouseDown, flags, at); }
    void Hover(CPoint to) { Send(&SPanel::MouseMove, 0, to); }
    void Pull(CPoint to) { Send(&SPanel::MouseMove, MK_LBUTTON, to); }
    void Release(CPoint at) { Send(&SPanel::MouseUp, 0, at); }
    void Click(CPoint at) { Drag(at, at); }
    void Drag(CPoint from, CPoint to) {
        Press(from);
        if (to != from) {
            Pull({(from.x + to.x) / 2, (from.y + to.y) / 2});
            Pull(to);
        }
        Release(to);
    }
    SDrawingTool& DrawTool(DrawingToolType type, CPoint from = {200, 250}, CPoint to = {360, 130}) {
        panel.SetDrawingToolType(type);
        Drag(from, to);
        panel.SetDrawingToolType(DrawingToolType::Select);
        return *Area(panel.GetChartNo(InWindow(from).x, InWindow(from).y)).LastTool();
    }

    CPoint InWindow(CPoint at) const { return panel.ToWindow(at); }
    // Calls a member that takes a point of the window.
    int At(int (SPanel::*member)(int, int), CPoint at) { return (panel.*member)(InWindow(at).x, InWindow(at).y); }
    CPoint LegendOf(int chartNo) { return Area(chartNo).Origin() + CPoint(Area(chartNo).PlotLeft() + 15, 9); }
    CPoint StripOf(int chartNo) { return Area(chartNo).Origin() + CPoint(Area(chartNo).width - 20, 40); }
    // A point of that column with no index near it.
    CPoint FreeSpace(int chartNo, int x = 300) {
        CPoint at(x, Area(chartNo).y + 25);
        while (At(&SPanel::IsIndexContained, at))
            ++at.y;
        return at;
    }

    static Cursor Shown() { return static_cast<Cursor>(GetCursor()); }
    static bool IsCaptured() { return CWnd::GetCapture() != nullptr; }
    // The pixels in which the window differs from an earlier picture.
    int ChangesSince(const CBitmap& before) {
        const CRect all = host.Window()->GetClientRect();
        int changes = 0;
        for (int y = 0; y < all.bottom; ++y)
            for (int x = 0; x < all.right; ++x)
                changes += host.Pixel(x, y) != before.GetPixel(x, y);
        return changes;
    }

private:
    void Send(void (SPanel::*handler)(UINT, int, int), UINT flags, CPoint at) {
        host.GetDesktop().MoveMouse(host.Window()->ClientToScreen(InWindow(at)));
        (panel.*handler)(flags, InWindow(at).x, InWindow(at).y);
    }
};

inline const auto kPanelCorners = testing::Values(CPoint(0, 0), CPoint(70, 45));
inline std::string CornerName(const testing::TestParamInfo<CPoint>& info) {
    return info.param == CPoint() ? "AtTheCorner" : "AwayFromIt";
}

}  // namespace vela::test
