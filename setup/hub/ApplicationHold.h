#pragma once
// The write lock the hub holds on an application while it renames or removes its files: taken
// before it looks at them and kept until they have moved, so that a writer waiting for it adds its
// record before or fails, and an exchange or an add that a program left unfinished is finished
// first. The hub's messages wait until the lock is let go: no writer waits on a message box.
#include <string>
#include <vector>

namespace jxaccess {
class RewriteLocks;
}

namespace jxsetup {

// A message box held back until the locks are let go.
struct HeldMessage {
    std::string prompt;
    int style = 0;
    std::string title;
};
void ShowAll(const std::vector<HeldMessage>& messages);

// Holds the write lock of each application in `bases` (full paths without extension), the first
// being the one whose files move, and the lock made for that one's name; an application not yet
// there has the lock made for it. "" when
// its files may move; otherwise why not (the lock is held by another program, an exchange of its
// files or an add to it cannot be finished).
std::string HoldForFileMoves(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases);

// Holds the locks made for the names `bases` (full paths without extension) of a popup, and of its
// new name for a rename, as a popup's save holds its own: all of them, in the lock order
// (LockOrderKey). An exchange a save of the first one left is finished first. "" when held;
// otherwise why not (another program saves, renames or removes one of them longer than a writer
// waits, or that exchange cannot be finished).
std::string HoldPopupNames(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases);

// The files beside the set at `base` that are no part of it and stay as they are: an add note that
// is not the application's, view files that its views directory does not list.
std::vector<std::string> FilesLeftBeside(const std::string& base);
// The message naming them; nothing when there are none.
void TellFilesLeft(std::vector<HeldMessage>& messages, const std::vector<std::string>& left);

}  // namespace jxsetup
