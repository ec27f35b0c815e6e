#pragma once
// The text routines the reports share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jxreport {

inline constexpr std::string_view kCrLf = "\r\n";
// The threads a long report's work is split over at most.
inline constexpr unsigned kMostReportThreads = 4;

// Every FromStr in Istr, compared without regard to case, replaced by ToStr; the search goes on
// behind each inserted text, so a ToStr holding FromStr is not replaced again. An empty FromStr
// gives Istr.
std::string UcaseReplace(const std::string& Istr, const std::string& FromStr, const std::string& ToStr);

// Non-overlapping occurrences of Find in Text, case-sensitive.
int32_t CountText(std::string_view Text, std::string_view Find);

// Text with "_" as line breaks, padded with CR LF to Lines lines.
std::string PadCaptionLines(const std::string& Text, int Lines);

// Running maxima of number widths in 16-bit arithmetic; 6 (overflow) beyond it.
void UpdateNumberWidths(int16_t Length, int16_t Decimals, int16_t& MaxInteger, int16_t& MaxDecimals);

// Lines of a text split at CR LF; an empty text gives none.
std::vector<std::string> SplitLines(const std::string& text);

// "_" shown as blanks in variable names: "V7 - Bore Depth".
std::string VariableLabel(int32_t fieldIndex, const std::string& fieldName);

// A title line ending in ten blanks and a NUL, as the reports have always written their range lines.
std::string WithTrailingNul(const std::string& line);
// The part of a cell text before its first NUL, which some title lines carry at their end.
std::string_view BeforeNul(std::string_view text);
std::string CutAtNul(const std::string& text);

}  // namespace jxreport
