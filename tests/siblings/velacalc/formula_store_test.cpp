/*
 * Exercises the life of stored formulas: installing the stock set, then reading, listing, saving,
 * hiding and deleting formulas by kind and name. Fixture tests each work within a formula folder
 * object that lives as long as the test. Stock formulas can be read without being installed, and a
 * user's formula of the same name takes precedence until it is deleted. Further tests convert
 * records from an older database, compare batch reads and writes with single ones, and check that
 * a faulty formula is refused and not stored.
 */
#include <veladraw/foundation/labels.h>
#include <veladraw/velacalc/calc.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/base_data.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/record_file.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "siblings/velacalc/formula/record.h"
#include "tests/support/formula_folder.h"
#include "tests/support/scoped_language.h"

namespace vela {
namespace {

// Tests that cover the stored kinds loop over this list, so a kind left out of it goes unchecked
// there.
constexpr IndexKind kStoredKinds[] = {IndexKind::Technical, IndexKind::Search, IndexKind::BullBear, IndexKind::System,
                                      IndexKind::Function};

// Gives nothing if the store has no such name for the kind. Callers that need the formula use
// value(), which throws on an empty result and so fails the test.
std::optional<SIndex> Read(const char* name, IndexKind kind = IndexKind::Technical) {
    SIndex index("", kind);
    return index.ReadExpression(name, "", "") ? std::optional(index) : std::nullopt;
}

// Builds a formula in memory with its first line filled in; nothing is stored until the caller
// saves it.
SIndex Draft(const char* name, IndexKind kind, const char* expression) {
    SIndex index("", kind);
    index.name = name;
    index.SetExpression(0, expression);
    return index;
}

class FormulaStore : public testing::Test {
    ScopedFormulaFolder folder_;
};

TEST_F(FormulaStore, StockFormulasAreSoundAndCarryTheNamesThatPanelsAskFor) {
    ASSERT_TRUE(InstallStockFormulas());
    for (const int language : {kKorean, kEnglish}) {
        const ScopedLanguage scope(language);
        // Stock names and labels are looked up again under each language, so a formula missing or
        // faulty in one of them is caught.
        for (const IndexKind kind : kStoredKinds) {
            for (const FormulaEntry& entry : ListFormulas(kind)) {
                const SIndex index = Read(entry.name, kind).value();
                const auto problem = CheckFormula(index);
                // The message is evaluated only on failure, so problem is dereferenced only when
                // it holds one.
                EXPECT_FALSE(problem) << ToUtf8(entry.name + ": " + problem->error.reason);
                EXPECT_FALSE(index.description.IsEmpty() || entry.group.IsEmpty()) << ToUtf8(entry.name);
            }
        }
        for (const char* name : {label::kPriceMovingAverage.c_str(), label::kIchimoku.c_str(), "Bollinger"})
            EXPECT_EQ(Read(name).value().scaleMode, ScaleMode::FollowPrice);
        EXPECT_EQ(Read(label::kVolume).value().displayType[0], IndexDisplayType::Bar);
        EXPECT_TRUE(Read(CString(label::kVolume.c_str()) + " " + label::kMovingAverage.c_str()));
        EXPECT_TRUE(Read(label::kSpread));
        for (const char* name : {"Dead60200", "Dead120200", "Hammer", "HangingMan", "InvertedHammer", "ShootingStar"})
            EXPECT_TRUE(Read(name, IndexKind::Search)) << name;
        EXPECT_EQ(Read("MA Cross", IndexKind::System).value().lineColor[0], RGB(0xE0, 0x20, 0x20));
        // The kind is part of the lookup: the name just found among the System formulas must not
        // turn up among the Technical ones.
        EXPECT_FALSE(Read("MA Cross"));
        for (const LangText& section : CandleSearchNameTable)
            EXPECT_FALSE(CIniFile(getIndexIniName(1, 1)).GetKeys(section.c_str()).IsEmpty());
        EXPECT_EQ(ReadCandlePatterns().GetSize(), 16);
    }
}

TEST_F(FormulaStore, InstallingRestoresMissingFilesAndKeepsTheOthers) {
    SIndex rsi = Read("RSI").value();
    // A changed value marks the formula: if installing wrote over it, 9 would be gone.
    rsi.varValue[0] = "9";
    ASSERT_TRUE(rsi.WriteExpression("RSI", 0, 0));
    ASSERT_TRUE(SaveUserFormula(Draft("Mine", IndexKind::Technical, "C")));
    // Makes sure that the file is absent beforehand, since finding it later would otherwise say
    // nothing about the installation.
    ASSERT_FALSE(FileExist(getIndexDBFileName(3)));

    EXPECT_TRUE(InstallStockFormulas());
    EXPECT_TRUE(DB(getIndexDBFileName(3), 1).FindFirst("IndexName", "MA Cross"));
    EXPECT_EQ(Read("RSI").value().varValue[0], "9");
    EXPECT_TRUE(Read("Mine"));
}

TEST_F(FormulaStore, StockFormulasServeWhereNothingCanBeWritten) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder.Path() + "file", ""));
    // The parent of this path is an ordinary file, so the Index folder cannot be created below it.
    // Installing and saving must fail, while reading still has to deliver the stock formulas and
    // functions.
    SetIndexDir(folder.Path() + "file/Index");

    EXPECT_FALSE(InstallStockFormulas());
    EXPECT_TRUE(Read("MACD"));
    EXPECT_TRUE(ReadFunctions().Find("Disparity"));
    EXPECT_FALSE(SaveUserFormula(Draft("Mine", IndexKind::Technical, "C")));
}

