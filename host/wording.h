// The host's own messages, in the language on show. Each is a LangText of two UTF-8 patterns, in which {0}, {1}
// and so on stand for the details, so that either language may put them in its own order:
//     constexpr LangText kNotWritten{"{0}: 파일을 쓸 수 없습니다", "{0}: cannot be written"};
#pragma once

#include <veladraw/foundation/language.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace vela::host {

// Shared by the program and its menus.
inline constexpr LangText kNotWritten{"{0}: 파일을 쓸 수 없습니다", "{0}: cannot be written"};

// In UTF-8, as are the details. A number without its detail stays as it is written.
std::string Worded(int language, LangText pattern, std::initializer_list<std::string_view> details = {});
std::string Worded(LangText pattern, std::initializer_list<std::string_view> details = {});

}  // namespace vela::host
