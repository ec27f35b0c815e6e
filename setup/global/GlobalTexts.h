#pragma once
// Texts the global settings editor shows in more than one screen.
#include <string_view>

namespace jxglobal {

// Captions message boxes that name no title of their own.
inline constexpr std::string_view kProgramTitle = "JX Setup Global";
inline constexpr std::string_view kConfirmDelete = "Confirm Delete";
inline constexpr std::string_view kSaveQuestion = "Do you Wish to Save your Changes?";
inline constexpr std::string_view kSaveQuestionTitle = "Save Changes?";

// A message box with only OK.
void ShowMessage(std::string_view title, std::string_view prompt);
// Yes/No question; true for Yes.
bool AskYesNo(std::string_view prompt, std::string_view title);
// A failure the editor reports and survives: the error's text under the program's title.
void ShowError(std::string_view description);

}  // namespace jxglobal
