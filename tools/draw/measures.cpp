// The tools that tell what the price did between two bars.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/labels.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/number_format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "chart/line_height.h"
#include "tools/draw/geometry.h"
#include "tools/tool_points.h"

namespace vela {
namespace {

// How far, in pixels, a bracket's level part stands clear of the higher or lower of its two ends.
constexpr int kBracketDepth = 10;
constexpr int kTextGap = 2;
constexpr int kPeriodBars = 20;

// The bars of a symbol that lie between the two points of a tool.
class Stretch {
public:
    // Nothing when the tool's index has lost its price data.
    static std::optional<Stretch> Of(const SDrawingTool& tool) {
        const SPriceData* data = tool.IndexPriceData();
        if (!data)
            return std::nullopt;
        const SVector& axis = tool.Chart->panel->dateAxis;
        // Turns a position on the panel's shared date axis into a bar of this symbol, as the two
        // need not run in step. A position right of the last date is looked up with that last
        // date.
        const auto barAt = [&](int position) {
            int bar = 0;
            tool.Chart->GetXIndexWithDate(axis, data->dateTime, data->close, std::min(position, axis.GetSize() - 1),
                                          position, bar);
            return bar;
        };
        // Orders the two positions, so the change is told from the earlier bar to the later one
        // whichever point was placed first.
        const auto [from, to] = std::minmax(tool.start.pos, tool.end.pos);
        return Stretch(*data, {barAt(from), barAt(to)});
    }

    int Count() const { return bars_.Count(); }

    CString ChangeText(int shownCount) const {
        const char* mark = Change() > 0 ? "▲"_kr : Change() < 0 ? "▼"_kr : "";
        return Formatted("%d%s %s%s(%.2f%%)", shownCount, label::kCandle.c_str(), mark, Price(Change()).GetString(),
                         Percent());
    }

    // Within a day the date alone would not tell bars apart, so tick and minute charts show month,
    // day and time.
    CString PeriodText(ChartPeriod period) const {
        const auto moment = [&](int bar) -> CString {
            const double key = data_.dateTime[bar];
            if (period == ChartPeriod::Tick || period == ChartPeriod::Minute)
                return GetTimeFmt(key, kMonthDayStyle) + " " + GetTimeFmt(key, kMinuteStyle);
            return GetTimeFmt(key, kDateStyle);
        };
        return moment(bars_.first) + " ~ " + moment(bars_.last);
    }

    std::array<CString, 6> Analysis(ChartPeriod period) const {
        const auto line = [](LangText name, const CString& value) { return CString(name.c_str()) + " : " + value; };
        const ValueRange prices = OrZero(data_.GetPriceRange(bars_.first, bars_.last));
        return {line(label::kCandleCount, SString(Count())),
                line(label::kChange, Price(Change()) + Formatted(", %.2f%%", Percent())),
                line(label::kHigh, Price(prices.max)),
                line(label::kLow, Price(prices.min)),
                line(label::kAveragePrice, Price(MeanClose())),
                PeriodText(period)};
    }

private:
    // Keeps a reference to the price data, so a Stretch must not outlive it. The drawing routines
    // build one for each drawing and let it go at the end.
    Stretch(const SPriceData& data, BarRange bars) : data_(data), bars_(bars) {}

    CString Price(double value) const { return GetTickFullFormat(value, data_.tickSize); }
    // Goes from close to close. Closes of 200 and 230 give a change of 30, and Percent makes that
    // 15.00.
    double Change() const { return data_.close[bars_.last] - data_.close[bars_.first]; }
    double Percent() const {
        const double base = data_.close[bars_.first];
        // A first close of 0 has no percentage; 0.0 avoids dividing by it.
        return base == 0.0 ? 0.0 : Change() * 100.0 / base;
    }
    // Both end bars are included, so the sum and the count cover the same bars. The stretch must
    // hold at least one.
    double MeanClose() const {
        double sum = 0.0;
        for (int bar = bars_.first; bar <= bars_.last; ++bar)
            sum += data_.close[bar];
        return sum / Count();
    }