TEST_F(FormulaStore, UserFormulaOfEveryKindIsSavedListedAndDeleted) {
    for (const IndexKind kind : kStoredKinds) {
        // Counted before saving, so that the test does not depend on how many stock formulas a
        // kind has.
        const std::size_t stockCount = ListFormulas(kind).size();
        SIndex mine = Draft("내수식"_kr, kind, "C");
        ASSERT_TRUE(SaveUserFormula(mine));
        mine.expression[0] = "Disparity(종가, 5)\r\n\t> 100"_kr;
        mine.lineWidth[0] = 3;
        mine.protection = "locked";
        // The second save must replace the first under the same name. The list therefore grows by
        // one, not two, with the user's formula at its end.
        ASSERT_TRUE(SaveUserFormula(mine));

        const auto entries = ListFormulas(kind);
        ASSERT_EQ(entries.size(), stockCount + 1);
        EXPECT_TRUE(entries.back().isUsers && entries.back().name == mine.name);
        const SIndex stored = Read(mine.name, kind).value();
        // The line break, tab and Korean text of the expression must come back unchanged.
        EXPECT_EQ(stored.expression, mine.expression);
        EXPECT_EQ(stored.lineWidth, mine.lineWidth);
        EXPECT_EQ(stored.protection, "locked");
        // Only a formula of the Function kind can be called from other formulas; the other kinds
        // must stay out of the function list.
        EXPECT_EQ(ReadFunctions().Find(mine.name) != nullptr, kind == IndexKind::Function);

        EXPECT_TRUE(DeleteUserFormula(kind, mine.name));
        EXPECT_EQ(ListFormulas(kind).size(), stockCount);
        EXPECT_FALSE(Read(mine.name, kind));
    }
}

TEST_F(FormulaStore, UserFormulaHidesTheStockOneUntilItIsDeleted) {
    // With no user formula of that name yet, there is nothing to delete, and the stock one cannot
    // be removed.
    EXPECT_FALSE(DeleteUserFormula(IndexKind::Technical, "RSI"));
    ASSERT_TRUE(SaveUserFormula(Draft("RSI", IndexKind::Technical, "C")));
    // This write has to land in the user's formula. It reads back as H, and after the deletion the
    // stock formula still has its 14.
    ASSERT_TRUE(Draft("RSI", IndexKind::Technical, "H").WriteExpression("RSI", 0, 0));
    EXPECT_EQ(Read("RSI").value().expression[0], "H");
    EXPECT_TRUE(DeleteUserFormula(IndexKind::Technical, "RSI"));
    EXPECT_EQ(Read("RSI").value().varValue[0], "14");
}

