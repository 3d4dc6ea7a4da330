// What a tool tells the host. Hosts parse these texts by position, so every width is fixed.
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/foundation/packet.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/date_time.h>
#include <veladraw/velalib/market.h>
#include <veladraw/velalib/paths.h>

#include <utility>

#include "panel/refusal.h"

namespace vela {
namespace {

// Both widths include the tab that AddHeading puts before the name, leaving 30 characters for the
// name in notices and 50 in fired signals.
constexpr int kNoticeNameWidth = 31;
constexpr int kFiredNameWidth = 51;

// Writes exactly one character, so the number must be 0 to 9; 10 would come out as a colon.
void AddDigit(CPacket& packet, int digit) {
    packet.AddChar(static_cast<char>(static_cast<unsigned>(digit) + '0'));
}

// Begins the tab-separated texts with the kind, the ID and the name. The ID field is a tab plus
// three right-aligned places, so 7 goes out as two spaces and a 7, and IDs fit up to 999.
void AddHeading(CPacket& packet, ToolNotice kind, const SDrawingTool& tool, int nameWidth) {
    AddDigit(packet, static_cast<int>(kind));
    packet.AddString(Formatted("\t%3d", tool.signalID), 4);
    packet.AddString("\t" + tool.signalName, nameWidth);
}

void Finish(CPacket& packet) {
    packet.AddChar('\t');
    packet.AddChar(0);
}

void SendToHost(SPanel& panel, UINT message, const CPacket& packet) {
    panel.Notify(message, packet.GetContents(), panel.GetParentWindow());
}

// Empty for a market order.
CString OrderPriceText(const SDrawingTool& tool, const SPriceData& data, int side, double price) {
    if (tool.priceType == SignalSettings::kMarketPrice)
        return {};
    // Here priceType is a number of ticks. A setting of 2 asks for plus 2 ticks on a buy and minus
    // 2 on a sell. Zero or less leaves the price unchanged.
    if (tool.priceType > 0 && tool.priceType < SignalSettings::kMarketPrice)
        price =
            GetNtickPrice(data.marketType, price, side == kBuySide ? tool.priceType : -tool.priceType, data.tickSize);
    return Formatted("%lf", price);
}

// Plays only the sound of the side that fired, and only if that side's sound is on and its file
// exists.
void PlaySoundOf(const SDrawingTool& tool, int side) {
    const bool wanted = (side == kBuySide && tool.buySound) || (side == kSellSide && tool.sellSound);
    const SString& file = side == kBuySide ? tool.buySoundFile : tool.sellSoundFile;
    if (wanted && FileExist(file))
        PlaySound(file);
}

// This text has no tabs, so widths alone separate the fields: the symbol code starts at offset 7
// and the symbol name at 16. Changing one width shifts everything behind it.
CPacket SignalOrderPacket(const SDrawingTool& tool, const SPriceData& data, int side, double time,
                          const CString& price) {
    CPacket packet;
    // Filled with zeros on the left, so a time of 90503 goes out as 090503.
    packet.AddString(Formatted("%06d", GetLongTime(time)), 6);
    AddDigit(packet, data.marketType);
    packet.AddString(data.symbolCode, 9);
    packet.AddString(data.symbolName, 30);
    packet.AddString(tool.signalName, 50);
    AddDigit(packet, side);
    packet.AddString(side == kBuySide ? "Buy" : "Sell", 20);
    packet.AddString(tool.account, 12);
    packet.AddString(Formatted("%10d", tool.quantity), 10);
    packet.AddString(price, 10);
    packet.AddChar(0);
    return packet;
}

// The calendar date comes from signalDateTime, while hour, minute and second come from the time
// argument.
CPacket FiredPacket(const SDrawingTool& tool, double time, const CString& price) {
    const double day = tool.signalDateTime;
    CPacket packet;
    AddHeading(packet, ToolNotice::Fired, tool, kFiredNameWidth);
    // A tab plus 19 characters of date and time make up the 20.
    packet.AddString(Formatted("\t%04d/%02d/%02d %02d:%02d:%02d", GetYear(day), GetMonth(day), GetDate(day),
                               GetHour(time), GetMinute(time), GetSecond(time)),
                     20);
    packet.AddString("\t" + price, 11);
    packet.AddChar('\t');
    AddDigit(packet, tool.AlarmWnd);
    Finish(packet);
    return packet;
}

// MakeLogPacket leaves the text open, so the closing tab and zero are added here.
CPacket SignalObjectPacket(SDrawingTool& tool, ToolNotice kind) {
    CPacket packet;
    tool.MakeLogPacket(packet, static_cast<int>(kind));
    Finish(packet);
    return packet;
}

}  // namespace

// Each width is one more than its number format, for the leading tab: 14 digits of date take 15, a
// pixel takes 5 and a value 17.
void SDrawingTool::MakeLogPacket(CPacket& packet, int kind) {
    AddHeading(packet, static_cast<ToolNotice>(kind), *this, kNoticeNameWidth);
    // Only a registration carries the base class's signal settings, so dates, pixels and values
    // start further along in that text than in the others.
    if (static_cast<ToolNotice>(kind) == ToolNotice::Registered)
        SSignalObject::MakeLogPacket(packet, kind);
    for (double date : {start.date, end.date})
        packet.AddString(Formatted("\t%-14.0lf", date), 15);
    for (int pixel : {start.pixel.x, start.pixel.y, end.pixel.x, end.pixel.y})
        packet.AddString(Formatted("\t%4d", pixel), 5);
    for (double value : {start.value, end.value})
        packet.AddString(Formatted("\t%16.4lf", value), 17);
    packet.AddChar('\t');
    AddDigit(packet, Chart ? Chart->selectedTool : DrawingToolNo);
}

// Needs a chart, unlike the removal notice, which checks for one itself.
void SDrawingTool::SendNotice(ToolNotice kind) {
    // After the removal notice the host must hear no more of the tool.
    if (!removalSent_)
        SendToHost(*Chart->panel, WM_CHART_TOOL_SIGNAL, SignalObjectPacket(*this, kind));
}

// Sends at most once, whether it is called on removal, by the destructor or both.
void SDrawingTool::SendRemovalNotice() try {
    // The flag is set before the other tests, so a call without a chart or parent window also uses
    // up the notice and silences SendNotice from then on.
    if (std::exchange(removalSent_, true) || !Chart || !Chart->panel->GetParentWindow())
        return;
    CPacket packet;
    AddHeading(packet, ToolNotice::Removed, *this, kNoticeNameWidth);
    packet.AddChar('\t');
    packet.AddChar('0');
    SendToHost(*Chart->panel, WM_CHART_TOOL_SIGNAL, packet);
} catch (...) {
    // Also called by the destructor, which must not throw; the host misses this notice.
    if (Chart)
        Refused(*Chart);
}

// Does nothing without selected data, since symbol, market and tick size come from there. The
// sound is played before the text is built and sent.
void SDrawingTool::FireSignal(int side, double /*dateTime*/, double price) {
    const SPriceData* data = Chart ? Chart->panel->priceDataList.GetCurSlectedData() : nullptr;
    if (!data)
        return;
    SPanel& panel = *Chart->panel;
    PlaySoundOf(*this, side);
    const CString priceText = OrderPriceText(*this, *data, side, price);
    // Before any real-time tick has come in, the time of the last bar stands in.
    const double time = panel.lastRealTime != 0 ? panel.lastRealTime : data->dateTime.Last();
    // In linkage mode the host gets a complete order in fixed columns, otherwise a tabbed report
    // that the signal fired. The temporary order packet lives until Notify returns, so its
    // contents stay valid during the call.
    if (orderMode == kOrderLinkage)
        panel.Notify(WM_CHART_SIGNAL, SignalOrderPacket(*this, *data, side, time, priceText).GetContents(),
                     kToolOrderSignal);
    else
        SendToHost(panel, WM_CHART_SIGNAL, FiredPacket(*this, time, priceText));
}

}  // namespace vela
