#include "select/ViewFileText.h"

#include <charconv>
#include <cmath>

#include "engine/DateText.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxselect {
namespace {

// The number of a few characters at a 1-based position, rounded to a whole number.
int PartAt(std::string_view text, int start, int length) {
    return static_cast<int>(vb::RoundHalfEven(NumberOf(vb::Mid(text, start, length))));
}

}  // namespace

std::string FieldPicture(int length, int decimals) {
    std::string picture(static_cast<size_t>(std::max(length, 0)), 'Z');
    if (decimals > 0) {
        const int point = length - decimals;
        if (point < 1 || point > length) throw vb::Error(vb::err::InvalidProcedureCall);
        picture[static_cast<size_t>(point - 1)] = '.';
    }
    return picture;
}

std::string LimitPicture(int length, int decimals) {
    return FieldPicture(length, decimals) + (decimals > 0 ? "Z" : ".Z");
}

std::string FormatToPicture(std::string_view picture, double number) {
    const auto point = picture.find('.');
    const int d = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    const double scale = std::pow(10.0, d);
    std::string text = DecimalText(std::floor(number * scale + 0.5) / scale);
    if (d > 0) {
        if (text.find('.') == std::string::npos) text += '.';
        const size_t after = text.size() - text.find('.') - 1;
        if (after < static_cast<size_t>(d)) text.append(static_cast<size_t>(d) - after, '0');
    }
    if (text.size() < picture.size()) text.insert(0, picture.size() - text.size(), ' ');
    return text;
}

std::string DecimalText(double number) {
    std::string text = vb::NumberToString(number, 15);
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string DateTimeText(double serial) {
    return jxaccess::DateTimeText(serial);
}

std::string TimeOfDayText(double serial) {
    return vb::Format(vb::Variant::FromDate(serial), "hh:mm:ss");
}

double NumberOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0;
    const char* begin = text.data() + i;
    const auto [end, ec] =
        std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end == begin) return 0;
    return negative ? -value : value;
}

double NumberOrZero(std::string_view text) {
    return vb::Trim(text).empty() ? 0 : NumberOf(text);
}

double TimeText(std::string_view text) {
    return (PartAt(text, 1, 2) * 3600.0 + PartAt(text, 4, 2) * 60.0 + PartAt(text, 7, 2)) / 86400.0;
}

double StampDate(std::string_view date, std::string_view time) {
    return vb::DateSerial(PartAt(date, 1, 4), PartAt(date, 6, 2), PartAt(date, 9, 2)) + TimeText(time);
}

}  // namespace jxselect
