// An index: a price chart, a formula's lines or signals, or series that the host pushes.
#pragma once

#include <veladraw/foundation/string.h>
#include <veladraw/foundation/vector.h>
#include <veladraw/platform/gdi_objects.h>
#include <veladraw/platform/types.h>
#include <veladraw/velacalc/calc.h>
#include <veladraw/velacalc/kinds.h>

#include <any>
#include <array>
#include <memory>
#include <vector>

namespace vela {

class CLmArchive;
class FieldList;
class SPriceData;
class SPriceDataList;

constexpr int kIndexLineCount = 5;
constexpr int kIndexVariableCount = 10;
// The name of a price chart. An index of that name, in any letter case, is one whatever its kind.
constexpr const char* kPriceChartName = "Price";

// The lines of a price chart while it shows a special chart.
constexpr int kColumnKeyLine = 0;
constexpr int kColumnBarLine = 1;
constexpr int kColumnStartLine = 2;
constexpr int kColumnEndLine = 3;
constexpr int kCurvePriceLine = 2;
constexpr int kCurveVolumeLine = 3;
constexpr int kProfileLetterLine = 1;
constexpr int kProfilePeriodLine = 2;
constexpr int kProfileVolumeLine = 3;
constexpr int kProfileTradesLine = 4;

constexpr bool IsIndexLine(int line) {
    return line >= 0 && line < kIndexLineCount;
}

template <typename T>
using PerLine = std::array<T, kIndexLineCount>;

// The settings and the series of an index.
class VELA_API SIndexProp {
public:
    SIndexProp();
    SIndexProp(const SIndexProp&) = default;
    SIndexProp& operator=(const SIndexProp&) = default;
    virtual ~SIndexProp() = default;

    // The present number of the index's price data in its list; -1 while the index is not bound,
    // and once that price data or the list is gone.
    int GetCurIndex() const;

    // 0 or more when the text is the index's name or the name of one of its lines, else -1.
    int FindRealKey(const char* key) const;

    // The settings, in category "Index<n>". Series, userIndexID and protection are not stored, nor
    // are protected formulas. A bound index keeps its kind, and its symbol unless the list holds the stored one.
    void Store(CLmArchive& archive, int n) const;
    void Load(CLmArchive& archive, int n);
    void ListFields(FieldList& field);
    // Those that the formula store keeps as well: name, variables, look and scale.
    void ListFormulaFields(FieldList& field);

    SString name;
    IndexKind kind = IndexKind::Technical;
    int symbolID = 0;
    int areaNo = 0;  // written by the panel before it stores or lists its indices
    int shown = 1;
    int showTitle = 1;  // listed in the legend
    int movable = 1;
    int deletable = 1;
    int hasSettings = 1;  // 0: takes no double click
    SString caption;      // heads a label strip, such as a unit
    SString description;
    SString protection;  // not empty: the formulas are behind a password

    // Formulas. A line without an expression does not exist.
    std::array<SString, kIndexVariableCount> varName;
    std::array<SString, kIndexVariableCount> varValue;
    PerLine<SString> expName;
    PerLine<SString> expression;
    PerLine<int> movingAverageOn{};  // of a price chart: varValue[k] is the period of an average

    // Look of each line.
    PerLine<int> lineShown{1, 1, 1, 1, 1};
    PerLine<IndexDisplayType> displayType{};
    PerLine<COLORREF> lineColor{};
    PerLine<int> lineStyle{};
    PerLine<int> lineWidth{1, 1, 1, 1, 1};
    PerLine<PointShape> pointShape{};
    PerLine<CompareMode> compareMode{};
    PerLine<COLORREF> upperColor{};  // of the fill beyond a level, and of the two sides of a comparison
    PerLine<COLORREF> lowerColor{};
    PerLine<SString> upperFillLevel;  // number texts; empty: none
    PerLine<SString> lowerFillLevel;
    PerLine<SString> baseValue;  // a horizontal line; a compared line changes colour there
    double barBaseValue = 0.0;   // the base of compared bars
    COLORREF baseLineColor = RGB(170, 174, 184);
    int baseLineStyle = PS_DOT;
    int baseLineWidth = 1;

