// The price history of a symbol, and a panel's list of them.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/kinds.h>
#include <veladraw/velacalc/price_property.h>
#include <veladraw/velacalc/sr_lines.h>
#include <veladraw/velalib/base_data.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vela {

class CLmArchive;
class FieldList;

// The series may differ in length: a feed need not deliver every field.
class VELA_API SPriceData : public SBaseData {
public:
    SPriceData();

    int GetID() const { return symbolID; }
    // "name (code)", or whichever of the two there is.
    SString GetSymbolInfo() const;
    // A price as labels, legend and read-outs write it: in 1/128 fractions, or with the decimals of the tick.
    SString PriceText(double price) const;
    // The number of date-time keys.
    int GetBarCount() const { return dateTime.GetSize(); }
    // Every trade is a bar of its own.
    bool IsOneTick() const { return period == ChartPeriod::Tick && cycle == 1.0; }
    // Two decimals would hide the moves of its indices.
    bool HasFineTick() const { return tickSize < 0.01; }
    const SVector& Amount() const { return series7; }
    const SVector& OpenInterest() const { return series6; }

    // Feed. A code that is no field changes nothing and reads as 0.0.

    // Null for a code that is no field.
    SVector* Series(PriceField field) {
        const auto code = static_cast<std::size_t>(field);
        if (code < std::size(kBarSeries))
            return &(this->*kBarSeries[code]);
        return IsCorrectionInput(field) ? &correctionInputs_[code - std::size(kBarSeries)] : nullptr;
    }
    const SVector* Series(PriceField field) const { return const_cast<SPriceData*>(this)->Series(field); }

    // Appends to one series. A close or a key raises newBar, a correction input correctionMark.
    // A million bars come value by value, so this stays in the caller.
    // False when the series cannot grow, and the value is lost; an unknown field is passed over.
    bool AddData(PriceField field, double value) {
        SVector* series = Series(field);
        if (!series)
            return true;
        if (!series->Add(value))
            return false;
        if (field == PriceField::Close || field == PriceField::DateTime)
            newBar = 1;
        if (IsCorrectionInput(field) || (field == PriceField::DateTime && actionAhead_))
            correctionMark = 1;
        return true;
    }
    // `back` counts from the series' last value, which is 0.
    void UpdateData(PriceField field, double value, int back = 0);
    double GetData(PriceField field, int back = 0) const;

    // Collects older bars, which InsertDataEnd puts in front of the present ones. They may come oldest
    // or newest first. A field that they lack is filled with 0.0, so that every value keeps its date. The series take
    // them all or, when memory runs out, none: InsertDataEnd then answers false and they still wait.
    void InsertData(PriceField field, double value);
    bool InsertDataEnd();
    // The bars that wait for InsertDataEnd.
    int GetInsertCount() const;

    bool AddData(int field, double value) { return AddData(static_cast<PriceField>(field), value); }
    void UpdateData(int field, double value, int back = 0) { UpdateData(static_cast<PriceField>(field), value, back); }
    double GetData(int field, int back = 0) const { return GetData(static_cast<PriceField>(field), back); }
    void InsertData(int field, double value) { InsertData(static_cast<PriceField>(field), value); }

    // Forgets all that came from the market. Names and settings stay.
    void ClearData();

    // Ranges. The series keep their own extremes up to date, so there is nothing to invalidate.

    // The visible bars, kept as drawFirst and drawLast of each series.
    void SetDrawRange(int from, int to);
    // The lowest and the highest price of bars from..to, without the zeros of a halt; empty without a price.
    ValueRange GetPriceRange(int from, int to) const;
    double GetPriceMax(int from, int to) const { return GetPriceRange(from, to).max; }
    double GetPriceMin(int from, int to) const { return GetPriceRange(from, to).min; }
    double GetPriceMaxTemp(int from, int to) const { return GetPriceMax(from, to); }
    double GetPriceMinTemp(int from, int to) const { return GetPriceMin(from, to); }
    // Over the draw range.
    ValueRange GetPriceRange() const { return GetPriceRange(close.drawFirst, close.drawLast); }
    double GetPriceMax() const { return GetPriceRange().max; }
    double GetPriceMin() const { return GetPriceRange().min; }

    // Corporate actions

    // Position i of the three correction inputs is one action: the percentage by which it moves all
    // earlier prices (-50 for a split into two), its kinds (bit j is entry j of CorpActionNameTable)
    // and the key of the first bar after it; without a key that is bar i. Fills the three event
    // series and scales the earlier prices and, the other way, the earlier volumes. It always starts
    // from the values as fed, so a second call corrects nothing twice and (0, 0) restores them.
    void CalcCorrectedPrice(int correctPrices, int correctVolumes);

    // Creates srLines when there are none. A number that is no line changes nothing.
    void SetSRLineValue(int line, double value);
    void SetSRLineValue(SRLine line, double value) { SetSRLineValue(static_cast<int>(line), value); }

