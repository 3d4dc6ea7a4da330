#include "siblings/velascr/sheet/workbook.h"

#include <veladraw/platform/text.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "siblings/velascr/sheet/bytes.h"
#include "siblings/velascr/sheet/compound_file.h"

namespace vela {
namespace {

constexpr std::uint32_t kSheetRows = 65536;
constexpr std::uint32_t kSheetColumns = 256;
constexpr std::size_t kMaxRecordSize = 8224;
constexpr int kMaxTextBytes = 4000;  // so that no text has to be split over two records
constexpr int kColumnWidth = 16;     // in digits
// Readers take the first fifteen formats for named styles and the sixteenth for the plain cell.
constexpr int kNamedStyles = 15;
constexpr int kBuiltInFormats = 16;
constexpr int kBuiltInFonts = 4;
constexpr int kUtf16 = 1;

enum class Record : std::uint16_t {
    Begin = 0x0809,
    End = 0x000A,
    Continue = 0x003C,
    CodePage = 0x0042,
    BookWindow = 0x003D,
    Font = 0x0031,
    Format = 0x00E0,
    Style = 0x0293,
    SheetEntry = 0x0085,
    SharedTexts = 0x00FC,
    ColumnWidth = 0x0055,
    Dimensions = 0x0200,
    Number = 0x0203,
    Text = 0x00FD,
    SheetWindow = 0x023E,
};

enum class Section : std::uint16_t { Globals = 0x05, Sheet = 0x10 };

void PutRecord(Bytes& stream, Record type, const Bytes& body = {}) {
    stream.U16(static_cast<std::uint16_t>(type)).U16(body.Size()).Raw(body.View());
}

void Begin(Bytes& stream, Section section) {
    // Format version, section, then build, year and flags of the writer.
    PutRecord(stream, Record::Begin,
              Bytes().U16(0x0600).U16(static_cast<std::uint16_t>(section)).U16(0x0DBB).U16(1996).U32(0).U32(6));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsLeadByte(text[at]) && at + 1 < text.size()) {
            units += static_cast<char16_t>(DecodePair(text[at], text[at + 1]));
            ++at;
        } else {
            units += static_cast<BYTE>(text[at]) < 0x80 ? static_cast<char16_t>(text[at]) : u'?';
        }
    }
    return units;
}

void PutShortText(Bytes& body, std::u16string_view text) {
    body.U8(text.size()).U8(kUtf16).Utf16(text);
}

void PutFormat(Bytes& stream, CellStyle style, bool named) {
    constexpr int kBottomAligned = 0x20;
    std::uint32_t thinLines = 0;
    for (int side = 0; side < 4; ++side)
        thinLines |= (style.borders >> (3 + side) & 1U) << (4 * side);
    Bytes body;
    body.U16(0).U16(0).U16(named ? 0xFFF5 : 0x0001);  // font, number format, parent style
    body.U8((style.align & 7) | kBottomAligned).U16(0).U8(named ? 0 : 0xFC);
    body.U32(0x20400000 | thinLines).U32(0x2040).U16(0x20C0);  // lines and fill in the system's colours
    PutRecord(stream, Record::Format, body);
}

void PutLooks(Bytes& stream, const std::vector<CellStyle>& styles) {
    PutRecord(stream, Record::CodePage, Bytes().U16(1200));
    // Place and size in twips, scroll bars and tabs shown, the first sheet selected.
    PutRecord(stream, Record::BookWindow, Bytes().U32(0).U16(16000).U16(10000).U16(0x38).U32(0).U16(1).U16(600));
    Bytes font;
    font.U16(200).U16(0).U16(0x7FFF).U16(400).U16(0).U32(0);  // ten points, plain
    PutShortText(font, u"Arial");
    for (int n = 0; n < kBuiltInFonts; ++n)
        PutRecord(stream, Record::Font, font);
    for (int n = 0; n < kBuiltInFormats; ++n)
        PutFormat(stream, {}, n < kNamedStyles);
    for (const CellStyle style : styles)
        PutFormat(stream, style, false);
    PutRecord(stream, Record::Style, Bytes().U16(0x8000).U8(0).U8(0xFF));
}

void PutSheetEntry(Bytes& stream, std::size_t number, std::size_t offset) {
    Bytes body;
    body.U32(offset).U16(0);
    PutShortText(body, ToUtf16("Sheet" + std::to_string(number + 1)));
    PutRecord(stream, Record::SheetEntry, body);
}

