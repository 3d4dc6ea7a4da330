// Chart patterns, found by a finder of the host's own beside the panel's, and their outlines.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/pattern.h>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

using Step = SVector (SPattern::*)();

// The steps of Calc, in any order and without the ones before them.
void FindPatterns(Rig& rig, int steps) {
    SPattern pattern(rig.panel.get());
    for (int n = 0; n < steps; ++n) {
        const Step step = rig.dice.OneOf<Step>({&SPattern::CalcDoubleBottom, &SPattern::CalcDoubleTop,
                                                &SPattern::CalcTriangle, &SPattern::CalcExpandingTriangle});
        if (rig.dice.OneIn(3))
            rig.dice.OneIn(2) ? pattern.CalcBase() : pattern.CalcZigZag();
        else
            std::invoke(step, pattern);
    }
    pattern.Calc();
    pattern.Draw();
}

// Turns the tool's bars into points as if they were those of the patterns.
void ConvertTool(Rig& rig, int chartNo, int toolNo) {
    const SChart* area = rig.panel->Area(chartNo);
    if (SDrawingTool* tool = area ? area->ToolAt(toolNo) : nullptr)
        SPattern(rig.panel.get()).ConvertDrawingTool(tool);
}

// Segments past the last one a line takes, and numbers out of range.
void OutlinePattern(Rig& rig, int segments, int segmentNo, int lineNo) {
    SPatternLine line;
    line.SetPattern(rig.dice.OneOf({kNoPattern, kDoublePattern, kTrianglePattern}));
    for (int n = 0; n < segments; ++n)
        line.AddValue(Count(rig), Price(rig), Count(rig), Price(rig), 2, PS_SOLID, n, kBlue);
    int bar = 0;
    double value = 0.0;
    line.GetValue(segmentNo, &bar, &value, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    line.IsVisible(Count(rig), Count(rig));

    SPatternLineList list;
    list.Add(line);
    list.Add(line);
    list[lineNo].Init();
    list.Delete(lineNo);
    list[lineNo].ClearValue();
}

}  // namespace

Actions PatternActions() {
    return {
        Do("find patterns", FindPatterns, Few<5>),
        Do("ConvertDrawingTool", ConvertTool, AreaNo, ToolNo),
        Do("outline a pattern", OutlinePattern, Few<SPatternLine::kMaxSegments + 2>, Below<SPatternLine::kMaxSegments>,
           Below<2>),
    };
}

}  // namespace vela::driver