TEST_F(FormulaStore, ArgumentsLeftOutOfAStoredFunctionTakeItsOwnValues) {
    SIndex gap = Draft("Gap", IndexKind::Function, "Price - Price[Back]");
    gap.varName = {"Price", "Back"};
    // These values double as defaults for arguments left out: Gap() works as C - C[2], and Gap(H)
    // replaces the price alone, giving H - H[2].
    gap.varValue = {"C", "2"};
    ASSERT_TRUE(SaveUserFormula(gap));

    SBaseData bars;
    // Thirty bars are enough to fill the 20-bar average behind Disparity's default. The remainder
    // is taken before the addition: bar 3 closes at 100 + 9 % 7 = 102, with a high of 113.
    for (int bar = 0; bar < 30; ++bar) {
        bars.close.Add(100 + bar * bar % 7);
        bars.high.Add(110 + bar % 5);
    }
    SCalc calc;
    calc.SetVariable(bars.close, bars.open, bars.high, bars.low, bars.volume, bars.dateTime, bars.series6, bars.series7,
                     bars.series8);
    const SFunctionList functions = ReadFunctions();
    calc.SetFunction(&functions);
    for (const auto& [call, written] : {std::pair{"Gap()", "C - C[2]"},
                                        {"Gap(H)", "H - H[2]"},
                                        {"Gap(H, 3)", "H - H[3]"},
                                        {"Disparity(H)", "100 * H / Avg(H, 20)"},
                                        {"Disparity(C, 5)", "100 * C / Avg(C, 5)"}}) {
        EXPECT_FALSE(calc.Check(call)) << call;
        const SVector result = calc.Evaluate(call);
        const SVector expected = calc.Evaluate(written);
        EXPECT_EQ(result.GetStartIndex(), expected.GetStartIndex()) << call;
        // Values are compared without tolerance, so a call must compute just what its written-out
        // form does.
        EXPECT_EQ(std::vector(result.Values().begin(), result.Values().end()),
                  std::vector(expected.Values().begin(), expected.Values().end()))
            << call;
    }
    // Arguments may be left out, but a third one for two parameters is refused.
    EXPECT_TRUE(calc.Check("Gap(C, 2, 1)"));
}

TEST_F(FormulaStore, ReadingReplacesTheWholeFormulaButNotThePlaceOfTheIndex) {
    SIndex index = Read("MACD").value();
    index.shareGroup = 2;
    index.symbolID = 5;
    // A failed read must leave the index as it was, still named MACD.
    EXPECT_FALSE(index.ReadExpression("Nope", "", ""));
    EXPECT_EQ(index.name, "MACD");

    ASSERT_TRUE(index.ReadExpression("RSI", "", ""));
    // MACD uses more lines and variables than RSI. What RSI does not fill has to be reset, or
    // parts of MACD would live on under the new name, while shareGroup and symbolID belong to the
    // index and stay.
    EXPECT_TRUE(index.expression[2].IsEmpty() && index.varName[1].IsEmpty());
    EXPECT_EQ(index.displayType[2], IndexDisplayType::Line);
    EXPECT_TRUE(index.shareGroup == 2 && index.symbolID == 5);
}

TEST_F(FormulaStore, ConversionReadsTheGivenDatabaseAlone) {
    const TemporaryFolder folder;
    DB old(folder.Path() + "indexu.vdb", 0);
    old.AddNew();
    old.SetStr("IndexName", "Old");
    old.SetStr("Expression0", "H - L");
    old.SetStr("LineWidth0", "-7");
    // The conversion below is given a path and not this object, so the record has to be on disk
    // first.
    ASSERT_TRUE(old.Save());

    SIndex index;
    // MACD is a stock formula, yet it must not be found here, because the given database does not
    // hold it.
    EXPECT_FALSE(index.ReadExpForConv("MACD", "", folder.Path() + "indexu.vdb"));
    ASSERT_TRUE(index.ReadExpForConv("Old", "", folder.Path() + "indexu.vdb"));
    ASSERT_TRUE(index.WriteExpression("Old", 1, 0));
    const SIndex converted = Read("Old").value();
    EXPECT_EQ(converted.expression[0], "H - L");
    // The stored width of -7 is not taken over; it ends up as 1.
    EXPECT_TRUE(converted.lineShown[0] == 1 && converted.lineWidth[0] == 1);
}

