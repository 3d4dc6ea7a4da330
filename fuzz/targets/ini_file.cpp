// An ini file is either the defaults of the drawing tools or a catalogue of formulas; the input plays both.
#include <veladraw/drawing_tool.h>
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/type_names.h>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {
namespace {

constexpr const char* kToolDefaults = "ChartTool.ini";
constexpr int kLastTool = static_cast<int>(DrawingToolType::TimeLine);

}  // namespace

bool RunIniFile(Stage& stage, std::string_view input) {
    const InputFile defaults(stage.PathOf(kToolDefaults), input);
    const InputFile catalogue(getIndexIniName(static_cast<int>(IndexKind::BullBear), 0), input);
    ListFormulas(IndexKind::BullBear);

    CIniMemFile file(defaults.Path());
    const SAnsiStringList sections = file.GetSections();
    // ReadInt supplies the fallback of ReadDouble, so both readers run for each key, whatever its
    // text, and the result is written back.
    for (const SString& section : sections)
        for (const SString& key : file.GetKeys(section))
            file.WriteDouble(section, key, file.ReadDouble(section, key, file.ReadInt(section, key, 0)));

    for (int type = 1; type <= kLastTool; ++type) {
        // Only tools whose English name is a section of the input are placed, so an input without
        // such names costs no panel here.
        if (sections.Find(getDrawingToolNameFromType(type, kEnglish)) < 0)
            continue;
        const auto panel = stage.PricePanel();
        Show(*panel);
        PlaceTool(*panel, type);
        Show(*panel);
    }
    // The save stands first, so that it is tried even when the input has no sections.
    return file.SaveIniFile() && sections.GetSize() > 0;
}

Seeds IniFileSeeds(Stage& stage) {
    Seeds seeds = {"\xEF\xBB\xBF; A catalogue\r\n[추세]\r\nMA Trend\r\nMine = 1\r\n"};
    for (int type = 1; type <= kLastTool; ++type) {
        // Each tool writes to the same path, so its file is taken before the next tool saves. A
        // tool that saves nothing gives no seed.
        if (SDrawingTool(static_cast<DrawingToolType>(type), 0).SaveIniDefaults() &&
            IsFile(stage.PathOf(kToolDefaults)))
            seeds.push_back(TakeFile(stage.PathOf(kToolDefaults)));
    }
    return seeds;
}

}  // namespace vela::fuzz
