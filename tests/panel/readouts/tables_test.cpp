// Data track, data grid and spreadsheet.
#include "tests/panel/readouts/readout_fixture.h"
#include "tests/support/workbook_reader.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the panel a track window and reads its listing back as label=value lines, leaving out rows
// not on show. Track passes force as 1 unless told otherwise, which lists anew where a plain mouse
// call would keep the old rows.
class DataTrack : public ReadoutTest {
protected:
    DataTrack() { panel.SetDataTrack(&track); }

    Lines Track(CPoint at, int force = 1) {
        panel.DrawDataTrack(at.x, at.y, force);
        Lines rows;
        for (const CFrmDataTrack::Row& row : track.Rows())
            if (track.IsShown(row))
                rows.push_back(ToUtf8(row.label + "=" + row.value));
        return rows;
    }

    CFrmDataTrack track;
};

TEST_F(DataTrack, ListsEveryIndexOnItsOwnDates) {
    OverlayWithGap();
    AddUserIndex(12345.678);
    AddFormula("System", "Exit", "200000000+C", IndexKind::System);
    AddFormula("Half", "Half", "C/2");
    // Each change is measured against the close before, 1200: high 1260 gives 5%, low 1080 gives
    // -10%. The System formula yields 200001140, listed as 1,140. Flow has no value on this date
    // and gets no row.
    EXPECT_THAT(Track(OverSlot(2)),
                ElementsAre("Date=2020/01/06", "Sample=", "Open Price=1,200 (0.00%)", "High Price=1,260 (5.00%)",
                            "Low Price=1,080 (-10.00%)", "Close Price=1,140 (-5.00%)", "Other=", "Close Price=55",
                            "System=", "  Exit=1,140", "Half=", "  Sample Half =570"));

    // The longer listing before leaves no row on show.
    Settings().chartMode = kDisplayOnlyChartMode;
    const Lines rows = Track(OverSlot(1));
    // Nine rows follow a listing of twelve. Other has no bar on 3 January and leaves no row, and
    // in this mode Half is not listed.
    EXPECT_THAT(Lines(rows.begin() + 5, rows.end()),
                ElementsAre("Close Price=1,200 (20.00%)", "  Flow=12,345.68", "System=", "  Exit=1,200"));
}

TEST_F(DataTrack, PassesOverAnUnmovedMouseAndCanStayAtTheRightEnd) {
    Track(OverSlot(0));
    EXPECT_EQ(Track(OverSlot(1), 0)[0], "Date=2020/01/03");
    // The language change would show in the first label, so the English text that stays proves
    // that nothing was listed anew, neither for the same point nor for one off the panel.
    SetLangType(kKorean);
    EXPECT_EQ(Track(OverSlot(1), 0)[0], "Date=2020/01/03");
    EXPECT_EQ(Track({0, 0}, 0)[0], "Date=2020/01/03");

    Settings().dataTrackLastBar = 1;
    EXPECT_EQ(Track(OverSlot(0), 0)[0], "Date=2020/01/03");
    EXPECT_EQ(Track(OverSlot(0))[0], "일자=2020/01/06");
}

// After every redraw: the bar last pointed at with its values as they now are; from new data on, the newest bar in
// view, on a panel of any width; nothing while there is no bar.
TEST_F(DataTrack, ListsWhatTheChartNowHoldsAfterEveryRedraw) {
    // Reads the rows without calling DrawDataTrack, so they show what the redraws have listed.
    const auto shown = [&] {
        Lines rows;
        for (const CFrmDataTrack::Row& row : track.Rows())
            if (track.IsShown(row))
                rows.push_back(ToUtf8(row.label + "=" + row.value));
        return rows;
    };
    Track(OverSlot(0), 0);
    // The last argument counts bars back from the newest, so 2 is the bar of 2 January, the one
    // pointed at. With no close before it, the change is 0.00%.
    panel.UpdateData(0, static_cast<int>(PriceField::Close), 1111, 2);
    Redraw();
    EXPECT_THAT(shown(), testing::Contains("Close Price=1,111 (0.00%)"));

    panel.ClearData();
    Redraw();
    EXPECT_THAT(shown(), testing::Each("="));
    Feed(panel, BarsOfCloses({500, 700}));
    Redraw();
    // The first bar had been pointed at, but new data drops that: the newest bar is listed, with
    // (700 - 500) / 500 = 40%.
    EXPECT_THAT(shown(), testing::IsSupersetOf({"Date=2020/01/03", "Close Price=700 (40.00%)"}));

    ShowType(PriceChartType::Renko);
    EXPECT_THAT(shown(), testing::Contains("Close Price=700"));
}