    // Value scale.
    int shareGroup = -1;  // indices of one group share an axis; -1: a scale of its own
    ScaleMode scaleMode = ScaleMode::VisibleBars;
    double scaleMin = 0.0;  // of ScaleMode::Fixed
    double scaleMax = 0.0;
    int invertScale = 0;
    int logScale = 0;
    SAnsiStringList shareList;  // the indices that the settings dialog offers for ScaleMode::Shared

    // User indices.
    int userIndexID = -1;                   // -1: not registered
    ChartPeriod period = ChartPeriod::Day;  // of ownDates
    double cycle = 1.0;                     // ticks or minutes per bar of ownDates
    RealUpdateMode realUpdateMode = RealUpdateMode::Replace;
    int valueDecimals = 2;  // negative: the default number text
    int valueComma = 1;
    int showLastValue = 1;

    // Position i of a line belongs to date i; a line shifted forward is longer than its dates.
    PerLine<SVector> values;
    SVector ownDates;  // empty: the dates are those of the price data

protected:
    // Null while not bound, and once the list is gone.
    SPriceDataList* BoundList() const { return list_ ? *list_ : nullptr; }

    std::shared_ptr<SPriceDataList* const> list_;
};

class VELA_API SIndex : public SIndexProp {
public:
    // kPriceChartName, in any letter case, makes a price chart whatever the kind.
    SIndex(const char* indexName, IndexKind indexKind);
    explicit SIndex(const char* indexName = "", int indexKind = 0)
        : SIndex(indexName, static_cast<IndexKind>(indexKind)) {}

    // Binding

    // Binds the index to the price data of that symbol ID (-1: the one selected now). The binding
    // is by ID, so it outlasts the deletion of other price data. Cheap when nothing changes.
    void SetData(SPriceDataList& list, int id);
    // The lists are borrowed.
    void SetFunction(const SFunctionList* functions) { calc_.SetFunction(functions); }
    void SetCandle(const SFunctionList* candles) { calc_.SetCandle(candles); }
    void SetShareIndex(int group) { shareGroup = group; }

    // Null exactly when GetCurIndex() is -1.
    SPriceData* GetCurPriceData() const;
    // ownDates when there are any, else the keys of the price data.
    SVector& GetDate();
    const SVector& GetDate() const;
    // Likewise the index's own period or that of the price data.
    ChartPeriod GetChartPeriod() const;

    // Series. A line outside 0..4 changes nothing.

    // False when the line cannot grow, and the value is lost.
    bool AddData(int line, double value);
    // Replaces the line's last value.
    void UpdateData(int line, double value);
    // Empties the five lines and ownDates.
    void ClearData();

    // Ranges

    // The visible positions, kept as drawFirst and drawLast of each line and of ownDates.
    void SetDrawRange(int from, int to);
    // Extremes of what the index draws at positions from..to: its shown lines, whole stacks of stacked
    // bars, the columns or prices of a price chart. Empty without a value.
    ValueRange GetRange(int from, int to) const;
    // With toEnd the range runs on to the end of the lines, which may hold more bars than the prices.
    double GetMax(int from, int to, int toEnd = 0) const { return GetRange(from, toEnd ? SVector::kMaxSize : to).max; }
    double GetMin(int from, int to, int toEnd = 0) const { return GetRange(from, toEnd ? SVector::kMaxSize : to).min; }
    // Over the draw range.
    ValueRange GetRange() const { return GetRange(ownDates.drawFirst, ownDates.drawLast); }
    double GetMax() const { return GetRange().max; }
    double GetMin() const { return GetRange().min; }

    // Titles

    // A value of one of the lines, as the legend writes it; a user index goes by its own decimals everywhere.
    SString ValueText(double value) const;
    void SetExpName(int line, const char* text);
    // A line's name (without one, the index's). Words that name a variable give way to its value:
    // "MA Period" reads "MA 20". If there is no such word, the values of the variables that the
    // line's expression uses follow in brackets: "Signal(12,26,9)".
    SString GetExpNameWithVariable(int line) const;
    // The legend text of a line with its value at a position; the texts of an index join up as they
    // are. The first shown line is headed by the index's name and, withSymbol, by the symbol's.
    SString GetExpTitle(int withName, int withValue, int withSymbol, int line, int position) const;
    // The legend text of a price chart: the symbol, then a bar's prices or a special chart's options.
    SString GetPriceTitle(int withName, int withValue, int bar) const;

