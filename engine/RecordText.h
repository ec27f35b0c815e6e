#pragma once
// Field texts read straight from a record's bytes, for the scans that test or count every record:
// the same texts GetFieldText gives, without a Variant or a new string per field.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/FieldLayout.h"

namespace jxaccess {

using RecordBytes = std::span<const uint8_t>;

// The field's bytes as stored; empty when the field lies outside the record.
std::string_view FieldBytes(RecordBytes record, const FieldLayoutEntry& field);
// Appends the text of variable `index` as GetFieldText gives it: the date (variable 1) with its century.
void AppendFieldText(std::string& out, RecordBytes record, const FieldLayoutEntry& field, int index);
// The record stamp "yyyy-mm-dd" + separator + "hh:mm:ss" from the date and time variables.
void AppendStamp(std::string& out, RecordBytes record, const FieldLayoutEntry& date,
                 const FieldLayoutEntry& time, std::string_view separator);
// The stamp as a date number, as GetTypedValue(0) gives it; Null's stand-in 0 never occurs: an
// unreadable stamp gives what its digits give.
double StampDate(RecordBytes record, const FieldLayoutEntry& date, const FieldLayoutEntry& time);

// The engine's number reading (the leading number, 0 when none), quick for plain decimals.
double FieldNumber(std::string_view text);
// Nothing left once trailing blanks are removed.
bool IsBlankText(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view TrimBoth(std::string_view text);
void UpperInPlace(std::string& text);

}  // namespace jxaccess
