/*
 * Both forms come from one conversion, so they differ in the leading blank and the zero before the
 * point and never in their digits.
 */
#include "capture/core/NumberText.h"

#include "platform/vb/Conversions.h"

namespace jxcapture {

std::string ScriptNumberText(float value) {
    return vb::NumberToString(value, 7);
}

std::string SettingsNumberText(float value) {
    std::string text = ScriptNumberText(value);
    const bool negative = text.front() == '-';
    const size_t digits = negative ? 1 : 0;
    // 0.2 becomes .2 and -0.5 becomes -.5, while 10 has no "0." at this place and stays whole.
    if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
    return negative ? text : " " + text;
}

}  // namespace jxcapture
