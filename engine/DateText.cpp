#include "engine/DateText.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/TextConventions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

struct DateParts {
    int year, month, day, hour, minute, second;
};

DateParts Split(double date) {
    double days = std::floor(date);
    long long seconds = std::llround((date - days) * 86400);
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    return {vb::Year(days),
            vb::Month(days),
            vb::Day(days),
            static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

int WholeNumber(std::string_view text) {
    return static_cast<int>(vb::RoundHalfEven(TextToNumber(text)));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What AddCentury puts in front of a text; every prefix is two characters long. It depends on the
// first two characters only; two digits read as their number without parsing.
std::string_view AddedCenturyOf(std::string_view text) {
    if (text.starts_with("  ")) return "  ";
    if (text.size() >= 2 && IsDigit(text[0]) && IsDigit(text[1]))
        return (text[0] - '0') * 10 + (text[1] - '0') >= 50 ? "19" : "20";
    return TextToNumber(text.substr(0, 2)) >= 50 ? "19" : "20";
}

}  // namespace

std::string AddCentury(std::string_view text) {
    std::string key(AddedCenturyOf(text));
    return key.append(text);
}

int CompareWithCentury(std::string_view a, std::string_view b) {
    // Prefixes of one length: the keys order by their prefixes first, then by the texts. Texts that
    // begin alike (records of one year) have one prefix.
    if (a.substr(0, 2) == b.substr(0, 2)) return a.compare(b);
    const int prefixes = AddedCenturyOf(a).compare(AddedCenturyOf(b));
    return prefixes != 0 ? prefixes : a.compare(b);
}

std::string GetDateTimeKey(double date) {
    const DateParts p = Split(date);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

std::string DateTimeText(double date) {
    std::string key = GetDateTimeKey(date);
    return key.insert(10, " ");
}

double DateTimeKeyToDate(std::string_view key) {
    auto part = [&](size_t start, size_t length) { return WholeNumber(vb::Mid(key, start, length)); };
    const double seconds = part(11, 2) * 3600.0 + part(14, 2) * 60.0 + part(17, 2);
    return vb::DateSerial(part(1, 4), part(6, 2), part(9, 2)) + seconds / 86400;
}

double ParseTimeText(std::string_view text) {
    std::vector<std::string> parts = vb::Split(text, ":", 3);
    while (parts.size() < 3) parts.insert(parts.begin(), "");
    const double seconds =
        WholeNumber(parts[0]) * 3600.0 + WholeNumber(parts[1]) * 60.0 + WholeNumber(parts[2]);
    return seconds / 86400;
}

std::string InvertText(std::string_view text) {
    std::string inverted(text);
    for (char& c : inverted) c = static_cast<char>(255 - static_cast<unsigned char>(c));
    return inverted;
}

}  // namespace jxaccess
