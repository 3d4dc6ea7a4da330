#include "siblings/velacalc/formula/record.h"

#include <veladraw/velalib/archive.h>

namespace vela::formula {
namespace {

// Every field has a fallback, so that reading a record leaves nothing of the formula before it.
void ListRecordFields(FieldList& field, SIndexProp& index) {
    static const SIndexProp plain;
    const auto one = [&](const char* key, auto member) { field(key, index.*member, plain.*member); };
    const auto each = [&](const char* key, auto member) {
        for (int i = 0; i < std::ssize(index.*member); ++i)
            field(key + SString(i), (index.*member)[i], (plain.*member)[i]);
    };
    one(kNameField, &SIndexProp::name);
    each("Expression", &SIndexProp::expression);
    each("VarName", &SIndexProp::varName);
    each("VarValue", &SIndexProp::varValue);
    each("ExpName", &SIndexProp::expName);
    one("Description", &SIndexProp::description);
    one("Protection", &SIndexProp::protection);
    one("Caption", &SIndexProp::caption);

    each("LineShown", &SIndexProp::lineShown);
    each("DisplayType", &SIndexProp::displayType);
    each("LineColor", &SIndexProp::lineColor);
    each("LineStyle", &SIndexProp::lineStyle);
    each("LineWidth", &SIndexProp::lineWidth);
    each("PointShape", &SIndexProp::pointShape);
    each("CompareMode", &SIndexProp::compareMode);
    each("UpperColor", &SIndexProp::upperColor);
    each("LowerColor", &SIndexProp::lowerColor);
    each("UpperFillLevel", &SIndexProp::upperFillLevel);
    each("LowerFillLevel", &SIndexProp::lowerFillLevel);
    each("BaseValue", &SIndexProp::baseValue);
    one("BarBaseValue", &SIndexProp::barBaseValue);
    one("BaseLineColor", &SIndexProp::baseLineColor);
    one("BaseLineStyle", &SIndexProp::baseLineStyle);
    one("BaseLineWidth", &SIndexProp::baseLineWidth);

    one("ScaleMode", &SIndexProp::scaleMode);
    one("ScaleMin", &SIndexProp::scaleMin);
    one("ScaleMax", &SIndexProp::scaleMax);
    one("InvertScale", &SIndexProp::invertScale);
    one("LogScale", &SIndexProp::logScale);
}

// The fields of an index as texts.
class RecordTexts : public CLmArchive {
public:
    explicit RecordTexts(const SIndexProp& index) { StoreFields(*this, Fields{const_cast<SIndexProp&>(index)}); }

    Section& Texts() { return categories_.At(GetCategory()); }

    void CopyTo(SIndexProp& index) {
        Fields fields{index};
        LoadFields(*this, fields);
    }

private:
    struct Fields {
        SIndexProp& index;

        void ListFields(FieldList& field) { ListRecordFields(field, index); }
    };
};

}  // namespace

void ReadRecord(const DB& database, SIndexProp& index) {
    // An empty text is no number, so the fallback serves; and the fallback of every text is empty.
    RecordTexts record(index);
    for (const auto& [key, text] : Section(record.Texts()))
        record.SetStr(key, database.GetStr(key));
    record.CopyTo(index);
}

void WriteRecord(DB& database, const SString& name, const SIndexProp& index) {
    if (!database.FindFirst(kNameField, name))
        database.AddNew();
    RecordTexts record(index);
    record.SetStr(kNameField, name);
    for (const auto& [key, text] : record.Texts())
        database.SetStr(key, text);
}

SString RecordName(const DB& database) {
    return database.Deleted() ? CString() : database.GetStr(kNameField).Trim();
}

SFunction RecordAsFunction(const DB& database) {
    SIndexProp index;
    ReadRecord(database, index);
    return {RecordName(database), index.varName, index.varValue, index.expression[0]};
}

}  // namespace vela::formula
