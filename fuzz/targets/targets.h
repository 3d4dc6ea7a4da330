// The ways in which outside data reaches the library, each as a function of arbitrary bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/stage.h"

namespace vela::fuzz {

using Seeds = std::vector<std::string>;

struct Target {
    std::string_view name;
    // Reads the input and uses what it gave. False when it gave nothing.
    bool (*run)(Stage& stage, std::string_view input);
    // Sound inputs to start from.
    Seeds (*seeds)(Stage& stage);
    bool isText = true;
};

std::span<const Target> Targets();

bool RunPanelFile(Stage& stage, std::string_view input);
bool RunIniFile(Stage& stage, std::string_view input);
bool RunRecordFile(Stage& stage, std::string_view input);
bool RunPriceText(Stage& stage, std::string_view input);
bool RunAccountFile(Stage& stage, std::string_view input);
bool RunFormulaText(Stage& stage, std::string_view input);
bool RunTickRecords(Stage& stage, std::string_view input);
bool RunPngFile(Stage& stage, std::string_view input);

Seeds PanelFileSeeds(Stage& stage);
Seeds IniFileSeeds(Stage& stage);
Seeds RecordFileSeeds(Stage& stage);
Seeds PriceTextSeeds(Stage& stage);
Seeds AccountFileSeeds(Stage& stage);
Seeds FormulaTextSeeds(Stage& stage);
Seeds TickRecordSeeds(Stage& stage);
Seeds PngFileSeeds(Stage& stage);

}  // namespace vela::fuzz
