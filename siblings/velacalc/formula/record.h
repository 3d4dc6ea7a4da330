// A formula as a record of a formula database.
#pragma once

#include <veladraw/velacalc/function.h>
#include <veladraw/velacalc/index.h>
#include <veladraw/velalib/record_file.h>

namespace vela::formula {

constexpr const char* kNameField = "IndexName";
// Set when a password guards the expressions.
constexpr const char* kProtectionField = "Protection";

// The name, formulas, look and scale of the current record; an empty field gives the default. What ties the index to
// its area and its price data stays.
void ReadRecord(const DB& database, SIndexProp& index);
// Replaces the record of that name, or adds one.
void WriteRecord(DB& database, const SString& name, const SIndexProp& index);

// The trimmed name; empty for a deleted record.
SString RecordName(const DB& database);
SFunction RecordAsFunction(const DB& database);

}  // namespace vela::formula
