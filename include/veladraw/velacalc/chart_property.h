// The display settings of a whole panel.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/kinds.h>

#include <array>

namespace vela {

class CLmArchive;
class FieldList;

// The chartMode of a panel that only shows what its host pushes: indices cannot be moved, and
// the read-outs leave formula lines out.
constexpr int kDisplayOnlyChartMode = 3;

constexpr double kMinBarSpacing = 0.001;

// The ids of the host's controls, in the order of SChartProperty::hostControlValues.
inline constexpr std::array<int, 5> kHostControlIDs{1, 0, 2, 4, 3};

// Switches are 0 or 1, widths are pixels, font sizes are points, styles are pen styles.
class VELA_API SChartProperty {
public:
    // The defaults, with the font face of the current language.
    explicit SChartProperty(int mode = 0);

    // Back to the default look. The view (barSpacing, the measured widths, footerType) and what the
    // host set up (chartMode, buildDefaultLayout, its options and control values) stay.
    void SetToDefault();
    // Measures labelLift; call it after a change of font.
    void CalcFontMetric();
    int GetIntChart() const { return buildDefaultLayout; }

    void Store(CLmArchive& archive) const;
    void Load(CLmArchive& archive);
    void ListFields(FieldList& field);

    // Value labels. The panel measures the three widths from the digit counts.
    int showLeftLabel = 0;
    int showRightLabel = 1;
    int leftLabelDigits = 11;
    int rightLabelDigits = 11;
    int marginDigits = 2;
    int leftLabelWidth = 0;
    int rightLabelWidth = 0;
    int marginWidth = 0;  // blank space right of the last bar
    COLORREF labelBackColor = RGB(248, 249, 251);
    COLORREF labelTextColor = RGB(60, 64, 72);
    COLORREF axisColor = RGB(150, 155, 165);  // tick marks

    // Fonts. The one face serves every text of the panel.
    SString labelFontFace;
    int labelFontSize = 9;
    int titleFontSize = 9;
    int labelLift = 12;  // height of a line of text in the title font

    // Legend; there is none while both switches are off.
    int showTitleName = 1;
    int showTitleValue = 1;
    COLORREF titleTextColor = RGB(32, 34, 40);

    // Plot.
    COLORREF backColor = kWhite;
    double barSpacing = 8.0;
    double gapRatio = 0.06;  // of a price range, left free above and below it
    int priceOverIndices = 1;
    int showHighLow = 1;  // marks the highest and the lowest visible price
    int fillIndexBars = 1;
    int useAutoTrendLine = 0;
    ChartAlign align = ChartAlign::Stacked;

    // Value scale.
    int percentScale = 0;
    BasePriceMode basePriceMode = BasePriceMode::FirstClose;
    int pricePriority = 0;  // a shared axis takes its range from its price charts alone

    // Frame and grids.
    COLORREF borderColor = RGB(190, 194, 202);
    COLORREF boundaryColor = RGB(150, 155, 165);  // between two areas
    int borderStyle = PS_SOLID;
    int borderWidth = 1;
    int xGrid = 1;  // vertical lines
    COLORREF xGridColor = RGB(234, 236, 240);
    int xGridStyle = PS_SOLID;
    int yGrid = 1;  // horizontal lines
    COLORREF yGridColor = RGB(234, 236, 240);
    int yGridStyle = PS_SOLID;
    int maxYGridCount = 12;
    int dayGrid = 1;  // a line where an intraday chart changes its date
    COLORREF dayGridColor = RGB(196, 201, 212);
    int dayGridStyle = PS_SOLID;
    int dayGridWidth = 1;

    // Horizontal axis.
    int showFooter = 1;
    XAxisKind footerType = XAxisKind::Time;
    int numberAxisDecimals = 0;
    int numberAxisComma = 1;
    int useNumberAxisStep = 0;
    double numberAxisStep = 1.0;
    int footerTextVertical = 0;
    COLORREF textAxisColor = RGB(150, 155, 165);
    int textAxisStyle = PS_SOLID;

    // The box with the last value in the right label strip.
    int showLastValue = 1;
    int showLastValueChange = 0;
    int showLastValueLine = 0;
    int lastValueOfLastBar = 0;    // 0: of the last visible bar
    int compareWithReference = 0;  // colour and change go by SSRLines::referencePrice
    COLORREF boxTextColor = kWhite;

    // Corporate actions.
    int correctionOption1 = 1;  // earlier prices are corrected
    int correctionOption2 = 0;  // earlier volumes are corrected
    int showCorrectionMarks = 1;

    // Ichimoku.
    int showIlmokValue = 1;  // also the text on a volume index
    int showIlmokBand = 1;
    IlmokBandStyle ilmokBandStyle = IlmokBandStyle::VerticalLines;

    // Mouse.
    int crossHairOnDrag = 0;
    int crossHairAlways = 0;
    COLORREF crossHairColor = RGB(96, 100, 110);
    COLORREF crossHairLabelColor = RGB(255, 247, 196);
    int dataTrackLastBar = 0;  // the data-track window shows the right end of the view
    int resizeByDrag = 1;
    int zoomByDrag = 1;

    // Set by the host.
    int chartMode = 0;
    // 1: InitChart builds its default layout. The areas read it as their variant switch too: while it is 1 the
    // host may refuse a user index and the legend frames the selected symbol; while it is 0 a plain close line
    // keeps one colour in its last-value box and a user index scales over all of its own values.
    int buildDefaultLayout = 1;
    int restampLastBar = 0;                  // a closing minute bar gets the key of its slot
    int hostLayoutOption = 0;                // a change in the dialog is announced with WM_SIZE
    int priceDialogOption = 0;               // handed to the price dialog
    std::array<int, 5> hostControlValues{};  // in the order of kHostControlIDs
    CString hostControlBlock;
};

}  // namespace vela
