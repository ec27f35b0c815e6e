#include "viewer/shell/ScreenTabs.h"

#include <cctype>
#include <utility>

#include "platform/vb/Strings.h"

namespace viewer {
namespace {

constexpr char kOpenLetter = 'B';
constexpr std::array<std::pair<char, const char*>, 9> kTabLetters = {{
    {'L', "Log"},
    {'S', "Summary"},
    {'P', "Prioritize"},
    {'C', "Control"},
    {'R', "Relate"},
    {'M', "Compare"},
    {'O', "Report"},
    {'T', "Trieto"},
    {'A', "Add"},
}};
constexpr const char* kActionLetters = "AEICD";

}  // namespace

std::optional<int> TabIndexOfKey(const std::string& key) {
    const std::string wanted = vb::UCase(key);
    for (size_t i = 0; i < kScreenTabs.size(); ++i)
        if (vb::UCase(kScreenTabs[i].key) == wanted) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::string ScreenKeys() {
    std::string keys;
    for (const ScreenTab& tab : kScreenTabs) keys += (keys.empty() ? "" : ", ") + std::string(tab.key);
    return keys;
}

std::optional<int> TabIndexOfScreen(int32_t screen) {
    for (size_t i = 0; i < kScreenTabs.size(); ++i)
        if (kScreenTabs[i].screen == screen) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<LetterCommand> LetterCommandOf(char key) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    if (letter == kOpenLetter) return LetterCommand{true, 0};
    for (const auto& [tabLetter, tabKey] : kTabLetters)
        if (tabLetter == letter) return LetterCommand{false, *TabIndexOfKey(tabKey)};
    return std::nullopt;
}

std::string ActionLetter(int32_t action) {
    if (action < 1 || action > 5) return {};
    return std::string(1, kActionLetters[action - 1]);
}

}  // namespace viewer
