#pragma once
// The lists of the variable editor with the codes they stand for, the limit kinds and the rules
// letters.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jxvarinfo {

// cboType, sorted: position n shows kTypeNames[n] and stores kTypeLetters[n].
inline constexpr std::array<const char*, 7> kTypeNames{"Average", "Calculated", "Lookup", "Numeric",
                                                       "Popup",   "Range",      "Text"};
inline constexpr std::array<const char*, 7> kTypeLetters{"A", "C", "L", "N", "P", "R", "T"};
inline constexpr std::array<const char*, 9> kReportTypeNames{"Variable",
                                                             "Variable Target Range",
                                                             "Attribute Measurable",
                                                             "Attribute Count = 1",
                                                             "Attribute Count = 3",
                                                             "Attribute Count = 5",
                                                             "Attribute Count = 10",
                                                             "Attribute Count = 20",
                                                             "Attribute Count = 30"};
inline constexpr std::array<const char*, 9> kReportTypeCodes{"V",  "VT",  "A",   "A1", "A3",
                                                             "A5", "A10", "A20", "A30"};
inline constexpr std::array<const char*, 3> kRequiredNames{"No", "Yes", "Protected"};
inline constexpr std::array<const char*, 3> kRequiredCodes{"N", "Y", "P"};
inline constexpr std::array<const char*, 6> kLimitMethodNames{
    "Population", "MR Estimate", "Low Variation", "High Variation", "Low Average", "High Average"};
inline constexpr std::array<const char*, 2> kTargetMethodNames{"Fixed Target", "Calc. Target"};
inline constexpr std::array<const char*, 3> kLimitKindNames{"Fixed", "Calc", "Blank"};

// The position of a code in its list; -1 when it is none of them.
template <size_t N>
int PositionOf(const std::array<const char*, N>& codes, std::string_view code) {
    for (size_t i = 0; i < N; ++i)
        if (code == codes[i]) return static_cast<int>(i);
    return -1;
}
// The code at a position; "" outside the list.
template <size_t N>
std::string CodeAt(const std::array<const char*, N>& codes, int position) {
    return position >= 0 && position < static_cast<int>(N) ? codes[static_cast<size_t>(position)] : "";
}

// Limit kinds: "F" 0 "Fixed", "C" 1 "Calc", "B" 2 "Blank".
int FlagToIndex(std::string_view flag);
std::string IndexToFlag(int index);
std::string FlagToText(std::string_view flag);

// The letter of the n-th global rule (1-based): the character of code 64 + n.
char RuleLetter(int n);
bool HasRule(std::string_view letters, int n);
// The letters of the checked rows, in row order.
std::string CheckedRulesLetters(const std::vector<bool>& checked);

}  // namespace jxvarinfo