TEST_F(DataTrack, ListsTheBarBehindAColumnAndPaintsIt) {
    ShowType(PriceChartType::ThreeLineBreak);
    track.Create(host.Frame(), {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
    track.Pixels().TrackTexts();
    // The first column stands for the bar of 3 January, so slot 0 lists that bar and not the first
    // one.
    EXPECT_THAT(Track(OverSlot(0)), ElementsAre("Date=2020/01/03", "Open Price=1,010", "High Price=1,250",
                                                "Low Price=950", "Close Price=1,200"));
    PumpMessages();
    ASSERT_EQ(track.Pixels().Texts().size(), 10u);
    EXPECT_EQ(track.Pixels().Texts().back().text, "1,200");
}

TEST_F(DataTrack, NamesTheCandlePatternOfTheBar) {
    const std::string name = AddCandlePattern();
    const auto lastTwo = [](const Lines& rows) { return Lines(rows.end() - 2, rows.end()); };
    EXPECT_THAT(lastTwo(Track(OverSlot(1))), ElementsAre("Candle Pattern=", "  " + name + "="));
    EXPECT_THAT(lastTwo(Track(OverSlot(2))), ElementsAre("Candle Pattern=", "="));
}

TEST_F(DataTrack, ListsThePointOfACurveOrPlotUnderTheMouse) {
    ShowCurve();
    // Averages over two bars: (1200 + 1140) / 2 = 1170 and, for the volume, (3000 + 1500) / 2 =
    // 2250.
    EXPECT_THAT(Track(OverItem(*panel.specialChart, 0, 2)),
                ElementsAre("Date=2020/01/06", "Price Moving Average=1,170", "Trade VolumeMoving average=2,250"));
    ShowType(PriceChartType::Plot);
    EXPECT_THAT(Track(OverItem(*panel.specialChart, 0, 1)),
                ElementsAre("Date=2020/01/03", "Open Price=1,010", "High Price=1,250", "Low Price=950",
                            "Close Price=1,200", "Trade Volume=3,000"));
}

// Gives the panel a grid and reads it back row by row, with a | after each cell. String 0 holds
// the headers, strings 1 to 5 the grid's rows 0 to 4; with no columns the strings stay empty.
class DataGrid : public ReadoutTest {
protected:
    DataGrid() { panel.SetLowDataGrid(&grid); }

    // The headers and the five rows.
    Lines Grid(CPoint at) {
        panel.DrawDataGrid(at.x, at.y);
        Lines rows(6);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < grid.GetColumnCount(); ++column)
                rows[row] += ToUtf8(row == 0 ? grid.GetHeader(column) : grid.GetData(row - 1, column)) + "|";
        return rows;
    }

    CDataCtrl grid;
};

TEST_F(DataGrid, KeepsEveryValueInTheRowOfItsDate) {
    OverlayWithGap();
    AddUserIndex(12345.678);
    Prices().priceProperty.chartType = PriceChartType::CloseLine;
    Grid(OverSlot(0));
    // Rows run from the bar pointed at back to older ones, and a value missing on a date leaves
    // its cell empty, so 50 stays with 2 January and 55 with 6 January.
    EXPECT_THAT(Grid(OverSlot(2)),
                ElementsAre("Date|Sample Close Price|Other Close Price|Flows Flow |", "2020/01/06|1,140|55||",
                            "2020/01/03|1,200||12,345.68|", "2020/01/02|1,000|50||", "||||", "||||"));
    EXPECT_EQ(Grid(OverSlot(1))[2], "2020/01/02|1,000|50||");

    panel.UpdateData(0, static_cast<int>(PriceField::Close), 1111, 2);
    // The data has changed, but pointing at the bar already listed does not fill the grid again.
    EXPECT_EQ(Grid(OverSlot(1))[2], "2020/01/02|1,000|50||") << "the same bar again";
}

TEST_F(DataGrid, ShowsTheNewestBarsOfNewDataOnAWidePanel) {
    host.Resize(1800, 700);
    panel.SetBounds(40, 30, 1700, 600);
    panel.ResizeChart();
    panel.showDataGrid = 1;
    // The second round must replace the 500 of the first. Column 4 is the close, after date, open,
    // high and low.
    for (const double close : {500.0, 700.0}) {
        panel.ClearData();
        Feed(panel, BarsOfCloses({close, close}));
        Redraw();
        EXPECT_EQ(grid.GetData(0, 4), SString(close));
    }
}

TEST_F(DataGrid, ListsWhatTheChartNowHoldsAfterEveryRedraw) {
    panel.showDataGrid = 1;
    Grid(OverSlot(0));
    panel.UpdateData(0, static_cast<int>(PriceField::Close), 1111, 2);
    // AddFormula ends with a redraw, which lists both the new close and the new column without a
    // further call for the mouse.
    AddFormula("Half", "Half", "C/2");
    EXPECT_EQ(grid.GetData(0, 4), "1,111");
    EXPECT_EQ(grid.GetHeader(5), "Sample Half ");

    panel.ClearData();
    Redraw();
    EXPECT_EQ(grid.GetColumnCount(), 0);
    Feed(panel, BarsOfCloses({500, 700}));
    Redraw();
    EXPECT_EQ(grid.GetData(0, 0), "2020/01/03");
    EXPECT_EQ(grid.GetData(0, 4), "700");

    ShowType(PriceChartType::Renko);
    EXPECT_EQ(grid.GetHeader(4), "Sample Close Price");
    EXPECT_EQ(grid.GetData(0, 4), "700");
}

// The mouse is in one panel at a time: a redraw of another lists that one's own newest bar, and new data there leaves
// the bar pointed at here as it is.
TEST_F(DataGrid, ARedrawListsTheBarPointedAtInItsOwnPanelOnly) {
    panel.showDataGrid = 1;
    PanelRig other;
    CDataCtrl otherGrid;
    other.panel.SetLowDataGrid(&otherGrid);
    other.panel.showDataGrid = 1;
    other.ShowBars(DailyBars(20));
    const CString newest = otherGrid.GetData(0, 4);
    ASSERT_NE(newest, "");

    Grid(OverSlot(0));
    const CString pointed = grid.GetData(0, 4);
    ASSERT_EQ(pointed, "1,000");
    other.Redraw();
    EXPECT_EQ(otherGrid.GetData(0, 4), newest);

    // Changes the oldest bar of the other panel, which must not make this panel forget the bar
    // pointed at.
    other.panel.UpdateData(0, static_cast<int>(PriceField::Close), 1, other.Prices().GetBarCount() - 1);
    other.Redraw();
    panel.Draw();
    EXPECT_EQ(grid.GetData(0, 4), pointed);
}

TEST_F(DataTrack, ARedrawListsTheBarPointedAtInItsOwnPanelOnly) {
    PanelRig other;
    CFrmDataTrack otherTrack;
    other.panel.SetDataTrack(&otherTrack);
    other.ShowBars(DailyBars(20));
    const auto firstRow = [](const CFrmDataTrack& window) {
        const CFrmDataTrack::Row& row = window.Rows().front();
        return ToUtf8(row.label + "=" + row.value);
    };
    const std::string newest = firstRow(otherTrack);

    ASSERT_EQ(Track(OverSlot(0), 0)[0], "Date=2020/01/02");
    other.Redraw();
    EXPECT_EQ(firstRow(otherTrack), newest);

    other.panel.UpdateData(0, static_cast<int>(PriceField::Close), 1, other.Prices().GetBarCount() - 1);
    other.Redraw();
    panel.Draw();
    EXPECT_EQ(firstRow(track), "Date=2020/01/02");
}

TEST_F(DataGrid, ShowsTheBarsBehindColumns) {
    ShowType(PriceChartType::ThreeLineBreak);
    // One column, so one row: the bar of 2 January has no column of its own and is not listed.
    EXPECT_THAT(Grid(OverSlot(0)),
                ElementsAre("Date|Sample Open Price|Sample High Price|Sample Low Price|Sample Close Price|",
                            "2020/01/03|1,010|1,250|950|1,200|", "|||||", "|||||", "|||||", "|||||"));
}

TEST_F(DataGrid, HasAColumnForCandlePatterns) {
    Prices().priceProperty.chartType = PriceChartType::CloseLine;
    const std::string name = AddCandlePattern();
    // Pointing at the same bar twice leaves the grid as it is, so another bar comes first and slot
    // 2 is sure to be listed with the pattern values set after the redraw.
    Grid(OverSlot(0));
    EXPECT_THAT(Grid(OverSlot(2)), ElementsAre("Date|Sample Close Price|Sample Candle Pattern|", "2020/01/06|1,140||",
                                               "2020/01/03|1,200|" + name + "|", "2020/01/02|1,000||", "|||", "|||"));
}

TEST_F(DataGrid, FollowsThePointsOfACurveOrPlot) {
    ShowCurve();
    const Lines curve = Grid(OverItem(*panel.specialChart, 0, 2));
    // The older point averages 1000 and 1200 to 1100, and 2000 and 3000 to 2500. The first bar has
    // no second one to average with, so only two rows are filled.
    EXPECT_THAT(curve, ElementsAre("Date|Sample Price Moving Average|Sample Trade VolumeMoving average|",
                                   "2020/01/06|1,170|2,250|", "2020/01/03|1,100|2,500|", "|||", "|||", "|||"));
    EXPECT_EQ(Grid({0, 0}), curve) << "off the curve";

    ShowType(PriceChartType::Plot);
    const Lines plot = Grid(OverItem(*panel.specialChart, 0, 1));
    EXPECT_THAT(plot[0], testing::EndsWith("|Sample Close Price|Sample Trade Volume|"));
    EXPECT_THAT(
        Lines(plot.begin() + 1, plot.begin() + 4),
        ElementsAre("2020/01/03|1,010|1,250|950|1,200|3,000|", "2020/01/02|1,000|1,100|900|1,000|2,000|", "||||||"));
}

// Answers for the column form and the file chooser are laid down before SaveLowDataGrid, which
// asks for them in that order and then writes the workbook.
class SheetExport : public ReadoutTest {
protected:
    void Export(const CString& name, HeadlessDesktop::FormScript choose = nullptr) {
        host.GetDesktop().ScriptForm(std::move(choose));
        host.GetDesktop().ScriptFile((host.Folder() + name).Std());
        panel.SaveLowDataGrid();
    }
    Sheet Read(const char* name) { return ReadWorkbook(host.Folder() + name).at(0); }
};

TEST_F(SheetExport, WritesTheChosenColumnsNewestFirst) {
    OverlayWithGap();
    AddUserIndex(12345.678);
    AddFormula("Mean", "Two", "Avg(C,2)");
    Export("data.XLS", [](FormUser& user) {
        for (const char* item : {"Sample Open Price", "Sample High Price", "Sample Low Price"})
            user.Tick("Items", item, false);
    });
    // The check for the ending heeds case, so data.XLS gets .xls added. Texts read back in quotes,
    // numbers without. The two-bar mean is 1170 and 1100, and '0' for the first bar, which has
    // none before it.
    EXPECT_EQ(
        Read("data.XLS.xls"),
        (Sheet{{"'Date'", "'Sample Close Price'", "'Other Close Price'", "'Sample FlowsFlow'", "'Sample MeanTwo'"},
               {"", "", "", "", ""},
               {"'2020/01/06'", "1140.0", "55.0", "", "1170.0"},
               {"'2020/01/03'", "1200.0", "", "'12,345.68'", "1100.0"},
               {"'2020/01/02'", "1000.0", "50.0", "", "'0'"}}));
}

TEST_F(SheetExport, HasATimeColumnForMinutesAndOutlastsAnIndexDeletedMeanwhile) {
    panel.ClearData();
    ShowBars(MinuteBars(2));
    AddFormula("Half", "Half", "C/2");
    SetLangType(kKorean);
    // The index is deleted while the column form is open, so the export must not rely on what it
    // found before asking.
    Export("data.xls", [&](FormUser&) { panel.DeleteIndex(0, 1, 1); });
    const Sheet sheet = Read("data.xls");
    EXPECT_THAT(SheetRow(sheet[0].begin(), sheet[0].begin() + 3), ElementsAre("'날짜'", "'시간'", "'Sample 시가'"));
    EXPECT_EQ(sheet[2][1], "'09:02:00'");
}

TEST_F(SheetExport, AsksBeforeTheAddedExtensionReplacesAFile) {
    const CString path = host.Folder() + "a.xls";
    ASSERT_TRUE(WriteWholeFile(path, "earlier"));
    Export("a");
    EXPECT_EQ(ReadWholeFile(path), "earlier");

    host.GetDesktop().ScriptButton(IDYES);
    Export("a");
    EXPECT_EQ(Read("a.xls")[0][0], "'Date'");
    // About the full name the chooser asks by itself.
    Export("a.xls");
    // Two questions for the two exports named a, none for the third.
    EXPECT_EQ(MessageBoxes().size(), 2u);
}

TEST_F(SheetExport, StopsAtACancelAndReportsAFileThatCannotBeWritten) {
    // With no form answer scripted the export ends before a file is asked for. The second call
    // gets past the form and stops at the file chooser. Neither brings a message.
    panel.SaveLowDataGrid();
    EXPECT_THAT(host.GetDesktop().Asked().fileRequests, IsEmpty());
    host.GetDesktop().ScriptForm();
    panel.SaveLowDataGrid();
    EXPECT_THAT(MessageBoxes(), IsEmpty());

    Export("no folder/data.xls");
    // This one opens, and fails when it is written.
    Export(CString('x', 300));
    EXPECT_EQ(MessageBoxes(), Lines(2, "The file could not be opened."));
}

}  // namespace
}  // namespace vela::test
