#pragma once
// The text rules of serial capture: control characters written "$hh" in strings sent to an
// instrument, and the values of capture fields cut out of what it sends, cleaned and checked.
// Positions in received text count from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jxtool {

// What a capture field says about where its value lies and what it may hold.
struct CaptureFieldRules {
    std::string Name;
    std::string FieldType = "N";  // "N" numeric, anything else text
    std::string FindText;         // the anchor; "" counts from the text's start
    int32_t FindCount = 1;
    int32_t Start = 1;
    int32_t Length = 0;
    bool Required = false;
    double MinValue = 0;
    double MaxValue = 0;
};

// "$" and two hexadecimal digits become the character of that code ("P$0D$0A"); anything else,
// including a "$" before other characters, stays.
std::string ExpandControlCodes(std::string_view text);
// The value of hexadecimal digits (either case), 0 for none, -1 at the first other character.
int32_t HexToCode(std::string_view digits);
// Where occurrence `count` of the anchor begins, found ignoring case without overlaps; 0 when
// there are fewer or `count` is below 1.
int32_t FindTextPosition(std::string_view text, std::string_view anchor, int32_t count);
// Where a field's characters lie in the received text: from position `begin`, `length` of them,
// clipped to the text; nothing when the field holds none of it.
struct FieldSpan {
    int32_t begin = 1;
    int32_t length = 0;
    bool operator==(const FieldSpan&) const = default;
};
std::optional<FieldSpan> FindFieldSpan(const CaptureFieldRules& field, std::string_view text);
std::string ExtractFieldValue(const CaptureFieldRules& field, std::string_view text);
// Digits, "." and "-" kept, a lone leading "-" kept as the sign, several "." dropped; the number
// in general format ("007.50" is "7.5"), or "" when none remains.
std::string CleanNumeric(std::string_view raw);
// Characters 32 to 126 only.
std::string CleanText(std::string_view raw);
int32_t CountChar(std::string_view text, char c);
// A reception shown one character per column: the ruler mark above position `position` (from 1;
// "+" every fifth, the tens digit every tenth), and the character as it can be shown (» for LF,
// « for CR, ¶ for any other code outside 32-126 and 161-255).
char RulerMark(int32_t position);
char ShownCharacter(unsigned char code);
// "" when the value passes, else the one message line (ending CR LF) of the last failed check.
std::string ValidateFieldValue(const CaptureFieldRules& field, const std::string& value);

}  // namespace jxtool
