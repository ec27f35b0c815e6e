#pragma once
// The level-count dialog frmLevels of the import of an unkeyed sheet: its texts, its answers and
// its traces, shared by the window and the headless prompt.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace popup {

inline constexpr std::string_view kLevelsModule = "frmLevels";
inline constexpr std::string_view kLevelsCaption = "Input Level Count";
inline constexpr std::string_view kLevelsLabel =
    "Please enter the Level Count of the data in the Excel Sheet";
inline constexpr int kLevelsMaxLength = 2;

// The answer is -1 until OK accepts a count, and again after Cancel.
class LevelCountDialog {
public:
    void Load();
    // True when `text` is a count (rounded half to even, at least 1) and the dialog closes; else
    // its message is shown and the dialog stays.
    bool Ok(const std::string& text);
    void Cancel();
    int32_t Answer() const { return answer_; }

private:
    int32_t answer_ = -1;
};

// The typed level count, or -1 when cancelled: the installed window, else ui::InputBox.
int32_t AskLevelCount();
// The window layer's dialog; an empty function puts the headless prompt back.
void InstallLevelCountPrompt(std::function<int32_t()> prompt);

}  // namespace popup
