// The plain records of a drawing tool, which its dialog edits and its files keep.
#pragma once

#include <veladraw/platform/gdi.h>
#include <veladraw/platform/types.h>

#include <array>

namespace vela {

// The price of its bar to which a point of an angle line clings.
enum class SnapPrice : int { Close, Open, High, Low };

// A control point, held twice: as data, by which it follows scrolling and new bars, and as the pixel it came to.
struct ToolPoint {
    int pos = 0;        // bar of the panel's date axis; may lie beyond its end
    double date = 0.0;  // that bar's key, or the last key while jump is above 0
    int jump = 0;       // bars beyond the last one
    double value = 0.0;
    SnapPrice snap = SnapPrice::Close;
    CPoint pixel{-1, -1};  // from the panel's corner
};

// How an Elliott wave goes on after its two drawn waves.
enum class WaveShape : int { ThreeWaves, FiveWaves, LongThird, LongFifth };

constexpr int kFibLevelCount = 7;

struct ToolStyle {
    COLORREF LineColor = kBlue;
    int LineStyle = PS_SOLID;
    int LineWidth = 1;
    int BlExtendLeft = 0;
    int BlExtendRight = 0;
    int BlFillPoly = 1;
    COLORREF FillPolyColor = kBlue;

    int BlShowNumber = 1;
    COLORREF TextColor = kBlack;  // every drawing replaces it by the inverse of the background
    int TextAlign = 0;            // 0 left, else right
    LOGFONT font;                 // of a text box

    WaveShape WaveMode = WaveShape::FiveWaves;
    int WaveOption = 1;  // 0 to 2; only the dialog shows it

    // Of a retracement. The first and the last are fixed, and 0.238 is meant.
    std::array<double, kFibLevelCount> fibLevels{0.0, 0.238, 0.382, 0.5, 0.618, 0.764, 1.0};
    int BlShowFibPrice = 1;
    int BlShowFibPercent = 1;
};

}  // namespace vela
