/*
 * Turns presses, moves and releases of the mouse in a chart area into steps that create, stretch,
 * copy, select and drag drawing tools. A Gesture lives for one event, so what must last until the
 * next is kept elsewhere: the selected tool, the part held and the unfinished tool in the area,
 * the tracking flag in the panel, the stage in the tool, and the last followed point in one
 * variable here. A press usually creates or grabs a tool and notes the part held, moves drag that
 * part, and the release gives the tool its final point. The armed tool decides the path, and the
 * first test that matches wins, so the order of the tests matters.
 */
#include "chart/tool_gestures.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>

#include "tools/tool_kinds.h"

namespace vela {
namespace {

using Type = DrawingToolType;

constexpr int kCopyStep = 20;  // pixels along each axis

// Where a tool last followed the mouse, in whichever area of whichever panel.
CPoint lastMousePoint(-1, -1);

// One mouse event in one area.
class Gesture {
public:
    // Two systems of coordinates are kept: at_ counts from the area's corner and serves the hit
    // tests, inPanel_ counts from the panel's corner and is what the tools receive. The members
    // are declared in the order in which they need each other, since inPanel_ is built from at_
    // and armed_ from panel_.
    Gesture(SChart& chart, UINT flags, CPoint at)
        : chart_(chart),
          panel_(*chart.panel),
          armed_(panel_.ArmedTool()),
          flags_(flags),
          at_(ToPixel(at.x), ToPixel(at.y)),
          inPanel_(chart.Origin() + at_) {}

    bool Press() {
        if (armed_ == Type::Select && chart_.toolCount == 0)
            return false;
        // A press outside the plot also lets go of the part held, so that the moves after it drag
        // nothing.
        if (!chart_.InPlot(at_.x, at_.y)) {
            chart_.hitPart = ToolHitPart::None;
            return false;
        }
        if (armed_ == Type::Copy)
            return CopyTool();
        if (armed_ == Type::TextBox)
            return PlaceTextBox();
        if (KindOf(armed_).placement == Placement::ThreeClicks)
            return ClickNextPoint();
        if (SDrawingTool* wave = WaveAtStage(1))
            return Continue(*wave);
        if (KindOf(armed_).Is(kPreviewed))
            return FixPreview();

        const SPriceData* data = panel_.priceDataList.GetCurSlectedData();
        // An armed tool is started only when there are bars to place it on. Otherwise the press
        // tries to pick up an existing tool, as it does in selection mode.
        const bool taken = armed_ != Type::Select && data && data->GetBarCount() > 0 ? StartTool() : PickUpTool();
        chart_.SetDrawingToolState(chart_.selectedTool);
        return taken;
    }

    std::optional<bool> Move() {
        // Windows also sends moves while the mouse stands still. They are dropped here, before a
        // tool is moved or painted again.
        if (at_ == lastMousePoint)
            return false;
        if (armed_ == Type::Pencil && chart_.toolBeingCreated)
            return ExtendStroke();
        if (SDrawingTool* wave = WaveAtStage(1))
            return StretchWave(*wave);
        if (KindOf(armed_).Is(kPreviewed))
            return MovePreview();
        // The search is skipped while the left button is down, because it has a side effect: it
        // overwrites the part held, and a miss clears it. A drag would lose its grip as soon as
        // the mouse ran ahead of the tool. Without the button, a miss has just cleared the part,
        // so the drag below does not start.
        if (const SDrawingTool* hovered = flags_ & MK_LBUTTON ? nullptr : ToolUnderMouse())
            return hovered->type != Type::Pencil;

        chart_.SetDrawingToolState(chart_.selectedTool);
        if (SDrawingTool* tool = chart_.ToolAt(chart_.selectedTool); tool && chart_.hitPart != ToolHitPart::None)
            return Drag(*tool);
        return std::nullopt;
    }

