#include "controls/report/FormattedField.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <variant>

namespace jxreport {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool IsTextType(jxrep::jxFieldTypes type) {
    return type == jxrep::jxText || type == jxrep::jxPopup || type == jxrep::jxLookup;
}

// Which parts of a serial a single date section of day, month, year, hour, minute and second
// letters and plain separators shows; false for both when the pattern holds anything else (a
// number picture, a named format, quotes, AM/PM, several sections).
void PartsShown(const std::string& pattern, bool& day, bool& time) {
    day = time = false;
    char previous = 0;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == ' ' || c == '-' || c == '/' || c == ':') {
            ++i;
            continue;
        }
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t run = 1;
        while (i + run < pattern.size() &&
               std::tolower(static_cast<unsigned char>(pattern[i + run])) == letter)
            ++run;
        switch (letter) {
            case 'y':
            case 'd': day = true; break;
            case 'h':
            case 'n':
            case 's': time = true; break;
            case 'm':
                // Minutes right after an hour, months otherwise.
                (run <= 2 && previous == 'h' ? time : day) = true;
                break;
            default: day = time = false; return;
        }
        previous = letter;
        i += run;
    }
}

}  // namespace

FormattedField::FormattedField(jxrep::JxRepository& rep, int32_t field) : rep_(rep), field_(field) {
    if (field < 1 || !rep.Fields() || field > rep.Fields()->Count()) return;
    const jxrep::jxDataField& f = *rep.Fields()->Item(vb::Variant(field));
    if (!IsTextType(f.FieldType())) PartsShown(f.FormatString(), showsDay_, showsTime_);
}

const std::string& FormattedField::Formatted(int32_t row) {
    formatted_ = rep_.GetFormattedData(row, field_);
    return formatted_;
}

const std::string& FormattedField::Text(int32_t row) {
    if (row < 1 || row > rep_.RecordCount()) return Formatted(row);  // its error
    vb::Variant value = rep_.Grid().Value(row, field_);
    const auto& storage = value.storage();
    if (const auto* text = std::get_if<std::string>(&storage)) return Remembered(texts_, *text, row);
    if (!showsDay_ && !showsTime_) return Formatted(row);
    std::optional<double> serial;
    if (const auto* number = std::get_if<double>(&storage)) serial = *number;
    if (const auto* date = std::get_if<vb::Date>(&storage)) serial = date->serial;
    if (!serial || !(std::fabs(*serial) < 1e9)) return Formatted(row);
    // The day and the second of the day, split as the date functions split a serial.
    const double whole = std::trunc(*serial);
    auto day = static_cast<int64_t>(whole);
    int64_t second = std::llround(std::fabs(*serial - whole) * static_cast<double>(kSecondsPerDay));
    if (second >= kSecondsPerDay) {
        second -= kSecondsPerDay;
        ++day;
    }
    const int64_t moment = (showsDay_ ? day : 0) * kSecondsPerDay + (showsTime_ ? second : 0);
    // Dates and numbers apart, though both format alike.
    const int64_t key = moment * 2 + (std::holds_alternative<double>(storage) ? 0 : 1);
    if (lastMomentText_ && key == lastMoment_) return *lastMomentText_;
    lastMomentText_ = &Remembered(moments_, key, row);
    lastMoment_ = key;
    return *lastMomentText_;
}

template <class Key>
const std::string& FormattedField::Remembered(std::unordered_map<Key, std::string>& known, Key key,
                                              int32_t row) {
    if (auto found = known.find(key); found != known.end()) return found->second;
    return known.emplace(std::move(key), rep_.GetFormattedData(row, field_)).first->second;
}

}  // namespace jxreport
