// The lines that archives, ini files and record files are made of: UTF-8 on the disk, code page in memory.
#pragma once

#include <veladraw/velalib/sections.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vela {

// Nothing for a missing, oversized or binary file. A file that is not UTF-8 is taken to be in the code page.
std::optional<CString> ReadTextFile(const CString& path);
// Refuses a text so long that it could not be read again.
bool WriteTextFile(const CString& path, const CString& text);

std::vector<std::string_view> Split(std::string_view text, char separator);
// The lines that are not blank, without their line ends.
std::vector<std::string_view> LinesOf(const CString& text);

// Any bytes as a piece of a line that survives trimming and the way through UTF-8, and holds no tab and none of
// the `reserved` characters.
CString Escaped(const CString& text, std::string_view reserved = {});
CString Unescaped(std::string_view text);

// "[section]" and "key=value" lines.
CString SectionsToText(const Sections& sections);
// Lines that begin with ';' are comments. Files of other programs are not `escaped`: their backslashes are plain.
Sections SectionsFromLines(std::span<const std::string_view> lines, bool escaped);

}  // namespace vela
