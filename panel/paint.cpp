// From the areas into the surface, and from the surface onto the window.
#include <veladraw/chart.h>
#include <veladraw/foundation/mem_dc.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "panel/areas/area_walk.h"
#include "panel/calc/option_values.h"
#include "panel/layout/layout.h"
#include "panel/readouts/cross_hair.h"
#include "panel/readouts/data_grid.h"
#include "panel/readouts/data_track.h"
#include "panel/refusal.h"
#include "trading/orders/preview.h"

namespace vela {
namespace {

// The timer with which hosts put a redraw off.
constexpr UINT kRedrawTimer = 2;

void DrawAxis(SPanel& panel, XAxisKind kind) {
    if (kind == XAxisKind::Number)
        panel.footerChart->DrawFooterNumber(panel.dateAxis);
    else if (kind == XAxisKind::Text)
        panel.footerChart->DrawFooterString(panel.footerStrings, panel.chartProperty->footerTextVertical);
    else
        panel.footerChart->DrawFooter();
}

void DrawAreas(SPanel& panel, XAxisKind axisKind) {
    panel.CalcMinMax();
    // Visible areas cover the surface between them; without them an older picture would show through.
    if (panel.chartCount == 0 || !std::ranges::all_of(panel.Areas(), &SChart::visible))
        panel.ClearScreen();

    std::optional<int> axisLeft;
    for (SChart& area : AreaWalk::All(panel)) {
        if (!area.visible)
            continue;
        area.Draw();
        if (std::exchange(axisLeft, area.x) != area.x) {
            PlaceFooter(panel, area.x, area.width);
            DrawAxis(panel, axisKind);
        }
    }
}

void DrawIntoSurface(SPanel& panel, XAxisKind axisKind) {
    // Each area drawn takes its picture anew; the others are no longer on the surface.
    panel.specialChart->ForgetPicture();
    for (const auto& area : panel.Areas())
        area->ForgetPicture();
    if (panel.showAll)
        panel.SetDataSize(panel.GetIndexMaxSize());
    if (panel.specialMode) {
        panel.specialChart->Draw();
        PlaceFooter(panel, 0, panel.bounds.width);
        DrawAxis(panel, XAxisKind::Time);
    } else {
        DrawAreas(panel, axisKind);
    }
    // Last, because some tools reach over the other areas.
    for (SChart& area : AreaWalk::Shown(panel))
        area.DrawDrawingTool(panel.memDC.get(), R2_COPYPEN);
}

// The cross-hair lives on the window alone, so the copy wipes it.
void CopyToWindow(SPanel& panel) {
    CClientDC window(panel.wnd);
    panel.SafeBitBlt(&window);
    panel.crossHairPoint = kNoCrossHair;
}

void LayOut(SPanel& panel, const PanelBounds& bounds) {
    panel.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    panel.ResizeChart();
}

// A picture off the screen is drawn on white at its own size. This puts the screen's colours, layout and view back,
// however the picture ends.
class BackOnScreen {
public:
    explicit BackOnScreen(SPanel& panel)
        : panel_(panel),
          onScreen_(panel.bounds),
          scrollPosition_(panel.startIndex),
          backColor_(std::exchange(panel.chartProperty->backColor, kWhite)),
          labelBackColor_(std::exchange(panel.chartProperty->labelBackColor, kWhite)) {}
    ~BackOnScreen() {
        panel_.chartProperty->backColor = backColor_;
        panel_.chartProperty->labelBackColor = labelBackColor_;
        // None of these lets an exception out.
        LayOut(panel_, onScreen_);
        // A wider picture may have run into the first bar, which moves the view.
        panel_.SetScrollPos(scrollPosition_);
        panel_.Draw();
    }
    BackOnScreen(const BackOnScreen&) = delete;
    BackOnScreen& operator=(const BackOnScreen&) = delete;

private:
    SPanel& panel_;
    PanelBounds onScreen_;
    int scrollPosition_;
    COLORREF backColor_;
    COLORREF labelBackColor_;
};

}  // namespace

void SPanel::Draw() try {
    // Calc is about to take the box sizes from the prices; the columns would be drawn with the sizes of no data.
    const bool waitsForCalc = specialMode && frozen && ClosesSpanARange(*GetBasePriceData());
    if (!drawEnabled || waitsForCalc)
        return;
    RealDraw();
    dirty = 0;
} catch (...) {
    Refused(*this);
}

void SPanel::RealDraw() try {
    if (wnd)
        wnd->KillTimer(kRedrawTimer);
    paintPending = !IsPanelSeen(*this);
    if (paintPending) {
        // Nor can a preview be seen.
        ShowOrderPreview(*this);
        return;
    }

    DrawIntoSurface(*this, chartProperty->footerType);
    CopyToWindow(*this);
    // What the read-outs listed may have changed with the picture, or be gone.
    const bool newData = std::exchange(gridRefreshPending, 0);
    RefreshDataGrid(*this, newData);
    RefreshDataTrack(*this, newData);
    RestoreCrossHair(*this);
    ShowOrderPreview(*this);
} catch (...) {
    Refused(*this);
}

void SPanel::Paint() try {
    if (std::exchange(paintPending, 0)) {
        Draw();
    } else {
        CopyToWindow(*this);
        ShowOrderPreview(*this);
    }
} catch (...) {
    Refused(*this);
}

void SPanel::SafeBitBlt(CDC* dc) {
    if (dc)
        dc->BitBlt(bounds.x, bounds.y, bounds.width, bounds.height, memDC.get(), 0, 0, SRCCOPY);
}

void SPanel::ClearScreen() {
    memDC->SetPen(PS_SOLID, 1, chartProperty->backColor);
    memDC->SetBrush(chartProperty->backColor);
    memDC->SetPenMode(R2_COPYPEN);
    memDC->Rectangle(0, 0, bounds.width + 1, bounds.height + 1);
}

void SPanel::DrawCurrentChart() try {
    if (SChart* area = Area(selectedChart))
        area->Draw();
} catch (...) {
    Refused(*this);
}

void SPanel::SaveToCBitmap(CBitmap& bitmap, int width, int height) try {
    const BackOnScreen backOnScreen(*this);
    LayOut(*this, {0, 0, width, height});
    DrawIntoSurface(*this, XAxisKind::Time);
    CDC(bitmap).BitBlt(0, 0, bounds.width, bounds.height, memDC.get(), 0, 0, SRCCOPY);
} catch (...) {
    Refused(*this);
}

}  // namespace vela
