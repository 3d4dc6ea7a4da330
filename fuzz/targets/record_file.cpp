// A record file is either a price history or a database of formulas; the input plays both.
#include <veladraw/velacalc/formula_store.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/record_file.h>

#include <filesystem>

#include "fuzz/targets/targets.h"
#include "host/feeding.h"

namespace vela::fuzz {
namespace {

// The length of a run grows with each formula.
constexpr int kMostFormulas = 3;

bool ShowAsHistory(Stage& stage, std::string_view input) {
    MakeFolder(stage.PathOf("History"));
    const InputFile file(stage.PathOf("History/n1.vdb"), input);
    // The first record must have a text under "Close". Otherwise the input is no history, and no
    // panel is made for it.
    if (DB records(file.Path(), 1); records.MoveFirst(), records.GetStr("Close").IsEmpty())
        return false;

    const auto panel = stage.PricePanel();
    panel->SetChartPriceType(PriceTypeOf(input));
    const std::filesystem::path before = std::filesystem::current_path();
    // ReadDB is given no folder, so the working folder is the stage's during the call and is put
    // back right after it.
    std::filesystem::current_path(stage.host.Folder().Std());
    panel->ReadDB("1", "Sample");
    std::filesystem::current_path(before);
    Show(*panel);
    return panel->GetBasePriceData()->GetBarCount() > 0;
}

bool ShowAsFormulas(Stage& stage, std::string_view input) {
    // The input's size picks the kind, so the same input always plays the same one.
    const IndexKind kind = host::kFormulaKinds[input.size() % std::size(host::kFormulaKinds)];
    const InputFile file(getUserDBFileName(static_cast<int>(kind)), input);
    int shown = 0;
    for (const FormulaEntry& formula : ListFormulas(kind)) {
        // Formulas that are not the user's are skipped uncounted. Of five user formulas three are
        // shown, though `shown` ends at 5.
        if (!formula.isUsers || ++shown > kMostFormulas)
            continue;
        const auto panel = stage.PricePanel();
        stage.AddFormula(*panel, formula.name, kind);
        Show(*panel);
    }
    // The save stands first, so that it is tried even if no formula was shown.
    return DB(file.Path(), 0).Save() && shown > 0;
}

}  // namespace

// The input is tried as formulas only if it gave no bars as a history.
bool RunRecordFile(Stage& stage, std::string_view input) {
    return ShowAsHistory(stage, input) || ShowAsFormulas(stage, input);
}

Seeds RecordFileSeeds(Stage&) {
    Seeds seeds = {
        "VelaDraw records 1\nfields\tdate\topen\thigh\tlow\tClose\tvolume\n"
        "+\t20240102\t100\t120\t90\t110\t500\n-\t20240103\t1\t1\t1\t1\t1\n"
        "+\t20240104\t110\t150\t105\t140\t700\n+\t20240205\t140\t141\t80\t85.5\t900\nend of file\n"};
    for (const FormulaEntry& formula : ListFormulas(IndexKind::Technical)) {
        SIndex index(formula.name, IndexKind::Technical);
        // Each formula is written under the same name, and only one that could be both read and
        // written gives a seed.
        if (index.ReadExpression(formula.name, "", "") && index.WriteExpression("Mine", 1, 0))
            seeds.push_back(TakeFile(getUserDBFileName(static_cast<int>(IndexKind::Technical))));
    }
    return seeds;
}

}  // namespace vela::fuzz
