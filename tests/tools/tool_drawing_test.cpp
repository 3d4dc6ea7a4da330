/*
 * Draws single tools and checks the three things they leave behind: pixels, text labels and the
 * pieces in HitList that the mouse can catch. Make or MakeOnBars places a finished tool, Draw
 * paints it on a fresh bitmap outside the panel, and LabelsOf and ColumnsOf draw again and reduce
 * the result to texts or x positions. The sheet holds the latest drawing, so Inked and sheet.Texts
 * refer to the most recent Draw. A few tests go through the panel or a dialog instead, where
 * messages or the price axis matter.
 */
#include <veladraw/drawing_tool.h>
#include <veladraw/platform/form_user.h>

#include <limits>
#include <string>
#include <vector>

#include "siblings/velascr/stamps.h"
#include "tests/support/tool_fixture.h"
#include "tools/draw/geometry.h"
#include "tools/tool_points.h"

namespace vela::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = DrawingToolType;

// Draws a tool alone on a white sheet, straight from the pixels it is given.
class ToolDrawing : public ToolTest {
protected:
    // The tool from an earlier call is deleted here, so a reference to it must not be used after
    // the next Make.
    SDrawingTool& Make(Type type, CPoint start = {100, 300}, CPoint end = {300, 100}, CPoint third = {400, 200}) {
        Area(0).DeleteAllDrawingTool();
        Area(0).AddDrawingTool(type, 0);
        SDrawingTool& tool = *Area(0).LastTool();
        // The tool counts as finished, not as one still being drawn by the mouse, which would
        // change its labels.
        tool.CreateStage = tool.liveDrawing = 0;
        tool.LineWidth = 1;
        tool.start.pixel = start;
        tool.end.pixel = end;
        tool.third.pixel = third;
        Area(0).selectedTool = -1;
        return tool;
    }

    // Both points get the same value, the last close, and CalcPointPixels then replaces the pixels
    // that Make put in. The third point keeps its default pixel.
    SDrawingTool& MakeOnBars(Type type, int startBar, int endBar) {
        SDrawingTool& tool = Make(type);
        PutAtBar(tool.start, startBar, panel.dateAxis);
        PutAtBar(tool.end, endBar, panel.dateAxis);
        tool.start.value = tool.end.value = Prices().close.Last();
        tool.CalcPointPixels();
        return tool;
    }

    // A new sheet for each call keeps the ink and texts of one drawing out of the next. The pieces
    // are returned as a copy, so two drawings can be compared.
    std::vector<SControlPoint> Draw(SDrawingTool& tool) {
        sheet = CBitmap(800, 600, kWhite);
        sheet.TrackTexts();
        CDC dc(sheet);
        tool.Draw(&dc, R2_COPYPEN);
        return {tool.HitList.begin(), tool.HitList.end()};
    }

    std::vector<std::string> LabelsOf(SDrawingTool& tool) {
        Draw(tool);
        std::vector<std::string> labels;
        for (const DrawnText& text : sheet.Texts())
            labels.push_back(ToUtf8(text.text.c_str()));
        return labels;
    }

    // For vertical lines the x of the first point is the column, and the order of the pieces is
    // the order in which they were drawn.
    std::vector<int> ColumnsOf(SDrawingTool& tool) {
        std::vector<int> columns;
        for (const SControlPoint& piece : Draw(tool))
            columns.push_back(piece.a.x);
        return columns;
    }

    bool Inked(int x, int y) const { return sheet.GetPixel(x, y) != kWhite; }
    int ColumnOf(int bar) { return PixelOf(bar, 0.0).x; }
    void ShowCloses(const std::vector<double>& closes) {
        panel.ClearData();
        ShowBars(BarsOfCloses(closes));
    }

    CBitmap sheet;
};

