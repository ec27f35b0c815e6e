#pragma once
// Saving the application and the questions about unsaved changes, shared by every command of the
// main window that saves, starts anew or closes.
#include <cstdint>
#include <functional>

#include "setup/appl/EditorState.h"
#include "setup/appl/ShellCalls.h"

namespace jxappl {

inline constexpr std::string_view kProgramTitle = "JX SETUP Applications";

class FileCommands {
public:
    // `saveEnabled` follows IsDirty: the Save menu item and tool-bar button.
    FileCommands(EditorState& state, TemplateEngine& engine, std::function<void(bool)> saveEnabled);

    void SetOwner(uint64_t owner) { owner_ = owner; }

    void SetDirty(bool dirty);
    // True only when the application was written.
    bool SaveApplication();
    bool SaveApplicationAs();

    // Before New and Open with unsaved changes: false stops the command (Cancel, or a save that
    // did not happen after Yes).
    bool ConfirmAbandon();
    // The window's close: true when it may close. `leaveCurrentPage` runs only after Yes.
    bool ConfirmClose(const std::function<bool()>& leaveCurrentPage);

private:
    EditorState& state_;
    TemplateEngine& engine_;
    std::function<void(bool)> saveEnabled_;
    uint64_t owner_ = 0;
};

}  // namespace jxappl
