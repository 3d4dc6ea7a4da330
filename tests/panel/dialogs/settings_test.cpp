/*
 * Runs the panel's setting dialogs with a scripted user and checks what each of them leaves
 * behind. A test first hands Confirm or Cancel a function that fills in the fields, then calls a
 * Show member of the panel, during which that function works on the open dialog. Afterwards the
 * test reads the settings, the picture, the notices to the host or the text of the refusal.
 * Notices pile up until TakeNotices fetches them, so tests that compare them empty the list
 * beforehand.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/date_time.h>

#include "tests/support/dialog_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The tests find this colour by counting pixels, so nothing may be drawn in it before a dialog has
// set it: the side bar test expects a count of 0.
constexpr COLORREF kMint = RGB(200, 255, 220);

using ChartSettings = DialogTest;

// The same entries are cancelled first and confirmed second; the other way round, the cancelled
// pass would find its values already in place and prove nothing.
TEST_F(ChartSettings, AreDrawnWhenConfirmedAndForgottenWhenCancelled) {
    const int other = AddSymbol(DailyBars(300, 2));
    const auto fill = [](FormUser& user) {
        user.SetColour("Background", kMint).SetColour("Rising", kGreen).Set("Always", 1).Set("Legend size", 20);
    };
    const int lift = Settings().labelLift;
    // Drops what adding the symbol has sent, so that the lists below hold the dialog's notices
    // alone.
    TakeNotices();

    Cancel(fill);
    panel.ShowFrmChartProperty();
    EXPECT_EQ(Settings().backColor, kWhite);
    EXPECT_THAT(TakeNotices(), IsEmpty());

    Confirm(fill);
    panel.ShowFrmChartProperty();
    // The panel measures 800 by 600, or 480,000 pixels, so a count above 100,000 means a filled
    // background and not some thin line in that colour.
    EXPECT_GT(CountPixels(kMint), 100'000);
    EXPECT_GT(Settings().labelLift, lift);
    // The colour was entered for the whole chart, so it has to reach the symbol that was added
    // second as well.
    EXPECT_EQ(panel.GetPriceProperty(other)->Style().risingColor, kGreen);
    EXPECT_THAT(TakeNotices({WM_CHART_CROSSHAIR_SETTING, WM_CHART_CORRECTION_CHANGED, WM_SIZE}),
                ElementsAre(Posted(HostWindow::Parent, WM_CHART_CROSSHAIR_SETTING, 5, 1)));
}

TEST_F(ChartSettings, CorrectAnewAndTellTheHostWhatConcernsIt) {
    // Both figures are read before a correction is fed, since the checks below compare with the
    // uncorrected values.
    const double close = Prices().close[0];
    const double volume = Prices().volume[0];
    // A rate of -50 halves the prices before the tenth day, and doubles their volumes once volumes
    // are corrected too. Bar 0 lies before that day.
    Prices().AddData(PriceField::CorrectionRate, -50.0);
    Prices().AddData(PriceField::CorrectionDate, DayKey(10));
    Redraw();
    // Settings stay between the calls, so each call builds on the one before: prices are switched
    // off while volumes are still being corrected.
    const auto noticesAfter = [&](const char* label, int on) {
        Confirm([=](FormUser& user) { user.Set(label, on); });
        panel.ShowFrmChartProperty();
        return TakeNotices({WM_CHART_CORRECTION_CHANGED, WM_SIZE});
    };

    EXPECT_THAT(noticesAfter("Correct earlier volumes", 1), IsEmpty());
    EXPECT_EQ(Prices().volume[0], 2 * volume);
    EXPECT_THAT(noticesAfter("Correct earlier prices", 0),
                ElementsAre(Sent(HostWindow::Frame, WM_CHART_CORRECTION_CHANGED)));
    // Switching the correction off brings back the very close that was fed.
    EXPECT_EQ(Prices().close[0], close);
    EXPECT_THAT(noticesAfter("The program's alternative layout", 1),
                ElementsAre(Sent(HostWindow::Panel, WM_SIZE, 0, MAKELPARAM(800, 600))));
}

TEST_F(ChartSettings, BadValueNamesItsFieldAndChangesNothing) {
    // 0 and 101 lie outside the range at either end, "many" is no number and "2.5" is no whole
    // one.
    for (const char* bad : {"0", "101", "many", "2.5"}) {
        // The valid colour goes in along with the bad value, so the test would notice fields being
        // stored before all of them have been checked.
        Confirm([=](FormUser& user) { user.SetColour("Background", kMint).Set("At most", bad); });
        panel.ShowFrmChartProperty();
        EXPECT_THAT(Refusal(), StartsWith("At most: ")) << bad;
        EXPECT_EQ(Settings().backColor, kWhite);
    }
}

using PriceSettings = DialogTest;

TEST_F(PriceSettings, SetTheTypeItsOptionsAndTheLines) {
    const auto fill = [](FormUser& user) {
        user.Set("Type", "Renko chart").Set("Brick size", 75.5).Set("User specified value 2", 1).Set("Price 2", 9000);
    };
    Cancel(fill);
    panel.ShowFrmPriceProperty(kSelectedSymbol);
    EXPECT_FALSE(panel.specialMode || Prices().srLines);

    // A brick of size 0 is refused, with the field's own label in front of the complaint.
    Confirm([](FormUser& user) { user.Set("Type", "Renko chart").Set("Brick size", 0); });
    panel.ShowFrmPriceProperty(kSelectedSymbol);
    EXPECT_THAT(Refusal(), StartsWith("Brick size: "));

    Confirm(fill);
    panel.ShowFrmPriceProperty(kSelectedSymbol);
    // Must stop the test on failure, as the lines below dereference both the special chart's index
    // and the lines.
    ASSERT_TRUE(panel.specialMode && Prices().srLines);
    const SIndex& bricks = *panel.specialChart->indices[0];
    // A brick may rise or fall, hence the absolute difference. The size of 75.5 also shows that
    // the fraction is kept.
    EXPECT_EQ(std::abs(bricks.values[kColumnEndLine][0] - bricks.values[kColumnStartLine][0]), 75.5);
    EXPECT_EQ((*Prices().srLines)[SRLine::User2], (SRLineSetting{9000.0, 1, 1, 0, kGreen}));
}

TEST_F(PriceSettings, DrawTheScaleTheyShowAsTheMenuWould) {
    AddIndex("Bollinger", 0);
    const int id = Prices().symbolID;
    for (const int on : {1, 0}) {
        panel.SetLogY(id, on);
        panel.SetInvertY(id, on);
        Redraw();
        const CBitmap fromMenu = Picture();
        // Sets both switches the other way, so that the dialog has something to change. Without
        // this a dialog that did nothing would still match the picture.
        panel.SetLogY(id, !on);
        panel.SetInvertY(id, !on);
        Redraw();

        Confirm([on](FormUser& user) { user.Set("Logarithmic", on).Set("Inverted", on); });
        panel.ShowFrmPriceProperty(kSelectedSymbol);
        EXPECT_TRUE(Picture().LooksLike(fromMenu)) << on;
        // Both switches on add up to 2, both off to 0.
        EXPECT_EQ(panel.GetLogY(id) + panel.GetInvertY(id), 2 * on);
    }
}

// The last number of the notice is the type shown before. From candles (0) to bars (1) gives 1, 0;
// confirming bars again gives 1, 1; going to Kagi sends nothing, and coming back from it to
// candles gives 0, 8.
TEST_F(PriceSettings, TellTheHostTheTypeThatWasShownBefore) {
    const auto typeNotices = [&](const char* type) {
        TakeNotices();
        Confirm([type](FormUser& user) { user.Set("Type", type); });
        panel.ShowFrmPriceProperty(kSelectedSymbol);
        return TakeNotices({WM_CHART_PRICETYPE_CHANGED});
    };
    EXPECT_THAT(typeNotices("Bar chart(OHLC)"), ElementsAre(Sent(HostWindow::Frame, WM_CHART_PRICETYPE_CHANGED, 1, 0)));
    EXPECT_THAT(typeNotices("Bar chart(OHLC)"), ElementsAre(Sent(HostWindow::Frame, WM_CHART_PRICETYPE_CHANGED, 1, 1)));
    EXPECT_THAT(typeNotices("Kagi Chart"), IsEmpty());
    EXPECT_THAT(typeNotices("Candle Chart"), ElementsAre(Sent(HostWindow::Frame, WM_CHART_PRICETYPE_CHANGED, 0, 8)));
}

TEST_F(PriceSettings, PreviewIsDrawnAsTheChosenType) {
    // Where the picture is drawn on, whatever its colours.
    const auto shapeOf = [](const CBitmap& picture) {
        // One flag for each pixel, row by row, set where it differs from the top left corner,
        // which counts as background. Two pictures with the same outline in different colours thus
        // compare equal.
        std::vector<bool> drawn;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                drawn.push_back(picture.GetPixel(x, y) != picture.GetPixel(0, 0));
        return drawn;
    };
    std::vector<std::vector<bool>> shapes;
    // All types are tried within one open dialog, so a preview that did not follow the choice
    // would repeat the shape before it.
    Cancel([&](FormUser& user) {
        for (const PriceChartType type : {PriceChartType::Candle, PriceChartType::OhlcBar, PriceChartType::HlcBar,
                                          PriceChartType::CloseLine, PriceChartType::Kagi}) {
            user.Set("Type", ChartTypeNameTable[static_cast<int>(type)][kEnglish]);
            shapes.push_back(shapeOf(static_cast<PictureField&>(user.Find("")).Paint()));
        }
    });
    panel.ShowFrmPriceProperty(kSelectedSymbol);
    // Shows that the script has run to its end; shapes.back() below needs a vector that is not
    // empty.
    ASSERT_EQ(shapes.size(), 5U);
    // Stops before the last shape, Kagi's. The four others must each show something and differ
    // from one another, while Kagi's preview stays blank.
    for (std::size_t one = 0; one + 1 < shapes.size(); ++one) {
        EXPECT_TRUE(std::ranges::count(shapes[one], true) > 0) << one;
        for (std::size_t other = one + 1; other + 1 < shapes.size(); ++other)
            EXPECT_TRUE(shapes[one] != shapes[other]) << one << " " << other;
    }
    EXPECT_EQ(std::ranges::count(shapes.back(), true), 0);
}

TEST_F(PriceSettings, FromTheSideBarDrawNothingAndDropEmptyLines) {
    // Gives the symbol a set of lines in which no line has a value. Ticking the names does not
    // make it worth keeping, so the confirmation drops it.
    Prices().srLines.emplace().showNames = 0;
    Confirm([](FormUser& user) { user.Set("With names", 1).SetColour("Rising", kMint); });
    panel.ShowFrmSideBarSetting(-1, "", 0);
    EXPECT_FALSE(Prices().srLines);
    EXPECT_EQ(Prices().priceProperty.Style().risingColor, kMint);
    // The new colour is stored but the old picture still stands, as this way in leaves the drawing
    // to the caller.
    EXPECT_EQ(CountPixels(kMint), 0);
}

TEST_F(PriceSettings, SurviveTheSymbolGoingAway) {
    const int other = AddSymbol(DailyBars(300, 2));
    Confirm([&](FormUser& user) {
        user.Set("Type", "Kagi Chart");
        // The symbol vanishes while its dialog is open, so the confirmation that follows holds an
        // ID that no longer leads anywhere.
        panel.DeletePriceIndex(other);
    });
    panel.ShowFrmPriceProperty(other);
    EXPECT_FALSE(panel.specialMode);
}

TEST_F(PriceSettings, AlarmsAreSwitchedOnAndKeepPricesThatArriveMeanwhile) {
    panel.ShowFrmAlarm();
    ASSERT_TRUE(Prices().srLines);
    EXPECT_FALSE(Prices().srLines->useAlarm);

    Confirm([&](FormUser& user) {
        user.In("Day").Set("Alarm", 1);
        // A price comes in while the dialog is open. Writing back the whole set of lines as it was
        // on opening would lose the 12000.
        Prices().SetSRLineValue(SRLine::TodayHigh, 12000.0);
    });
    panel.ShowFrmAlarm();
    const SSRLines& lines = *Prices().srLines;
    EXPECT_TRUE(lines.useAlarm && lines[SRLine::PreviousOpen].alarm);
    EXPECT_EQ(lines[SRLine::TodayHigh].value, 12000.0);
}

using ScreenSettings = DialogTest;

TEST_F(ScreenSettings, ChangeTheCountButNotOfAPlot) {
    // Starts with all bars shown, which an entered count has to override.
    panel.ShowAll(1);
    Confirm([](FormUser& user) { user.Set("Bars to show", 50); });
    panel.ShowFrmScreenSetting();
    EXPECT_EQ(panel.visibleCount, 50);

    panel.SetChartPriceType(static_cast<int>(PriceChartType::Plot));
    const int count = panel.visibleCount;
    // Cleared so that the 1 expected below can come from nowhere but the confirmed dialog. The
    // count of 20 is ignored for a plot, while the other settings are still taken.
    panel.scrollJumpByQuarter = 0;
    Confirm([](FormUser& user) { user.Set("Bars to show", 20); });
    panel.ShowFrmScreenSetting();
    EXPECT_THAT((std::vector{panel.visibleCount, panel.showAll, panel.scrollJumpByQuarter}), ElementsAre(count, 0, 1));
}

using PriceEditor = DialogTest;
// Positions in the "Bars" table, as SetCell takes them; InsertData takes PriceField numbers
// instead.
constexpr int kHighColumn = 2;
constexpr int kCloseColumn = 4;
constexpr int kVolumeColumn = 5;

TEST_F(PriceEditor, WritesEditedCellsIntoTheBarsOfTheirDates) {
    const SIndex& volume = AddIndex("Trade Volume");
    panel.SetScrollPos(0);
    Confirm([&](FormUser& user) {
        // Row 0 is the newest bar, so row 1 is bar 298 of 300. The high is raised together with
        // the close, as a close above the high would be refused.
        user.SetCell("Bars", 1, kCloseColumn, "50000").SetCell("Bars", 1, kHighColumn, "50001.5");
        user.SetCell("Bars", 1, kVolumeColumn, "7");
        // One bar arrives in front and one at the end while the dialog is open. The edited bar
        // moves from 298 to 299, so writing by position would hit the wrong one, and the last
        // index becomes 301.
        panel.InsertData(0, static_cast<int>(PriceField::DateTime), 20191230.0);
        panel.InsertDataEnd(0);
        Feed(panel, Bar{DayKey(300), 1.0, 1.0, 1.0, 1.0, 1.0});
    });
    panel.ShowFrmEditPriceData();
    EXPECT_THAT((std::vector{Prices().close[299], Prices().high[299], volume.values[0][299], Prices().close[301]}),
                ElementsAre(50000.0, 50001.5, 7.0, 1.0));
    EXPECT_EQ(panel.GetLastDataIndex(), 301);
}

TEST_F(PriceEditor, RefusesWhatNoBarCanHold) {
    const double close = Prices().close.Last();
    // The complaint counts rows from 1, so row 0 appears as "(1)". The last case is a sound
    // number, refused because the high stays below it.
    for (const auto& [column, text, complaint] : {std::tuple{kCloseColumn, "12x", "Close Price (1): Enter a number"},
                                                  {kVolumeColumn, "-1", "at least 0"},
                                                  {kCloseColumn, "50000", "between the low and the high"}}) {
        Confirm([column = column, text = text](FormUser& user) { user.SetCell("Bars", 0, column, text); });
        panel.ShowFrmEditPriceData();
        EXPECT_THAT(Refusal(), HasSubstr(complaint));
        EXPECT_EQ(Prices().close.Last(), close);
    }
}

// Copies the text window's table out as strings while the window is open. If the window never
// opens, the script does not run and Rows returns an empty list, without even the titles.
class FigureTable : public DialogTest {
public:
    // The titles, then each row.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        Confirm([&](FormUser& user) {
            const TableField& table = user.Table("Values");
            for (int row = -1; row < table.Rows(); ++row) {
                SString text;
                for (int column = 0; column < std::ssize(table.Columns()); ++column)
                    text.AddSubString(row < 0 ? table.Columns()[column] : table.Cell(row, column), '|');
                rows.push_back(text.Std());
            }
            user.Cancel();
        });
        panel.ShowFrmTextWindow();
        return rows;
    }
};

TEST_F(FigureTable, LinesUpEachSymbolByDate) {
    panel.ClearData();
    std::vector<Bar> bars = BarsOfCloses({1000, 1100, 1200});
    ShowBars(bars);
    Prices().symbolName = "A";
    Prices().marketType = 1;
    // Leaves the second symbol without a bar on 2020/01/03, where its cell has to stay blank
    // rather than take a neighbour's price.
    bars.erase(bars.begin() + 1);
    SPriceData& other = *panel.GetPriceData(AddSymbol(bars));
    other.symbolName = "B";
    other.priceProperty.chartType = PriceChartType::CloseLine;
    // The time cell goes by the panel's period, like its title, rather than by the selected symbol's.
    other.period = ChartPeriod::Minute;
    Redraw();

    EXPECT_THAT(Rows(), ElementsAre("Date|Time|A Open Price|A High Price|A Low Price|A Close Price|B Close Price",
                                    "2020/01/06|00:00:00|1,100|1,200|1,100|1,200|1,200.00",
                                    "2020/01/03|00:00:00|1,000|1,100|1,000|1,100| ",
                                    "2020/01/02|00:00:00|1,000|1,000|1,000|1,000|1,000.00"));
}

TEST_F(FigureTable, HasUndatedRowsForLinesShiftedForward) {
    AddIndex("Ichimku_Indicator", 0);
    const std::vector<std::string> rows = Rows();
    // One row of titles, then 300 bars and the 26 places by which the indicator's lines run ahead
    // of them.
    ASSERT_EQ(rows.size(), 1U + 326U);
    EXPECT_THAT(rows[1], testing::MatchesRegex("( \\|){5}.*[0-9].*"));
    // Rows run from new to old: the titles are row 0, the undated ones 1 to 26, so row 27 is the
    // last real bar.
    EXPECT_THAT(rows[27], StartsWith(GetTimeFmt(DayKey(299)).Std()));
}

TEST_F(FigureTable, StaysClosedWithoutBars) {
    panel.ClearData();
    panel.Calc();
    EXPECT_THAT(Rows(), IsEmpty());
}

}  // namespace
}  // namespace vela::test
