#pragma once
// Texts a script gives a numeric field with two decimals, and what the field then holds: the
// number as the scripting language itself reads the text (blanks and signs around it allowed, no
// digit needed before the point, a comma being no part of a number), rounded half up by the field;
// blanks for a text that is no number; an overflow error for a number no field can hold. Every
// way a script sets a field of a record gives these, whatever program runs the script.
#include <array>

namespace jxtest {

struct ScriptNumberText {
    const char* text;
    const char* shown;  // the field's text, blanks around it removed
    bool overflow;      // the assignment raises error 6
};

inline constexpr std::array<ScriptNumberText, 7> kScriptNumberTexts = {{
    {".5", ".50", false},
    {"0.125", ".13", false},
    {"2 ", "2.00", false},
    {" 2", "2.00", false},
    {"-.5", "-.50", false},
    {"1,5", "", false},
    {"1e308", "", true},
}};

}  // namespace jxtest
