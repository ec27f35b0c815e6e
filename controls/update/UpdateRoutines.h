#pragma once
// The small routines of the record entry control that the entry screen and the writer share.
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace jxupdate {

inline constexpr const char* kTraceModule = "JXUpdateControl";

// The text form of a value: "" for Empty and Null, a number in its general form (up to 15
// significant digits, "." as separator), any other value its text trimmed.
std::string ValueToText(const vb::Variant& value);

// Every FromStr in Istr, found without regard to case, replaced by ToStr; text that a replacement
// inserts is never searched again.
std::string UcaseReplace(const std::string& Istr, const std::string& FromStr, const std::string& ToStr);

// One limit of the limits panel: kind 0 "B", 1 "C " and the calculated value, 2 "F " and the fixed
// value, any other ""; the values show one decimal more than the row's limit picture.
std::string FormatLimitLabel(const std::string& limitPicture, bool fieldHasDecimals, int kind,
                             double fixedValue, double calculatedValue);

// A setting of the program's locale: 14 the decimal separator, 19 the native digits, 80 the
// positive sign, 81 the negative sign; "" for other codes. At most 99 characters, cut at a NUL.
std::string GetLocaleText(int code);
// What numeric input accepts: the locale's digits, decimal separator, positive and negative signs
// and a blank.
std::string NumericCharsOfLocale();

// Folder up to and including the last backslash or slash, and the rest; none: "" and the path.
void SplitPath(const std::string& path, std::string& folder, std::string& fileName);

// One trace line of the control, module "JXUpdateControl".
void DebugPrint(std::string_view procedure, std::string_view message);

}  // namespace jxupdate
