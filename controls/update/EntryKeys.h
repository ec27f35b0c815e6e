#pragma once
// What typing does to an entry before any window sees it: which characters the cell editor
// takes, and how a popup row hands its value to the picker and takes the answer back.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyQuote = 34;

struct KeyDecision {
    int Key = 0;           // the character to pass on; 0 drops it
    bool Beep = false;     // refused with a beep
    bool Restore = false;  // the editor goes back to the entry's value
};

// A character typed into the cell editor of entry m: a quote never, numeric rows only the
// locale's numeric characters, letters of an upper-case text as capitals.
KeyDecision EditorKey(const EntryState& state, int m, int keyAscii);
bool IsUpperCaseText(const EntryState& state, int m);
// The template length of entry m's variable; 0 without one.
int FieldLength(const EntryState& state, int m);
// A closed edit's text in the entry's number format (read in the user's locale), without outer
// blanks; a text that is no number only loses its blanks.
std::string FormatTyped(const std::string& text, const std::string& valueFormat);

// What the picker is opened with for entry m whose cell shows `cellText`.
struct PopupRequest {
    std::string SourcePath;
    std::string SourceFile;
    std::string DefaultKey;
    std::string DefaultText;
    int PopupLength = 0;
    int PopupKeyID = 0;
    bool PopupUpperCase = false;
    int PopupCompData = 0;
};
PopupRequest PopupRequestFor(const EntryState& state, int m, const std::string& cellText);
// The cell's text for an answer: key, a dash and the answer, padded or cut to the variable's
// length; "" when both are empty.
std::string PopupAnswerText(const std::string& key, const std::string& answer, int length, bool upperCase);

}  // namespace jxupdate
