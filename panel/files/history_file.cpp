// Price histories in record files.
#include "panel/files/history_file.h"

#include <veladraw/platform/files.h>
#include <veladraw/velalib/number_format.h>
#include <veladraw/velalib/record_file.h>

#include <utility>

#include "panel/refusal.h"

namespace vela {
namespace {

// Column names in the record file, each with the price field that its value is appended to; a
// record adds one value to all six.
constexpr std::pair<const char*, PriceField> kColumns[] = {
    {"Close", PriceField::Close}, {"open", PriceField::Open},     {"high", PriceField::High},
    {"low", PriceField::Low},     {"date", PriceField::DateTime}, {"volume", PriceField::Volume},
};

}  // namespace

void FeedHistoryFile(SPanel& panel, int symbolID, const CString& path) {
    DB history(path, 1);
    for (history.MoveFirst(); !history.Eof(); history.MoveNext()) {
        // A record marked as deleted is still met while moving through the file.
        if (history.Deleted())
            continue;
        for (const auto& [column, field] : kColumns)
            panel.AddData(symbolID, static_cast<int>(field), AnsiStringToFloat(history.GetStr(column), 0.0));
    }
}

bool SPanel::ReadDB(const char* code, const char* name) try {
    const CString file = CString("n") + code + ".vdb";
    // Checked before the name and the data change, so a refused code leaves the panel as it was.
    if (!IsPlainFileName(file))
        return false;
    SetSymbolName(0, name);
    // FeedHistoryFile only appends, so without this the new bars would follow those of the earlier
    // symbol.
    ClearData();
    FeedHistoryFile(*this, 0, ".\\History\\" + file);
    Calc();
    Draw();
    return true;
} catch (...) {
    return Refused(*this, false);
}

}  // namespace vela
