// The trading side of a drawing tool: what is to happen when the price crosses it.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>

namespace vela {

class CLmArchive;
class FieldList;
class SBaseData;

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

    // The bars to watch. They are borrowed, so the area binds them anew before every evaluation.
    void SetBaseData(SBaseData* data) { baseData = data; }

    int signalID = 0;     // the DrawingToolType of a signal tool
    int liveDrawing = 0;  // being created or dragged: drawn over a fresh copy of the panel's picture
    int editable = 1;     // 0 refuses selection, dragging and dialogs

    SBaseData* baseData = nullptr;
    double currentTime = 0.0;  // of the last tick
    int calcPending = 0;       // the line or the settings have changed since the last evaluation
    SVector buyMarks;          // by bar; not 0 where the signal fired
    SVector sellMarks;
};

}  // namespace vela
