/*
 * Judges drawing by pixels: a test fills the window or the panel's surface with a marker colour,
 * lets the panel draw or paint, and counts what is left of the marker or compares whole pictures.
 * Draw renders the chart on the surface memDC and shows it, while Paint copies that surface and
 * draws anew only if a draw was put off. Later tests cover the tools of a hidden area and the
 * static shape and block helpers of SPanel.
 */
#include <veladraw/foundation/mem_dc.h>

#include "tests/support/panel_fixture.h"
#include "tests/support/tool_fixture.h"

namespace vela::test {
namespace {

constexpr COLORREF kSand = RGB(250, 240, 200);

using Painting = PanelTest;

void Scribble(CWnd* window) {
    CClientDC(window).FillSolidRect(window->GetClientRect(), kMagenta);
}

TEST_F(Painting, PanelLooksTheSameAnywhereInItsWindowAndKeepsToItsBounds) {
    PanelRig moved({40, 25, 800, 600});
    Scribble(moved.host.Window());
    for (PanelRig* rig : {static_cast<PanelRig*>(this), &moved}) {
        rig->ShowBars();
        rig->AddIndex("MACD");
        rig->panel.Draw();
        // The rectangle reaches over the panel's top left corner. Only its 5 by 5 pixels inside
        // may land, or the magenta count below would come out short.
        PanelDC(rig->panel).FillSolidRect({-10, -10, 5, 5}, kTeal);
    }

    CBitmap inner(800, 600);
    const CClientDC window(moved.host.Window());
    CDC(inner).BitBlt(0, 0, 800, 600, &window, 40, 25, SRCCOPY);
    EXPECT_TRUE(inner.LooksLike(Picture()));
    // The window measures 840 by 625, so 525000 - 480000 = 45000 pixels outside the panel must
    // keep their magenta.
    EXPECT_EQ(moved.CountPixels(kMagenta), 840 * 625 - 800 * 600);
}

TEST_F(Painting, EveryPixelOfThePanelIsDrawnAnew) {
    ShowBars();
    // The index is added after a round and before the count goes up, so areas gives the number of
    // areas on the panel during the round.
    for (int areas = 1; areas <= 5; AddIndex("RSI"), ++areas) {
        for (int align = 0; align < 4; ++align) {
            panel.SetAlign(align);
            panel.ResizeChart();
            panel.memDC->FillSolidRect({0, 0, 800, 600}, RGB(1, 2, 3));
            panel.Draw();
            EXPECT_EQ(CountPixels(RGB(1, 2, 3)), 0) << areas << " areas, arrangement " << align;
        }
    }

    Settings().backColor = kSand;
    panel.DeleteAllChart();
    panel.Draw();
    EXPECT_EQ(CountPixels(kSand), 800 * 600);
}

TEST_F(Painting, PaintOnlyCopiesUnlessARedrawWasPutOff) {
    ShowBars();
    const CBitmap drawn = Picture();
    Settings().backColor = kSand;
    Scribble(host.Window());
    panel.Paint();
    EXPECT_TRUE(Picture().LooksLike(drawn));

    host.Window()->ShowWindow(SW_HIDE);
    // A hidden window gets no drawing. paintPending records the debt, and the next Paint settles
    // it with a real redraw, which brings out the sand background.
    panel.Draw();
    EXPECT_EQ(panel.paintPending, 1);
    host.Window()->ShowWindow(SW_SHOW);
    panel.Paint();
    EXPECT_GT(CountPixels(kSand), 100000);
}

TEST_F(Painting, NothingIsDrawnWhileDrawingIsOffOrASpecialChartWaits) {
    ShowBars();
    panel.SetChartPriceType(static_cast<int>(PriceChartType::Renko));
    panel.ClearData();
    Feed(panel, DailyBars(100));
    Scribble(host.Window());
    // Two refusals share the count below: this Draw comes before Calc has worked out the Renko
    // chart for the new bars, and the one after EnableDraw(0) meets drawing switched off.
    panel.Draw();
    panel.Calc();
    panel.EnableDraw(0);
    panel.Draw();
    EXPECT_EQ(CountPixels(kMagenta), 800 * 600);
    EXPECT_EQ(panel.dirty, 1);

    panel.EnableDraw(1);
    panel.Draw();
    EXPECT_EQ(CountPixels(kMagenta), 0);
    EXPECT_EQ(panel.dirty, 0);
}

TEST_F(Painting, RedrawCancelsTheHostsRedrawTimerOnly) {
    host.Window()->SetTimer(1, 100);
    host.Window()->SetTimer(2, 100);
    panel.Draw();
    // KillTimer succeeds only for a timer that still runs, so timer 1 survived the redraw and
    // timer 2 was cancelled by it.
    EXPECT_TRUE(host.Window()->KillTimer(1));
    EXPECT_FALSE(host.Window()->KillTimer(2));
}

TEST_F(Painting, EachColumnOfAreasHasOneAxisOfTheChosenKind) {
    panel.InitChart(2);
    AddIndex("RSI");
    for (const char* text : {"Ant", "Bee", "Cat"}) {
        panel.AddFooterString(text);
        panel.AddData(0, static_cast<int>(PriceField::Close), 5.0);
    }
    panel.SetFooterType(static_cast<int>(XAxisKind::Text));
    for (const auto& [align, axes] : {std::pair{ChartAlign::Stacked, 1}, {ChartAlign::SideBySide, 2}}) {
        panel.SetAlign(static_cast<int>(align));
        panel.ResizeChart();
        panel.SetDataSize(4);
        Redraw();
        EXPECT_EQ(std::ranges::count(Texts(), "Bee"), axes);
    }
}

TEST_F(Painting, BitmapShowsWhatAWhitePanelOfThatSizeWouldAndLeavesTheWindowAsItWas) {
    const auto scrollBack = [](PanelRig& rig) {
        rig.ShowBars();
        rig.panel.SetScrollPos(20);
    };
    scrollBack(*this);
    Settings().backColor = Settings().labelBackColor = kSand;
    panel.Draw();
    const CBitmap before = Picture();
    CBitmap saved(1200, 300);
    panel.SaveToCBitmap(saved, 1200, 300);
    EXPECT_TRUE(Picture().LooksLike(before));

    PanelRig wide;
    scrollBack(wide);
    // The first panel's label background is sand and this one's white, so the bitmap matches only
    // if saving ignores that setting.
    wide.Settings().labelBackColor = kWhite;
    wide.host.Resize(1200, 300);
    wide.panel.SetBounds(0, 0, 1200, 300);
    wide.panel.ResizeChart();
    wide.panel.Draw();
    EXPECT_TRUE(saved.LooksLike(wide.Picture()));
}

// An RSI area with a selected trend line, hidden afterwards. The line is drawn and clicked while
// the area still has its place; from and to then remain as points that the price chart covers.
class HiddenArea : public ToolTest {
public:
    HiddenArea() {
        AddIndex("RSI");
        Redraw();
        const SChart& rsi = Area(1);
        from = {200, rsi.y + rsi.height / 3};
        to = {360, rsi.y + 2 * rsi.height / 3};
        DrawTool(DrawingToolType::TrendLine, from, to);
        Click(from);
        panel.ShowChart(1, 0);
        panel.ResizeChart();
    }
    // The panel's picture on screen and in a bitmap.
    std::pair<CBitmap, CBitmap> Pictures() {
        Redraw();
        CBitmap saved(800, 600);
        panel.SaveToCBitmap(saved, 800, 600);
        return {Picture(), saved};
    }

