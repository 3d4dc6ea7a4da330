// The legend along the top of an area, and the status texts in its last line.
#include <veladraw/chart.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>
#include <veladraw/velacalc/simulation.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <vector>

#include "chart/line_height.h"

namespace vela {
namespace {

// Also the top of the first legend line, so DrawChartTitle takes an entry whose box starts lower
// than this as wrapped.
constexpr int kLegendIndent = 3;
constexpr int kMarkerWidth = 8;
constexpr int kCornerTextInset = 4;
// XORed with the background colour, so the highlight stands out on light and dark alike: white
// 0xFFFFFF becomes 0xE9E9E9, black becomes 0x161616.
constexpr COLORREF kHighlightTint = 0x161616;

struct LegendEntry {
    enum class Decoration { None, Highlight, Marker };

    // Position in the chart's indices; ContainedTitle hands it back as the result of a hit.
    int index = 0;
    SString text;
    COLORREF colour = kBlack;
    Decoration decoration = Decoration::None;
    CRect box;  // with the marker
};

int LeftOf(const SChart& chart) {
    return chart.PlotLeft() + kLegendIndent;
}

int RightOf(const SChart& chart) {
    return chart.PlotLeft() + 1 + chart.GetChartWidth();
}

bool HasLegend(const SChart& chart) {
    return chart.Settings().showTitleName || chart.Settings().showTitleValue;
}

// Selects the plain title font on memDC before measuring, and leaves it selected. DrawStatusTexts
// relies on this for its first text.
int LineHeight(const SChart& chart) {
    chart.UseTitleFont();
    return LineHeight(*chart.memDC);
}

// Where each text goes; drawing and the hit test both read it.
class LegendLayout {
public:
    // The layout is worked out afresh from the chart on every construction, in the order of the
    // indices. Texts are measured on memDC, so even a hit test changes the font selected there.
    explicit LegendLayout(const SChart& chart)
        : chart_(chart),
          settings_(chart.Settings()),
          lineHeight_(LineHeight(chart)),
          at_(LeftOf(chart), kLegendIndent) {
        for (int n = 0; n < chart.indexCount; ++n) {
            const SIndex& index = *chart.indices[n];
            if (index.shown && index.showTitle)
                index.kind == IndexKind::Price ? AddPriceChart(n) : AddLines(n);
        }
        // Add may have left the font of the selected index in force.
        chart.UseTitleFont();
    }

    const std::vector<LegendEntry>& Entries() const { return entries_; }

private:
    // A price title does not wrap: it goes on from where the last entry ended, and DrawEntry clips
    // what passes the right edge.
    void AddPriceChart(int n) {
        const SIndex& index = *chart_.indices[n];
        const SPriceData* data = index.GetCurPriceData();
        // Without a bar, the index of the last bar asked for below would be -1.
        if (!data || data->GetBarCount() == 0)
            return;
        const SPriceProperty& property = data->priceProperty;
        // The line's own colour and the highlight of the selected symbol exclude each other,
        // because they need opposite values of buildDefaultLayout.
        const bool inLineColour = property.chartType == PriceChartType::CloseLine && !settings_.buildDefaultLayout;
        const bool selected =
            settings_.buildDefaultLayout && index.symbolID == chart_.panel->priceDataList.selectedSymbol;
        Add({n, index.GetPriceTitle(settings_.showTitleName, settings_.showTitleValue, data->GetBarCount() - 1),
             inLineColour ? property.Style().risingColor : settings_.titleTextColor,
             selected ? LegendEntry::Decoration::Highlight : LegendEntry::Decoration::None});
    }

    void AddLines(int n) {
        const SIndex& index = *chart_.indices[n];
        const bool withSymbol = NeedsSymbol(n);
        // Lets the end of the method tell whether any line of this index got an entry.
        const std::size_t before = entries_.size();
        for (int line = 0; line < kIndexLineCount; ++line) {
            if (!index.lineShown[line] || index.expression[line].IsEmpty())
                continue;
            // Tests where the text would start, not where it would end. With the right edge at
            // 500, a text 60 wide at 490 stays on this line and is clipped; the next one, at 550,
            // opens a new line.
            if (at_.x > RightOf(chart_))
                at_ = {LeftOf(chart_), at_.y + lineHeight_};
            Add({n,
                 index.GetExpTitle(settings_.showTitleName, settings_.showTitleValue, withSymbol, line,
                                   index.values[line].GetSize() - 1),
                 index.kind == IndexKind::BullBear ? settings_.titleTextColor : index.lineColor[line]});
        }
        // No line to name, so the bare name is shown. DrawChartTitle also reads the Marker
        // decoration as a sign that an index has no line on show.
        if (entries_.size() == before)
            Add({n, index.name, settings_.titleTextColor, LegendEntry::Decoration::Marker});
    }

