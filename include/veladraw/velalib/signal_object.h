// The trading side of a drawing tool: what is to happen when the price crosses it.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vela {

class CLmArchive;
class CPacket;
class FieldList;
class SBaseData;

enum SignalSide : int { kBuySide, kSellSide, kNoSide };

// A signal fires only while it is armed, and that disarms it.
enum class SignalState { Unconfirmed, Armed, Fired };

// What the trading dialogs edit.
struct SignalSettings {
    static constexpr int kOrderLinkage = 1;
    static constexpr int kMarketPrice = 4;

    SString signalName;
    int orderMode = 0;  // kOrderLinkage sends an order; anything else only reports the signal
    int priceType = 0;  // 0 the signal's price, 1 to 3 that many ticks worse, or kMarketPrice
    int quantity = 1;
    SString account;

    int buySound = 0;
    int sellSound = 0;
    SString buySoundFile;
    SString sellSoundFile;

    int riseSide = kBuySide;  // the SignalSide of a price that rises through a line, and of one that falls through it
    int fallSide = kSellSide;

    int timeBuy = 1;  // the side on which a time line trades; buying comes first
    int timeSell = 0;
    double signalDateTime = 0.0;

    int showSignalLabel = 1;
    int showSellMarks = 1;
    COLORREF buyColor = kRed;
    COLORREF sellColor = kBlue;
};

// What GetPointValue and GetPriceData are asked for.
enum class ToolQuery { StartDate, EndDate, StartValue, EndValue, StartX, EndX, PriceData };

class VELA_API SSignalObject : public SignalSettings {
public:
    SSignalObject() = default;
    SSignalObject(const SSignalObject&) = delete;
    SSignalObject& operator=(const SSignalObject&) = delete;
    virtual ~SSignalObject() = default;

    // The ID and the settings, in the archive's current category.
    virtual void Load(CLmArchive& archive);
    virtual void Store(CLmArchive& archive) const;
    void ListFields(FieldList& field);

    // The column of the middle of a bar, from the panel's corner; the row of its close, from the area's top.
    virtual double GetXPos(int dataIndex) const = 0;
    virtual double GetYPos(int dataIndex) const = 0;
    // A date, value or column goes into `value`; only ToolQuery::PriceData has a result other than null.
    virtual SBaseData* GetPointValue(ToolQuery query, double* value = nullptr) const = 0;
    virtual SBaseData* GetPriceData(ToolQuery query) const = 0;

    // The settings of a new tool, without its marks. The name stays.
    virtual void ResetConfig();

    // Fires an armed signal when, since the last call, the newest price has passed through the line or the clock has
    // reached a time line's time. History, whether loaded, inserted or corrected, fires nothing; nor does a line that
    // was moved across the price. The cost does not depend on the number of bars.
    void Calc();
    // The value of the line at a bar; nothing where it does not run.
    virtual std::optional<double> LevelAt(int bar) const = 0;
    // `side` is a SignalSide.
    virtual void FireSignal(int side, double dateTime, double price) = 0;
    // The settings, each after a tab: order mode (1 byte), price type (1), quantity (10), account (12), the sides of a
    // rise and of a fall (1 each; a time line gives its side twice) and the signal's date and time (14).
    virtual void MakeLogPacket(CPacket& packet, int kind);

    // The bars to watch. They are borrowed, so the area binds them anew before every evaluation.
    void SetBaseData(SBaseData* data) { baseData = data; }

    int signalID = 0;     // the DrawingToolType of a signal tool
    int liveDrawing = 0;  // being created or dragged: drawn over a fresh copy of the panel's picture
    int editable = 1;     // 0 refuses selection, dragging and dialogs

    SignalState signalState = SignalState::Unconfirmed;
    SString signalSymbol;  // the code of the symbol for which the settings were confirmed

    SBaseData* baseData = nullptr;
    double currentTime = 0.0;  // of the last tick
    int calcPending = 0;       // the line or the settings have changed since the last evaluation
    SVector buyMarks;          // by bar; 1 where a buy fired
    SVector sellMarks;         // -1 where a sell fired

private:
    enum class Stand { Unknown, Below, Above };
    enum class News { Live, Backlog, Rewritten };
    struct Firing {
        double key;
        int side;
    };

    bool IsTimeLine() const;
    int SideOf(Stand reached) const;
    News TakeNews();
    Stand PresentStand() const;
    void PlaceMarks();

    Stand stand_ = Stand::Unknown;  // of the price against the line, or of the clock against the time
    std::vector<Firing> firings_;
    SeriesWatch keyWatch_;
    SeriesWatch closeWatch_;
    int barsSeen_ = 0;
    std::uint64_t ticksSeen_ = 0;
    std::int64_t newestKey_ = 0;
};

}  // namespace vela
