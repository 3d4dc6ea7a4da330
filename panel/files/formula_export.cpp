// Formula databases as text: one formula a line, every field closed by a bar.
#include <veladraw/panel.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <string>
#include <utility>

#include "panel/refusal.h"
#include "siblings/velacalc/formula/record.h"

namespace vela {
namespace {

// Pairs a database with the text file it goes to; the file names carry no folder of their own.
constexpr std::pair<IndexKind, const char*> kExports[] = {
    {IndexKind::Technical, "Index.txt"},
    {IndexKind::Search, "Search.txt"},
    {IndexKind::System, "System.txt"},
    {IndexKind::Function, "Function.txt"},
};

// Fields come in a fixed order: the name, kIndexLineCount expressions, then the name and value of
// one variable after another.
std::string LineOf(const CString& name, const DB& record) {
    std::string line = name.Std() + '|';
    const auto add = [&](const SString& value) {
        // A line break inside a value would split the formula over two lines, so each such
        // character becomes a space.
        for (const char c : value.Std())
            line += c == '\n' || c == '\r' ? ' ' : c;
        line += '|';
    };
    const auto field = [&](const char* word, int number) { return record.GetStr(Formatted("%s%d", word, number)); };
    // What the password guards stays out, as it stays out of a panel file; its fields are left empty.
    const bool isProtected = !record.GetStr(formula::kProtectionField).IsEmpty();
    // An empty field still gets its bar, so the variables stand where they do in an unprotected
    // formula.
    for (int n = 0; n < kIndexLineCount; ++n)
        add(isProtected ? SString() : field("Expression", n));
    for (int n = 0; n < kIndexVariableCount; ++n) {
        add(field("VarName", n));
        add(field("VarValue", n));
    }
    return line + '\n';
}

}  // namespace

bool SPanel::WriteIndexDBToFile(const char* databasePath, int kind, const char* outputPath) try {
    DB database(databasePath, 1);
    database.SetExtension(getIndexDBExt(kind));
    if (!database.IsReadable())
        return false;
    // The text is gathered whole before the output is written, so a failure while reading records
    // leaves the output file untouched.
    std::string text;
    for (database.MoveFirst(); !database.Eof(); database.MoveNext()) {
        if (const CString name = formula::RecordName(database); !name.IsEmpty())
            text += LineOf(name, database);
    }
    return WriteWholeFile(outputPath, text);
} catch (...) {
    return Refused(*this, false);
}

bool SPanel::WriteAllExpression() try {
    bool written = true;
    // The &= makes the call even after an earlier one failed, so one bad database does not keep
    // the others from being written.
    for (const auto& [kind, file] : kExports)
        written &= WriteIndexDBToFile(getIndexDir() + getIndexDBName(static_cast<int>(kind)), 0, file);
    return written;
} catch (...) {
    return Refused(*this, false);
}

}  // namespace vela
