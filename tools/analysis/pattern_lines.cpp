#include <veladraw/pattern.h>

#include <algorithm>

namespace vela {

void SPatternLine::Init() {
    Pattern = kNoPattern;
    segments_.fill({});
    LineCount = 0;
}

int SPatternLine::AddValue(int startBar, double startValue, int endBar, double endValue, int width, int style, int tag,
                           unsigned long color) {
    if (LineCount == kMaxSegments)
        return -1;
    segments_[LineCount++] = {startBar, startValue, endBar, endValue, width, style, tag, color};
    return 0;
}

int SPatternLine::GetValue(int i, int* startBar, double* startValue, int* endBar, double* endValue, int* width,
                           int* style, int* tag, unsigned long* color) const {
    if (i < 0 || i >= kMaxSegments)
        return -1;
    const auto give = [](auto* output, auto value) {
        if (output)
            *output = value;
    };
    const PatternSegment& segment = segments_[i];
    give(startBar, segment.StartBar);
    give(startValue, segment.StartValue);
    give(endBar, segment.EndBar);
    give(endValue, segment.EndValue);
    give(width, segment.Width);
    give(style, segment.Style);
    give(tag, segment.Tag);
    give(color, segment.Color);
    return 0;
}

int SPatternLine::IsVisible(int first, int last) const {
    const auto among = [=](int bar) { return bar >= first && bar <= last; };
    return std::ranges::any_of(Segments(), [&](const PatternSegment& segment) {
        return among(segment.StartBar) || among(segment.EndBar) || (segment.StartBar < first && segment.EndBar > last);
    });
}

void SPatternLineList::Add(const SPatternLine& line) try { lines_.push_back(line); } catch (...) {
    // Nothing was added.
}

void SPatternLineList::Delete(int i) {
    if (Holds(i))
        lines_.erase(lines_.begin() + i);
}

const SPatternLine& SPatternLineList::operator[](int i) const {
    static const SPatternLine none;
    return Holds(i) ? lines_[i] : none;
}

SPatternLine& SPatternLineList::operator[](int i) {
    return Holds(i) ? lines_[i] : (spare_ = {});
}

}  // namespace vela