    CPoint from;
    CPoint to;
};

TEST_F(HiddenArea, DrawsNoneOfItsToolsOnTheOthers) {
    ASSERT_EQ(Area(1).selectedTool, 0) << "its handles would show";
    ASSERT_GT(Area(0).y + Area(0).height, Area(1).y) << "the price chart has taken its room";
    const auto [shown, saved] = Pictures();
    Area(1).DeleteDrawingTool(0);
    const auto [bare, savedBare] = Pictures();
    EXPECT_TRUE(shown.LooksLike(bare));
    EXPECT_TRUE(saved.LooksLike(savedBare));
}

TEST_F(HiddenArea, ToolsTakeNoMouse) {
    // A copy, not a reference, as it is compared with the same tool after the attempted drag.
    const ToolPoint start = Area(1).tools[0]->start;
    ASSERT_EQ(panel.IsDrawingToolContained(from.x, from.y), 0);
    panel.MouseDown(MK_LBUTTON, from.x, from.y);
    panel.MouseMove(MK_LBUTTON, from.x + 40, from.y + 20);
    panel.MouseUp(0, from.x + 40, from.y + 20);
    EXPECT_EQ(Area(1).tools[0]->start.pos, start.pos);
    EXPECT_EQ(Area(1).tools[0]->start.value, start.value);
}

TEST(PlainShapes, CornersComeInEitherOrderAndAPointShows) {
    struct Case {
        void (*draw)(CLmMemDC*, int, int, int, int);
        CPoint from;
        CPoint to;
        int pixels;
    };
    // Both corners count as inside: (6, 5) to (2, 2) spans 5 columns and 4 rows, so 20 pixels are
    // filled and 2 * 5 + 2 * 4 - 4 = 14 lie in the frame.
    for (const auto [draw, from, to, pixels] : {Case{SPanel::Line, {3, 3}, {3, 3}, 1},
                                                {SPanel::FillRect, {6, 5}, {2, 2}, 20},
                                                {SPanel::FrameRect, {6, 5}, {2, 2}, 14},
                                                {SPanel::Cross, {7, 7}, {2, 2}, 10},
                                                {SPanel::Ellipse, {3, 3}, {3, 3}, 1}}) {
        CLmMemDC surface(nullptr);
        surface.SetPen(PS_SOLID, 1, kRed);
        surface.SetBrush(kRed);
        draw(&surface, from.x, from.y, to.x, to.y);
        int red = 0;
        for (int at = 0; at < 100; ++at)
            red += surface.GetPixel(at % 10, at / 10) == kRed;
        EXPECT_EQ(red, pixels);
    }
}

TEST(PlainShapes, BlockOperationsThatReadNoSourceNeedNone) {
    constexpr COLORREF kUnder = RGB(0x0F, 0x33, 0x55);
    constexpr COLORREF kPattern = RGB(0xFF, 0x00, 0x0F);
    // PATINVERT XORs surface and pattern byte by byte: 0F ^ FF = F0, 33 ^ 00 = 33, 55 ^ 0F = 5A.
    // SRCCOPY does read a source, so without one the surface keeps its colour.
    const std::pair<DWORD, COLORREF> cases[] = {{BLACKNESS, kBlack},
                                                {WHITENESS, kWhite},
                                                {PATCOPY, kPattern},
                                                {PATINVERT, RGB(0xF0, 0x33, 0x5A)},
                                                {DSTINVERT, RGB(0xF0, 0xCC, 0xAA)},
                                                {SRCCOPY, kUnder}};
    for (const auto& [rop, result] : cases) {
        CLmMemDC surface(nullptr);
        surface.FillSolidRect({0, 0, 10, 10}, kUnder);
        surface.SetBrush(kPattern);
        // Covers columns 2 to 5 and rows 3 to 7. The pixels read below are the first and last
        // inside, then the neighbours to the right of the last and below it.
        SPanel::BitBlt(&surface, 2, 3, 4, 5, nullptr, 0, 0, rop);
        EXPECT_EQ(surface.GetPixel(2, 3), result) << std::hex << rop;
        EXPECT_EQ(surface.GetPixel(5, 7), result) << std::hex << rop;
        EXPECT_EQ(surface.GetPixel(6, 7), kUnder) << std::hex << rop;
        EXPECT_EQ(surface.GetPixel(5, 8), kUnder) << std::hex << rop;
    }
}

}  // namespace
}  // namespace vela::test