TEST_F(ToolDrawing, ALineIsExtendedToTheSideOfTheScreenWhicheverWayItWasDrawn) {
    const CPoint left(200, 200);
    const CPoint right(300, 300);
    // The lowest bit of sides stands for the left extension and the next one for the right, so
    // four values cover the combinations, and both drawing directions make eight.
    for (int sides = 0; sides < 4; ++sides) {
        for (bool backward : {false, true}) {
            SDrawingTool& tool = Make(Type::TrendLine, backward ? right : left, backward ? left : right);
            tool.BlExtendLeft = sides & 1;
            tool.BlExtendRight = sides / 2;
            Draw(tool);
            EXPECT_TRUE(Inked(250, 250));
            // The line runs along x = y, so (20, 20) and (550, 550) lie on its extensions. Ink and
            // hit test must agree at both.
            for (auto [at, extended] : {std::pair{20, tool.BlExtendLeft}, {550, tool.BlExtendRight}}) {
                EXPECT_EQ(Inked(at, at), extended) << sides << backward;
                EXPECT_EQ(tool.HitList.ContainsPoint({at, at}), extended) << sides << backward;
            }
        }
    }
}

TEST_F(ToolDrawing, RaysReachTheViewFromFarOutsideAndAPitchforkAlwaysOpensToTheRight) {
    // Both points lie far left of the view, so the whole visible row comes from the extension.
    Draw(Make(Type::Ray, {-50000, 250}, {-49000, 250}));
    EXPECT_TRUE(Inked(0, 250) && Inked(799, 250));

    // The outer prongs start at x 3500 and run to the right, so nothing may show at x 700 on their
    // rows. The middle one starts at 600 and passes there.
    const auto prongs = Draw(Make(Type::Pitchfork, {600, 300}, {3500, 200}, {3500, 400}));
    ASSERT_EQ(prongs.size(), 3u);
    EXPECT_TRUE(Inked(700, 300));
    EXPECT_FALSE(Inked(700, 200) || Inked(700, 400));
}

TEST(SlopeAngle, IsPositiveForALineThatRisesToTheRight) {
    // Pixels count y downwards, so a rise has a negative y. The angle is that of the line and not
    // of the drawing direction: (10, -10) and (-10, 10) both give 45.
    const std::pair<CPoint, double> cases[] = {{{10, -10}, 45}, {{-10, 10}, 45}, {{10, 10}, -45}, {{-10, 0}, 0},
                                               {{0, -10}, 90},  {{0, 10}, -90},  {{0, 0}, 0}};
    for (auto [to, degrees] : cases)
        EXPECT_NEAR(SlopeAngle({0, 0}, to), degrees, 1e-9) << to.x << ' ' << to.y;
}

TEST_F(ToolDrawing, ALineShowsItsPriceItsAngleOrItsSignalAsItsStateAsks) {
    Settings().backColor = RGB(1, 2, 3);
    SDrawingTool& tool = Make(Type::TrendLine);
    tool.end.value = 12345;
    EXPECT_THAT(LabelsOf(tool), ElementsAre("12,345"));
    // The text contrasts with the background, channel by channel: 255 less 1, 2 and 3.
    EXPECT_EQ(sheet.Texts().at(0).colour, RGB(254, 253, 252));

    tool.BlSignalObject = tool.liveDrawing = 1;
    tool.signalName = "Up";
    // From (100, 300) to (300, 100) the line rises 200 over 200, which is 45 degrees.
    EXPECT_THAT(LabelsOf(tool), ElementsAre("12,345", "45.00˚"));
    tool.liveDrawing = 0;
    tool.BlReverse = 1;
    EXPECT_THAT(LabelsOf(tool), ElementsAre("Up(Test Application)"));

    EXPECT_EQ(Draw(Make(Type::ValueLine)).size(), 2u);
    EXPECT_THAT(LabelsOf(Make(Type::ValueLine, {100, -5})), IsEmpty());
    EXPECT_EQ(Area(0).LastTool()->HitList.GetSize(), 1);
}

