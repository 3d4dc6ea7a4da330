#include "siblings/velacalc/formula/record.h"

#include <veladraw/velalib/archive.h>

namespace vela::formula {
namespace {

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

        void ListFields(FieldList& field) {
            index.ListFormulaFields(field);
            field.Each("Expression", index.expression);
            field("Description", index.description);
            field(kProtectionField, index.protection);
        }
    };
};

}  // namespace

void ReadRecord(const DB& database, SIndexProp& index) {
    // The defaults come first, since an empty or senseless number leaves its field as it is.
    RecordTexts record{SIndexProp()};
    record.CopyTo(index);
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
