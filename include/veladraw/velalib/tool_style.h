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
enum class WaveMode : int { ThreeWaves, FiveWaves, LongThird, LongFifth };

constexpr int kFibLevelCount = 7;

struct ToolStyle {
    COLORREF lineColor = kBlue;
    int lineStyle = PS_SOLID;
    int lineWidth = 1;
    int extendLeft = 0;
    int extendRight = 0;
    int fillPoly = 1;
    COLORREF fillPolyColor = kBlue;

    int showNumber = 1;
    COLORREF textColor = kBlack;  // every drawing replaces it by the inverse of the background
    int textAlign = 0;            // 0 left, else right
    LOGFONT font;                 // of a text box

    WaveMode waveMode = WaveMode::FiveWaves;
    int waveOption = 1;  // 0 to 2; only the dialog shows it

    // Of a retracement. The first and the last are fixed, and 0.238 is meant.
    std::array<double, kFibLevelCount> fibLevels{0.0, 0.238, 0.382, 0.5, 0.618, 0.764, 1.0};
    int showFibPrice = 1;
    int showFibPercent = 1;
};

}  // namespace vela
