// How much was traded at each price, as rows behind the chart.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>

#include "chart/line_height.h"
#include "chart/scales.h"

namespace vela {
namespace {

// A length of 1 ends at 95% of the width: with the plot from 10 to 1010, at 10 + 1000 * 0.95 =
// 960.
constexpr double kLongestRow = 0.95;  // of the plot's width
constexpr int kRowGap = 3;
constexpr int kTextMargin = 3;

}  // namespace

void SChart::DrawVolumeAtPrice(int n) {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return;
    // Only the bars now drawn are counted, so the rows have to be worked out again before each
    // drawing.
    indices[n]->CalcVolumeAtPrice(0, data->close.drawFirst, data->close.drawLast);
    const auto& [from, to, volume, length, share] = indices[n]->values;

    UseTitleFont();
    UseColour(data->priceProperty.Style(PriceChartType::VolumeAtPrice).thirdColor);
    const ValueScale scale = YScale();
    const int textHeight = LineHeight(*memDC);
    const int left = PlotLeft();

    for (int row = 0; row < from.GetSize(); ++row) {
        const int fromY = scale.Y(from[row]) + 1;
        int toY = scale.Y(to[row]);
        // Pulls the far end back towards the start, whichever way the scale runs. Prices on rows
        // 100 and 80 give 101 to 83; on an inverted scale 80 and 100 give 81 to 97.
        toY += toY > fromY ? -kRowGap : kRowGap;
        const int right = ToPixel((PlotRight() - left) * length[row] * kLongestRow + left);
        FillRect(memDC, left, fromY, right, toY);

        if (data->priceProperty.showVolumeAtPriceText) {
            const SString text = FormatFloat(volume[row], 0, 1) + "(" + FormatFloat(share[row] * 100, 1, 0) + "%)";
            // The text ends just inside the row's right end. A row shorter than its text has it
            // start at the plot's left edge and run past the end.
            TextOutA(memDC, std::max(right - GetTextWidth(memDC, text) - kTextMargin, left),
                     (fromY + toY) / 2 - textHeight / 2 + 1, text);
        }
    }
}

}  // namespace vela
