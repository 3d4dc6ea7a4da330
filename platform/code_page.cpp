/*
 * Converts between the CP949 bytes of a CString and wide, UTF-8 or UTF-16 text by way of iconv.
 * Each entry point keeps a static Converter for its direction, opened on first use and paired with
 * a skip function that suits the input encoding. The UTF-8 functions return plain ASCII without
 * conversion, as its bytes are the same on both sides.
 */
#include <veladraw/platform/text.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <iconv.h>

namespace vela {
namespace {

constexpr char16_t kNoCharacter = 0xFFFD;

// One direction of conversion, open for the life of the process.
class Converter {
public:
    // Tells how many bytes at the head of the input make up the character that could not be converted.
    using Skip = std::size_t (*)(std::string_view rest);

    Converter(const char* to, const char* from, Skip skip) : handle_(iconv_open(to, from)), skip_(skip) {}

    // Each round shortens the input, either by what iconv took or by the one byte or more that
    // skip_ returns, so the loop ends. If the converter could not be opened, every character
    // becomes a question mark.
    std::string Convert(std::string_view input) const {
        std::string output;
        while (!input.empty()) {
            if (!ConvertSome(input, output)) {
                output += '?';
                input.remove_prefix(skip_(input));
            }
        }
        return output;
    }

private:
    bool ConvertSome(std::string_view& input, std::string& output) const {
        if (reinterpret_cast<std::intptr_t>(handle_) == -1)
            return false;
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        char* out = buffer;
        std::size_t inLeft = input.size();
        std::size_t outLeft = sizeof buffer;
        // The result is not needed: a full buffer, a bad character and the end of the input all
        // show in how much was taken. Longer text simply takes several rounds.
        iconv(handle_, &in, &inLeft, &out, &outLeft);
        const std::size_t taken = input.size() - std::min(inLeft, input.size());
        output.append(buffer, out);
        input.remove_prefix(taken);
        return taken > 0;
    }

    iconv_t handle_;
    Skip skip_;
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<BYTE>(c) < 0x80; });
}

// The bytes E2 82 41 give 2, so the letter after a broken sequence is kept.
std::size_t SkipUtf8(std::string_view rest) {
    std::size_t length = 1;
    while (length < rest.size() && (rest[length] & 0xC0) == 0x80)
        ++length;
    return length;
}

std::size_t SkipByte(std::string_view) {
    return 1;
}

std::size_t SkipWide(std::string_view rest) {
    return std::min(sizeof(wchar_t), rest.size());
}

}  // namespace

CString::CString(const wchar_t* text) {
    static const Converter converter("CP949", "WCHAR_T", SkipWide);
    if (text)
        text_ = converter.Convert({reinterpret_cast<const char*>(text), std::wcslen(text) * sizeof(wchar_t)});
}

CString FromUtf8(std::string_view utf8) {
    static const Converter converter("CP949", "UTF-8", SkipUtf8);
    return IsAscii(utf8) ? std::string(utf8) : converter.Convert(utf8);
}

std::string ToUtf8(const char* text) {
    return ToUtf8(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

std::string ToUtf8(const char* text, int length) {
    static const Converter converter("UTF-8", "CP949", SkipByte);
    if (!text || length <= 0)
        return {};
    const std::string_view bytes(text, length);
    return IsAscii(bytes) ? std::string(bytes) : converter.Convert(bytes);
}

char32_t DecodePair(char lead, char trail) {
    static const Converter converter("UTF-16BE", "CP949", SkipByte);
    static std::array<char16_t, 0x8000> known = {};
    if (!IsLeadByte(lead))
        return kNoCharacter;
    // The lead byte without its top bit selects a row of 256: B0 A1 becomes index 0x30A1. Zero
    // marks a pair not yet looked up, and a failed one is stored as kNoCharacter, so it is not
    // tried again.
    char16_t& character = known[(lead & 0x7F) << 8 | static_cast<BYTE>(trail)];
    if (!character) {
        const char pair[] = {lead, trail};
        const std::string unit = converter.Convert({pair, 2});
        // Two bytes that both fail give two question marks, which have the length of one UTF-16
        // unit.
        const bool whole = unit.size() == 2 && unit != "??";
        character =
            whole ? static_cast<char16_t>(static_cast<BYTE>(unit[0]) << 8 | static_cast<BYTE>(unit[1])) : kNoCharacter;
    }
    return character;
}

}  // namespace vela
