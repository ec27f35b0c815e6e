/*
 * Turns the stored bytes of a record's fields into texts, date numbers and numbers. The quick
 * readers handle the plain form of their input themselves and hand other forms to a general one:
 * StampDate to DateTimeKeyToDate, FieldNumberOr to TextToNumber. Texts are appended to a string
 * the caller owns, so what it already holds is kept. Between calls only StampDate remembers
 * anything: the last day it worked out, separately for each thread.
 */
#include "engine/RecordText.h"

#include <cmath>

#include "engine/DateText.h"
#include "engine/TextConventions.h"
#include "platform/vb/CaseFold.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Two digits as a number; -1 when they are not both digits.
int TwoDigits(std::string_view text, size_t at) {
    if (text.size() < at + 2 || !IsDigit(text[at]) || !IsDigit(text[at + 1])) return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

void AppendFieldText(std::string& out, RecordBytes record, const FieldLayoutEntry& field, int index) {
    const std::string_view text = FieldBytes(record, field);
    // A stored 98-05-01 comes out as 1998-05-01; a date without two leading digits is left whole
    // to AddCentury.
    if (index == 1) {
        const std::string_view century = CenturyOf(text);
        if (century.empty()) {
            out += AddCentury(text);
            return;
        }
        out += century;
    }
    out += text;
}

void AppendStamp(std::string& out, RecordBytes record, const FieldLayoutEntry& date,
                 const FieldLayoutEntry& time, std::string_view separator) {
    AppendFieldText(out, record, date, 1);
    out += separator;
    AppendFieldText(out, record, time, 2);
}

double StampDate(RecordBytes record, const FieldLayoutEntry& date, const FieldLayoutEntry& time) {
    const std::string_view d = FieldBytes(record, date), t = FieldBytes(record, time);
    const int yy = TwoDigits(d, 0), mm = TwoDigits(d, 3), dd = TwoDigits(d, 6);
    const int h = TwoDigits(t, 0), n = TwoDigits(t, 3), s = TwoDigits(t, 6);
    if (d.size() == 8 && t.size() == 8 && yy >= 0 && mm >= 0 && dd >= 0 && h >= 0 && n >= 0 && s >= 0) {
        // Records of one day follow each other: the day's number is worked out once for them.
        thread_local int lastDay = -1;
        thread_local double lastSerial = 0;
        // 98-05-01 becomes 980501, a number no other two-digit date shares and never the starting
        // -1.
        const int day = (yy * 100 + mm) * 100 + dd;
        if (day != lastDay) {
            lastSerial = vb::DateSerial(yy >= 50 ? 1900 + yy : 2000 + yy, mm, dd);
            // Set only once DateSerial has returned, so a raise leaves the old day with its own
            // serial.
            lastDay = day;
        }
        return lastSerial + (h * 3600.0 + n * 60.0 + s) / 86400;
    }
    std::string key;
    AppendStamp(key, record, date, time, "");
    try {
        return DateTimeKeyToDate(key);
    } catch (const vb::Error&) {
        return 0;  // a date beyond the calendar counts as no time
    }
}

double FieldNumber(std::string_view text) {
    // Blank text goes to the general reader, so the 0 passed on is never the result for blanks.
    return IsBlankText(text) ? TextToNumber(text) : FieldNumberOr(text, 0);
}

double FieldNumberOr(std::string_view text, double blank) {
    // Plain forms (blanks, a sign, up to 15 digits, one point) are read here.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return blank;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
    uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            decimals += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    // A text such as 1E5 stops the loop early and goes whole to the general reader. So does one of
    // more than 15 digits, where mantissa may have wrapped; its value is then not used.
    if (i != text.size() || digits == 0 || digits > 15) return TextToNumber(text);
    // For -12.50 this is mantissa 1250 with 2 decimals: 1250 / 100, negated.
    return PlainDecimalValue(mantissa, decimals, negative);
}

double PlainDecimalValue(uint64_t mantissa, int decimals, bool negative) {
    static constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // decimals indexes kPowers and must be 0 to 15; FieldNumberOr counts it among at most 15
    // digits.
    const double value = static_cast<double>(mantissa) / kPowers[decimals];
    // A text of -0.00 gives plain 0, not negative zero.
    return negative && mantissa != 0 ? -value : value;
}

void UpperInPlace(std::string& text) {
    for (char& c : text) c = vb::UpperChar(c);
}

}  // namespace jxaccess
