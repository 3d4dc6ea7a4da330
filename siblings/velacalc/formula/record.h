// A formula as a record of a formula database.
#pragma once

#include <veladraw/velacalc/function.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/record_file.h>

#include <map>
#include <span>

namespace vela::formula {

constexpr const char* kNameField = "IndexName";
// Set when a password guards the expressions.
constexpr const char* kProtectionField = "Protection";

// The name, formulas, look and scale of the current record; an empty field gives the default. What ties the index to
// its area and its price data stays.
void ReadRecord(const DB& database, SIndexProp& index);
// Each name's first live record, as ReadRecord reads it into a new index.
std::map<CString, SIndexProp> ReadFirstRecords(DB& database);
// Replaces the record of that name, or adds one.
void WriteRecord(DB& database, const SString& name, const SIndexProp& index);

struct NamedIndex {
    SString name;
    const SIndexProp* index = nullptr;
};
// As WriteRecord for each in turn, in one walk of the database, so that the time grows with the records and the
// indices rather than with their product.
void WriteRecords(DB& database, std::span<const NamedIndex> indices);

// The trimmed name; empty for a deleted record.
SString RecordName(const DB& database);
SFunction RecordAsFunction(const DB& database);

}  // namespace vela::formula
