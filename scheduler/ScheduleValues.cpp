#include "scheduler/ScheduleValues.h"

#include <cmath>
#include <limits>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace sched {

namespace {

std::optional<double> Number(std::string_view value) {
    try {
        return vb::ParseNumber(vb::Trim(value));
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Rounded(std::optional<double> number) {
    if (!number) return std::nullopt;
    const double rounded = vb::RoundHalfEven(*number);
    if (!(rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(rounded);
}

}  // namespace

std::optional<int16_t> ReadInteger(std::string_view value) {
    return Rounded<int16_t>(Number(value));
}
std::optional<int32_t> ReadLong(std::string_view value) {
    return Rounded<int32_t>(Number(value));
}
std::optional<int16_t> ReadLeadingInteger(std::string_view value) {
    return Rounded<int16_t>(ReadLeadingNumber(value));
}
std::optional<int32_t> ReadLeadingLong(std::string_view value) {
    return Rounded<int32_t>(ReadLeadingNumber(value));
}

double ReadLeadingNumber(std::string_view value) {
    const double number = vb::Val(value);
    return std::isfinite(number) ? number : 0;
}

bool ReadFlag(std::string_view value) {
    return vb::UCase(value) == "TRUE";
}

std::optional<bool> ReadBooleanText(std::string_view value) {
    const std::string folded = vb::UCase(vb::Trim(value));
    if (folded == "TRUE") return true;
    if (folded == "FALSE") return false;
    if (const std::optional<double> number = Number(value)) return *number != 0;
    return std::nullopt;
}

std::optional<double> ReadDecimal(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return Number(text);
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}
std::string FlagText(bool value) {
    return value ? "TRUE" : "FALSE";
}
std::string DayNumber(double value) {
    return vb::NumberToString(value);
}

}  // namespace sched
