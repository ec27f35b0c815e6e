/*
 * Builds number masks, turns type and method numbers into display names, and asks the file layer
 * for the system folder. The functions share no state, and input they can't serve gives an empty
 * or fallback text.
 */
#include "repository/basConstants.h"

#include <array>

#include "platform/fs/Folders.h"

namespace jxrep::basConstants {
namespace {

// A name's position is the number it stands for, counted from 0, so "Numeric" answers to 4;
// inserting or reordering entries renames existing fields.
constexpr std::array<const char*, 8> FieldTypeNames{"DateTime", "Text",    "Popup", "Lookup",
                                                    "Numeric",  "Average", "Range", "Calculated"};
constexpr std::array<const char*, 6> LimitMethodNames{"Population",     "MR Estimate", "Low Variation",
                                                      "High Variation", "Low Average", "High Average"};

template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : "";
}

}  // namespace

std::string GetFormatString(int16_t Length, int16_t Decimals) {
    // Refusing Decimals >= Length keeps the point's position at 1 or more, so the index below
    // can't run under the start of the mask.
    if (Length < 1 || Decimals < 0 || Decimals >= Length) return {};
    std::string mask(Length, '#');
    if (Decimals == 0) {
        mask.back() = '0';
        return mask;
    }
    size_t point = Length - Decimals;  // 1-based position of the point
    // With 6, 2 the point is character 4 and this zero is character 3. With 3, 2 the point comes
    // first, no place is left for a leading zero, and the mask is ".00".
    if (point > 1) mask[point - 2] = '0';
    mask[point - 1] = '.';
    for (size_t i = point; i < mask.size(); ++i) mask[i] = '0';
    return mask;
}

std::string GetFieldTypeName(int32_t FieldType) {
    return NameAt(FieldTypeNames, FieldType);
}

std::string GetLimitMethodName(int32_t LimitMethod) {
    return NameAt(LimitMethodNames, LimitMethod);
}

std::string GetTargetMethodName(int32_t TargetMethod) {
    return TargetMethod == 1 ? "Calc. Target" : "Fixed Target";
}

std::string GetSystemDir() {
    try {
        return files::SystemDirectory();
    } catch (...) {
        return {};
    }
}

}  // namespace jxrep::basConstants
