/*
 * Reads, writes, lists and deletes formulas in two pairs of files, the stock ones and the user's.
 * In each pair a database holds the formulas and a catalogue names them under groups; FileKind
 * picks the pair for a kind of index. Reading by name tries the user's database first, while
 * ListFormulas and ReadFunctions add the stock first, so that in each case the user's formula
 * supersedes a stock one. WriteUsers saves the database before the catalogue, so a failure in
 * between leaves a formula that is merely unlisted.
 */
#include "siblings/velacalc/formula/store.h"

#include <veladraw/foundation/labels.h>
#include <veladraw/platform/files.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/paths.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "siblings/velacalc/formula/record.h"
#include "siblings/velacalc/formula/stock.h"

namespace vela {
namespace {

using formula::kNameField;
using formula::OpenStockCatalogue;
using formula::OpenStockDatabase;

constexpr LangText kUserGroup{"사용자정의", "User defined"};

// A kind without files of its own shares those of the technical indices.
int FileKind(IndexKind kind) {
    const int number = static_cast<int>(kind);
    return number >= 0 && number < kFormulaKindCount ? number : 0;
}

// Each first puts in place what a conversion that was cut short left ready, so that the database and the catalogue
// read as a pair.
DB OpenUserDatabase(int kind, int language = GetLangType()) {
    FinishReplacingFiles(getIndexDir());
    return {getUserDBFileName(kind, language), 0};
}

CIniMemFile OpenUserCatalogue(int kind, int language = GetLangType()) {
    FinishReplacingFiles(getIndexDir());
    return CIniMemFile(getIndexIniName(kind, 0, language));
}

std::optional<SString> GroupOf(const CIniMemFile& catalogue, const SString& name) {
    for (const SString& section : catalogue.GetSections()) {
        if (catalogue.GetKeys(section).Find(name) >= 0)
            return section;
    }
    return std::nullopt;
}

template <class Visit>
void ForEachRecord(DB database, Visit visit) {
    for (database.MoveFirst(); !database.Eof(); database.MoveNext()) {
        // A deleted record has an empty name here, so it is passed over together with the nameless
        // ones.
        if (!formula::RecordName(database).IsEmpty())
            visit(database);
    }
}

// False leaves the index untouched, so a caller can go on to the next database.
bool ReadFrom(DB database, const SString& name, SIndexProp& index) {
    if (name.IsEmpty() || !database.FindFirst(kNameField, name))
        return false;
    formula::ReadRecord(database, index);
    return true;
}

bool WriteTo(DB database, const SString& name, const SIndexProp& index) {
    formula::WriteRecord(database, name, index);
    return database.Save();
}

using Named = formula::NamedIndex;

// A name in any group counts as listed, so a formula keeps its group. Returns whether the
// catalogue changed, and leaves saving to the caller.
bool ListNames(CIniMemFile& catalogue, int language, std::span<const Named> formulas) {
    std::set<CString> listed;
    for (const SString& section : catalogue.GetSections())
        for (const SString& name : catalogue.GetKeys(section))
            listed.insert(name);
    bool added = false;
    for (const Named& formula : formulas) {
        if (listed.insert(formula.name).second) {
            catalogue.WriteString(kUserGroup[language], formula.name, "");
            added = true;
        }
    }
    return added;
}

bool WriteUsers(const SString& name, const SIndexProp& formula) {
    const int kind = FileKind(formula.kind);
    const int language = GetLangType();
    if (!CreateUserFiles())
        return false;
    DB database = OpenUserDatabase(kind, language);
    formula::WriteRecord(database, name, formula);
    if (!database.Save())
        return false;
    CIniMemFile catalogue = OpenUserCatalogue(kind, language);
    const Named one{name, &formula};
    // A name already listed leaves the catalogue as it was, so there is nothing to save and the
    // write counts as done.
    return !ListNames(catalogue, language, {&one, 1}) || catalogue.SaveIniFile();
}

}  // namespace

// An empty path stands for the kind's own files. The stock is opened only when the user's database
// lacks the name.
int SIndex::ReadExpression(const SString& formulaName, const SString& indexPath, const SString& userPath) {
    const int files = FileKind(kind);
    return ReadFrom(userPath.IsEmpty() ? OpenUserDatabase(files) : DB(userPath, 1), formulaName, *this) ||
           ReadFrom(indexPath.IsEmpty() ? OpenStockDatabase(files) : DB(indexPath, 1), formulaName, *this);
}

// Takes both paths as they come: here an empty one does not lead to the kind's own files.
int SIndex::ReadExpForConv(const SString& formulaName, const SString& indexPath, const SString& userPath) {
    return ReadFrom(DB(userPath, 1), formulaName, *this) || ReadFrom(DB(indexPath, 1), formulaName, *this);
}

int SIndex::WriteExpression(const SString& formulaName, int asUserFormula, int /*flag*/) const {
    if (SString(formulaName).Trim().IsEmpty())
        return 0;
    const int files = FileKind(kind);
    // Without asUserFormula, a name found in the stock alone is written back there. One that the
    // user's database has, or that neither has, goes to the user's files.
    if (!asUserFormula && !OpenUserDatabase(files).FindFirst(kNameField, formulaName)) {
        if (DB stock = OpenStockDatabase(files); stock.FindFirst(kNameField, formulaName))
            return WriteTo(std::move(stock), formulaName, *this);
    }
    return WriteUsers(formulaName, *this);
}

std::vector<FormulaEntry> ListFormulas(IndexKind kind) {
    std::vector<FormulaEntry> entries;
    const auto add = [&](DB database, const CIniMemFile& catalogue, bool isUsers) {
        ForEachRecord(std::move(database), [&](const DB& record) {
            const SString name = record.GetStr(kNameField);
            // The later record wins: a user's formula removes the entry of a stock one of the same
            // name and goes to the end of the list.
            std::erase_if(entries, [&](const FormulaEntry& entry) { return entry.name == name; });
            entries.push_back({name, GroupOf(catalogue, name).value_or(kUserGroup.c_str()), isUsers});
        });
    };
    const int files = FileKind(kind);
    add(OpenStockDatabase(files), OpenStockCatalogue(files), false);
    add(OpenUserDatabase(files), OpenUserCatalogue(files), true);
    return entries;
}

std::optional<SString> FormulaNameInForce(IndexKind kind, const SString& name) {
    // A formula that can be read keeps its name; otherwise a stock name in the other language
    // leads to the one in the current language.
    if (SIndex formula("", kind); formula.ReadExpression(name, "", ""))
        return name;
    return formula::StockNameIn(FileKind(kind), name);
}

SFunctionList ReadFunctions() {
    SFunctionList functions;
    const auto add = [&](const DB& record) {
        SFunction function = formula::RecordAsFunction(record);
        // The variables end at the first without a name; a call may leave out the last ones, which take their values.
        const auto end = std::ranges::find_if(function.varName, &SString::IsEmpty) - function.varName.begin();
        // With the names A, B, empty, C the end is 2, so C and its value are cleared too.
        std::fill(function.varName.begin() + end, function.varName.end(), SString());
        std::fill(function.varValue.begin() + end, function.varValue.end(), SString());
        functions.Add(function);
    };
    // SFunctionList::Find searches from the back, so the user's functions must be added after the
    // stock ones to win.
    ForEachRecord(OpenStockDatabase(FileKind(IndexKind::Function)), add);
    ForEachRecord(OpenUserDatabase(FileKind(IndexKind::Function)), add);
    return functions;
}

SFunctionList ReadCandlePatterns() {
    const CIniMemFile catalogue = OpenStockCatalogue(FileKind(IndexKind::Search));
    DB database = OpenStockDatabase(FileKind(IndexKind::Search));
    SFunctionList patterns;
    for (const LangText& section : CandleSearchNameTable) {
        // The order comes from the table and then from the catalogue, not from the database; a
        // name without a record is skipped.
        for (const SString& name : catalogue.GetKeys(section.c_str())) {
            if (database.FindFirst(kNameField, name))
                patterns.Add(formula::RecordAsFunction(database));
        }
    }
    return patterns;
}

void WriteUserRecords(DB& database, std::span<const Named> formulas) {
    formula::WriteRecords(database, formulas);
}

bool ListUserFormulas(CIniMemFile& catalogue, int language, std::span<const Named> formulas) {
    return ListNames(catalogue, language, formulas);
}

// Nothing is written unless CheckFormula returns zero.
bool SaveUserFormula(const SIndexProp& formula) {
    return !CheckFormula(formula) && WriteUsers(SString(formula.name).Trim(), formula);
}

bool DeleteUserFormula(IndexKind kind, const SString& name) {
    DB database = OpenUserDatabase(FileKind(kind));
    if (!database.FindFirst(kNameField, name))
        return false;
    database.Delete();
    if (!database.Save())
        return false;
    // The record is already gone from the saved database here. A name in no group needs no more
    // work; if the catalogue cannot be saved, the result is false although the record is deleted.
    CIniMemFile catalogue = OpenUserCatalogue(FileKind(kind));
    const auto group = GroupOf(catalogue, name);
    return !group || (catalogue.DeleteKey(*group, name) && catalogue.SaveIniFile());
}

}  // namespace vela
