#pragma once
// The desktop's "open" for documents, folders and web addresses, behind ui::ShellOpen.
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Ui.h"

namespace jxqt {

// What the desktop would be asked to open for a request: a web address as it is, else the native
// path of `file` (relative names found in `folder`) with the shell's refusal code, 0 when it may open.
// Programs and desktop entries are refused (kShellNoAssociation): a document name taken from a
// template or a script never starts a program.
struct ShellTarget {
    std::string url;
    std::string path;
    int refusal = 0;
};
ShellTarget ResolveShellTarget(const ui::ShellOpenRequest& request);

// What the desktop's opener came to once it ended: the shell's code (kShellNoAssociation when it
// reports that no program took the file), or nothing when it could not be started after all.
using OpenerEnd = std::function<void(std::optional<int> outcome)>;

// Starts the desktop's opener (xdg-open) on a path or web address without waiting for it: `ended`
// is called once, from the event loop when it has ended (from within the start when it cannot be
// started). False when there is no opener to start.
bool StartOpener(const std::string& target, OpenerEnd ended);

// Hands the target to the desktop's opener, or to QDesktopServices when there is none; the shell's
// code for the refusal or the start. An opener's outcome comes later: when no program took the
// file, the user is told as ShowNoProgramFor does.
int OpenWithDesktop(const ui::ShellOpenRequest& request);

// Tells the user that no program opened `file` (the desktop offers no chooser of its own).
void ShowNoProgramFor(const std::string& file);

// The help engine of a program with a display: a help file that exists is handed to the shell-open
// hook whatever page the request names (the desktop has no help engine that knows topics); closing
// has nothing to close. True when the file was handed over; a file that no program opens is told to
// the user as ShowNoProgramFor does.
bool OpenHelpFile(const ui::HelpRequest& request);

}  // namespace jxqt