TEST_F(ToolDrawing, AWaveIsContinuedAsItsModeSays) {
    // The first wave is (50, -100) and the second (10, 40). Continued from (160, 440) they give
    // (210, 340), (220, 380) and (270, 280). A long wave rises 168 instead of 100: from 440 to 272
    // for the third, from 380 to 212 for the fifth.
    const std::pair<WaveShape, std::vector<CPoint>> cases[] = {
        {WaveShape::ThreeWaves, {{210, 340}}},
        {WaveShape::FiveWaves, {{210, 340}, {220, 380}, {270, 280}}},
        {WaveShape::LongThird, {{210, 272}, {220, 312}, {270, 212}}},
        {WaveShape::LongFifth, {{210, 340}, {220, 380}, {270, 212}}},
    };
    for (const auto& [mode, expected] : cases) {
        SDrawingTool& tool = Make(Type::ElliottWave, {100, 500}, {150, 400}, {160, 440});
        tool.WaveMode = mode;
        const auto waves = Draw(tool);
        // The first two pieces join the three given points, so the continued waves begin at index
        // 2.
        ASSERT_EQ(waves.size(), expected.size() + 2);
        for (std::size_t n = 0; n < expected.size(); ++n)
            EXPECT_EQ(waves[n + 2].b, expected[n]) << static_cast<int>(mode) << ' ' << n;
    }
}

TEST_F(ToolDrawing, FansAndArcsMeasureTheirRatiosFromTheFarPoint) {
    const auto fan = Draw(Make(Type::GannFan, {100, 340}, {340, 100}));
    // The box is 240 pixels wide and high. The rows 130, 180 and 220 lie 1/8, 1/3 and 1/2 of it
    // below the far point.
    for (CPoint through : {CPoint(340, 130), {340, 180}, {340, 220}, {260, 100}, {340, 100}})
        EXPECT_THAT(fan, Contains(SControlPoint{{100, 340}, through, HitShape::Line, LineExtension::BeyondB}));
    EXPECT_EQ(Draw(Make(Type::GannFan, {340, 100}, {100, 340})), fan);

    // The start lies 200 pixels from the end: far below it, barely below it, and above it.
    for (auto [start, side] : {std::pair{CPoint(280, 460), 1}, {{200, 301}, 1}, {{280, 140}, -1}}) {
        SDrawingTool& arcs = Make(Type::FibonacciArc, start, {400, 300});
        Draw(arcs);
        // The arc tested has half the radius, 100 pixels around (400, 300), so it crosses column
        // 400 at row 399 below or row 200 above. The mirrored row must stay empty, since the arcs
        // open towards the start.
        const int onArc = side > 0 ? 399 : 200;
        EXPECT_TRUE(Inked(400, onArc) && arcs.HitList.ContainsPoint({400, onArc})) << start.y;
        EXPECT_FALSE(Inked(400, 599 - onArc) || arcs.HitList.ContainsPoint({400, 599 - onArc})) << start.y;
    }
}

TEST_F(ToolDrawing, ARetracementCountsItsLevelsFromTheEnd) {
    Prices().tickSize = 0.1;
    SDrawingTool& tool = Make(Type::FibonacciRetracement, {200, 300}, {400, 100});
    tool.start.value = 100;
    tool.end.value = 200;
    // Level 1 lies 23.8% of the way back from the end: 100 + 0.238 * 200 = 147.6, drawn at 147,
    // and 200 - 23.8 = 176.2 as the price. The tick size of 0.1 gives the one decimal.
    EXPECT_EQ(Draw(tool).at(1).a, CPoint(200, 147));
    EXPECT_EQ(LabelsOf(tool).at(1), "176.2(23.80%) ");
    tool.BlShowFibPercent = 0;
    EXPECT_EQ(LabelsOf(tool).at(6), "100.0 ");
    tool.BlShowFibPrice = 0;
    EXPECT_THAT(LabelsOf(tool), IsEmpty());
    // The seven lines can still be hit when neither percentage nor price is shown.
    EXPECT_EQ(tool.HitList.GetSize(), 7);
}

TEST_F(ToolDrawing, TimeCountsTakeTheStartAsTheirFirstBar) {
    const auto zones = ColumnsOf(MakeOnBars(Type::FibonacciTimeZone, 200, 200));
    ASSERT_EQ(zones.size(), 20u);
    for (auto [line, bar] : {std::pair{0, 200}, {1, 201}, {2, 202}, {3, 204}, {9, 288}, {19, 11145}})
        EXPECT_NEAR(zones[line], ColumnOf(bar), 1) << line;

    const auto numbered = ColumnsOf(MakeOnBars(Type::NumberedTimeLines, 250, 250));
    ASSERT_EQ(numbered.size(), 17u);
    for (auto [line, bar] : {std::pair{0, 250}, {1, 258}, {2, 242}, {15, 378}, {16, 122}})
        EXPECT_NEAR(numbered[line], ColumnOf(bar), 1) << line;
}

