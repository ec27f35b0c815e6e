#pragma once
// The desktop's "open" for documents, folders and web addresses, behind ui::ShellOpen.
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

// Opens the target with the desktop's opener (xdg-open), or through QDesktopServices when there is
// none; the shell's code for the outcome. An opener that reports that no program took the file gives
// kShellNoAssociation.
int OpenWithDesktop(const ui::ShellOpenRequest& request);

// Tells the user that no program opened `file` (the desktop offers no chooser of its own).
void ShowNoProgramFor(const std::string& file);

// The help engine of a program with a display: a help file that exists is handed to the shell-open
// hook whatever page the request names (the desktop has no help engine that knows topics); closing
// has nothing to close. True when the file was opened; a file that no program opens is told to the
// user as ShowNoProgramFor does.
bool OpenHelpFile(const ui::HelpRequest& request);

}  // namespace jxqt
