#include "controls/report/ReportText.h"

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxreport {

std::string UcaseReplace(const std::string& Istr, const std::string& FromStr, const std::string& ToStr) {
    if (FromStr.empty()) return Istr;
    return vb::Replace(Istr, FromStr, ToStr, 1, -1, vb::vbTextCompare);
}

int32_t CountText(std::string_view Text, std::string_view Find) {
    if (Find.empty()) return 0;
    int32_t count = 0;
    for (size_t at = Text.find(Find); at != std::string_view::npos; at = Text.find(Find, at + Find.size()))
        ++count;
    return count;
}

std::string PadCaptionLines(const std::string& Text, int Lines) {
    std::string padded = vb::Replace(Text, "_", kCrLf);
    for (int present = CountText(Text, "_") + 1; present < Lines; ++present) padded += kCrLf;
    return padded;
}

namespace {
int16_t Checked16(int32_t value) {
    if (value < INT16_MIN || value > INT16_MAX) throw vb::Error(vb::err::Overflow);
    return static_cast<int16_t>(value);
}
}  // namespace

void UpdateNumberWidths(int16_t Length, int16_t Decimals, int16_t& MaxInteger, int16_t& MaxDecimals) {
    if (Decimals > MaxDecimals) MaxDecimals = Decimals;
    const int16_t integerWidth = Decimals > 0 ? Checked16(int32_t{Length} - Decimals - 1) : Length;
    if (integerWidth > MaxInteger) MaxInteger = integerWidth;
}

std::vector<std::string> SplitLines(const std::string& text) {
    return vb::Split(text, kCrLf);
}

std::string VariableLabel(int32_t fieldIndex, const std::string& fieldName) {
    return "V" + std::to_string(fieldIndex) + " - " + vb::Replace(fieldName, "_", " ");
}

std::string WithTrailingNul(const std::string& line) {
    return line + std::string(10, ' ') + '\0';
}

std::string_view BeforeNul(std::string_view text) {
    // Cell texts are short: a plain walk beats a library search set up for long ones.
    size_t end = 0;
    while (end < text.size() && text[end] != '\0') ++end;
    return text.substr(0, end);
}

std::string CutAtNul(const std::string& text) {
    return std::string(BeforeNul(text));
}

}  // namespace jxreport
