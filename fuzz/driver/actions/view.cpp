// Zoom, scrolling, layout and painting.
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/platform/bitmap.h>

#include <cstring>

#include "fuzz/driver/action.h"

namespace vela::driver {
namespace {

// A surface is allocated at this size, so it is never huge.
int Extent(Rig& rig) {
    // One throw in five picks an edge case, zero and negative included. The range up to
    // Rig::kWidth serves heights as well as widths.
    return rig.dice.OneIn(5) ? rig.dice.OneOf({-5, 0, 1, 2, 30}) : rig.dice.Between(150, Rig::kWidth);
}

// Three of the five choices are 0, so most layouts start in the window's corner; -9 starts outside
// it.
int Corner(Rig& rig) {
    return rig.dice.OneOf({0, 0, 0, 17, -9});
}

// The bounds are set before the areas are laid out in them. Both calls are also actions of their
// own, so new bounds may go for a while without a ResizeChart.
void Resize(SPanel& panel, int x, int y, int width, int height) {
    panel.SetBounds(x, y, width, height);
    panel.ResizeChart();
}

// Scroll bar and slider come and go together, and so do the data track and the grid. showDataGrid
// is set from the same flag as the grid's pointer, so this function never turns it on while
// passing a null grid.
void LendControls(Rig& rig, int scrolling, int readouts) {
    SPanel& panel = *rig.panel;
    panel.SetScrollBar(scrolling ? &rig.scrollBar : nullptr);
    panel.SetSliderCtrl(scrolling ? &rig.slider : nullptr);
    panel.SetDataTrack(readouts ? &rig.dataTrack : nullptr);
    panel.SetLowDataGrid(readouts ? &rig.dataGrid : nullptr);
    panel.showDataGrid = readouts;
}

// The answers of the two single getters are handed on to GetScrollRange, so it never gets
// variables without a value.
void ReadScrolling(SPanel& panel) {
    int min = panel.GetScrollMin();
    int max = panel.GetScrollMax();
    panel.GetScrollRange(min, max);
}

void ShowWindow(Rig& rig, int on) {
    rig.host.Window()->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

// The bitmap is new for each call and dropped afterwards, so no call depends on the picture of an
// earlier one. The size comes from Extent and may be 0 or -5.
void SaveToBitmap(SPanel& panel, int width, int height) {
    CBitmap bitmap;
    panel.SaveToCBitmap(bitmap, width, height);
}

// Reads all settings, changes one and writes them all back, so the others keep their values. The
// flag is picked through a pointer to member; a setting added to the list must be an int, since
// the reference is bound to one.
void FlipSetting(Rig& rig) {
    using P = SChartProperty;
    SChartProperty settings;
    rig.panel->GetChartProperty(&settings);
    int& flag = settings.*rig.dice.OneOf({&P::crossHairAlways, &P::crossHairOnDrag, &P::percentScale, &P::pricePriority,
                                          &P::buildDefaultLayout, &P::restampLastBar, &P::dataTrackLastBar});
    // Any value other than 0 becomes 0, and 0 becomes 1.
    flag = !flag;
    rig.panel->SetChartProperty(&settings);
}

void ReadToolTip(SPanel& panel, int x, int y, int mode) {
    panel.GetToolTipText(x, y, mode);
}

void CopyToWindow(SPanel& panel) {
    PanelDC dc(panel);
    panel.SafeBitBlt(&dc);
}

// The plain shapes on the panel's surface, corners anywhere.
void DrawShapes(Rig& rig, CPoint from, CPoint to, const char* text) {
    // Only borrowed: the panel's memDC stays the owner.
    CLmMemDC* dc = rig.panel->memDC.get();
    SPanel::Line(dc, from.x, from.y, to.x, to.y);
    SPanel::Cross(dc, from.x, from.y, to.x, to.y);
    SPanel::FillRect(dc, from.x, from.y, to.x, to.y);
    // The corners are swapped here, so FrameRect gets the rectangle turned the other way from
    // FillRect.
    SPanel::FrameRect(dc, to.x, to.y, from.x, from.y);
    SPanel::Ellipse(dc, from.x, from.y, to.x, to.y);
    SPanel::TextOutA(dc, from.x, from.y, text);
    RECT box{from.x, from.y, to.x, to.y};
    // Text may hand over null, which strlen must not get.
    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    // A length of -1 stands for the whole text, as in the Win32 function. The others never exceed
    // the real length: a text of 700 characters gives 0, 350 or 700, so no count reaches past its
    // end. For null they are all 0.
    SPanel::DrawTextA(dc, text, rig.dice.OneOf({-1, 0, length / 2, length}), &box,
                      rig.dice.OneOf<UINT>({0, DT_CENTER, DT_SINGLELINE}));
    SPanel::GetTextHeight(dc, text);
    // Source and target are the same surface, so the two rectangles may overlap. Width and height
    // are thrown separately and either may be zero or negative.
    SPanel::BitBlt(dc, to.x, to.y, Extent(rig), Extent(rig), dc, from.x, from.y, SRCCOPY);
}

// Of the time axis and of a symbol's keys, in either order and into either of them.
void MergeKeys(Rig& rig, int symbolID) {
    SPanel& panel = *rig.panel;
    // Null when the ID belongs to no symbol, as SymbolID now and then arranges. The merge then
    // runs with an empty list of keys.
    const SPriceData* data = panel.GetPriceData(symbolID);
    SVector keys = data ? data->dateTime : SVector();
    SVector axis = panel.dateAxis;
    // The target is also one of the two sources, so MergeDate has to cope with a result that
    // shares its storage with an input.
    if (rig.dice.OneIn(2))
        panel.MergeDate(axis, axis, keys);
    else
        panel.MergeDate(keys, keys, axis);
}

void ReadSlides(SPanel& panel) {
    SAnsiStringList names;
    panel.GetSlideList(names);
}

// A third of the throws ask for type 0 outright. The rest spread over all the types, 0 among them,
// with now and then a number outside the range.
int PriceType(Rig& rig) {
    return rig.dice.OneIn(3) ? 0 : Position(rig.dice, kPriceChartTypeCount);
}

}  // namespace

// Extent, Corner and PriceType are makers for this table alone; the others are shared. CallAt
// brings the x and y of ReadToolTip itself, so its row names a maker only for the mode. Pairs such
// as the two prices of SetPriceMinMax are thrown independently, so the minimum may lie above the
// maximum. MostlyOn is used where a 0 would hide the window, stop the drawing or take the controls
// away, so that these states stay the exception.
Actions ViewActions() {
    return {
        Call("SetDataSize", &SPanel::SetDataSize, Count),
        Call("SetInitDataSize", &SPanel::SetInitDataSize, Count),
        Call("SetDataResize", &SPanel::SetDataResize),
        Call("Grow", &SPanel::Grow),
        Call("Shrink", &SPanel::Shrink),
        Call("ShowAll", &SPanel::ShowAll, Flag),
        Call("SetShowAll", &SPanel::SetShowAll, Flag),
        Call("SetPriceMinMax", &SPanel::SetPriceMinMax, Below<3>, Price, Price),
        Call("SetPriceMinMaxToScreen", &SPanel::SetPriceMinMaxToScreen),
        Call("SetIndexMinMax", &SPanel::SetIndexMinMax, IndexName, Below<6>, Price, Price),

        Do("lend controls", LendControls, MostlyOn, MostlyOn),
        Call("read scrolling", ReadScrolling),
        Call("SetScrollBarValue", &SPanel::SetScrollBarValue),
        Call("GoToLastIndex", &SPanel::GoToLastIndex),
        Call("MoveToLastIndex", &SPanel::MoveToLastIndex),
        Call("SetScrollPos", &SPanel::SetScrollPos, Count),
        Call("SetScrollRange", &SPanel::SetScrollRange, Count, Count),
        Call("SetSliderPos", &SPanel::SetSliderPos, Count),
        Call("SetSliderRange", &SPanel::SetSliderRange, Count, Count),

        Call("resize", Resize, Corner, Corner, Extent, Extent),
        Call("SetBounds", &SPanel::SetBounds, Corner, Corner, Extent, Extent).Seldom(),
        Call("ResizeChart", &SPanel::ResizeChart).Often(2),
        Call("SetLabelWidth", &SPanel::SetLabelWidth),
        Call("SetAlign", &SPanel::SetAlign, Below<4>),
        Call("SetXGrid", &SPanel::SetXGrid, Flag),
        Call("SetYGrid", &SPanel::SetYGrid, Flag),
        Call("SetFooterType", &SPanel::SetFooterType, Below<3>),
        Call("SetLeftLabel", &SPanel::SetLeftLabel, AreaNo, IndexNo),
        Call("SetRightLabel", &SPanel::SetRightLabel, AreaNo, IndexNo),
        Call("SetShowFooter", &SPanel::SetShowFooter, Flag),
        Call("SetShowLeftLabel", &SPanel::SetShowLeftLabel, Flag),
        Call("SetShowRightLabel", &SPanel::SetShowRightLabel, Flag),
        Do("flip a setting", FlipSetting),
        Call("SetDefaultProperty", &SPanel::SetDefaultProperty),
        Call("EnablePopUp", &SPanel::EnablePopUp, Flag),
        Call("SetChartPriceType", &SPanel::SetChartPriceType, PriceType).Often(4),
        Call("SetUsePattern", &SPanel::SetUsePattern, Flag),
        Call("SetUseAutoTrendLine", &SPanel::SetUseAutoTrendLine, Flag),

        Call("Draw", &SPanel::Draw).Often(2),
        Call("RealDraw", &SPanel::RealDraw),
        Call("Paint", &SPanel::Paint),
        Call("EnableDraw", &SPanel::EnableDraw, MostlyOn),
        Call("ClearScreen", &SPanel::ClearScreen),
        Call("DrawCurrentChart", &SPanel::DrawCurrentChart),
        Call("SaveToCBitmap", SaveToBitmap, Extent, Extent),
        Call("SetVerticalLineValue", &SPanel::SetVerticalLineValue, Key),
        Call("SetVerticalLineColor", &SPanel::SetVerticalLineColor, Colour),
        Call("SafeBitBlt", CopyToWindow),
        Do("draw shapes", DrawShapes, Point, Point, Text),
        Do("MergeDate", MergeKeys, SymbolID),
        Call("GetSlideList", ReadSlides),
        CallAt("GetToolTipText", ReadToolTip, Flag),
        Call("ShowVerticalLine", &SPanel::ShowVerticalLine, Flag),
        Do("show the window", ShowWindow, MostlyOn),
    };
}

}  // namespace vela::driver
