#include <veladraw/platform/files.h>
#include <veladraw/velalib/record_file.h>

#include <algorithm>
#include <span>
#include <utility>

#include "siblings/velalib/text_file.h"

namespace vela {
namespace {

// Between header and footer stand rows of a mark and tab-separated cells: the field names, then the records.
constexpr const char* kHeader = "VelaDraw records 1";
constexpr const char* kFooter = "end of file";
constexpr std::string_view kFieldsMark = "fields";
constexpr std::string_view kLiveMark = "+";
constexpr std::string_view kDeletedMark = "-";

struct Row {
    std::string_view mark;
    std::vector<CString> cells;
};

Row ReadRow(std::string_view line) {
    const auto pieces = Split(line, '\t');
    Row row{pieces.front(), std::vector<CString>(pieces.size() - 1)};
    std::transform(pieces.begin() + 1, pieces.end(), row.cells.begin(), Unescaped);
    return row;
}

CString RowText(std::string_view mark, const std::vector<CString>& cells) {
    CString line = mark;
    for (const CString& cell : cells)
        line += "\t" + Escaped(cell);
    return line + '\n';
}

}  // namespace

void DB::SetExtension(const CString& extension) {
    if (path_.Right(extension.GetLength()).CompareNoCase(extension) != 0)
        path_ += extension;
}

void DB::Open() {
    if (std::exchange(opened_, true) || !IsFile(path_))
        return;
    const auto text = ReadTextFile(path_);
    // A file of no length holds nothing that saving could destroy.
    unreadable_ = !text || !(text->IsEmpty() || Parse(*text));
}

bool DB::Parse(const CString& text) {
    const auto lines = LinesOf(text);
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kFooter)
        return false;
    Row names = ReadRow(lines[1]);
    if (names.mark != kFieldsMark)
        return false;

    std::vector<Record> records;
    for (const std::string_view line : std::span(lines).subspan(2, lines.size() - 3)) {
        Row row = ReadRow(line);
        if ((row.mark != kLiveMark && row.mark != kDeletedMark) || row.cells.size() > names.cells.size())
            return false;
        records.push_back({std::move(row.cells), row.mark == kDeletedMark});
    }
    fields_ = std::move(names.cells);
    records_ = std::move(records);
    return true;
}

std::size_t DB::ColumnOf(const CString& field) const {
    auto found = std::ranges::find(fields_, field);
    if (found == fields_.end())
        found = std::ranges::find_if(fields_, [&](const CString& name) {
            // Cases differ in letters, never in length.
            return name.GetLength() == field.GetLength() && name.CompareNoCase(field) == 0;
        });
    return found - fields_.begin();
}

bool DB::IsReadable() {
    Open();
    return !unreadable_ && IsFile(path_);
}

void DB::MoveFirst(int /*fetch*/) {
    Open();
    position_ = 0;
}

void DB::MoveNext(int /*fetch*/) {
    Open();
    if (!Eof())
        ++position_;
}

bool DB::FindFirst(const CString& field, const CString& value) {
    MoveFirst();
    while (!Eof() && (Deleted() || GetStr(field) != value))
        MoveNext();
    return !Eof();
}

SString DB::GetStr(const CString& field) const {
    const std::size_t column = ColumnOf(field);
    return !Eof() && column < records_[position_].values.size() ? records_[position_].values[column] : CString();
}

void DB::AddNew() {
    Open();
    position_ = records_.size();
    records_.emplace_back();
}

void DB::SetStr(const CString& field, const CString& value) {
    if (Eof())
        return;
    const std::size_t column = ColumnOf(field);
    if (column == fields_.size())
        fields_.push_back(field);
    auto& values = records_[position_].values;
    values.resize(fields_.size());
    values[column] = value;
}

void DB::Delete() {
    if (!Eof())
        records_[position_].deleted = true;
}

bool DB::Save() {
    Open();
    if (readOnly_ || unreadable_)
        return false;
    CString text = CString(kHeader) + '\n' + RowText(kFieldsMark, fields_);
    for (const Record& record : records_)
        text += RowText(record.deleted ? kDeletedMark : kLiveMark, record.values);
    return WriteTextFile(path_, text + kFooter + '\n');
}

void DDB::SetExtension(const CString& extension) {
    stock_.SetExtension(extension);
    user_.SetExtension(extension);
}

void DDB::MoveFirst() {
    stock_.MoveFirst();
    user_.MoveFirst();
}

}  // namespace vela
