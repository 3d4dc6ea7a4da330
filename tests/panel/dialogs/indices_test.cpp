/*
 * Runs the index dialogs without a screen: picking, replacing and inserting indices, the layout
 * editor, the side bar settings and the formula manager. A test first queues what a user would do
 * with Confirm or Cancel, then calls the panel method that opens the form; the queued script works
 * the form while it is open. Afterwards the test looks at the layout, the stored formulas, the
 * notices or the message shown. Scripts must therefore be queued before the call, in the order in
 * which the forms open.
 */
#include <veladraw/velacalc/formula_store.h>

#include "tests/support/dialog_fixture.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

HeadlessDesktop::FormScript Typing(const char* name) {
    // The script keeps the pointer and not the text, so the name must live until the form has run.
    // The string literals used here do.
    return [name](FormUser& user) { user.Set("Name", name); };
}

// Reads the formula afresh from the store, so it shows what was saved and not what an index on the
// panel holds.
SIndex Stored(const char* name, IndexKind kind = IndexKind::Technical) {
    SIndex formula("", kind);
    formula.ReadExpression(name, "", "");
    return formula;
}

using PickingIndices = DialogTest;

TEST_F(PickingIndices, AddsFormulasAndUserIndicesButNoSecondPriceChart) {
    // A cancelled choice must leave no trace: RSI is missing from the layout below.
    Cancel(Typing("RSI"));
    panel.ShowFrmChartChange(0);
    // "Day candle" adds nothing because a price chart exists, and Bollinger joins the price area,
    // while MACD and Foreigners get areas of their own.
    for (const char* name : {"Day candle", "MACD", "Bollinger", "Foreigners"}) {
        Confirm(Typing(name));
        panel.ShowFrmChartChange(0);
    }
    Confirm([](FormUser& user) { user.DoubleClick("Bull/bear", "MA Trend"); });
    panel.ShowFrmChartChange(2);
    EXPECT_EQ(Layout(), "Price,Bollinger,MA Trend|MACD|Foreigners");
    EXPECT_EQ(Area(2).indices[0]->kind, IndexKind::User);

    // Confirming without a choice is refused, and the message begins with the kind of index that
    // the argument 1 opened.
    Confirm();
    panel.ShowFrmChartChange(1);
    EXPECT_EQ(Refusal(), "Condition search: Choose an entry.");
}

TEST_F(PickingIndices, ReplacesTheAreaThatWasMeantWhereverItIsNow) {
    AddIndex("MACD");
    AddIndex("RSI");
    Confirm([&](FormUser& user) {
        user.Set("Technical index", "Stochastic");
        // The dialog was opened for area 2, RSI. With MACD gone, RSI sits in area 1, and it is RSI
        // that must be replaced; going by the old number would miss it.
        panel.DeleteChart(1);
    });
    panel.ShowReplaceIndex(2);
    EXPECT_EQ(Layout(), "Price|Stochastic");
}

TEST_F(PickingIndices, InsertedIntoAnAreaAsksWhoseScaleToShare) {
    const SIndex& macd = AddIndex("MACD", 0);
    // Just the choice of formula is scripted here, not the question about the scale that follows,
    // and nothing is inserted.
    Confirm(Typing("RSI"));
    panel.ShowInsertIndex({300, 300});
    EXPECT_EQ(Layout(), "Price,MACD");

    Confirm(Typing("RSI"));
    Confirm([](FormUser& user) { user.Set("Value axis", "On the axis of another index").Set("Share with", "MACD"); });
    panel.ShowInsertIndex({300, 300});
    ASSERT_EQ(Layout(), "Price,MACD,RSI");
    EXPECT_EQ(Area(0).indices[2]->shareGroup, macd.shareGroup);
    EXPECT_NE(Area(0).indices[0]->shareGroup, macd.shareGroup);
}

using LayoutEditor = DialogTest;

TEST_F(LayoutEditor, RebuildsTheAreasInTheChosenOrder) {
    for (const char* name : {"MACD", "RSI", "Stochastic", "Trade Volume"})
        AddIndex(name);
    AddIndex("Dead60200", 0, IndexKind::Search);
    // The rows start as Price, Dead60200, MACD, RSI, Stochastic, Trade Volume. Two steps up take
    // RSI into MACD's area and then ahead of it; Stochastic goes, and Trade Volume climbs over
    // three areas to the top.
    const auto rearrange = [](FormUser& user) {
        EXPECT_FALSE(user.Find("Remove").IsEnabled());
        user.Set("Chart type", "Closing Price Chart");
        user.SelectRow("Indices", 1).Press("Own area");
        user.SelectRow("Indices", 3).Press("Up").Press("Up");
        user.SelectRow("Indices", 4).Press("Remove");
        user.Press("Area up").Press("Area up").Press("Area up");
    };
    const std::string before = Layout();
    Cancel(rearrange);
    panel.ShowFrmChartSetting();
    EXPECT_EQ(Layout(), before);

    Confirm(rearrange);
    panel.ShowFrmChartSetting();
    // The condition search was given its own area in the editor, yet it ends up with the price
    // again.
    ASSERT_EQ(Layout(), "Trade Volume|Price,Dead60200|RSI,MACD");
    EXPECT_EQ(Prices().priceProperty.chartType, PriceChartType::CloseLine);
    // The price area keeps its greater height although it is no longer the first.
    EXPECT_GT(Area(1).height, Area(0).height * 3 / 2);
    EXPECT_EQ(Area(2).indices[0]->values[0].GetSize(), 300);
}

