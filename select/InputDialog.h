#pragma once
// The run-time prompt: a prompt text and an editable drop-down box offering the distinct values of
// one variable of an open application, "NULL" first. The window layer installs the modal window;
// without one the answer comes from the dialog hooks' input box (a test's queue when headless).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/com/MemberTable.h"
#include "select/RecentFilters.h"

namespace jxselect {

inline constexpr const char* kInputDialogProgId = "JXselect.InputDialog";

class InputDialog : public com::Dispatchable<InputDialog> {
public:
    static constexpr int32_t kWidth = 5430;
    static constexpr int32_t kHeightWithOptions = 3105;
    static constexpr int32_t kHeightPlain = 2130;

    static const com::MemberTable<InputDialog>& Members();

    int32_t Variable() const { return variable_; }
    void setVariable(int32_t v) { variable_ = v; }
    std::shared_ptr<jxaccess::JXaccess> JXFile() const { return jxFile_; }
    void setJXFile(std::shared_ptr<jxaccess::JXaccess> v) { jxFile_ = std::move(v); }
    // Reading it when none is held creates an empty list and keeps it.
    RecentFiltersPtr RecentFilters();
    void setRecentFilters(RecentFiltersPtr v) { recentFilters_ = std::move(v); }
    const std::string& InputText() const { return inputText_; }
    void setInputText(std::string v) { inputText_ = std::move(v); }
    const std::string& DefaultText() const { return defaultText_; }
    void setDefaultText(std::string v) { defaultText_ = std::move(v); }
    bool Cancel() const { return cancel_; }
    const std::string& Prompt() const { return prompt_; }
    void setPrompt(std::string v) { prompt_ = std::move(v); }
    const std::string& Title() const { return title_; }
    void setTitle(std::string v) { title_ = std::move(v); }
    bool ShowOptions() const { return showOptions_; }
    void setShowOptions(bool v) { showOptions_ = v; }
    bool Excluded() const { return excluded_; }
    void setExcluded(bool v) { excluded_ = v; }
    bool ShowCancel() const { return showCancel_; }
    void setShowCancel(bool v) { showCancel_ = v; }
    // In twips; reading either loads the window, which takes the settings as they are then.
    int32_t Width();
    int32_t Height();

    // Shows the window modally with its top-left corner at x, y (screen twips).
    void ShowDialog(float x, float y);

    // What the window shows: the settings as they were when it was loaded.
    struct Settings {
        std::string title, prompt, defaultText;
        bool showOptions = false, excluded = false, showCancel = false;
    };
    const Settings& Loaded() const { return loaded_; }
    // The drop-down's entries: "NULL", then the distinct values of Variable in JXFile, each a
    // number's text form or a trimmed non-empty text. Leaves JXFile without filter or sort keys.
    std::vector<std::string> ListValues();
    // OK: the box's text is the answer.
    void Confirm(const std::string& text);
    // Cancel: no answer.
    void Dismiss();

private:
    void Load();
    void Unload() { isLoaded_ = false; }

    int32_t variable_ = 0;
    std::shared_ptr<jxaccess::JXaccess> jxFile_;
    RecentFiltersPtr recentFilters_;
    std::string inputText_, defaultText_, prompt_, title_;
    bool cancel_ = false, showOptions_ = false, excluded_ = false, showCancel_ = false;
    bool isLoaded_ = false;
    Settings loaded_;
};
using InputDialogPtr = std::shared_ptr<InputDialog>;

// The modal window: shows the loaded dialog at x, y and returns when it has closed, having called
// Confirm or Dismiss (or neither for its close box). Empty restores the headless answer.
using InputDialogWindow = std::function<void(InputDialog& dialog, float x, float y)>;
void SetInputDialogWindow(InputDialogWindow window);

// The screen size in twips that centres dialogs; the window layer replaces the headless 1024 x 768.
struct ScreenTwips {
    int32_t width = 15360;
    int32_t height = 11520;
};
ScreenTwips ScreenSize();
void SetScreenSize(ScreenTwips size);

// Makes InputDialog and RecentFilters creatable by program identifier.
void RegisterInputDialog();

}  // namespace jxselect