void PutSharedTexts(Bytes& stream, const std::map<std::string, int>& texts, std::size_t uses) {
    std::vector<std::string_view> byNumber(texts.size());
    for (const auto& [text, number] : texts)
        byNumber[number] = text;
    Record type = Record::SharedTexts;
    Bytes body;
    body.U32(uses).U32(texts.size());
    for (const std::string_view text : byNumber) {
        const std::u16string units = ToUtf16(text);
        if (body.Size() + 3 + 2 * units.size() > kMaxRecordSize)
            PutRecord(stream, std::exchange(type, Record::Continue), std::exchange(body, {}));
        body.U16(units.size()).U8(kUtf16).Utf16(units);
    }
    PutRecord(stream, type, body);
}

// Row by row, and of several values for one cell only the last.
void PutInOrder(std::vector<Workbook::Cell>& cells) {
    const auto place = [](const Workbook::Cell& cell) { return std::pair(cell.row, cell.column); };
    std::ranges::reverse(cells);
    std::ranges::stable_sort(cells, {}, place);
    const auto samePlace = [&](const Workbook::Cell& a, const Workbook::Cell& b) { return place(a) == place(b); };
    cells.erase(std::unique(cells.begin(), cells.end(), samePlace), cells.end());
}

void PutSheet(Bytes& stream, const std::vector<Workbook::Cell>& cells, bool selected) {
    int columns = 0;
    for (const Workbook::Cell& cell : cells)
        columns = std::max(columns, cell.column + 1);
    Begin(stream, Section::Sheet);
    PutRecord(stream, Record::ColumnWidth, Bytes().U16(kColumnWidth));
    PutRecord(stream, Record::Dimensions,
              Bytes().U32(0).U32(cells.empty() ? 0 : cells.back().row + 1).U16(0).U16(columns).U16(0));
    for (const Workbook::Cell& cell : cells) {
        Bytes body;
        body.U16(cell.row).U16(cell.column).U16(kBuiltInFormats + cell.style);
        if (cell.isText)
            PutRecord(stream, Record::Text, body.U32(ToInt(cell.value)));
        else
            PutRecord(stream, Record::Number, body.Double(cell.value));
    }
    PutRecord(stream, Record::SheetWindow, Bytes().U16(selected ? 0x06B6 : 0x00B6).U32(0).U32(0x40).U32(0).U32(0));
    PutRecord(stream, Record::End);
}

}  // namespace

void Workbook::PutNumber(std::uint32_t row, std::uint32_t column, double value, CellStyle style) {
    if (std::isfinite(value))
        Put(row, column, false, value, style);
}

void Workbook::PutText(std::uint32_t row, std::uint32_t column, const char* text, CellStyle style) {
    const std::string kept(CutToWidth(text ? text : "", kMaxTextBytes));
    Put(row, column, true, texts_.try_emplace(kept, static_cast<int>(texts_.size())).first->second, style);
}

void Workbook::Put(std::uint32_t row, std::uint32_t column, bool isText, double value, CellStyle style) {
    auto known = std::ranges::find(styles_, style);
    if (known == styles_.end())
        known = styles_.insert(known, style);
    sheets_[{column / kSheetColumns, row / kSheetRows}].push_back(
        {static_cast<std::uint16_t>(row % kSheetRows), static_cast<std::uint8_t>(column % kSheetColumns), isText,
         static_cast<std::uint16_t>(known - styles_.begin()), value});
}

std::string Workbook::FileBytes() {
    sheets_.try_emplace({0, 0});
    Bytes sheets;
    std::vector<std::size_t> offsets;
    std::size_t textUses = 0;
    for (auto& [place, cells] : sheets_) {
        PutInOrder(cells);
        textUses += std::ranges::count_if(cells, &Cell::isText);
        offsets.push_back(sheets.Size());
        PutSheet(sheets, cells, offsets.size() == 1);
    }

    // The globals name each sheet's offset in the stream, which depends on their own size.
    const auto globals = [&](std::size_t ownSize) {
        Bytes stream;
        Begin(stream, Section::Globals);
        PutLooks(stream, styles_);
        for (std::size_t n = 0; n < offsets.size(); ++n)
            PutSheetEntry(stream, n, ownSize + offsets[n]);
        PutSharedTexts(stream, texts_, textUses);
        PutRecord(stream, Record::End);
        return stream;
    };
    return CompoundFile(u"Workbook", globals(globals(0).Size()).Raw(sheets.Take()).View());
}

}  // namespace vela
