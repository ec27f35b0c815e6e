/*
 * Moves the script text between the editor's Script box and files named after the application.
 * Saving writes a "$" file beside the application's own script, while loading reads the name
 * without the "$". Both functions that fill the box hold a LoadingScript guard, so
 * state.LoadingScript is true for the whole of the change.
 */
#include "setup/appl/ScriptFile.h"

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SaveFileOps.h"

namespace jxappl {
namespace {

constexpr const char* kScriptExtension = ".jxx";
constexpr const char* kDefaultScriptFile = "jxscript.sys";
constexpr const char* kNoDefaultScript =
    "Default Script File was not found. Please contact Technical Support for Help or Reinstall Jexline";
constexpr const char* kSource = "mJXT_Engine";

// Clears the loading flag on every way out.
struct LoadingScript {
    // The flag is set and cleared, not counted: a guard created inside another would clear it
    // while the outer one still runs, so guards must not be nested.
    explicit LoadingScript(EditorState& state) : state_(state) { state_.LoadingScript = true; }
    ~LoadingScript() { state_.LoadingScript = false; }
    EditorState& state_;
};

}  // namespace

void WriteScript(const EditorState& state, const EditorWindow& window, const std::string& templatePath) {
    std::string text = window.ScriptText();
    // The folder is joined as it stands, so ApplicationFolder must already end in its separator. A
    // base name of Line gives "$Line.jxx" in that folder.
    const std::string target =
        state.ApplicationFolder + "$" + GetBaseFileName(templatePath) + kScriptExtension;
    // Deleted before the blank test, or a box emptied since an earlier attempt would leave that
    // attempt's script behind to be taken for the current one.
    savefiles::Delete(target);
    if (vb::Trim(text).empty()) return;
    // Text that already ends in CR LF is left alone, so repeated saves do not add lines.
    if (!text.ends_with("\r\n")) text += "\r\n";
    files::WriteAllBytes(target, text, kSource);
}

void LoadScript(EditorState& state, EditorWindow& window) {
    LoadingScript loading(state);
    // Cleared first, so an application without a name or a script file shows an empty box and not
    // the script loaded before it.
    window.SetScriptText("");
    if (state.ApplicationFile.empty()) return;
    const std::string path =
        state.ApplicationFolder + GetBaseFileName(state.ApplicationFile) + kScriptExtension;
    if (files::exists(path)) window.SetScriptText(files::ReadAllBytes(path, kSource));
}

void AppendDefaultScript(EditorState& state, EditorWindow& window) {
    LoadingScript loading(state);
    if (state.ApplicationFile.empty()) return;
    const std::string path = GetSystemDirPath() + kDefaultScriptFile;
    if (files::exists(path)) {
        const std::string current = window.ScriptText();
        const std::string added = files::ReadAllBytes(path, kSource);
        // The CR LF keeps the first added line off the end of the last current one; an empty box
        // gets the default script with no leading blank line.
        window.SetScriptText(current.empty() ? added : current + "\r\n" + added);
    } else {
        ui::MsgBox(kNoDefaultScript, ui::vbOKOnly);
    }
    window.SetDirty(true);
}

std::string GetSystemDirPath() {
    // Trimmed before the separator is added, since a separator placed after a null character would
    // be cut off with it.
    return files::WithTrailingSeparator(TrimAtNull(files::SystemDirectory()));
}

std::string TrimAtNull(const std::string& text) {
    // Without a null character find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\0'));
}

}  // namespace jxappl