    const SPriceData& data_;
    BarRange bars_;
};

// Ticks go on arriving behind the message box, and their redraws must find the surface as they always do.
void TellTooFewBars(SPanel& panel, CDC& dc) {
    CString message = label::kTooFewCandles.c_str();
    message.Replace("%s", SString(kPeriodBars));
    const ScopedClip unclipped(dc, nullptr);
    const ScopedRop plain(dc, R2_COPYPEN);
    panel.ShowAfxMessageBox(message);
}

}  // namespace

// Decides on which side of the bars the bracket opens and keeps the answer in BlAbovePrice, so
// later drawings do not flip it as prices change.
void SDrawingTool::PlaceBracket() {
    bracketWaits_ = false;
    if (type != DrawingToolType::PriceChangeLine || !Chart)
        return;
    // The bars may have come since the point was placed.
    FindBar(*this, start);
    const SPriceData* data = IndexPriceData();
    const bool isPrice = data && Chart->IndexAt(IndexNo)->kind == IndexKind::Price;
    const SVector& series = isPrice ? data->close : MeasuredSeries();
    // With no values yet there is nothing to compare with. The flag makes PlaceWaitingBracket try
    // again later, and keeps the index below away from an empty series.
    bracketWaits_ = series.GetSize() == 0;
    // A start at 105 over a value of 100 opens upward; an equal value opens downward.
    if (!bracketWaits_)
        BlAbovePrice = start.value > series[start.pos];
}

// Does nothing unless a bracket is waiting, so calling it again never changes a side that was
// already decided.
void SDrawingTool::PlaceWaitingBracket() {
    if (bracketWaits_)
        PlaceBracket();
}

// Answers the row of its level part.
int SDrawingTool::DrawBracket(CDC* dc, bool above) {
    const auto [top, bottom] = std::minmax(start.pixel.y, end.pixel.y);
    // Rows grow downward. With ends at rows 200 and 260, the level part lies at 190 when above and
    // at 270 when below.
    const int row = above ? top - kBracketDepth : bottom + kBracketDepth;
    DrawSegment(dc, start.pixel, {start.pixel.x, row});
    DrawSegment(dc, {start.pixel.x, row}, {end.pixel.x, row});
    DrawSegment(dc, {end.pixel.x, row}, end.pixel);
    return row;
}

void SDrawingTool::DrawPriceChangeLine(CDC* dc) {
    const int row = DrawBracket(dc, BlAbovePrice != 0);
    const std::optional<Stretch> stretch = Stretch::Of(*this);
    // The bracket is drawn before this check, so it stays visible even when the text is suppressed
    // or the price data is gone.
    if (BlReverse || !stretch)
        return;
    // Positions right of the last bar count too.
    const int count = ToInt(std::abs(static_cast<double>(end.pos) - start.pos) + 1);
    const int textRow = BlAbovePrice ? row - LineHeight(*dc) - kTextGap : row + kTextGap;
    DrawLabelText(dc, {std::min(start.pixel.x, end.pixel.x), textRow}, DT_LEFT, stretch->ChangeText(count));
}

void SDrawingTool::DrawPeriodChangeLine(CDC* dc) {
    const SPriceData& selected = *Chart->panel->GetBasePriceData();
    const int last = selected.high.GetSize() - 1;
    const int first = last - kPeriodBars + 1;
    // Compared with the first index that holds a high, not with 0, since a series may begin later.
    // With the last bar at 99 the stretch needs bars from 80 on.
    const bool tooFew = first < selected.high.GetStartIndex();
    // Closing the box repaints the window, so a message at every drawing would never end.
    if (const bool told = std::exchange(toldTooFewBars_, tooFew); tooFew) {
        // The flag was set before the box opens, so a redraw behind the box finds it set and opens
        // no second one. Once there are enough bars it drops back to false, and a later shortage
        // is told again.
        if (!told)
            TellTooFewBars(*Chart->panel, *dc);
        return;
    }

    // Both points are rewritten at each drawing, so the tool moves along with the newest bars. The
    // assignment replaces the whole point, which is why its pixel has to be computed again right
    // after.
    for (auto [point, bar] : {std::pair{kStartPoint, first}, {kEndPoint, last}}) {
        Point(point) = {.pos = bar, .date = selected.dateTime[bar], .value = selected.high[bar]};
        CalcPointPixel(point);
    }
    const int row = DrawBracket(dc, false);
    const std::optional<Stretch> stretch = Stretch::Of(*this);
    if (BlReverse || !stretch)
        return;
    const CPoint at(std::min(start.pixel.x, end.pixel.x), row + kTextGap);
    // IndexPriceData() cannot be null here, because the stretch would have been empty.
    DrawLabelText(dc, at, DT_LEFT, stretch->PeriodText(IndexPriceData()->period));
    // Both ends lie on bars, so the count comes from the bars themselves and not from axis
    // positions as in DrawPriceChangeLine.
    DrawLabelText(dc, at + CPoint(0, LineHeight(*dc)), DT_LEFT, stretch->ChangeText(stretch->Count()));
}

void SDrawingTool::DrawPeriodAnalysis(CDC* dc) {
    DrawColumn(dc, {start.pixel.x, 0});
    DrawColumn(dc, {end.pixel.x, 0});
    DrawSegment(dc, start.pixel, end.pixel);
    const std::optional<Stretch> stretch = Stretch::Of(*this);
    if (BlReverse || !stretch)
        return;

    // All lines are measured before the first is drawn, since the widest one decides where the
    // block begins. At 120 pixels it starts 122 left of the start point, with the lines
    // left-aligned.
    const auto lines = stretch->Analysis(Chart->panel->chartPeriod);
    int width = 0;
    for (const CString& line : lines)
        width = std::max(width, dc->GetTextExtent(line).cx);
    CPoint at = start.pixel - CPoint(width + kTextGap, 0);
    for (const CString& line : lines) {
        DrawLabelText(dc, at, DT_LEFT, line);
        at.y += LineHeight(*dc) + kTextGap;
    }
}

}  // namespace vela
