#pragma once
// The main window's screen tabs, its one-letter keys and the record actions' security letters.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "select/ViewSettings.h"

namespace viewer {

struct ScreenTab {
    const char* key;
    const char* caption;
    jxselect::jxScreenTypes screen;
};

// In tab order (index 1 first); the last one is appended when the window loads.
inline constexpr std::array<ScreenTab, 9> kScreenTabs = {{
    {"Log", "&Log Sheet", jxselect::scrLogSheet},
    {"Summary", "&Summary", jxselect::scrSummary},
    {"Control", "&Control", jxselect::scrControl},
    {"Relate", "&Relate", jxselect::scrRelate},
    {"Compare", "Co&mpare", jxselect::scrCompare},
    {"Prioritize", "&Prioritize", jxselect::scrPrioritize},
    {"Trieto", "&Trieto", jxselect::scrTrieto},
    {"Report", "Rep&ort", jxselect::scrReport},
    {"Add", "&Add", jxselect::scrAdd},
}};

// The 1-based index of the tab with that key (any case), nothing for another key.
std::optional<int> TabIndexOfKey(const std::string& key);
// The tabs' keys in tab order, separated by ", ".
std::string ScreenKeys();
// The tab that shows a screen; nothing for a value no tab shows.
std::optional<int> TabIndexOfScreen(int32_t screen);
// What a typed letter does while the tabs are enabled.
struct LetterCommand {
    bool openApplication = false;
    // The tab the letter selects (0: none).
    int tab = 0;
};
std::optional<LetterCommand> LetterCommandOf(char key);
// "A", "E", "I", "C" or "D" for the record actions 1 to 5; "" for any other.
std::string ActionLetter(int32_t action);

}  // namespace viewer