    // Gives multiAverages their periods: the first option of that chart type, then on in steps of the second.
    // Call it after a change of the options; constructing and loading do.
    void SetMultiAverageFormulas();

    // Names and settings are stored, bars are not.
    void ListFields(FieldList& field);

    int symbolID = 0;
    int marketType = 0;
    SString symbolName;
    SString symbolCode;
    SString lookupName;  // the host's own name for the data; SPanel::GetPriceDataID finds it
    ChartPeriod period = ChartPeriod::Day;
    double cycle = 1.0;  // ticks or minutes per bar
    double tickSize = 1.0;

    int showPriceChart = 1;
    SPriceProperty priceProperty;
    std::optional<SSRLines> srLines;
    std::array<SIndex, 4> multiAverages;  // the twenty lines of PriceChartType::MultiAverage

    int correctionMark = 0;  // CalcCorrectedPrice is due
    SVector eventRates;      // one entry per corporate action, in bar order: percent
    SVector eventKinds;      // ... bit set
    SVector eventBars;       // ... position of the first bar after it

    int newBar = 0;           // raised here, cleared by whoever acts on it
    int realTickCount = 0;    // trades counted into tick bars
    int lastRealKind = 0;     // of the last real-time record
    int realSource = 0;       // where the last real-time record came from, as the panel counts; 0, live, before any
    double heldVolume = 0.0;  // waits for the trade it belongs to

private:
    // In the order of the field codes.
    static constexpr SVector SBaseData::*kBarSeries[] = {
        &SBaseData::close,    &SBaseData::open,   &SBaseData::high,    &SBaseData::low,
        &SBaseData::dateTime, &SBaseData::volume, &SBaseData::series7, &SBaseData::series6,
    };
    static_assert(std::size(kBarSeries) == static_cast<std::size_t>(PriceField::CorrectionRate));

    // The bars before `end`, back to the step before, stand multiplied by `factor`.
    struct CorrectionStep {
        int end = 0;
        double factor = 1.0;
        bool operator==(const CorrectionStep&) const = default;
    };
    using Steps = std::vector<CorrectionStep>;
    struct Correction {
        Steps steps;
        std::vector<double> asFed;

        void Apply(SVector& series, const Steps& newSteps);
        void Undo(SVector& series) const;
    };

    void FindEvents();
    void ApplyCorrections(const Steps& prices, const Steps& volumes);

    bool actionAhead_ = false;  // a corporate action waits for its bar
    std::array<SVector, 3> correctionInputs_;
    std::array<Correction, 5> corrections_;  // close, open, high, low, volume
    std::array<std::vector<double>, kPriceFieldCount> inserted_;
};

// A price data has a number, its present position here, and a symbol ID, which it keeps for life and
// which no later one gets. It stays at its address until it is deleted.
class VELA_API SPriceDataList {
public:
    SPriceDataList();
    ~SPriceDataList();
    SPriceDataList(const SPriceDataList&) = delete;
    SPriceDataList& operator=(const SPriceDataList&) = delete;

    int GetSize() const { return static_cast<int>(entries_.size()); }
    // Each element points to an SPriceData.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Appends an empty price data and returns its number. IDs count up from 0.
    int Add();
    // When it was the selected one, number 0 becomes selected. Does nothing for a number out of range.
    void Delete(int n);
    // Deletes the price data that the last Add gave number n, and gives its ID to the next Add.
    void TakeBack(int n) noexcept;

    // Both -1 when there is no such price data.
    int GetSymbolNoFromID(int id) const;
    int GetSymbolIDFromNo(int n) const;

    // By number. Out of range it gives an empty stand-in that belongs to no symbol.
    SPriceData& operator[](int n) const;
    // By symbol ID, -1 for the selected one; null when no price data has that ID.
    SPriceData* GetCurData(int id) const;
    // By symbol ID; null when no price data has it.
    SPriceData* Find(int id) const {
        for (const auto& entry : entries_)
            if (entry->symbolID == id)
                return entry.get();
        return nullptr;
    }
    // That of selectedSymbol, else number 0; null only while the list is empty.
    SPriceData* GetCurSlectedData() const;

    // Loading leaves every price data without bars. Number 0 stays at its address; the others are
    // deleted and made anew under their stored IDs. An archive without price data changes nothing.
    void Store(CLmArchive& archive) const;
    void Load(CLmArchive& archive);

    int selectedSymbol = 0;

private:
    friend class SIndex;

    std::vector<std::unique_ptr<SPriceData>> entries_;
    int nextID_ = 0;
    std::shared_ptr<SPriceDataList*> self_;  // what indices hold on to; points to null once the list is gone
    mutable std::unique_ptr<SPriceData> standIn_;
};

}  // namespace vela
