#pragma once
// Giving a new base name to an application's, a popup's or a directory list's file set in the
// project folder. Every target is checked and every file asked about before the first move, and a
// failed move puts back the moves already made. An application's or a popup's files move as one
// exchange with its journal beside both names (engine/FileSetExchange.h), so that a rename cut short
// is finished by the next program to open either name: an application's under its write lock and
// the lock of the new name, a popup's under the locks of both names (ApplicationHold.h). The
// messages show once the locks are let go.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "setup/hub/ApplicationHold.h"

namespace jxappl {
class FileLockService;
}

namespace jxaccess {
struct ExchangePlan;
class RewriteLocks;
}  // namespace jxaccess

namespace jxsetup {

enum class RenameKind { Application, Popup, Dir };

// From the last three characters of the file name, upper-cased.
RenameKind KindOfFile(std::string_view renameFile);

struct RenameTexts {
    std::string_view caption;
    std::string_view prompt;
};
RenameTexts TextsFor(RenameKind kind);

// Refuses * ! / < > | : ; the double quote and the backslash; a blank name, "." and "..".
bool Check_Filename(std::string_view name);

struct RenameServices {
    // Renames a directory list; raises when it could not. An application's or a popup's files move
    // through the exchange of its set.
    std::function<void(const std::string& from, const std::string& to)> move;
    // Null: go ahead unchecked.
    jxappl::FileLockService* locks = nullptr;
};
// Moves through the file layer; a target name the system's file API would refuse ("?", control
// characters) fails as the move itself.
RenameServices DefaultRenameServices(jxappl::FileLockService* locks);

class FileRenamer {
public:
    // `projectFolder` ends in a separator.
    FileRenamer(std::string projectFolder, RenameServices services)
        : folder_(std::move(projectFolder)), services_(std::move(services)) {}

    // True when finished; false when refused or rolled back, after a message.
    bool Rename_Application(const std::string& oldBase, const std::string& newBase);
    bool Rename_Popup(const std::string& oldBase, const std::string& newBase);
    bool Rename_Dir(const std::string& oldBase, const std::string& newBase);

private:
    using Move = std::pair<std::string, std::string>;
    bool RenameApplicationHeld(const std::string& oldPath, const std::string& newPath);
    bool RenamePopupHeld(const std::string& oldPath, const std::string& newPath);
    // True when nothing stands at `newTemplate` or a move's target, but the file `makesWay` (as
    // spelled on disk; "" for none); otherwise false, after a message.
    bool TargetsFree(const std::string& newTemplate, const std::vector<Move>& moves,
                     const std::string& makesWay = {});
    enum class InUse { None, LookAgain, Refused };
    // Under `locks`: None when no other program holds a file of `moves` open past a passing moment.
    // One that keeps one open (a viewer) is waited for with `locks` let go: LookAgain once it has
    // gone, for the look to be made again under the locks; Refused, after a message naming it, when
    // it stays past the bound, and at once for a hold the service finds and no program here shows.
    InUse NoneInUse(const std::vector<Move>& moves, std::string_view lockedText,
                    jxaccess::RewriteLocks& locks);
    // Moves the files as one exchange under the locks held; on a failure every file is put back (or,
    // where one cannot be, left with the journal for the next open) and `lockedText` shown.
    bool ExchangeAll(const jxaccess::ExchangePlan& plan, const jxaccess::RewriteLocks& locks,
                     std::string_view lockedText);
    void Tell(std::string prompt, int style, std::string title);
    // Shows the messages kept so far; answers `done`.
    bool Shown(bool done);

    std::string folder_;
    RenameServices services_;
    std::vector<HeldMessage> messages_;
};

// The dialog's OK: true when the dialog closes (done, or the name refused as invalid).
bool ConfirmRename(const std::string& projectFolder, const std::string& renameFile,
                   const std::string& newBase, const RenameServices& services);

}  // namespace jxsetup
