#include "siblings/velalib/text_file.h"

#include <veladraw/platform/files.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>

namespace vela {
namespace {

constexpr std::size_t kMaxTextFileSize = std::size_t{64} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReservedInNames = "=[];";

// A character of the first is written as a backslash and the same character of the second.
constexpr std::string_view kSpecialCharacters = "\\\n\r\t";
constexpr std::string_view kSpecialLetters = "\\nrt";

bool IsAscii(char c) {
    return static_cast<BYTE>(c) < 0x80;
}

bool IsUtf8(std::string_view bytes) {
    int awaited = 0;
    for (const char c : bytes) {
        const int ones = std::countl_one(static_cast<BYTE>(c));
        if ((ones == 1) != (awaited > 0) || ones > 4)
            return false;
        awaited = ones > 1 ? ones - 1 : awaited - ones;
    }
    return awaited == 0;
}

// Not so a path in the system's own encoding, or a text that was cut inside a character.
bool SurvivesUtf8(const CString& text) {
    return std::ranges::all_of(text.View(), IsAscii) || FromUtf8(ToUtf8(text)) == text;
}

// The byte that "xHH" stands for.
std::optional<char> HexEscape(std::string_view text) {
    unsigned byte = 0;
    const char* const digits = text.data() + 1;
    if (text.size() < 3 || text[0] != 'x' || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
        return std::nullopt;
    return static_cast<char>(byte);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

std::optional<CString> ReadTextFile(const CString& path) {
    const auto bytes = ReadWholeFile(path, kMaxTextFileSize);
    if (!bytes || bytes->find('\0') != std::string::npos)
        return std::nullopt;
    std::string_view text = *bytes;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return IsUtf8(text) ? FromUtf8(text) : CString(text);
}

bool WriteTextFile(const CString& path, const CString& text) {
    const std::string bytes = ToUtf8(text);
    return bytes.size() <= kMaxTextFileSize && WriteWholeFile(path, bytes);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> LinesOf(const CString& text) {
    auto lines = Split(text.View(), '\n');
    for (auto& line : lines)
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    std::erase_if(lines, [](std::string_view line) { return Trimmed(line).empty(); });
    return lines;
}

CString Escaped(const CString& text, std::string_view reserved) {
    const bool convertible = SurvivesUtf8(text);
    CString escaped;
    for (int at = 0; at < text.GetLength(); ++at) {
        const char c = text.GetAt(at);
        const bool isOuterBlank = c == ' ' && (at == 0 || at == text.GetLength() - 1);
        const bool isPlain = IsAscii(c) ? c >= ' ' && !isOuterBlank && reserved.find(c) == reserved.npos : convertible;
        if (const std::size_t special = kSpecialCharacters.find(c); special != std::string_view::npos)
            escaped += Formatted("\\%c", kSpecialLetters[special]);
        else if (isPlain)
            escaped += c;
        else
            escaped += Formatted("\\x%02X", static_cast<BYTE>(c));
    }
    return escaped;
}

CString Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t slash = text.find('\\'); slash != text.npos && slash + 1 < text.size(); slash = text.find('\\')) {
        plain += text.substr(0, slash);
        text.remove_prefix(slash + 1);
        if (const std::size_t special = kSpecialLetters.find(text[0]); special != text.npos) {
            plain += kSpecialCharacters[special];
            text.remove_prefix(1);
        } else if (const auto byte = HexEscape(text)) {
            plain += *byte;
            text.remove_prefix(3);
        } else {
            plain += '\\';
        }
    }
    return plain.append(text);
}

CString SectionsToText(const Sections& sections) {
    CString text;
    for (const auto& [name, section] : sections) {
        text += "[" + Escaped(name, kReservedInNames) + "]\n";
        for (const auto& [key, value] : section)
            text += Escaped(key, kReservedInNames) + '=' + Escaped(value) + '\n';
    }
    return text;
}

Sections SectionsFromLines(std::span<const std::string_view> lines, bool escaped) {
    const auto read = [escaped](std::string_view piece) {
        return escaped ? Unescaped(Trimmed(piece)) : CString(Trimmed(piece));
    };
    Sections sections;
    Section* current = nullptr;
    for (std::string_view line : lines) {
        line = Trimmed(line);
        if (line.starts_with('[') && line.ends_with(']')) {
            current = &sections.At(read(line.substr(1, line.size() - 2)));
        } else if (current && !line.starts_with(';')) {
            const std::size_t equals = line.find('=');
            current->At(read(line.substr(0, equals))) = equals == line.npos ? CString() : read(line.substr(equals + 1));
        }
    }
    return sections;
}

}  // namespace vela