TEST_F(ToolDrawing, CyclesAndGridsFillTheViewAndNoMoreWhereverTheyStart) {
    EXPECT_THAT(ColumnsOf(Make(Type::CycleLines, {350, 0}, {50, 0})), ElementsAre(350, 50, 650));
    // The period is 300, and 10000 periods from the start lead to column 50. The start line is
    // kept though it is out of view, but nothing is drawn for the distance between.
    EXPECT_THAT(ColumnsOf(Make(Type::CycleLines, {-2999950, 0}, {-2999650, 0})), ElementsAre(-2999950, 50, 350, 650));
    // Start and end share a column, so the period is 0 and there is nothing to repeat.
    EXPECT_THAT(ColumnsOf(Make(Type::CycleLines, {350, 0}, {350, 9})), IsEmpty());

    SDrawingTool& grid = MakeOnBars(Type::GannGrid, 250, 260);
    grid.third.value = grid.start.value * 1.02;
    const auto near = Draw(grid);
    const CPoint cell = near.at(0).b - near.at(0).a;
    const CPoint crossing = grid.start.pixel;
    // Moving the start by 100000 cells along a diagonal lands on another crossing of the same
    // grid, so the visible part must come out the same.
    grid.start.pixel = crossing + CPoint(-100000 * cell.x, 100000 * cell.y);
    EXPECT_EQ(Draw(grid).size(), near.size());
    EXPECT_TRUE(grid.HitList.ContainsPoint(crossing));
    EXPECT_FALSE(grid.HitList.ContainsPoint(crossing + CPoint(cell.x / 2, 0)));
}

TEST_F(ToolDrawing, DivisionsAndMarksTakeTheirValuesFromTheBars) {
    ShowCloses({100, 100, 180, 140, 60, 90, 300});
    // Bars 5 back to 1 have a high of 180 and a low of 60, so the five lines lie 30 apart. The 300
    // on bar 6 is outside the range and must not count.
    SDrawingTool& quarters = MakeOnBars(Type::QuarterLines, 5, 1);
    const auto levels = Draw(quarters);
    ASSERT_EQ(levels.size(), 5u);
    for (int n = 0; n < 5; ++n)
        EXPECT_NEAR(levels[n].a.y, PixelOf(0, 180 - 30 * n).y, 1) << n;

    SDrawingTool& marks = MakeOnBars(Type::Triangle, 2, 4);
    Draw(marks);
    // Drawn twice on purpose: a gap of 5 pixels that was added anew in each drawing would stand at
    // 10 here.
    EXPECT_THAT(Draw(marks), IsEmpty());
    EXPECT_EQ(marks.end.pixel, PixelOf(4, 60) + CPoint(0, 5));
    EXPECT_TRUE(Inked(marks.start.pixel.x, PixelOf(2, 180).y + 9));
}

TEST_F(ToolDrawing, AFilledShapeLetsTheChartShowThroughASolidOutline) {
    for (Type type : {Type::Rectangle, Type::Ellipse}) {
        SDrawingTool& tool = Make(type);
        tool.FillPolyColor = kRed;
        // The sheet is black here, not the white one of Draw, because the colour of the filling
        // depends on what lies beneath it.
        sheet = CBitmap(800, 600, kBlack);
        CDC dc(sheet);
        tool.Draw(&dc, R2_COPYPEN);
        EXPECT_EQ(sheet.GetPixel(200, 200), InvertedColour(kRed));
        // (100, 200) is on the left edge of the rectangle and is also the leftmost point of the
        // ellipse, so one pixel serves both.
        EXPECT_EQ(sheet.GetPixel(100, 200), tool.LineColor);
        // The filling needs its own brush and raster mode, and what is drawn next must find the
        // earlier ones in place.
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush());

        tool.BlFillPoly = 0;
        EXPECT_EQ(Draw(tool).size(), 1u);
        EXPECT_FALSE(Inked(200, 200));
    }
}

