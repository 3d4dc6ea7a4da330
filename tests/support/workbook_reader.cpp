/*
 * Runs a Python script over a workbook and parses its text dump into sheets, rows and cells.
 * Script and dump live in a temporary folder; a failed write or a nonzero exit gives no sheets.
 */
#include "tests/support/workbook_reader.h"

#include <veladraw/platform/files.h>

#include <cstdlib>
#include <sstream>

namespace vela {
namespace {

// Each cell ends with a tab, so a row never equals the marker line, and repr escapes tabs and line
// breaks inside texts.
constexpr const char* kDumpScript = R"(
import sys, xlrd
for sheet in xlrd.open_workbook(sys.argv[1], formatting_info=True).sheets():
    print("sheet")
    for row in range(sheet.nrows):
        print("".join((repr(value) if value != "" else "") + "\t" for value in sheet.row_values(row)))
)";

}  // namespace

std::vector<Sheet> ReadWorkbook(const CString& path) {
    const TemporaryFolder folder;
    const CString script = folder.Path() + "dump.py";
    const CString dump = folder.Path() + "dump.txt";
    // Debian's own interpreter is the one that sees Debian's packages.
    if (!WriteWholeFile(script, kDumpScript) ||
        std::system("/usr/bin/python3 -X utf8 '" + script + "' '" + path + "' > '" + dump + "'") != 0)
        return {};

    std::vector<Sheet> sheets;
    std::istringstream lines(ReadWholeFile(dump).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line == "sheet") {
            sheets.emplace_back();
        } else if (!sheets.empty()) {
            SheetRow& row = sheets.back().emplace_back();
            std::istringstream cells(line);
            // The closing tab adds no cell: 1.0, tab, tab gives two, the second empty.
            for (std::string cell; std::getline(cells, cell, '\t');)
                row.push_back(cell);
        }
    }
    return sheets;
}

}  // namespace vela
