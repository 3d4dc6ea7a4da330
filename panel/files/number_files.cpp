// Text files of numbers, read into the caller's rows.
#include <veladraw/panel.h>
#include <veladraw/platform/files.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <string_view>

#include "panel/refusal.h"

namespace vela {
namespace {

// What FileRead2 reports, since its files start with the rows and have no line that could name a
// tick size.
constexpr double kTickSizeWithoutHeader = 10.0;

// Cuts the first line off the text. The last line may lack its newline: find then gives npos,
// which the clamp turns into the rest of the text.
CString TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    CString line(std::string(text.substr(0, end)));
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

int ReadRows(std::string_view text, double** rows, char separator) {
    int count = 0;
    // The caller's table ends at its first null row or after kMaxFileRows. The limit is tested
    // before rows[count] is looked at, and a row needs space for kMaxValuesPerRow numbers.
    while (rows && count < kMaxFileRows && !text.empty() && rows[count])
        SplitArrary(TakeLine(text), {rows[count++], kMaxValuesPerRow}, separator);
    return count;
}

}  // namespace

int SPanel::FileRead(const char* path, double** rows, SString& name, double& tickSize) try {
    const auto content = ReadWholeFile(path);
    if (!content || content->empty())
        return 0;
    std::string_view text = *content;
    // TrimRight also drops the carriage return that TakeLine leaves at the end of a line.
    CString header = TakeLine(text).TrimRight();
    name = CutStringUntilKey(header, ',');
    StrDel(header, ',');
    tickSize = AnsiStringToFloat(CutStringUntilKey(header, ','), 0.0);
    SetTickSize(0, 1.0);
    return ReadRows(text, rows, ',');
} catch (...) {
    return Refused(*this, 0);
}

int SPanel::FileRead2(const char* path, double** rows, SString& name, double& tickSize) try {
    const auto content = ReadWholeFile(path);
    // Unlike in FileRead, an empty file passes here: it sets name and tick size and yields no
    // rows.
    if (!content)
        return 0;
    name = path;
    tickSize = kTickSizeWithoutHeader;
    return ReadRows(*content, rows, '|');
} catch (...) {
    return Refused(*this, 0);
}

}  // namespace vela
