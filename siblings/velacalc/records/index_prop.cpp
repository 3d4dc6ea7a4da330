// The settings of an index: defaults and storage.
#include <veladraw/velacalc/index.h>
#include <veladraw/velacalc/price_data.h>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

constexpr const char* kCategory = "Index";
constexpr int kMaxShareGroup = 1'000'000;
constexpr double kMaxCycle = 1e9;

// None of them is the red or the blue of the candles that the lines run across.
constexpr PerLine<COLORREF> kLineColors{RGB(214, 40, 160), RGB(0, 150, 170), RGB(240, 140, 0), RGB(40, 150, 50),
                                        RGB(120, 110, 150)};

// The keys made here are the storage format: after a change of key, what was stored under the old
// one is no longer found.
void ListLine(FieldList& field, SIndexProp& index, int line) {
    // One digit, and no formatting: a conversion lists the fields of thousands of indices.
    static_assert(kIndexLineCount <= 10);
    const auto key = [line](const char* name) { return CString(name) + static_cast<char>('0' + line); };
    field(key("ExpName"), index.expName[line]);
    ListSwitch(field, key("BlLineShown"), index.lineShown[line]);
    ListCode(field, key("DisplayType"), index.displayType[line], IndexDisplayType::DateBar);
    ListColor(field, key("LineColor"), index.lineColor[line]);
    ListPenStyle(field, key("LineStyle"), index.lineStyle[line]);
    ListPenWidth(field, key("LineWidth"), index.lineWidth[line]);
    ListCode(field, key("PointShape"), index.pointShape[line], PointShape::Star);
    ListCode(field, key("CompareMode"), index.compareMode[line], CompareMode::BarNumber);
    ListColor(field, key("UpperColor"), index.upperColor[line]);
    ListColor(field, key("LowerColor"), index.lowerColor[line]);
    field(key("UpperFillLevel"), index.upperFillLevel[line]);
    field(key("LowerFillLevel"), index.lowerFillLevel[line]);
    field(key("BaseValue"), index.baseValue[line]);
}

void ListScale(FieldList& field, SIndexProp& index) {
    ListCode(field, "ScaleMode", index.scaleMode, ScaleMode::Symmetric);
    field("ScaleMin", index.scaleMin);
    field("ScaleMax", index.scaleMax);
    ListSwitch(field, "BlInvertScale", index.invertScale);
    ListSwitch(field, "BlLogScale", index.logScale);
    field("BarBaseValue", index.barBaseValue);
    ListColor(field, "BaseLineColor", index.baseLineColor);
    ListPenStyle(field, "BaseLineStyle", index.baseLineStyle);
    ListPenWidth(field, "BaseLineWidth", index.baseLineWidth);
}

void ListUserSettings(FieldList& field, SIndexProp& index) {
    ListCode(field, "Period", index.period, ChartPeriod::Month);
    field.Within("Cycle", index.cycle, 0.0, kMaxCycle);
    field("RealUpdateMode", index.realUpdateMode);
    // Negative counts are within the range because ValueText takes them as a call for the full
    // number format instead of a fixed number of decimals.
    field.Within("ValueDecimals", index.valueDecimals, -kMaxDecimals, kMaxDecimals);
    ListSwitch(field, "BlValueComma", index.valueComma);
    ListSwitch(field, "BlShowLastValue", index.showLastValue);
}

}  // namespace

// The line colors differ from line to line, while both fill colors start out the same for each
// line.
SIndexProp::SIndexProp() : lineColor(kLineColors) {
    upperColor.fill(kRisingColor);
    lowerColor.fill(kFallingColor);
}

// The result is -1 both for an index without a list and for a symbol that the list does not hold.
// Load has to tell the two apart, and so asks for the list first.
int SIndexProp::GetCurIndex() const {
    const SPriceDataList* list = BoundList();
    return list ? list->GetSymbolNoFromID(symbolID) : -1;
}

int SIndexProp::FindRealKey(const char* key) const {
    if (name == key)
        return 0;
    // Lines without a name are passed over, or an empty key would match them.
    for (int line = 0; line < kIndexLineCount; ++line)
        if (!expName[line].IsEmpty() && expName[line] == key)
            return line;
    return -1;
}

// The expressions are left out here, since ListFields lists them only under a condition.
void SIndexProp::ListFormulaFields(FieldList& field) {
    field("IndexName", name);
    field("Caption", caption);
    field.Each("VarName", varName);
    field.Each("VarValue", varValue);
    for (int line = 0; line < kIndexLineCount; ++line)
        ListLine(field, *this, line);
    ListScale(field, *this);
}

// Protection is not one of the fields listed here, so while loading, the test below reads what the
// index held beforehand.
void SIndexProp::ListFields(FieldList& field) {
    ListFormulaFields(field);
    // A panel file must not give away, or replace, what the password guards.
    if (protection.IsEmpty())
        field.Each("Expression", expression);
    field.Within("IndexType", kind, IndexKind::Price, IndexKind::CandlePattern);
    field("ChartNo", areaNo);
    field("SymbolID", symbolID);
    ListSwitch(field, "BlShown", shown);
    ListSwitch(field, "BlShowTitle", showTitle);
    ListSwitch(field, "BlMovable", movable);
    ListSwitch(field, "BlDeletable", deletable);
    ListSwitch(field, "BlHasSettings", hasSettings);
    for (int line = 0; line < kIndexLineCount; ++line)
        ListSwitch(field, Formatted("BlMovingAverage%d", line), movingAverageOn[line]);
    field.Within("ShareGroup", shareGroup, -1, kMaxShareGroup);
    ListUserSettings(field, *this);
}

// The category, with n as the number of the index, has to be set before the fields are written,
// and Load must be given the same n to find them again.
void SIndexProp::Store(CLmArchive& archive, int n) const {
    archive.SetCategory(kCategory, n);
    StoreFields(archive, *this);
}

// An index without a list takes over all that was stored. One that is bound to a list keeps its
// kind, and takes the stored symbol only if the list has it: bound to symbol 3 and loaded with 7,
// it goes back to 3 when there is no 7.
void SIndexProp::Load(CLmArchive& archive, int n) {
    // Both values are put aside now because LoadFields overwrites them.
    const int boundID = symbolID;
    const IndexKind boundKind = kind;
    archive.SetCategory(kCategory, n);
    LoadFields(archive, *this);
    if (!BoundList())
        return;
    // Its area has already registered the index as what it is.
    kind = boundKind;
    // GetCurIndex looks up the symbol ID that has just been loaded, not the earlier one.
    if (GetCurIndex() < 0)
        symbolID = boundID;
}

}  // namespace vela
