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

// Records back to back, as a scan reads them.
struct RecordRun {
    const uint8_t* bytes = nullptr;
    size_t count = 0, length = 0;

    RecordBytes Record(size_t i) const { return {bytes + i * length, length}; }
};

// The first byte of a record marked deleted.
constexpr uint8_t kDeletedFlag = '*';
inline bool IsDeletedRecord(RecordBytes record) {
    return !record.empty() && record[0] == kDeletedFlag;
}

// The field's bytes as stored; empty when the field lies outside the record.
inline std::string_view FieldBytes(RecordBytes record, const FieldLayoutEntry& field) {
    if (field.Pos < 1 || field.Length < 0 ||
        static_cast<size_t>(field.Pos - 1) + static_cast<size_t>(field.Length) > record.size())
        return {};
    return {reinterpret_cast<const char*>(record.data()) + field.Pos - 1, static_cast<size_t>(field.Length)};
}
// "19" or "20" for a date text that begins with two digits (years 50 to 99 are 19xx); else empty.
inline std::string_view CenturyOf(std::string_view date) {
    auto digit = [&](size_t i) { return date[i] >= '0' && date[i] <= '9'; };
    if (date.size() < 2 || !digit(0) || !digit(1)) return {};
    return date[0] >= '5' ? "19" : "20";
}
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
// The same, `blank` for a text of blanks only.
double FieldNumberOr(std::string_view text, double blank);
// The value of a plain decimal of at most 15 digits, `mantissa` over ten to the `decimals`; the
// quotient of two exact doubles is correctly rounded, so it is the one the general reader gives.
double PlainDecimalValue(uint64_t mantissa, int decimals, bool negative);

// Nothing left once trailing blanks are removed.
inline bool IsBlankText(std::string_view text) {
    for (char c : text)
        if (c != ' ') return false;
    return true;
}
// Plain loops: field texts are short, and these run for every field of every record scanned.
inline std::string_view TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return end == 0 ? std::string_view() : text.substr(0, end);
}
inline std::string_view TrimBoth(std::string_view text) {
    text = TrimRight(text);
    size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    return first == text.size() ? std::string_view() : text.substr(first);
}
// The text in capitals, the accented letters of the single-byte text too.
void UpperInPlace(std::string& text);

}  // namespace jxaccess