    bool Release() {
        SDrawingTool* tool = chart_.ToolAt(chart_.selectedTool);
        if (!tool)
            return false;
        if (SDrawingTool* wave = WaveAtStage(2)) {
            wave->OnMouseUp(inPanel_.x, inPanel_.y);
            EndStep(*wave);
            return true;
        }
        // Read once, before the tool handles the release, so that the repaint and the answer do
        // not depend on what the tool does in between.
        const bool editable = tool->editable != 0;
        if (editable) {
            // The tool is told again which part moves, because a hit test may have changed its own
            // note of it. Live drawing ends before the tool handles the release, so that a signal
            // tool counts as put down by then.
            tool->DragPart = chart_.hitPart;
            tool->liveDrawing = 0;
            tool->OnMouseUp(inPanel_.x, inPanel_.y);
            EndStep(*tool);
        }
        panel_.toolTracking = 0;
        if (editable)
            panel_.Draw();
        return editable;
    }

private:
    // ---- Presses

    bool StartTool() {
        SDrawingTool* tool = AddArmedTool();
        if (!tool)
            return false;
        // The index number selects the scale on which a tool's points are placed. This line
        // belongs to the price, or to index 0 when the area has no price index, for which the
        // search gives a negative number.
        if (armed_ == Type::PriceChangeLine)
            tool->IndexNo = std::max(chart_.FindIndex(IndexKind::Price), 0);
        Begin(*tool);
        tool->PlaceBracket();
        DrawOnWindow(*tool, R2_NOTXORPEN);
        return true;
    }

    // The press counts as taken even when no tool could be added.
    bool PlaceTextBox() {
        if (SDrawingTool* tool = AddArmedTool()) {
            Begin(*tool);
            // The dialog swallows the release.
            tool->liveDrawing = 0;
            tool->ShowTextDialog();
            panel_.Draw();
        }
        return true;
    }

    // No clicks are counted here. While the area has an unfinished tool, each press goes on with
    // it; once its stage falls below 1 the area's creation flag is cleared, and the next press
    // adds a new tool.
    bool ClickNextPoint() {
        if (SDrawingTool* unfinished = ToolBeingCreated())
            return Continue(*unfinished);
        SDrawingTool* tool = AddArmedTool();
        if (!tool)
            return false;
        Begin(*tool);
        panel_.Draw();
        return true;
    }

    bool FixPreview() {
        SDrawingTool* preview = ToolBeingCreated();
        if (!preview)
            return false;
        // The preview becomes the selected tool, because the release that follows acts on the
        // selected one.
        chart_.selectedTool = chart_.ToolNo(preview);
        return Continue(*preview);
    }

    bool Continue(SDrawingTool& tool) {
        // What was held before is let go, or a tremor before the release would drag it here.
        chart_.hitPart = ToolHitPart::None;
        tool.OnMouseDown(inPanel_.x, inPanel_.y);
        EndStep(tool);
        panel_.Draw();
        return true;
    }

    bool PickUpTool() {
        SDrawingTool* tool = ToolUnderMouse();
        // A miss leaves the selection as it is, but repaints and turns tracking on.
        if (!tool) {
            panel_.Draw();
            panel_.toolTracking = 1;
            return false;
        }
        if (tool->type == Type::Pencil)
            return false;
        chart_.selectedTool = chart_.ToolNo(tool);
        // A locked tool can be selected but not dragged, so it gets no anchor and the press is not
        // taken.
        if (!tool->editable)
            return false;

        DrawPickedUp(*tool);
        tool->press = inPanel_;
        // A stamp is held by its own start point, other tools by the point of the press.
        tool->anchor = IsStamp(tool->type) ? tool->start.pixel : inPanel_;
        panel_.toolTracking = 1;
        return true;
    }