TEST_F(ToolDrawing, ATextBoxFitsItsLines) {
    SDrawingTool& tool = Make(Type::TextBox);
    CDC ruler;
    ruler.SelectObject(CFont(tool.font));
    const CSize line = ruler.GetTextExtent("S&W");
    const std::pair<std::string, CPoint> cases[] = {
        {"", {1, 0}},
        {"S&W\r\ni", {line.cx, 2 * line.cy}},
        {"S&W\ni", {line.cx, 2 * line.cy}},
        {"S&W\r\n", {line.cx, 2 * line.cy}},
        {std::string(500, '\n') + "S&W", {1, 500 * line.cy}},
    };
    for (const auto& [text, size] : cases) {
        tool.Text = text.c_str();
        Draw(tool);
        EXPECT_EQ(tool.end.pixel - tool.start.pixel, size + CPoint(10, 10)) << text;
    }
    tool.Text = "S&W\r\ni";
    EXPECT_THAT(LabelsOf(tool), ElementsAre("S&W", "i"));
}

TEST_F(ToolDrawing, ATextBoxShowsEveryLetterWhole) {
    SDrawingTool& tool = Make(Type::TextBox);
    for (const bool bold : {false, true}) {
        for (const char* text : {"Watch 82k", "Sell at\n82k", "W"}) {
            tool.font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
            tool.Text = text;
            Draw(tool);
            // The same letters, drawn where nothing clips them.
            CBitmap unclipped(800, 600, kWhite);
            CDC dc(unclipped);
            const ScopedFont font(dc, CFont(tool.font));
            dc.SetBkMode(TRANSPARENT);
            for (const DrawnText& drawn : sheet.Texts())
                dc.TextOut(drawn.box.left, drawn.box.top, drawn.text.c_str());
            // Two pixels are taken off at each side to leave the frame out of the comparison.
            const CRect inside = CRect(tool.start.pixel, tool.end.pixel).Inflated(-2, -2);
            int inked = 0;
            for (int y = inside.top; y < inside.bottom; ++y) {
                for (int x = inside.left; x < inside.right; ++x) {
                    inked += unclipped.GetPixel(x, y) != kWhite;
                    ASSERT_EQ(sheet.GetPixel(x, y), unclipped.GetPixel(x, y)) << text << " at " << x << ", " << y;
                }
            }
            // Without some ink inside, two empty areas would pass as equal.
            EXPECT_GT(inked, 0);
        }
    }
}

TEST_F(ToolDrawing, MeasuringToolsTellWhatThePriceDid) {
    ShowCloses({0, 1000, 1200, 950, 1050, 1050});
    // Bars are counted with both ends and in either direction, so 4 back to 1 gives 4 candles, and
    // 1000 to 1050 is 5%.
    EXPECT_THAT(LabelsOf(MakeOnBars(Type::PriceChangeLine, 4, 1)), ElementsAre("4Candle ▲50(5.00%)"));
    EXPECT_THAT(LabelsOf(MakeOnBars(Type::PriceChangeLine, 2, 3)), ElementsAre("2Candle ▼-250(-20.83%)"));
    // The count runs on to bar 9, beyond the data, while the price is taken from the last bar
    // there is.
    EXPECT_THAT(LabelsOf(MakeOnBars(Type::PriceChangeLine, 4, 9)), ElementsAre("6Candle 0(0.00%)"));
    // The first close is 0, so no percentage can be formed and 0.00 stands in its place.
    EXPECT_THAT(LabelsOf(MakeOnBars(Type::PriceChangeLine, 0, 1)), ElementsAre("2Candle ▲1,000(0.00%)"));

    // Unlike the change line, this tool counts just the bars that exist, 2 to 5. The average of
    // 1200, 950, 1050 and 1050 is 1062.5, and either rounding is accepted.
    SDrawingTool& analysis = MakeOnBars(Type::PeriodAnalysis, 2, 9);
    analysis.start.pixel = {400, 100};
    EXPECT_THAT(
        LabelsOf(analysis),
        ElementsAre("The Number of the Candle : 4", "Advance and Decline : -150, -12.50%", "High Price : 1,200",
                    "Low Price : 950", testing::MatchesRegex("Average price : 1,06[23]"), "2020/01/06 ~ 2020/01/09"));
    panel.priceDataList[0].low.SetAt(4, 0.0);  // a halt
    // A low of 0 is passed over, or it would become the lowest price.
    EXPECT_THAT(LabelsOf(analysis), testing::Contains("Low Price : 950"));
    analysis.BlReverse = 1;
    EXPECT_THAT(LabelsOf(analysis), IsEmpty());
}

