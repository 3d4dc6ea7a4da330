// The command line.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/platform/types.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vela::host {

// What --help prints, in UTF-8.
extern const LangText kUsage;

// Texts are UTF-8; an empty path was not given.
struct Options {
    bool help = false;
    int language = kKorean;
    std::optional<int> priceType;
    std::vector<std::string> indices;
    std::optional<int> barsInView;
    // Of the symbols whose files name none.
    std::optional<int> marketType;
    CSize size{1280, 720};
    std::string panelFile;
    std::string tickFile;
    std::string pngFile;
    std::vector<std::string> priceFiles;
};

// Without the program's name. Throws InputError.
Options ParseOptions(std::span<const std::string> arguments);

}  // namespace vela::host