TEST_F(LayoutEditor, LeavesEachSymbolItsOwnType) {
    SPriceProperty& overlay = *panel.GetPriceProperty(AddSymbol(DailyBars(300, 2), 0));
    overlay.chartType = PriceChartType::CloseLine;
    // Confirming without any edit must not spread the first symbol's chart type to the overlay.
    Confirm();
    panel.ShowFrmChartSetting();
    EXPECT_EQ(Prices().priceProperty.chartType, PriceChartType::Candle);
    EXPECT_EQ(overlay.chartType, PriceChartType::CloseLine);
}

TEST_F(LayoutEditor, LeavesOutASymbolThatWasDroppedWhileItWasOpen) {
    const int overlay = AddSymbol(DailyBars(300, 2));
    Confirm([&](FormUser&) { panel.DeletePriceIndex(overlay); });
    panel.ShowFrmChartSetting();
    ASSERT_EQ(panel.GetPriceData(overlay), nullptr);
    EXPECT_EQ(Layout(), "Price");
}

TEST_F(LayoutEditor, AnnouncesUserIndicesAgain) {
    for (const char* name : {"Refilled", "Kept", "Refused"})
        panel.AddUserIndexData(panel.AddUserIndex(name, kNewArea, 10), 0, 1.0);
    // Set after the three indices were added, so it answers just the announcements made by the
    // editor. A result of 0 drops the index.
    host.Reply(WM_CHART_USERINDEX_ADDED, [&](const HostMessage& message) -> LRESULT {
        const SIndex& index = *reinterpret_cast<const SIndex*>(message.lParam);
        if (index.name == "Refilled")
            panel.AddUserIndexData(index.userIndexID, 0, 2.0);
        return index.name != "Refused";
    });
    // Area 2 holds "Kept". Its value arrives while the editor is open and must survive the
    // rebuild.
    Confirm([&](FormUser&) { Area(2).indices[0]->AddData(0, 3.0); });
    panel.ShowFrmChartSetting();

    ASSERT_EQ(Layout(), "Price|Refilled|Kept");
    // The host refilled this index during the announcement, so its old 1.0 is gone instead of
    // standing before the 2.0. "Kept" got nothing from the host and retains 1.0 and 3.0.
    EXPECT_THAT(ValuesOf(Area(1).indices[0]->values[0]), ElementsAre(2.0));
    EXPECT_THAT(ValuesOf(Area(2).indices[0]->values[0]), ElementsAre(1.0, 3.0));
    EXPECT_EQ(panel.userIndexList.GetSize(), 2);
    EXPECT_EQ(panel.GetChartNoFromUserIndex(Area(2).indices[0]->userIndexID), 2);
}

using SideBar = DialogTest;

TEST_F(SideBar, EditsTheStoredFormulaAndNotTheOneOnShow) {
    const SIndex& shown = AddIndex("RSI");
    Confirm([&](FormUser& user) { user.Set(shown.varName[0], "9"); });
    panel.ShowFrmSideBarSetting(0, "RSI", 0);
    EXPECT_EQ(Stored("RSI").varValue[0], "9");
    EXPECT_EQ(shown.varValue[0], "14");

    Confirm([](FormUser& user) { user.In("Sell").SetColour("Colour", kGreen); });
    panel.ShowFrmSideBarSetting(3, "MA Cross", 0);
    EXPECT_EQ(Stored("MA Cross", IndexKind::System).lineColor[2], kGreen);

    Confirm([](FormUser& user) { user.Set("Cloud", "Filled"); });
    panel.ShowFrmSideBarSetting(0, "Ichimku_Indicator", 0);
    // The cloud style is kept in the panel's settings and not in the formula.
    EXPECT_EQ(Settings().ilmokBandStyle, IlmokBandStyle::Filled);
}

TEST_F(SideBar, SaysWhichKindOfFormulaIsMissing) {
    for (int kind = 0; kind <= 3; ++kind)
        panel.ShowFrmSideBarSetting(kind, "Nothing", 0);
    // Four calls give three messages, so one of the kinds stays silent; no form opens for any of
    // them.
    EXPECT_THAT(MessageBoxes(), ElementsAre(HasSubstr("Index"), HasSubstr("search"), HasSubstr("trade")));
    EXPECT_THAT(Forms(), IsEmpty());
}