    // The colour is turned over for one repaint. The same XOR applied twice gives back the old
    // value, so nothing has to be saved, but the repaint must stay between the two.
    void DrawPickedUp(SDrawingTool& tool) {
        tool.LineColor ^= kWhite;
        tool.BlReverse = 1;
        panel_.Draw();
        tool.LineColor ^= kWhite;
        tool.BlReverse = 0;
    }

    bool CopyTool() {
        const SDrawingTool* source = ToolUnderMouse();
        // With copying armed, a press on empty ground is used up and does nothing else.
        if (!source)
            return true;
        if (!chart_.AddDrawingTool(source->type, source->BlSignalObject))
            return false;
        SDrawingTool& copy = *chart_.LastTool();
        // Worked out after the copy has joined the list, so the copy itself counts as a later tool
        // of its type. The first copy of a tool with no others after it moves by 20 * (1 + 1) = 40
        // pixels, the second by 60.
        const int offset = CopyOffset(*source);
        copy.CopyStyleFrom(*source);
        copy.DrawingToolNo = chart_.toolCount - 1;
        copy.DragPart = ToolHitPart::Whole;
        copy.anchor = inPanel_;
        // The copy is shifted by a made-up drag: the whole tool is held at the press, and the
        // mouse seems to move on by the offset with the left button down. Part and anchor must
        // therefore be set first.
        copy.OnMouseMove(flags_ | MK_LBUTTON, inPanel_.x + offset, inPanel_.y + offset);
        copy.PlaceBracket();

        // Adding left the copy selected and unfinished. Both are undone, or the next move with the
        // button down would drag it on.
        chart_.toolBeingCreated = 0;
        chart_.selectedTool = -1;
        panel_.Draw();
        return true;
    }

    // One step further for each later tool of the type; up and left from a line that falls steeply.
    int CopyOffset(const SDrawingTool& source) const {
        const auto later = chart_.Tools().subspan(chart_.ToolNo(&source) + 1);
        const int distance =
            kCopyStep * (1 + static_cast<int>(std::ranges::count(later, source.type, &SDrawingTool::type)));
        const CPoint run = source.end.pixel - source.start.pixel;
        // Whole-number division separates the cases. A run of 100 across and 60 down gives 0 and
        // moves down and right; 50 across and 120 down gives 2 and moves up and left. A run of 0
        // or less across counts as 1, which also prevents a division by zero.
        return run.y / std::max(run.x, 1) <= 0 ? distance : -distance;
    }

    // ---- Moves

    bool ExtendStroke() {
        if (SDrawingTool* pencil = chart_.LastTool(); pencil && (flags_ & MK_LBUTTON)) {
            pencil->OnMouseMove(flags_, inPanel_.x, inPanel_.y);
            DrawOnWindow(*pencil, R2_COPYPEN);
        }
        return false;
    }

    bool StretchWave(SDrawingTool& wave) {
        wave.OnMouseMove(flags_, inPanel_.x, inPanel_.y);
        panel_.Draw();
        return Tracked();
    }

    bool MovePreview() {
        if (!chart_.InPlot(at_.x, at_.y))
            return false;
        chart_.DeleteOtherChartPendingDrawingTool();
        // Deleting the pending tool of another area sends a notice, and the answer to it may
        // remove this area. The test compares addresses and does not read the area, so it must
        // come before any further use of it.
        if (!IsInPanel())
            return false;
        SDrawingTool* preview = ToolBeingCreated();
        if (!preview) {
            // The press has just fixed one; its release would fix this one too.
            if (flags_ & MK_LBUTTON)
                return Tracked();
            preview = AddArmedTool();
            if (!preview)
                return false;
            preview->BeginCreate(inPanel_.x, inPanel_.y);
        }
        preview->BlReverse = 0;
        return Follow(*preview);
    }

    // Also stretches a tool that the press has just created.
    bool Drag(SDrawingTool& tool) {
        // A stamp has nothing to stretch, so it stays where the press put it until its creation
        // has ended.
        if (!tool.editable || (chart_.toolBeingCreated && IsStamp(tool.type)))
            return false;
        tool.DragPart = chart_.hitPart;
        Follow(tool);
        EndStep(tool);
        return true;
    }

