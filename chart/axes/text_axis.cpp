// The horizontal axis that gives each bar a text of the host's.
#include "chart/axes/text_axis.h"

#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <utility>

#include "chart/axes/footer.h"
#include "chart/axes/grids.h"
#include "chart/line_height.h"
#include "chart/scales.h"

namespace vela {
namespace {

constexpr int kPlainFooterHeight = 19;
constexpr int kTextTickLength = 3;
constexpr int kTextTop = 5;

// The start of the next slot serves as this one's right edge: starts at 10 and 17 give 13.
int MiddleOf(const BarScale& scale, int slot) {
    return (scale.Start(slot) + scale.Start(slot + 1)) / 2;
}

void DrawVerticalText(const SChart& footer, int x, const CString& text) {
    const TEXTMETRIC metrics = footer.memDC->GetTextMetrics();
    int y = kTextTickLength;
    for (const CString& character : VerticalLines(text)) {
        // One average width to the left centres a character that is two such widths wide.
        footer.TextOutA(footer.memDC, x - metrics.tmAveCharWidth, y, character);
        y += metrics.tmHeight;
    }
}

}  // namespace

std::vector<CString> VerticalLines(const CString& text) {
    std::vector<CString> lines;
    for (int at = 0; at < text.GetLength();) {
        const char first = text.GetAt(at);
        // A lead byte opens a character of two bytes, which must stay together. Dropped characters
        // still advance the position: "9 (A)" gives "9" and "A".
        const int length = IsLeadByte(first) ? 2 : 1;
        if (first != ' ' && first != '(' && first != ')')
            lines.push_back(text.Mid(at, length));
        at += length;
    }
    return lines;
}

void SChart::DrawVerticalGridAll(const SVector& /*unused*/) {
    const BarScale scale = XScale();
    // Is -1 when no bar is visible, and then no line is drawn.
    const int lastSlot = panel->VisibleBars().Count() - 1;
    UseVerticalGridPen(*this);
    int drawnAt = -1;
    // When zoomed far out, several bars share a pixel. Middles at 4, 4 and 5 give two lines, not
    // three.
    for (int slot = 0; slot <= lastSlot; ++slot)
        if (const int at = MiddleOf(scale, slot); std::exchange(drawnAt, at) != at)
            Line(memDC, at, 0, at, height);
}

void SChart::DrawFooterString(const CStringArray& texts, int vertical) {
    const SChartProperty& settings = Settings();
    BeginFooter(*this);
    DrawBorder();
    memDC->SetPen(settings.textAxisStyle, 1, settings.textAxisColor);
    memDC->SetBrush(settings.textAxisColor);

    // Texts beyond the view go on under the right value labels, as far as the footer reaches.
    const BarScale scale = XScale();
    const int first = panel->GetStartIndex();
    for (int bar = first; bar < texts.GetSize() && scale.Start(bar - first) < width; ++bar) {
        const int at = MiddleOf(scale, bar - first);
        if (vertical == 1) {
            DrawVerticalText(*this, at, texts[bar]);
        } else {
            Line(memDC, at, 0, at, kTextTickLength);
            // Cut by the footer's edge, the host's text could read as another.
            const int textWidth = GetTextWidth(memDC, texts[bar]);
            if (const int left = at - textWidth / 2; left >= 0 && left + textWidth <= width)
                TextOutA(memDC, left, kTextTop, texts[bar]);
        }
    }
}

int SChart::GetFooterHeight() const {
    if (Settings().footerType != XAxisKind::Text)
        return kPlainFooterHeight;
    // The line height is that of the font in force, so the label font has to be selected first.
    UseLabelFont();
    const int lineHeight = LineHeight(*memDC);
    if (Settings().footerTextVertical != 1)
        return MulDiv(lineHeight, 3, 2);

    const CStringArray& texts = panel->footerStrings;
    const int first = panel->GetStartIndex();
    // If no text is left from the first visible bar on, the footer still keeps room for one line.
    double lines = first < texts.GetSize() ? 0 : 1;
    // Goes on past the visible bars, as DrawFooterString may draw those texts too. The height can
    // thus change when the view scrolls.
    for (int bar = first; bar < texts.GetSize(); ++bar)
        lines = std::max<double>(lines, VerticalLines(texts[bar]).size());
    // Half a line is added to the longest text: 3 characters at a line height of 14 need 42 + 7 =
    // 49.
    return ToPixel(lineHeight * lines) + MulDiv(lineHeight, 1, 2);
}

}  // namespace vela