class FormulaManager : public DialogTest {
public:
    // `edit` works the editor that the button opens. For anything but a new formula, the last of the list is selected.
    void Manage(const char* kind, const char* button, HeadlessDesktop::FormScript edit) {
        // The manager's script presses the button that opens the editor, so it is queued ahead of
        // the editor's own. The manager itself is cancelled at the end, which does not undo what
        // the editor saved.
        Cancel([=](FormUser& user) {
            user.Set("Kind", kind).SelectRow("Formulas", user.Table("Formulas").Rows() - 1).Press(button);
        });
        if (edit)
            Confirm(std::move(edit));
        panel.ShowFrmEqManager();
    }
};

TEST_F(FormulaManager, OwnIndexCallsOwnFunctionAndIsDrawn) {
    // The function has to be saved first, because the formula of the index calls it.
    Manage("Function", "New",
           [](FormUser& user) { user.Set("Name", "Twice").Set("Variable 1", "X").Set("Formula", "2 * X"); });
    EXPECT_THAT(TakeNotices(), ElementsAre(Posted(HostWindow::Parent, WM_CHART_FORMULAS_CHANGED)));
    constexpr COLORREF kOlive = RGB(100, 110, 0);
    Manage("Technical index", "New", [](FormUser& user) {
        // The blanks around the name are cut off on saving; the index is found as "Mine" below.
        user.Set("Name", " Mine ").In("Line 1").Set("Formula", "Twice(C)").SetColour("Colour", kOlive);
    });

    Confirm([](FormUser& user) { user.Set("Technical index", "Mine"); });
    panel.ShowFrmChartChange(0);
    ASSERT_EQ(Layout(), "Price|Mine");
    EXPECT_EQ(Area(1).indices[0]->values[0].Last(), 2 * Prices().close.Last());
    EXPECT_GT(CountPixels(kOlive), 500);
}

TEST_F(FormulaManager, CreatesRenamesAndDeletesEveryKind) {
    // The order must match the values of IndexKind, since the position is cast to the kind.
    const char* const kinds[] = {"Technical index", "Condition search", "Bull/bear", "System", "Function"};
    for (int code = 0; code < std::ssize(kinds); ++code) {
        const auto kind = static_cast<IndexKind>(code);
        const std::size_t stock = ListFormulas(kind).size();
        Manage(kinds[code], "New", [](FormUser& user) { user.Set("Name", "First").Set("Formula", "C > O"); });
        Manage(kinds[code], "Edit", Typing("Second"));
        // Renaming must replace the entry: one more than the stock, not two.
        EXPECT_EQ(ListFormulas(kind).size(), stock + 1) << code;
        EXPECT_EQ(Stored("Second", kind).expression[0], "C > O") << code;

        // Answering No comes first and leaves the formula in place, so that Yes still has
        // something to delete.
        for (const int answer : {IDNO, IDYES}) {
            host.GetDesktop().ScriptButton(answer);
            Manage(kinds[code], "Delete", nullptr);
            EXPECT_EQ(ListFormulas(kind).size(), stock + (answer == IDNO)) << code;
        }
    }
}

TEST_F(FormulaManager, PointsAtTheErrorAndSavesNothing) {
    Manage("Technical index", "New", [](FormUser& user) {
        user.Set("Name", "RSI").In("Line 2").Set("Formula", "C +\n Nonsense");
        EXPECT_FALSE(user.Confirm());
        EXPECT_THAT(user.Problem().Std(), StartsWith("Name: "));
        EXPECT_FALSE(user.Set("Name", "Mine").Confirm());
        EXPECT_THAT(user.Problem().Std(), HasSubstr("(line 2, column 2)"));
        EXPECT_EQ(static_cast<TextField&>(user.In("Line 2").Find("Formula")).ErrorOffset(), 5);
    });
    EXPECT_FALSE(panel.IsDBIndex("Mine", 0));
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(FormulaManager, KeepsAProtectedFormulaOutOfSightAndIntact) {
    SIndex secret("Secret");
    secret.expression[0] = "C * 42";
    secret.protection = "x";
    ASSERT_TRUE(SaveUserFormula(secret));

    Cancel([](FormUser& user) {
        user.SelectRow("Formulas", user.Table("Formulas").Rows() - 1);
        EXPECT_THAT(user.Text("Formula").Std(), HasSubstr("protected"));
    });
    panel.ShowFrmEqManager();
    Manage("Technical index", "Edit", [](FormUser& user) {
        EXPECT_FALSE(user.Shows("Formula"));
        user.Set("Name", "Renamed");
    });
    // The editor showed no formula field, so saving the new name must carry the expression and its
    // protection over unseen.
    EXPECT_EQ(Stored("Renamed").expression[0], "C * 42");
    EXPECT_EQ(Stored("Renamed").protection, "x");
}

}  // namespace
}  // namespace vela::test
