/*
 * Converts limit kinds between letter, list position and display text, and packs the checked rules
 * into a text of one letter each.
 */
#include "controls/varinfo/VarCodes.h"

namespace jxvarinfo {

int FlagToIndex(std::string_view flag) {
    if (flag == "C") return 1;
    if (flag == "B") return 2;
    // An unknown or empty flag counts as "F" and comes back from IndexToFlag as "F".
    return 0;
}

std::string IndexToFlag(int index) {
    switch (index) {
        case 0: return "F";
        case 1: return "C";
        case 2: return "B";
        default: return "";
    }
}

std::string FlagToText(std::string_view flag) {
    if (flag == "F") return "Fixed";
    if (flag == "C") return "Calc";
    if (flag == "B") return "Blank";
    return "";
}

char RuleLetter(int n) {
    return static_cast<char>(64 + n);
}

bool HasRule(std::string_view letters, int n) {
    return letters.find(RuleLetter(n)) != std::string_view::npos;
}

// Rows 1 and 3 checked out of three give "AC".
std::string CheckedRulesLetters(const std::vector<bool>& checked) {
    std::string letters;
    for (size_t i = 0; i < checked.size(); ++i)
        if (checked[i]) letters += RuleLetter(static_cast<int>(i) + 1);
    return letters;
}

}  // namespace jxvarinfo