TEST_F(ToolDrawing, ThePeriodChangeLineAsksForTwentyBarsOnceUntilItHasHadThem) {
    // Two redraws follow each feed, so a message that came with every drawing would be counted
    // twice.
    const auto feed = [&](int count) {
        panel.ClearData();
        Feed(panel, BarsOfCloses(std::vector<double>(count, 100.0)));
        Redraw();
        Redraw();
    };
    SDrawingTool& tool = Make(Type::PeriodChangeLine);
    feed(19);
    EXPECT_THAT(MessageBoxes(), ElementsAre("The reference candle numbers are less then 20"));
    feed(20);
    EXPECT_THAT(LabelsOf(tool), ElementsAre("2020/01/02 ~ 2020/01/29", "20Candle 0(0.00%)"));
    // Having had 20 bars renews the warning, so falling back to 19 brings the second message.
    feed(19);
    EXPECT_EQ(MessageBoxes().size(), 2u);
}

TEST_F(ToolDrawing, ThePickerNamesTheStampThatIsThenDrawn) {
    CLmIconPickDlg picker(nullptr);
    std::vector<int> picked;
    picker.onPick = [&](int type) { picked.push_back(type); };
    picker.Create(host.Window());
    picker.ShowWindow(SW_SHOW);
    // The third click lies below the last stamp and must not pick anything.
    FormUser(picker.GetForm()).Click("Stamp", {5, 5}).Click("Stamp", {5, 35}).Click("Stamp", {5, 900});
    EXPECT_THAT(picked, ElementsAre(51, 60));

    CBitmap tenth(800, 600, kWhite);
    CDC dc(tenth);
    // The stamps count from 0 here and from 51 as tool types, so type 60 is number 9, the tenth.
    StampPictures().Draw(&dc, 9, {100, 300});
    Draw(Make(static_cast<Type>(60)));
    EXPECT_TRUE(sheet.LooksLike(tenth));
    EXPECT_TRUE(Inked(107, 308));
    EXPECT_FALSE(Inked(100, 300));
}

// The sanitizers watch the arithmetic.
TEST_F(ToolDrawing, NoPointIsTooWildToLeaveTheLabelsAndTheAxisAlone) {
    // Taken before a tool exists, this is the picture the axis must still show at the end.
    const CBitmap plain = Picture();
    const double infinity = std::numeric_limits<double>::infinity();
    for (int type = 0; type <= 52; ++type) {
        // Infinity less infinity gives a NaN, which fails ordinary comparisons and so slips past
        // simple range checks.
        for (double value : {1e300, -infinity, infinity - infinity}) {
            SDrawingTool& tool = MakeOnBars(static_cast<Type>(type), 0, kMaxPixel);
            tool.start.value = tool.ChannelOffset = value;
            tool.end.value = -value;
            tool.BlExtendLeft = 1;
            // The extreme positions overflow an int as soon as one is subtracted from the other.
            // ValueArray gets the same length, so that the two arrays match.
            tool.PosArray.Add(INT32_MIN);
            tool.PosArray.Add(INT32_MAX);
            tool.ValueArray.SetSize(2);
            panel.Draw();
            // Column 770 lies on the price axis, and every third row of it is enough to notice ink
            // that has strayed there.
            for (int y = 0; y < 600; y += 3)
                ASSERT_EQ(host.Pixel(770, y), plain.GetPixel(770, y)) << type << ' ' << value;
        }
    }
}

}  // namespace
}  // namespace vela::test
