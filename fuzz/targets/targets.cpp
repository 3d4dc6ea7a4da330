/*
 * Keeps the fuzz targets in one constant table, each with its name, its run function and its
 * seeds, and hands it out as a span that stays valid for the whole run.
 */
#include "fuzz/targets/targets.h"

namespace vela::fuzz {
namespace {

// The fourth value is isText. Rows without it keep the default of true, so a binary format has to
// say false.
constexpr Target kTargets[] = {
    {"panel-file", RunPanelFile, PanelFileSeeds},
    {"ini-file", RunIniFile, IniFileSeeds},
    {"record-file", RunRecordFile, RecordFileSeeds},
    {"price-text", RunPriceText, PriceTextSeeds},
    {"account-file", RunAccountFile, AccountFileSeeds, false},
    {"formula-text", RunFormulaText, FormulaTextSeeds},
    {"tick-records", RunTickRecords, TickRecordSeeds, false},
    {"png-file", RunPngFile, PngFileSeeds, false},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

}  // namespace vela::fuzz
