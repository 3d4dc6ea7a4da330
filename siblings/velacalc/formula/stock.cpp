/*
 * Gives the built-in formulas of a kind as a database or a catalogue, read from its file, or built
 * from a bilingual text in the library when the file does not exist. Bilingual parses that text,
 * InLanguage picks one language from a section, and CompiledIn passes on the sections that have a
 * name; the openers turn these into records or into names under groups. InstallStockFormulas opens
 * both for each language and kind so that the files get written.
 */
#include "siblings/velacalc/formula/stock.h"

#include <veladraw/platform/files.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/paths.h>

#include <charconv>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/resources.h"
#include "siblings/velacalc/formula/record.h"
#include "siblings/velalib/text_file.h"

namespace vela::formula {
namespace {

constexpr std::string_view kKoreanSuffix = ".ko";
constexpr const char* kGroupKey = "Group";

// Records hold a colour as the number of its COLORREF.
CString FieldText(const CString& value) {
    if (value.GetAt(0) != '#')
        return value;
    // #FF8000 is red 255, green 128, blue 0 and becomes 33023, since a COLORREF has red in its
    // lowest byte. Without hex digits the number stays 0.
    int rgb = 0;
    std::from_chars(value.GetString() + 1, value.GetString() + value.GetLength(), rgb, 16);
    return SString(RGB(rgb >> 16, rgb >> 8, rgb));
}

// A key without the suffix serves both languages. For Korean its .ko twin overwrites it, so the
// twin has to be visited after it.
Section InLanguage(const Section& bilingual, int language) {
    Section fields;
    for (const auto& [key, value] : bilingual) {
        if (!key.View().ends_with(kKoreanSuffix))
            fields.At(key) = FieldText(value);
        else if (language == kKorean)
            fields.At(key.Left(key.GetLength() - static_cast<int>(kKoreanSuffix.size()))) = value;
    }
    return fields;
}

// One section for each formula, with the texts of both languages.
Sections Bilingual(int kind) {
    const CString text = FromUtf8(Resource(("formulas/" + getIndexDBName(kind, kKorean) + ".ini").View()));
    return SectionsFromLines(LinesOf(text), false);
}

std::vector<Section> CompiledIn(int kind, int language) {
    std::vector<Section> formulas;
    for (const auto& [title, bilingual] : Bilingual(kind)) {
        if (Section fields = InLanguage(bilingual, language); fields.Find(kNameField))
            formulas.push_back(std::move(fields));
    }
    return formulas;
}

}  // namespace

DB OpenStockDatabase(int kind, int language) {
    const SString path = getIndexDBFileName(kind, language);
    DB database(path, 0);
    if (FileExist(path))
        return database;
    for (const Section& fields : CompiledIn(kind, language)) {
        database.AddNew();
        for (const auto& [key, text] : fields) {
            if (key != kGroupKey)
                database.SetStr(key, text);
        }
    }
    // A failed write is ignored, as the caller gets the whole database in memory anyway.
    std::ignore = MakeFolder(getIndexDir()) && database.Save();
    return database;
}

CIniMemFile OpenStockCatalogue(int kind, int language) {
    const SString path = getIndexIniName(kind, 1, language);
    CIniMemFile catalogue(path);
    if (FileExist(path))
        return catalogue;
    for (Section& fields : CompiledIn(kind, language)) {
        const CString group = fields.At(kGroupKey);
        catalogue.WriteString(group, fields.At(kNameField), "");
    }
    std::ignore = MakeFolder(getIndexDir()) && catalogue.SaveIniFile();
    return catalogue;
}

// Looks in the library's text rather than in the files, so edits to those change nothing here.
std::optional<SString> StockNameIn(int kind, const CString& name, int language) {
    for (const auto& [title, bilingual] : Bilingual(kind)) {
        const Section korean = InLanguage(bilingual, kKorean);
        const Section english = InLanguage(bilingual, kEnglish);
        const CString* koreanName = korean.Find(kNameField);
        const CString* englishName = english.Find(kNameField);
        if (koreanName && englishName &&
            (koreanName->CompareNoCase(name) == 0 || englishName->CompareNoCase(name) == 0))
            return SString(language == kKorean ? *koreanName : *englishName);
    }
    return std::nullopt;
}

}  // namespace vela::formula

bool vela::InstallStockFormulas() {
    bool complete = CreateUserFiles();
    for (const int language : {kKorean, kEnglish}) {
        for (int kind = 0; kind < kFormulaKindCount; ++kind) {
            formula::OpenStockDatabase(kind, language);
            formula::OpenStockCatalogue(kind, language);
            // The openers tell nothing of a failed write, so the files themselves are looked for.
            // One failure does not stop the rest.
            complete &= FileExist(getIndexDBFileName(kind, language)) && FileExist(getIndexIniName(kind, 1, language));
        }
    }
    return complete;
}