    // Whether a reader could be in doubt which symbol index n is about.
    bool NeedsSymbol(int n) const {
        if (chart_.panel->priceDataList.GetSize() <= 1)
            return false;
        // The area leaves doubt if it holds no price chart or more than one: two of them make the
        // count 2, and the symbol is added. Hidden indices are counted too.
        return std::ranges::count(chart_.Indices(), IndexKind::Price, &SIndex::kind) != 1 ||
               chart_.GetPriceIndex(n) < 0;
    }

    // Measures in the font in which DrawEntry will draw, which differs for the selected index. If
    // the two choices drift apart, boxes and hits no longer match the text.
    void Add(LegendEntry entry) {
        chart_.UseTitleFont(entry.index == chart_.selectedIndex);
        const int marker = entry.decoration == LegendEntry::Decoration::Marker ? kMarkerWidth : 0;
        entry.box = {at_, CSize(marker + chart_.GetTextWidth(chart_.memDC, entry.text), lineHeight_)};
        // Entries touch without a gap. A marked text 40 wide at x 10 has its right edge at 10 + 8
        // + 40 = 58, and the next entry starts there.
        at_.x = entry.box.right;
        entries_.push_back(std::move(entry));
    }

    const SChart& chart_;
    const SChartProperty& settings_;
    int lineHeight_;
    CPoint at_;
    std::vector<LegendEntry> entries_;
};

// Expects the entry's font to be selected already. The frame follows the text without its trailing
// blanks, so it can be narrower than the entry's box.
void DrawHighlight(const SChart& chart, const LegendEntry& entry) {
    const auto [x, y] = entry.box.TopLeft();
    const CSize size = chart.memDC->GetTextExtent(CString(entry.text).TrimRight());
    chart.Draw3dRect(chart.memDC, x, y - 2, x + size.cx + 1, y + size.cy, kSilver, kSilver);
    chart.FillSolidRect(chart.memDC, x + 1, y - 1, x + size.cx, y + size.cy - 1,
                        chart.Settings().backColor ^ kHighlightTint);
}

// A blue bar with a shadow, in front of an index that has no line to name.
void DrawMarker(const SChart& chart, const CRect& box) {
    // The shadow goes first, one pixel right and down, and the bar then covers part of it. Both
    // end within kMarkerWidth, which keeps them off the text.
    chart.FillSolidRect(chart.memDC, box.left + 3, box.top + 2, box.left + 5, box.bottom - 2, kSilver);
    chart.FillSolidRect(chart.memDC, box.left + 2, box.top + 1, box.left + 4, box.bottom - 3, kBlue);
}

void DrawEntry(const SChart& chart, const LegendEntry& entry) {
    // The area's own coordinates are moved by its origin to match the clip box. Intersecting with
    // the clip in force means that a partial repaint is not widened.
    const CRect reach = CRect(0, 0, RightOf(chart), chart.height).Moved(chart.Origin());
    const ScopedClip clip(*chart.memDC, reach.Intersected(chart.memDC->GetClipBox()));
    chart.UseTitleFont(entry.index == chart.selectedIndex);
    int left = entry.box.left;
    if (entry.decoration == LegendEntry::Decoration::Highlight) {
        // Before the text, which the fill would otherwise cover.
        DrawHighlight(chart, entry);
    } else if (entry.decoration == LegendEntry::Decoration::Marker) {
        DrawMarker(chart, entry.box);
        left += kMarkerWidth;
    }
    chart.memDC->SetTextColor(entry.colour);
    chart.DrawTextIn(entry.text, {left, entry.box.top, RightOf(chart), chart.height});
}

// With several accounts, each selected one gets a blank in front and one more follows at the end:
// A and B give " A B ". The account list and the selection list are read by the same position.
CString AccountsOf(const SPanel& panel) {
    if (!panel.multiAccountMode)
        return panel.systemAcctNum;
    CString accounts;
    for (int account = 0; account < panel.accountList.GetSize(); ++account)
        if (panel.accountSelectionList[account] == "1")
            accounts += " " + panel.accountList[account];
    return accounts + " ";
}

CString TradingStatusOf(const SPanel& panel) {
    switch (panel.simulation->setting.autoOrder) {
        case SignalAction::Test: return label::kStrategyTest.c_str();
        case SignalAction::OrderWindow: return label::kStrategyOrderWindow.c_str() + (" (" + AccountsOf(panel) + ")");
        case SignalAction::AutoOrder: return label::kStrategyAutoOrder.c_str() + (" (" + AccountsOf(panel) + ")");
    }
    // Any other setting gives an empty text.
    return {};
}

void DrawStatusTexts(const SChart& chart, bool showsSystem) {
    const SPanel& panel = *chart.panel;
    const int top = chart.height - LineHeight(chart);
    // Neither text appears in an area whose first index has no price index.
    if (chart.GetPriceIndex(0) < 0)
        return;
    if (panel.systemTrading && showsSystem) {
        chart.memDC->SetTextColor(kRed);
        chart.DrawTextIn(TradingStatusOf(panel), {LeftOf(chart), top, RightOf(chart), chart.height});
    }
    if (!panel.chartTitleText.IsEmpty()) {
        // Must come before the width is taken, or the right alignment would be off. With the plot
        // ending at 600, a text 80 wide starts at 600 - 80 - 4 = 516.
        chart.UseTitleFont(true);
        chart.memDC->SetTextColor(kBlack);
        const int left = chart.PlotRight() - chart.GetTextWidth(chart.memDC, panel.chartTitleText) - kCornerTextInset;
        chart.DrawTextIn(panel.chartTitleText, {left, top, chart.width, chart.height});
    }
}

CString BarPricesText(const SPriceData& data, int bar) {
    // The two blanks at the end keep neighbouring fields apart.
    const auto field = [&](const char* heading, const SVector& series) {
        return heading + GetTickFullFormat(series[bar], data.tickSize) + "  ";
    };
    if (data.priceProperty.chartType == PriceChartType::CloseLine || data.IsOneTick())
        return field("종:"_kr, data.close);
    return field("시:"_kr, data.open) + field("고:"_kr, data.high) + field("저:"_kr, data.low) +
           field("종:"_kr, data.close);
}

CString OptionsText(const SPriceProperty& property) {
    const PriceChartType type = property.chartType;
    CString text = CString(ChartTypeNameTable[static_cast<int>(type)].c_str()) + " ";
    for (const int number : {0, 1}) {
        const PriceOption& option = property.Style().options[number];
        // The second option of this chart type is listed even when it is switched off.
        const bool reversalPrice = type == PriceChartType::ThreeLineBreak && number == 1;
        if (option.shown || reversalPrice)
            text += SPriceProperty::OptionName(type, number) + "(" + option.value + ") ";
    }
    return text;
}

}  // namespace

void SChart::DrawChartTitle() {
    if (!HasLegend(*this))
        return;
    // Keeps the highlight visible behind the letters.
    memDC->SetBkMode(TRANSPARENT);
    const LegendLayout legend(*this);
    bool showsSystem = false;
    for (const LegendEntry& entry : legend.Entries()) {
        DrawEntry(*this, entry);
        // Gathers the boxes of the second and further lines for TopClearOfLegend. A text that asks
        // there must therefore be drawn after the legend.
        if (entry.box.top > kLegendIndent)
            wrappedLegendBox = wrappedLegendBox.United(entry.box);
        // A system counts only if one of its lines is named; the bare name with a marker does not
        // bring up the trading status.
        showsSystem |=
            indices[entry.index]->kind == IndexKind::System && entry.decoration != LegendEntry::Decoration::Marker;
    }
    DrawStatusTexts(*this, showsSystem);
    memDC->SetTextColor(kBlack);
}

// Gives -1 when no entry is hit. Both edges belong to a box, so a point on the border between two
// entries goes to the earlier one.
int SChart::ContainedTitle(int atX, int atY) const {
    if (!HasLegend(*this))
        return -1;
    const LegendLayout legend(*this);
    for (const auto& entry : legend.Entries())
        if (const CRect& box = entry.box; atX >= box.left && atX <= box.right && atY >= box.top && atY <= box.bottom)
            return entry.index;
    return -1;
}

SString SChart::GetPriceNameWithValue(int n, int bar) const {
    const SPriceData* data = GetCurPriceData(n);
    if (!data)
        return {};
    const PriceChartType type = data->priceProperty.chartType;
    if (IsColumnChart(type) || type == PriceChartType::CounterClock)
        return OptionsText(data->priceProperty);
    // Relies on the order in which PriceChartType declares its values: a type inserted between
    // these two would get the price text as well.
    if (type >= PriceChartType::Candle && type <= PriceChartType::MultiAverage)
        return BarPricesText(*data, bar);
    return {};
}

}  // namespace vela
