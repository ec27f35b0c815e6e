#include "repository/Formatting.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace jxrep {

std::string FormatStatValue(double Value, std::string_view FormatString) {
    if (std::bit_cast<uint64_t>(Value) == std::bit_cast<uint64_t>(NullValue)) return NoValueText;
    return vb::Format(vb::Variant(Value), FormatString);
}

double RoundToDecimals(double Value, int16_t Decimals) {
    return vb::CDbl(
        vb::Variant(vb::FormatNumber(vb::Variant(Value), Decimals, vb::vbTrue, vb::vbFalse, vb::vbFalse)));
}

namespace {

// The shape of a plain number picture; none for any other pattern.
struct PlainPicture {
    bool leadingZero = false;  // a "0" before the point: numbers below 1 show "0" there
    size_t decimals = 0;
};

std::optional<PlainPicture> PlainPictureOf(std::string_view picture) {
    size_t p = picture.find_first_not_of('#');
    if (p == std::string_view::npos) return std::nullopt;
    PlainPicture shape;
    if (picture[p] == '0') {
        shape.leadingZero = true;
        ++p;
    }
    if (p < picture.size() && picture[p] == '.') {
        const size_t zeros = picture.find_first_not_of('0', p + 1);
        shape.decimals = (zeros == std::string_view::npos ? picture.size() : zeros) - p - 1;
        if (shape.decimals == 0) return std::nullopt;
        p += 1 + shape.decimals;
    }
    if (p != picture.size() || (!shape.leadingZero && shape.decimals == 0)) return std::nullopt;
    return shape;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsWrittenInPicture(std::string_view text, std::string_view picture) {
    constexpr size_t kExactDigits = 15;  // every decimal of this many digits survives a Double
    const std::optional<PlainPicture> shape = PlainPictureOf(picture);
    if (!shape) return false;
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view number = text.substr(negative ? 1 : 0);
    const size_t point = number.find('.');
    const std::string_view integer = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // A picture without decimals writes no point either.
    if (point == std::string_view::npos ? shape->decimals != 0
                                        : shape->decimals == 0 || fraction.size() != shape->decimals)
        return false;
    if (!std::all_of(integer.begin(), integer.end(), IsDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), IsDigit))
        return false;
    // The integer digits as the picture shows them: no leading zeros, and "0" alone only where the
    // picture has its "0".
    if (integer.empty() ? shape->leadingZero
                        : integer.front() == '0' && (integer.size() > 1 || !shape->leadingZero))
        return false;
    size_t significant = 0;  // from the first digit that is not 0
    for (const std::string_view part : {integer, fraction})
        for (const char c : part) significant += significant > 0 || c != '0' ? 1 : 0;
    // Format writes a negative zero its own way.
    if (significant == 0) return !negative;
    return significant <= kExactDigits;
}

std::string JxRepository::GetFormattedData(int32_t R, int32_t C) const {
    CheckVisibleRow(R);
    // A text cell is read where it lies; any other value is built.
    std::string_view text;
    CellBlock::TextRoom room;
    const bool isText = grid_.StoredText(R, C, text, room);
    const auto value = [&] { return isText ? vb::Variant(std::string(text)) : grid_.Value(R, C); };
    const auto plain = [&] { return isText ? std::string(text) : vb::CStr(grid_.Value(R, C)); };
    if (!fields_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxDataField& field = fields_->ItemRef(vb::Variant(C));
    switch (field.FieldType()) {
        case jxText:
        case jxPopup:
        case jxLookup: return field.UpperCase() == "N" ? plain() : vb::UCase(plain());
        default: {
            const std::string& format = field.FormatString();
            if (format.empty()) return plain();
            if (isText && IsWrittenInPicture(text, format)) return std::string(text);
            return vb::Format(value(), format);
        }
    }
}

}  // namespace jxrep