// What a conversion uses on thousands of formulas gives what the plain reads and writes give on one after another.
TEST(FormulaRecords, ManyAtOnceAreReadAndWrittenAsOneAtATime) {
    const TemporaryFolder folder;
    // Gives each database the same start: a deleted A, two live ones and a B. The negative width
    // and the wordy ScaleMax make both ways of reading deal with values that do not fit their
    // fields.
    const auto seeded = [&](const char* name) {
        DB database(folder.Path() + name, 0);
        for (const auto& [index, expression, deleted] :
             {std::tuple{"A", "1", true}, {"A", "2", false}, {"B", "3", false}, {"A", "4", false}}) {
            database.AddNew();
            database.SetStr("IndexName", index);
            database.SetStr("Expression0", expression);
            database.SetStr("LineWidth1", "-7");
            database.SetStr("ScaleMax", "much");
            if (deleted)
                database.Delete();
        }
        return database;
    };
    SIndexProp a;
    a.expression[0] = "new A";
    a.lineWidth[2] = 3;
    SIndexProp c;
    c.expression[0] = "new C";
    SIndexProp lastA;
    lastA.expression[0] = "last A";
    // A and C occur twice and D shares its data with C. Written one by one, "last A" comes after
    // "new A", and the batch must settle repeated names the same way.
    const std::vector<formula::NamedIndex> indices = {{"A", &a}, {"C", &c}, {"A", &lastA}, {"D", &c}, {"C", &a}};

    DB single = seeded("single");
    for (const auto& [name, index] : indices)
        formula::WriteRecord(single, name, *index);
    DB many = seeded("many");
    formula::WriteRecords(many, indices);
    ASSERT_TRUE(single.Save() && many.Save());
    // Comparing whole files also covers the order of records and the treatment of the deleted one,
    // not just the fields.
    EXPECT_EQ(ReadWholeFile(folder.Path() + "many"), ReadWholeFile(folder.Path() + "single"));

    DB old = seeded("old");
    const std::map<CString, SIndexProp> read = formula::ReadFirstRecords(old);
    ASSERT_EQ(read.size(), 2u);
    DB fromMany(folder.Path() + "from many", 0);
    DB fromOne(folder.Path() + "from one", 0);
    for (const auto& [name, index] : read) {
        // A new object for each name keeps values of the previous record from filling gaps in this
        // one.
        SIndexProp plain;
        // ReadRecord gets no name and reads the record the database stands on, so the search has
        // to come first.
        ASSERT_TRUE(old.FindFirst("IndexName", name));
        formula::ReadRecord(old, plain);
        formula::WriteRecord(fromOne, name, plain);
        formula::WriteRecord(fromMany, name, index);
    }
    ASSERT_TRUE(fromOne.Save() && fromMany.Save());
    EXPECT_EQ(ReadWholeFile(folder.Path() + "from many"), ReadWholeFile(folder.Path() + "from one"));
    // The deleted "1" is skipped, and "2" wins over the later "4" because the first live record
    // counts.
    EXPECT_EQ(read.at("A").expression[0], "2");
}

TEST_F(FormulaStore, FaultyFormulaIsNotSaved) {
    // A line of -1 marks a fault in the name or the variables, which belongs to no expression.
    // Otherwise line and position both count from 0: the System case fails in its third line,
    // where Nope stands at 4. Names are compared without regard to case, so "price", "avg" and the
    // pair N and n are refused. A function may not call itself either: Mine begins at position 12.
    const struct {
        IndexKind kind;
        const char* name;
        VariableTexts variables;
        PerLine<SString> expressions;
        int line;
        int position;
    } cases[] = {
        {IndexKind::Technical, " ", {}, {"C"}, -1, 0},
        {IndexKind::Technical, "price", {}, {"C"}, -1, 0},
        {IndexKind::Technical, "Mine", {"1st"}, {"C"}, -1, 0},
        {IndexKind::Technical, "Mine", {"N", "n"}, {"C"}, -1, 0},
        {IndexKind::Technical, "Mine", {}, {}, 0, 0},
        {IndexKind::System, "Mine", {}, {"C > O", "", "C < Nope"}, 2, 4},
        {IndexKind::Function, "Two words", {}, {"C"}, -1, 0},
        {IndexKind::Function, "avg", {}, {"C"}, -1, 0},
        {IndexKind::Function, "Mine", {"", "N"}, {"N"}, -1, 0},
        {IndexKind::Function, "Mine", {"N"}, {"Avg(C, N) + Mine(N)"}, 0, 12},
    };
    for (const auto& [kind, name, variables, expressions, line, position] : cases) {
        SIndex draft = Draft(name, kind, "");
        draft.varName = variables;
        draft.expression = expressions;
        const auto problem = CheckFormula(draft);
        ASSERT_TRUE(problem) << name << ": " << expressions[0];
        EXPECT_EQ(problem->line, line) << name;
        EXPECT_EQ(problem->error.position, position) << name;
        EXPECT_FALSE(SaveUserFormula(draft));
        // The refused save must leave nothing behind under that name.
        EXPECT_FALSE(Read(name, kind));
    }
}

}  // namespace
}  // namespace vela
