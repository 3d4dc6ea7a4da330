// Finds installed fonts.
#pragma once

#include <string>
#include <vector>

namespace vela {

struct FontFile {
    std::string path;
    int index = 0;  // of the face within the file

    friend auto operator<=>(const FontFile&, const FontFile&) = default;  // NOLINT(modernize-use-nullptr)
};

// The scalable font nearest to `family` (UTF-8), then those that fill in the characters it lacks. Slow.
std::vector<FontFile> FindFontFiles(const std::string& family, bool bold, bool italic);

}  // namespace vela
