/*
 * Fills the numbered places of a message pattern in one pass from left to right, so braces inside
 * a detail are copied as text.
 */
#include "host/wording.h"

#include <veladraw/platform/text.h>

namespace vela::host {

std::string Worded(int language, LangText pattern, std::initializer_list<std::string_view> details) {
    const std::string text = ToUtf8(pattern[language]);
    std::string worded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool marked = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        // A character below '0' wraps to a huge number and fails the range test below, as one too
        // high does.
        const auto detail = marked ? static_cast<std::size_t>(text[at + 1] - '0') : details.size();
        if (detail < details.size()) {
            worded += details.begin()[detail];
            // Passes the number; the loop's own step passes the closing brace.
            at += 2;
        } else {
            worded += text[at];
        }
    }
    return worded;
}

std::string Worded(LangText pattern, std::initializer_list<std::string_view> details) {
    return Worded(GetLangType(), pattern, details);
}

}  // namespace vela::host
