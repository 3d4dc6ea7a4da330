#include "siblings/velacalc/formula/record.h"

#include <veladraw/velalib/archive.h>

#include <map>
#include <set>
#include <vector>

namespace vela::formula {
namespace {

// The fields of an index as texts.
class RecordTexts : public CLmArchive {
public:
    explicit RecordTexts(const SIndexProp& index) { Store(index); }

    // The keys stay where they are, so that one record texts one index after another cheaply.
    void Store(const SIndexProp& index) { StoreFields(*this, Fields{const_cast<SIndexProp&>(index)}); }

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

// Into the current record.
void SetFields(DB& database, const SString& name, const SIndexProp& index, RecordTexts& record) {
    record.Store(index);
    record.SetStr(kNameField, name);
    for (const auto& [key, text] : record.Texts())
        database.SetStr(key, text);
}

void SetFields(DB& database, const SString& name, const SIndexProp& index) {
    RecordTexts record(index);
    SetFields(database, name, index, record);
}

// Those of a new index, made once: a conversion reads thousands of records.
const RecordTexts& DefaultTexts() {
    static const RecordTexts defaults{SIndexProp()};
    return defaults;
}

const std::vector<CString>& Keys() {
    static const std::vector<CString> keys = [] {
        std::vector<CString> names;
        RecordTexts texts = DefaultTexts();
        for (const auto& [key, text] : texts.Texts())
            names.push_back(key);
        return names;
    }();
    return keys;
}

void TakeTexts(const DB& database, RecordTexts& record) {
    for (const CString& key : Keys())
        record.SetStr(key, database.GetStr(key));
}

}  // namespace

void ReadRecord(const DB& database, SIndexProp& index) {
    // The defaults come first, since an empty or senseless number leaves its field as it is.
    RecordTexts record = DefaultTexts();
    record.CopyTo(index);
    TakeTexts(database, record);
    record.CopyTo(index);
}

std::map<CString, SIndexProp> ReadFirstRecords(DB& database) {
    std::map<CString, SIndexProp> indices;
    // Every record sets every text, and a new index has the defaults already.
    RecordTexts record = DefaultTexts();
    for (database.MoveFirst(); !database.Eof(); database.MoveNext()) {
        const SString name = database.GetStr(kNameField);
        if (database.Deleted() || indices.contains(name))
            continue;
        TakeTexts(database, record);
        record.CopyTo(indices[name]);
    }
    return indices;
}

void WriteRecord(DB& database, const SString& name, const SIndexProp& index) {
    if (!database.FindFirst(kNameField, name))
        database.AddNew();
    SetFields(database, name, index);
}

void WriteRecords(DB& database, std::span<const NamedIndex> indices) {
    // Of several of one name the last is written, into the first live record of that name or a new one at the place
    // of the first.
    std::map<CString, const SIndexProp*> last;
    for (const auto& [name, index] : indices)
        last[name] = index;
    std::set<CString> written;
    RecordTexts record{SIndexProp()};
    for (database.MoveFirst(); !database.Eof(); database.MoveNext()) {
        if (database.Deleted())
            continue;
        const SString name = database.GetStr(kNameField);
        if (const auto found = last.find(name); found != last.end() && written.insert(name).second)
            SetFields(database, name, *found->second, record);
    }
    for (const auto& [name, index] : indices) {
        if (written.insert(name).second) {
            database.AddNew();
            SetFields(database, name, *last[name], record);
        }
    }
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
