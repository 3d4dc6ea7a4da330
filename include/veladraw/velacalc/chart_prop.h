// The stored part of a chart area.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/types.h>

#include <array>
#include <span>

namespace vela {

class CLmArchive;
class FieldList;
class SDrawingTool;
class SIndex;

constexpr int kMaxIndices = 30;
constexpr int kMaxTools = 100;

// Lists indices and tools without owning them: a copy shares them, and only SChart deletes them.
class VELA_API SChartProp {
public:
    SChartProp() = default;
    SChartProp(const SChartProp&) = default;
    SChartProp& operator=(const SChartProp&) = default;
    virtual ~SChartProp() = default;

    std::span<SIndex* const> Indices() const { return {indices.data(), static_cast<std::size_t>(indexCount)}; }
    std::span<SDrawingTool* const> Tools() const { return {tools.data(), static_cast<std::size_t>(toolCount)}; }
    // Null for a number out of range.
    SIndex* IndexAt(int n) const { return n >= 0 && n < indexCount ? indices[n] : nullptr; }
    SDrawingTool* ToolAt(int n) const { return n >= 0 && n < toolCount ? tools[n] : nullptr; }

    // The settings of area n, without its indices and tools; the bounds follow from the weights.
    // Load after the indices, so that the label indices can be checked against them.
    void Store(CLmArchive& archive, int n) const;
    void Load(CLmArchive& archive, int n);
    void ListFields(FieldList& field);

    std::array<SIndex*, kMaxIndices> indices{};  // in drawing order
    int indexCount = 0;
    std::array<SDrawingTool*, kMaxTools> tools{};
    int toolCount = 0;

    int id = 0;
    int x = 0;  // pixels from the panel's corner
    int y = 0;
    int width = 0;
    int height = 0;
    double widthWeight = 1.0;   // share of the panel while areas stand side by side
    double heightWeight = 1.0;  // ... while they are stacked

    int leftLabelIndex = 0;  // the index whose values the strip shows; -1 none
    int rightLabelIndex = 0;
    SString name;
    int closeButton = 1;
    int showCaption = 0;  // the labelled index's caption heads each label strip
    int visible = 1;
    CRect closeButtonRect;
};

// The scale that an index gets when it is moved into another area.
enum class ShareYChoice { RightScale, LeftScale, BothScales, OwnScale, SharedScale };

struct SShareY {
    ShareYChoice choice = ShareYChoice::RightScale;
    SAnsiStringList names;  // of the indices whose scale can be shared
    int selection = -1;     // the position of the one picked for SharedScale
};

}  // namespace vela