    // Formulas

    // Takes the name, formulas, look and scale of the named formula of the index's kind, the user's before
    // the stock one; 0, and no change, when there is none. An empty path stands for the formula store's database.
    int ReadExpression(const SString& formulaName, const SString& indexPath, const SString& userPath);
    // Likewise, but from the given databases alone.
    int ReadExpForConv(const SString& formulaName, const SString& indexPath, const SString& userPath);
    // Stores the index as that formula, unchecked: among the user's, or, without asUserFormula, where
    // ReadExpression finds it. 0 when the name is blank or a write fails.
    int WriteExpression(const SString& formulaName, int asUserFormula, int flag) const;
    void SetExpression(int line, const char* text);

    // Calculates every bar. Price charts, profit graphs and user indices keep their values.
    void Calc();
    // The same result, from the first bar that changed. Changed expressions and variables are noticed.
    void CalcLast();
    // Makes the next calculation a full one.
    void SetCalcInit();
    // Fills line 0 as SCalc::CalcPatterns does.
    void CalcCandlePattern();

    // Special charts. Each fills `values` from the price data, with varValue[0] and varValue[1] as
    // the two options of its type; init forces a full pass.

    // By column: 0 the key and 1 the number of the bar that opened it, 2 its start and 3 its end value.
    void CalcPnF(int init);
    void CalcThreeLineBreak(int init);  // leaves the price that would turn the chart in varValue[1]
    void CalcSwing(int init);
    void CalcKagi(int init);
    void CalcRenko(int init);
    // By bar: 0 the key, 2 and 3 the averages of close and volume.
    void CalcCounterClock(int init);
    // By bar: 0 the key, 1 the letter or 0, 2 a 1 where a day begins, 3 and 4 the letter's volume and bars.
    void CalcMarketProfile(int init);
    // By row, over bars first..last: 0 and 1 its edges, 2 its volume, 3 and 4 that as a share of the
    // longest row and of all rows.
    void CalcVolumeAtPrice(int init, int first, int last);
    // By bar: 0 the key, 1 the price of a turning point or 0.
    void CalcZigZagLine(int init);

    int realTickCount = 0;  // trades counted into the tick bars of a user index

private:
    friend class SSimulation;

    SCalc calc_;
    // How far the special chart and the stop exits in `values` have got.
    std::any specialProgress_;
    std::any stopProgress_;
};

// Copies of indices, as the layout dialog edits them.
class VELA_API SIndexList {
public:
    int GetSize() const { return static_cast<int>(indices_.size()); }
    // Appends a copy and returns its number.
    int Add(const SIndex& index);
    void Clear() { indices_.clear(); }
    // Null for a number out of range. Good until the list changes.
    SIndex* Get(int n) { return n >= 0 && n < GetSize() ? &indices_[n] : nullptr; }

    auto begin() { return indices_.begin(); }
    auto end() { return indices_.end(); }
    auto begin() const { return indices_.begin(); }
    auto end() const { return indices_.end(); }

private:
    std::vector<SIndex> indices_;
};

// The user indices of a panel, in order of registration. Their areas own them.
class VELA_API SUserIndexList {
public:
    int GetSize() const { return static_cast<int>(indices_.size()); }
    // Null for a position out of range.
    SIndex* operator[](int position) const;
    auto begin() const { return indices_.begin(); }
    auto end() const { return indices_.end(); }

    // Hands out an ID that no registered index has. IDs count up from 0 and fit into 16 bits; that of
    // a deleted index does not come back before all others were used.
    int GetNextID();
    // Registers an index under its userIndexID, in the place of one that has the same ID: a copy
    // takes over from its source this way. An index without an ID is refused.
    void Add(SIndex* index);
    // Null when no index has that ID.
    SIndex* GetIndex(int id) const;
    // The position, or -1.
    int Find(const SIndex* index) const;
    void RemoveIndex(int id);
    void RemoveAll() { indices_.clear(); }

private:
    std::vector<SIndex*> indices_;
    int nextID_ = 0;
};

}  // namespace vela
