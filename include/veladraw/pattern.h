// Chart patterns in the prices of a panel's first symbol: double tops and bottoms, and triangles.
#pragma once

#include <veladraw/foundation/vector.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>

#include <array>
#include <span>
#include <vector>

namespace vela {

class SDrawingTool;
class SPanel;

// The pattern and sub-pattern codes. Only their colours tell a top from a bottom, and one triangle from the other.
constexpr int kNoPattern = 10;
constexpr int kDoublePattern = 11;
constexpr int kTrianglePattern = 30;
constexpr int kTriangleSubPattern = 31;

// Bars are those of price data 0, and may lie beyond its last one.
struct PatternSegment {
    int StartBar = 0;
    double StartValue = 0.0;
    int EndBar = 0;
    double EndValue = 0.0;
    int Width = 3;
    int Style = PS_SOLID;
    int Tag = 0;  // the host's own
    unsigned long Color = kBlue;

    friend bool operator==(const PatternSegment&, const PatternSegment&) = default;
};

// The outline of one pattern.
class VELA_API SPatternLine {
public:
    static constexpr int kMaxSegments = 6;

    // As new, but the sub-pattern stays.
    void Init();

    int IsPattern(int code) const { return Pattern == code; }
    int IsSubPattern(int code) const { return SubPattern == code; }
    void SetPattern(int code) { Pattern = code; }
    void SetSubPattern(int code) { SubPattern = code; }

    // Appends a segment and answers 0; -1 when the line is full.
    int AddValue(int startBar, double startValue, int endBar, double endValue, int width, int style, int tag,
                 unsigned long color);
    // Fills the outputs that are not null and answers 0, also for a segment not in use; -1 outside 0 to 5.
    int GetValue(int i, int* startBar, double* startValue, int* endBar, double* endValue, int* width, int* style,
                 int* tag, unsigned long* color) const;
    void ClearValue() { LineCount = 0; }
    int GetLineCount() const { return LineCount; }
    std::span<const PatternSegment> Segments() const { return std::span(segments_).first(LineCount); }

    // Whether a segment has an end among the bars first .. last, or reaches over them.
    int IsVisible(int first, int last) const;

private:
    int Pattern = kNoPattern;
    int SubPattern = 0;
    std::array<PatternSegment, kMaxSegments> segments_;
    int LineCount = 0;
};

class VELA_API SPatternLineList {
public:
    // Without memory, the line is left out.
    void Add(const SPatternLine& line);
    // Does nothing for a number out of range.
    void Delete(int i);
    void Clear() { lines_.clear(); }
    int GetCount() const { return static_cast<int>(lines_.size()); }

    // Out of range, both give a new line that is not in the list.
    const SPatternLine& operator[](int i) const;
    SPatternLine& operator[](int i);
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    bool Holds(int i) const { return i >= 0 && i < GetCount(); }

    std::vector<SPatternLine> lines_;
    SPatternLine spare_;
};

class VELA_API SPattern {
public:
    // The panel must outlive it.
    explicit SPattern(SPanel* owner) : owner_(owner) {}

    // Replaces the patterns by those of the present prices: double bottoms, double tops, contracting triangles and
    // expanding ones, in that order. Costs nothing while the prices are unchanged.
    void Calc();
    const SPatternLineList& Lines() const { return lines_; }

    // The steps of Calc. The first measures the closes and then runs the second, which finds the turning points.
    void CalcBase();
    void CalcZigZag();
    // Each adds its finds, and answers the zig-zag without the turning points at which it tried in vain.
    SVector CalcDoubleBottom();
    SVector CalcDoubleTop();
    SVector CalcTriangle();
    SVector CalcExpandingTriangle();

    // Draws the patterns in view into the panel's surface. The host hears of the removal of the tool that it uses.
    void Draw();
    // Turns the start and the end of a tool from bars of price data 0 into points of the panel.
    void ConvertDrawingTool(SDrawingTool* tool) const;

private:
    enum class Shape;
    // Zeroes in `rest`, unless it is null, the turning points that begin no such shape. False when a find could not
    // be kept for want of memory.
    bool Find(Shape shape, SVector* rest);
    SVector FindWithRest(Shape shape);
    // For a step that ran out of memory.
    void Refuse() noexcept;

    SPanel* owner_;
    SPatternLineList lines_;
    SVector zigZag_;         // by bar: the price at a turning point, else 0
    double meanMove_ = 1.0;  // of the close, from one bar to the next
    double meanClose_ = 1.0;

    bool upToDate_ = false;  // with the prices as the watches last saw them
    SeriesWatch closeWatch_;
    SeriesWatch highWatch_;
    SeriesWatch lowWatch_;
};

}  // namespace vela
