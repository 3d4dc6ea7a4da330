// Number files, formula files, statistics and the batch runs over a research folder. Every file lies in the current
// folder, which is the round's own, or in the formula folder of a host.
#include <veladraw/chart.h>
#include <veladraw/platform/files.h>
#include <veladraw/stat.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/driver/action.h"
#include "fuzz/driver/checks.h"

namespace vela::driver {
namespace {

// Codes in the symbol list and the names of history files: two that have a file, one that has none, and two that
// lead out of the folder.
const char* Code(Rig& rig) {
    return rig.dice.OneOf({"A", "A", "B", "nothing", "../A", "A/../B"});
}

std::string NumberText(Rig& rig) {
    if (rig.dice.OneIn(12))
        return rig.dice.OneOf<const char*>({"", "x", "1e999", "-", "nan", "\xB8\xC5"});
    return std::to_string(rig.price + rig.dice.Between(-300, 300));
}

// Of the symbol's bars, with now and then a field that is no number.
void WriteHistory(Rig& rig, const CString& path, int symbolID) {
    const SPriceData* data = rig.panel->GetPriceData(symbolID);
    DB file(path, 0);
    for (int bar = 0; data && bar < data->GetBarCount(); ++bar) {
        file.AddNew();
        file.SetStr("date", Formatted("%.17g", data->dateTime[bar]));
        for (const char* field : {"open", "high", "low", "Close", "volume"})
            file.SetStr(field, NumberText(rig).c_str());
    }
    if (rig.dice.OneIn(4))
        file.Delete();
    static_cast<void>(file.Save());
}

void WriteResearchFiles(Rig& rig, int symbolID, int codes) {
    MakeFolder("Research");
    MakeFolder("History");
    std::string list;
    for (int n = 0; n < codes; ++n)
        list += std::string(Code(rig)) + rig.dice.OneOf({"\n", " ", "\r\n"});
    static_cast<void>(WriteWholeFile("Research/00000.lst", list));
    const char* code = rig.dice.OneOf({"A", "B"});
    WriteHistory(rig, Formatted("Research/%s.vdb", code), symbolID);
    WriteHistory(rig, Formatted("History/n%s.vdb", code), symbolID);
}

const char* NumberFile(Rig& rig) {
    return rig.dice.OneOf({"numbers.csv", "numbers.txt", "one", "missing.csv", ""});
}

// A header now and then, and rows of either separator; some too long for a row of the table, some no numbers at all.
void WriteNumberFile(Rig& rig, const char* path, int rows) {
    std::string text = rig.dice.OneIn(2) ? "ACME," + NumberText(rig) + "\r\n" : "";
    for (int row = 0; row < rows; ++row) {
        const int values = rig.dice.OneOf({0, 1, 6, kMaxValuesPerRow, kMaxValuesPerRow + 7});
        const char separator = rig.dice.OneOf({',', ',', '|', ' '});
        for (int n = 0; n < values; ++n)
            text += NumberText(rig) + separator;
        text += rig.dice.OneOf({"\n", "\r\n", ""});
    }
    static_cast<void>(WriteWholeFile(path, text));
}

int FileRows(Rig& rig) {
    return rig.dice.OneOf({0, 1, 5, 60, kMaxFileRows});
}

using ReadNumbers = int (SPanel::*)(const char*, double**, SString&, double&);

// The caller's table: none at all, a few rows ended by a null, or as many as the panel may fill.
template <ReadNumbers read>
void ReadNumberFile(Rig& rig, const char* path, int rowCount) {
    std::vector<std::array<double, kMaxValuesPerRow>> table(rowCount);
    std::vector<double*> rows;
    rows.reserve(table.size() + 1);
    for (auto& row : table)
        rows.push_back(row.data());
    if (rowCount < kMaxFileRows)
        rows.push_back(nullptr);
    SString name;
    double tickSize = 0.0;
    const int filled = std::invoke(read, *rig.panel, path, rowCount > 0 ? rows.data() : nullptr, name, tickSize);
    if (filled < 0 || filled > rowCount)
        throw Inconsistency("a number file fills no more rows than the caller has");
}

// A formula of each kind and language in an older installation's user files, some of them no formulas at all.
void WriteOldFormulas(Rig& rig, int kind, int language) {
    MakeFolder("old");
    DB file(CString("old/") + UserDBName(kind, language), 0);
    const std::array<const char*, 3> names = {"Old", "MACD", "A"};
    for (const char* name : names) {
        file.AddNew();
        file.SetStr("IndexName", name);
        file.SetStr("Expression0", rig.dice.OneOf({"C", "(H+L)/2", "MA(C, 5)", "((", "", "%s%n"}));
    }
    static_cast<void>(file.Save());
    static_cast<void>(WriteWholeFile(CString("old/") + UserIniName(kind, language), "[Mine]\nOld=\nMACD=\nUnknown=\n"));
}

CString OldFolder(Rig& rig) {
    return rig.dice.OneOf<CString>({"old/", "old\\", "missing/", "", getIndexDir()});
}

CString UserFolder(Rig& rig) {
    return rig.dice.OneOf<CString>({getIndexDir(), getIndexDir(), "user/", "", "old/"});
}

int FormulaKind(Rig& rig) {
    return Position(rig.dice, kFormulaKindCount);
}

int Language(Rig& rig) {
    return rig.dice.OneOf({kKorean, kEnglish});
}

// A series of the panel, or one of its own.
SVector Series(Rig& rig) {
    SPanel& panel = *rig.panel;
    const SChart* area = panel.Area(rig.dice.Below(panel.chartCount));
    const SIndex* index = area ? area->IndexAt(rig.dice.Below(area->indexCount)) : nullptr;
    if (index && rig.dice.OneIn(2))
        return index->values[rig.dice.Below(kIndexLineCount)];
    if (rig.dice.OneIn(4))
        return {};
    return panel.GetBasePriceData()->close;
}

// The panel is taken away now and then, which leaves the members that are given a series.
std::unique_ptr<SStat> Stat(Rig& rig) {
    return std::make_unique<SStat>(rig.dice.OneIn(8) ? nullptr : rig.panel.get());
}

void SumUp(Rig& rig) {
    SVector series = Series(rig);
    const auto stat = Stat(rig);
    double min = 0.0;
    double max = 0.0;
    stat->CalcSum(series);
    stat->CalcMinMax(series, &min, &max);
    stat->CalcStdev(series);
}

// For a member of SStat.
Action CallStat(const char* name, auto member, auto... draws) {
    const auto call = [=](Rig& rig, auto... arguments) { std::invoke(member, *Stat(rig), arguments...); };
    return Do(name, call, draws...);
}

void WriteAllIndex(Rig& rig, int bar) {
    std::FILE* file = std::fopen("indices.csv", "a");
    if (!file)
        return;
    Stat(rig)->WriteAllIndex(file, bar);
    std::fclose(file);
}

int Bar(Rig& rig) {
    return Position(rig.dice, rig.panel->BarCount());
}

}  // namespace

Actions ResearchActions() {
    return {
        Do("write a number file", WriteNumberFile, NumberFile, Few<40>),
        Do("FileRead", ReadNumberFile<&SPanel::FileRead>, NumberFile, FileRows),
        Do("FileRead2", ReadNumberFile<&SPanel::FileRead2>, NumberFile, FileRows),
        Call("WriteAllExpression", &SPanel::WriteAllExpression).Seldom(),
        Do("write old formulas", WriteOldFormulas, FormulaKind, Language),
        Call("ConvertUserIndex", &SPanel::ConvertUserIndex, OldFolder, UserFolder).Seldom(),

        Do("write research files", WriteResearchFiles, SymbolID, Few<3>),
        Call("CalcSummary1", &SPanel::CalcSummary1).Seldom(),
        Call("CalcSummary2", &SPanel::CalcSummary2).Seldom(),
        Call("CalcSummary3", &SPanel::CalcSummary3).Seldom(),
        Call("CalcSummary", &SPanel::CalcSummary).Seldom(),

        Do("sum up a series", SumUp),
        CallStat("CalcBasicStatistics", &SStat::CalcBasicStatistics),
        CallStat("CalcEquityCurve", &SStat::CalcEquityCurve),
        CallStat("CalcEquityCurveByPosition", &SStat::CalcEquityCurveByPosition, Price),
        CallStat("DailyHighLowSystem", &SStat::DailyHighLowSystem).Seldom(),
        CallStat("WriteCompressData", &SStat::WriteCompressData, Count),
        Do("WriteAllIndex", WriteAllIndex, Bar),
    };
}

}  // namespace vela::driver