    bool Follow(SDrawingTool& tool) {
        tool.liveDrawing = 1;
        tool.OnMouseMove(flags_, inPanel_.x, inPanel_.y);
        DrawOnWindow(tool, R2_NOTXORPEN);
        // A signal tool stays live until its release, so that a line in motion is told from one in force.
        tool.liveDrawing = tool.BlSignalObject != 0;
        return Tracked();
    }

    bool Tracked() {
        lastMousePoint = at_;
        panel_.toolTracking = 1;
        return true;
    }

    // ---- Shared steps

    SDrawingTool* AddArmedTool() {
        return chart_.AddDrawingTool(armed_, panel_.tradingToolMode) ? chart_.LastTool() : nullptr;
    }

    // The part that creation hands back is held at once, so the moves after the press stretch the
    // new tool without a second grab.
    void Begin(SDrawingTool& tool) {
        chart_.hitPart = tool.BeginCreate(inPanel_.x, inPanel_.y);
        EndStep(tool);
    }

    void EndStep(const SDrawingTool& tool) { chart_.SetDrawingToolState(chart_.ToolNo(&tool)); }

    // Paints straight on the window between two full repaints. The last argument keeps the pixels
    // that the move has just set; working them out again from the tool's values is left to the
    // full repaint.
    void DrawOnWindow(const SDrawingTool& tool, int rop) {
        PanelDC window(panel_);
        chart_.DrawDrawingToolNo(chart_.ToolNo(&tool), &window, rop, 0);
    }

    SDrawingTool* ToolUnderMouse() { return chart_.ToolAt(chart_.ContainedDrawingToolNo(at_.x, at_.y)); }
    SDrawingTool* ToolBeingCreated() const { return chart_.toolBeingCreated ? chart_.LastTool() : nullptr; }

    // Looks at the last tool only, and only while the wave is still armed. An unfinished wave is
    // left alone once another tool is armed.
    SDrawingTool* WaveAtStage(int stage) const {
        SDrawingTool* last = chart_.LastTool();
        return armed_ == Type::ElliottWave && last && last->CreateStage == stage ? last : nullptr;
    }

    // The host may delete the area in answer to a notice.
    bool IsInPanel() const { return &chart_ == panel_.specialChart.get() || panel_.AreaNo(&chart_) >= 0; }

    SChart& chart_;
    SPanel& panel_;
    Type armed_;
    UINT flags_;
    CPoint at_;
    CPoint inPanel_;
};

}  // namespace

bool PressTools(SChart& chart, UINT flags, CPoint at) {
    return Gesture(chart, flags, at).Press();
}

std::optional<bool> MoveTools(SChart& chart, UINT flags, CPoint at) {
    return Gesture(chart, flags, at).Move();
}

bool ReleaseTools(SChart& chart, CPoint at) {
    return Gesture(chart, 0, at).Release();
}

void PutDownSignalTool(SChart& chart) {
    const SDrawingTool* tool = chart.ToolAt(chart.selectedTool);
    if (!tool || !tool->BlSignalObject || !tool->liveDrawing || chart.toolBeingCreated)
        return;
    // The part is taken back from the tool, because hit tests since the press may have cleared the
    // area's own note, and the release copies that note into the tool.
    chart.hitPart = tool->DragPart;
    // The release is placed where the held part already is, so the tool does not jump. Tools keep
    // panel coordinates, hence the origin is taken off before the point goes in as one of the
    // area.
    const CPoint grip = chart.hitPart == ToolHitPart::Start ? tool->start.pixel
                        : chart.hitPart == ToolHitPart::End ? tool->end.pixel
                                                            : tool->anchor;
    ReleaseTools(chart, grip - chart.Origin());
}

}  // namespace vela
