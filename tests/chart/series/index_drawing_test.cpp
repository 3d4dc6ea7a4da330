#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/simulation.h>

#include <algorithm>
#include <utility>

#include "tests/support/painter_fixture.h"

namespace vela {
namespace {

// The four bars share a high of 200 and a low of 50, so marks hung on the end of a bar stand at
// the same height in each slot. The scale is fixed, so an added index does not stretch it.
class IndexDrawing : public PainterTest {
protected:
    IndexDrawing() {
        ShowPrices({{100, 200, 50, 150}, {100, 200, 50, 150}, {100, 200, 50, 150}, {100, 200, 50, 160}}, 40);
        Prices().priceProperty.priceScaleMode = ScaleMode::Fixed;
        Prices().priceProperty.priceScaleMax = 300;
    }

    // Index 1, with these values and no formula.
    SIndex& Add(IndexKind kind, PerLine<SVector> values, const char* name = "Test") {
        SIndex index(name, kind);
        index.SetData(panel.priceDataList, 0);
        index.values = std::move(values);
        index.lineColor = {kGreen, kMagenta, kTeal, kGrey, kSilver};
        area.AddIndex(&index);
        // The local `index` ends with this call, so the reference handed out is to the last entry
        // the area holds.
        return *area.Indices().back();
    }
};

TEST_F(IndexDrawing, EachLineIsDrawnAsItsSettingsSay) {
    SIndex& index = Add(IndexKind::User, {{{250, 250}, {0, 0, 100}, {10, 10}, {0, 0, 0, 200}}});
    index.upperFillLevel[0] = "230";
    index.upperColor[0] = kRed;
    index.displayType = {IndexDisplayType::Line, IndexDisplayType::DateBar, IndexDisplayType::Line,
                         IndexDisplayType::Point};
    index.lineShown[2] = 0;
    index.baseValue[4] = "70";
    index.baseLineStyle = PS_SOLID;
    // With filling off a bar is only a frame: its box still reaches from 100 to 0, but the pixel
    // at 50 stays white.
    settings.fillIndexBars = 0;
    area.DrawIndex(1);
    area.DrawYValue(1);

    EXPECT_EQ(At(0, 250), kGreen);
    EXPECT_EQ(At(0, 240), kRed);
    EXPECT_EQ(BoxOf(kMagenta), Around(2, 19, Y(100), Y(0)));
    EXPECT_EQ(At(2, 50), kWhite);
    EXPECT_TRUE(BoxOf(kTeal).IsRectEmpty());
    EXPECT_EQ(At(3, 200), kGrey);
    EXPECT_EQ(BoxOf(index.baseLineColor), CRect(1, Y(70), kWidth - kStrip - 1, Y(70) + 1));

    // A Search index draws nothing here, so the picture has to equal one on which nothing was
    // painted.
    index.kind = IndexKind::Search;
    EXPECT_TRUE(PictureOf([&] { area.DrawIndex(1); }).LooksLike(PictureOf([] {})));
}

// The name is the Korean one, so nothing is written until the language matches it. The ratio is
// the last value over the one before, 1500 / 1000 = 150.00%; with 0 before the 7 there is no
// ratio, and N/A stands in its place.
TEST_F(IndexDrawing, VolumeIsWrittenWithItsUnitAndItsRatioToTheBarBefore) {
    SIndex& index = Add(IndexKind::Technical, {{{1, 1, 1000, 1500}}}, label::kVolume[kKorean]);
    area.DrawIndex(1);
    EXPECT_TRUE(dc->GetCurrentBitmap()->Texts().empty());

    const ScopedLanguage korean(kKorean);
    area.DrawIndex(1);
    EXPECT_TRUE(Shows("1,500주(150.00%)"));
    Prices().marketType = 3;
    index.values[0] = {1, 0, 7};
    area.DrawIndex(1);
    EXPECT_TRUE(Shows("7계약(N/A)"));
}

TEST_F(IndexDrawing, ASpreadHasItsLastValueInTheLabelStrip) {
    Add(IndexKind::Technical, {{{1, 2, 120.5, 40}}}, label::kSpread);
    // With three bars in view the last visible value is 120.5; the 40 of the fourth bar is written
    // only once lastValueOfLastBar is set.
    panel.visibleCount = 3;
    area.DrawLastValueSpread(1);
    EXPECT_EQ(Written("120.50").box.left, kWidth - kStrip + 8);
    EXPECT_EQ(dc->GetPixel(kWidth - kStrip + 5, Y(120.5)), kRed);
    settings.lastValueOfLastBar = 1;
    area.DrawLastValueSpread(1);
    EXPECT_TRUE(Shows("40.00"));
}

// The ahead line has two values more than there are bars, and its last one, 6, is written. The two
// empty lines take no row, so the second text begins right where the first ends.
TEST_F(IndexDrawing, IchimokuValuesGoWhereThePriceIsNot) {
    SIndex& index = Add(IndexKind::Technical, {{{1, 2, 3, 4}, {}, {}, {1, 2, 3, 4, 5, 6}}});
    index.expName = {"Near", "None", "None", "Ahead"};
    for (const int inverted : {0, 1}) {
        index.invertScale = inverted;
        Wipe();
        area.DrawIlmokValue(1);
        const CRect first = Written("Near: 4").box;
        EXPECT_EQ(first.top, inverted ? 3 * first.Height() + 5 : kAreaHeight - 5 * first.Height() - 5);
        EXPECT_EQ(first.right, kWidth - kStrip - 5);
        EXPECT_EQ(Written("Ahead: 6").box.top, first.bottom);
    }
}

TEST_F(IndexDrawing, SystemMarksPointAtTheEndsOfTheirBars) {
    Add(IndexKind::System, {{{5, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 5}}});
    for (const int inverted : {0, 1}) {
        Prices().priceProperty.invertScale = inverted;
        Wipe();
        area.DrawBuySell();
        // The braces make minmax return copies; given two temporaries directly it would return
        // dangling references. Sorting by pixel row also lets one set of expectations serve both
        // scales: inverted, the low of 50 is the upper end.
        const auto [top, bottom] = std::minmax({Y(200), Y(50)});
        EXPECT_EQ(BoxOf(kGreen), Around(0, 14, bottom + 9, bottom + 37));
        EXPECT_EQ(BoxOf(kMagenta), Around(1, 14, top - 37, top - 9));
        EXPECT_EQ(BoxOf(kTeal), Around(2, 14, top - 31, top - 3));
        EXPECT_EQ(BoxOf(kGrey), Around(3, 14, bottom + 3, bottom + 31));
    }
    // A close line has no highs or lows to hang a mark on, so it stands 9 pixels below the close
    // of 150. The scale is still inverted from the last pass of the loop.
    Prices().priceProperty.chartType = PriceChartType::CloseLine;
    Wipe();
    area.DrawBuySell();
    EXPECT_EQ(BoxOf(kGreen).top, Y(150) + 9);
}

TEST_F(IndexDrawing, AStopHasItsKindsColourAndMakesWayForAnEntry) {
    // The value carries its kind as a multiple of kStopKindUnit. Kinds count from 1, so kind 3 has
    // the colour at position 2.
    constexpr double kStop = 3 * kStopKindUnit + 1;
    Add(IndexKind::System, {{{0, 0, 5}, {kStop, 0, kStop}}});
    area.DrawBuySell();
    const COLORREF colour = panel.simulation->setting.stopColor[2];
    EXPECT_EQ(BoxOf(colour, Around(0, 19, 0, 400)).bottom, Y(200) - 9);
    EXPECT_EQ(BoxOf(colour, Around(2, 19, 0, 400)).bottom, Y(200) - 9 - 14);
}

TEST_F(IndexDrawing, APatternIsMarkedWhereOneMatchesAndSelectedAtItsMarks) {
    SIndex& index = Add(IndexKind::CandlePattern, {{{-1, 0, 3, -1}, {1, 1, 1, 1}}});
    index.displayType[0] = IndexDisplayType::MarkDown;
    area.DrawBuySell();
    EXPECT_EQ(BoxOf(kGreen), Around(2, 14, Y(200) - 37, Y(200) - 9));
    EXPECT_TRUE(BoxOf(kMagenta).IsRectEmpty());
    Wipe();
    area.DrawSelectIndex(1);
    EXPECT_EQ(BoxOf(kBlack), CRect(CPoint(X(2) - 2, Y(200) - 11), CSize(6, 6)));
}

TEST_F(IndexDrawing, UserSignalsAreTrianglesAtThePricesOfTheirOwnDates) {
    // The values belong to bars 2 and 3 through ownDates. The changed low shows that the bar is
    // looked up by date: item 0 read as bar 0 would hang its mark on 50, not on 90.
    Prices().low.SetAt(2, 90);
    SIndex& index = Add(IndexKind::UserSignal, {{{1, 0}, {}, {0, 1}}});
    index.ownDates = {dates[2], dates[3]};
    area.DrawBuySell();
    EXPECT_EQ(BoxOf(kRed), Around(2, 14, Y(90) + 18, Y(90) + 32));
    EXPECT_EQ(BoxOf(kBlue), Around(3, 14, Y(200) - 32, Y(200) - 18));
}

TEST_F(IndexDrawing, WithoutPricesInTheAreaMarksFollowTheIndexOfTheirGroup) {
    area.indices[0]->kind = IndexKind::User;
    area.indices[0]->values[0] = {0, 240};
    SIndex& search = Add(IndexKind::Search, {{{0, 1}}});
    // Group 0 takes the 240 that index 0 has at bar 1, group 7, which no index here is given, ends
    // at 150, and -1 at 50, the low of the bar.
    for (const auto& [group, value] : {std::pair{0, 240}, {7, 150}, {-1, 50}}) {
        search.shareGroup = group;
        Wipe();
        area.DrawBuySell();
        EXPECT_EQ(BoxOf(kGreen).top, Y(value) + 9) << group;
    }
}

TEST_F(IndexDrawing, AToolsSignalIsHitWhereItIsDrawn) {
    const SVector signals{0, 1, -1};
    area.DrawSignal(dates, signals, kGreen, kMagenta);
    EXPECT_EQ(BoxOf(kGreen), Around(1, 4, Y(50) + 9, Y(50) + 17));
    EXPECT_EQ(BoxOf(kMagenta), Around(2, 4, Y(200) - 17, Y(200) - 9));

    // Hits are asked for in coordinates that include the area's own offset, hence the 30 added
    // below. The zone is as wide as the mark but 12 rows high where 8 are drawn: rows 9 to 20
    // below the low hit, 21 misses.
    area.y = 30;
    const std::pair<CPoint, int> cases[] = {
        {{X(1) - 2, Y(50) + 9}, 1}, {{X(1) + 1, Y(50) + 20}, 1}, {{X(1) + 2, Y(50) + 9}, -1}, {{X(1), Y(50) + 21}, -1},
        {{X(2), Y(200) - 21}, 2},   {{X(2), Y(200) - 9}, -1},    {{X(0), Y(50) + 9}, -1},
    };
    for (const auto& [at, item] : cases)
        EXPECT_EQ(area.ContainedSignal(at.x, at.y + 30, dates, signals), item) << at.x << "," << at.y;
}

TEST_F(IndexDrawing, BullAndBearStretchesShadeTheBackground) {
    Add(IndexKind::BullBear, {{{0, 1, 1, 0}, {0, 0, 0, 1}}});
    area.ClearScreen(dc);
    // Bars are 40 pixels wide from x = 1, so bars 1 and 2 cover 41 up to 121 without a seam.
    EXPECT_EQ(BoxOf(kGreen), CRect(41, 0, 121, kAreaHeight + 1));
    EXPECT_EQ(BoxOf(kMagenta), CRect(121, 0, 161, kAreaHeight + 1));
}

TEST_F(IndexDrawing, TradesAreShadedByWhetherTheyWon) {
    Add(IndexKind::System, {{{5, 0, 0, 0}, {0, 5, 0, 0}, {0, 5, 0, 0}, {0, 0, 0, 0}}});
    area.ClearScreenEquityCurve(dc);
    EXPECT_EQ(BoxOf(RGB(0, 255, 0)), CRect(1, 0, 41, kAreaHeight + 1));
    EXPECT_EQ(BoxOf(RGB(0, 255, 255)), CRect(41, 0, 121, kAreaHeight + 1));
}

TEST_F(IndexDrawing, PricesCoverAnIndexOnlyWhileTheyAreToLieOverIt) {
    SIndex& line = AddFormula("125", 0);
    area.indices[0]->shareGroup = 0;
    line.lineColor[0] = kGreen;
    for (const int over : {0, 1}) {
        settings.priceOverIndices = over;
        Redraw();
        EXPECT_EQ(At(1, 125), over ? kRisingColor : kGreen);
    }
    // The setting is still 1 here; with the candles hidden there is nothing left to cover the line
    // at 125, which lies inside the body from 100 to 150.
    panel.ShowCandle(0);
    Redraw();
    EXPECT_EQ(At(1, 125), kGreen);
}

TEST_F(IndexDrawing, TheCloudFollowsItsSwitchesAndTheLanguageOfItsName) {
    SIndex& index = Add(IndexKind::User, {{{}, {}, {}, {290, 290, 290, 290}, {10, 10, 10, 10}}}, label::kIchimoku);
    settings.ilmokBandStyle = IlmokBandStyle::Filled;
    const auto cloudBetweenBars = [&] {
        Redraw();
        return dc->GetPixel(area.GetXStart(1, 4), kAreaHeight / 2) == kGrey;
    };
    EXPECT_TRUE(cloudBetweenBars());
    EXPECT_EQ(At(1, 125), kRisingColor);
    index.lineShown[4] = 0;
    EXPECT_FALSE(cloudBetweenBars());
    // The line is shown again first, so that the last answer depends on the language alone.
    index.lineShown[4] = 1;
    const ScopedLanguage korean(kKorean);
    EXPECT_FALSE(cloudBetweenBars());
}

}  // namespace
}  // namespace vela
