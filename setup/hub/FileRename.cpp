#include "setup/hub/FileRename.h"

#include <algorithm>

#include "engine/ApplicationSet.h"
#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "engine/Leftovers.h"
#include "engine/RewriteLocks.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/RecycleBin.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/hub/ApplicationHold.h"
#include "setup/hub/FileRemoval.h"

namespace jxsetup {
namespace {

constexpr std::string_view kFileRenameModule = "frmRename";
constexpr std::string_view kInvalidFilename = "Invalid Filename";
constexpr std::string_view kAlreadyExists = "File Already Exist. Rename Operation has been canceled";
constexpr std::string_view kAlreadyExistsTitle = "Invalid Filename!";
constexpr std::string_view kLockedTitle = "File Locked!";
constexpr std::string_view kApplicationLocked =
    "Error Occured During Rename Operation. The Application files are locked by "
    "another process. This may be caused by another Jexline product having this Application Open. "
    "Rename Operation has been Canceled";
constexpr std::string_view kPopupLocked =
    "Error Occured During Rename Operation. The Popup files are locked by "
    "another process. This may be caused by another Jexline product having this Popup open. "
    "Rename Operation has been Canceled";
constexpr std::string_view kRenameNotUndone =
    "The files could not all be given back their old names; the next program to open the application "
    "under either name puts them back:";
constexpr std::string_view kLeftSettingsNotRemoved =
    "The settings file left at the new name could not be removed and nothing was renamed: ";
constexpr std::string_view kRefusedCharacters = "*!/<>|:;\"\\";

// Every file of a popup, its settings file too, in the order they move.
constexpr std::string_view kPopupExts[] = {".ypd", ".ypt", ".ypi", ".inf"};

bool RefusedBySystem(std::string_view name) {
    for (const char c : name)
        if (c == '?' || static_cast<unsigned char>(c) < 32) return true;
    return false;
}

// The source as it is spelled on disk, so that a roll-back gives the file back its own name; each
// file keeps its extension as it is spelled there.
std::vector<std::pair<std::string, std::string>> PopupMoves(const std::string& oldPath,
                                                            const std::string& newPath) {
    std::vector<std::pair<std::string, std::string>> moves;
    for (std::string_view ext : kPopupExts) {
        const std::string from = oldPath + std::string(ext);
        if (!files::exists(from)) continue;
        const std::string onDisk = files::resolve(from);
        moves.emplace_back(onDisk, newPath + onDisk.substr(onDisk.size() - ext.size()));
    }
    return moves;
}

// The rename of a popup's files as one exchange, its journal beside both names: the template moves
// last, so that the new name lists the popup only once its table is there.
jxaccess::ExchangePlan PopupRename(const std::string& oldPath, const std::string& newPath,
                                   const std::vector<std::pair<std::string, std::string>>& moves) {
    jxaccess::ExchangePlan plan;
    plan.applications = {oldPath, newPath};
    for (const auto& [from, to] : moves) plan.files.push_back({to, from});
    std::stable_partition(plan.files.begin(), plan.files.end(), [](const jxaccess::FileReplacement& f) {
        return files::EqualsIgnoreCase(f.target.substr(f.target.size() - 4), ".ypt");
    });
    return plan;
}

// The settings file the hub's removal leaves of a popup (it takes the template, table and index
// only): alone at `newPath`, it names no popup and makes way for the settings file of the popup
// renamed there. Its path as spelled on disk; "" for none.
std::string LeftSettingsFile(const std::string& newPath) {
    for (std::string_view ext : kPopupExts)
        if (ext != ".inf" && files::exists(newPath + std::string(ext))) return {};
    const std::string settings = newPath + ".inf";
    if (!files::exists(settings) || files::isFolder(settings)) return {};
    return files::resolve(settings);
}

bool Targets(const std::vector<std::pair<std::string, std::string>>& moves, const std::string& path) {
    for (const auto& [from, to] : moves)
        if (files::resolve(to) == path) return true;
    return false;
}

// The rename of the set as one exchange. Without a views directory the view files stay as they are.
jxaccess::ExchangePlan ApplicationRename(const std::string& oldPath, const std::string& newPath) {
    return jxaccess::PlanSetRename(oldPath, newPath, jxaccess::ViewFiles::Listed);
}

std::vector<std::pair<std::string, std::string>> MovesOf(const jxaccess::ExchangePlan& plan) {
    std::vector<std::pair<std::string, std::string>> moves;
    for (const jxaccess::FileReplacement& file : plan.files) moves.emplace_back(file.incoming, file.target);
    return moves;
}

}  // namespace

RenameKind KindOfFile(std::string_view renameFile) {
    const std::string ext = vb::UCase(renameFile.substr(renameFile.size() >= 3 ? renameFile.size() - 3 : 0));
    if (ext == "JXT") return RenameKind::Application;
    if (ext == "YPT") return RenameKind::Popup;
    return RenameKind::Dir;
}

RenameTexts TextsFor(RenameKind kind) {
    switch (kind) {
        case RenameKind::Application:
            return {"Rename Application", "Please Enter New Application Filename Without an Extension:"};
        case RenameKind::Popup:
            return {"Rename Popup", "Please Enter New Popup Filename Without an Extension:"};
        case RenameKind::Dir: break;
    }
    return {"Rename DIR", "Please Enter New DIR Filename Without an Extension:"};
}

bool Check_Filename(std::string_view name) {
    const std::string trimmed = vb::Trim(name);
    if (trimmed.empty() || trimmed == "." || trimmed == "..") return false;
    return name.find_first_of(kRefusedCharacters) == std::string_view::npos;
}

RenameServices DefaultRenameServices(jxappl::FileLockService* locks) {
    const auto move = [](const std::string& from, const std::string& to) {
        if (RefusedBySystem(files::FileNameOf(to)))
            throw vb::Error(52, std::string(kFileRenameModule), "Bad file name or number");
        files::moveFile(from, to, kFileRenameModule);
    };
    return {move, locks};
}

bool FileRenamer::TargetsFree(const std::string& newTemplate, const std::vector<Move>& moves,
                              const std::string& makesWay) {
    bool free = !files::exists(newTemplate);
    for (const auto& [from, to] : moves)
        free = free && (!files::exists(to) || (!makesWay.empty() && files::resolve(to) == makesWay));
    if (!free) Tell(std::string(kAlreadyExists), ui::vbOKOnly, std::string(kAlreadyExistsTitle));
    return free;
}

FileRenamer::InUse FileRenamer::NoneInUse(const std::vector<Move>& moves, std::string_view lockedText,
                                          jxaccess::RewriteLocks& locks) {
    std::vector<std::string> paths;
    for (const auto& [from, to] : moves) paths.push_back(from);
    const HoldersLook look = LookForHolders(paths, services_.locks, kFileRenameModule);
    if (look.held.empty()) return InUse::None;
    std::string prompt(lockedText);
    if (!look.staying.empty()) {
        // A program that keeps the files open (a viewer) is waited for holding nothing, so that
        // adds go on meanwhile.
        locks.ReleaseAll();
        if (jxaccess::WaitForHoldersToGo(paths, look.staying, look.held)) return InUse::LookAgain;
        prompt += "\r\n\r\n" + jxaccess::HeldOpenBy(look.held, look.staying);
    }
    Tell(prompt, ui::vbOKOnly, std::string(kLockedTitle));
    return InUse::Refused;
}

bool FileRenamer::ExchangeAll(const jxaccess::ExchangePlan& plan, const jxaccess::RewriteLocks& locks,
                              std::string_view lockedText) {
    jxaccess::ExchangeResult result;
    try {
        result = jxaccess::ExchangeFiles(plan, locks);
    } catch (const vb::Error& error) {
        trace::DebugPrint(kFileRenameModule, "Rename", "Rename not undone: " + error.Description());
        Tell(std::string(lockedText), ui::vbOKOnly, std::string(kLockedTitle));
        Tell(std::string(kRenameNotUndone) + "\r\n" + error.Description(), ui::vbExclamation,
             std::string(kLockedTitle));
        return false;
    }
    if (result.done) return true;
    trace::DebugPrint(kFileRenameModule, "Rename", "Rename failed: " + result.failure.description);
    Tell(std::string(lockedText), ui::vbOKOnly, std::string(kLockedTitle));
    return false;
}

void FileRenamer::Tell(std::string prompt, int style, std::string title) {
    messages_.push_back({std::move(prompt), style, std::move(title)});
}

bool FileRenamer::Shown(bool done) {
    ShowAll(messages_);
    messages_.clear();
    return done;
}

bool FileRenamer::Rename_Application(const std::string& oldBase, const std::string& newBase) {
    return Shown(RenameApplicationHeld(folder_ + oldBase, folder_ + newBase));
}

bool FileRenamer::RenameApplicationHeld(const std::string& oldPath, const std::string& newPath) {
    // A name already taken is refused at once; the rest is looked at under the locks.
    if (!TargetsFree(newPath + ".jxt", MovesOf(ApplicationRename(oldPath, newPath)))) return false;
    if (RefusedBySystem(files::FileNameOf(newPath))) {
        Tell(std::string(kApplicationLocked), ui::vbOKOnly, std::string(kLockedTitle));
        return false;
    }
    // However many locks and programs holding the files it meets, the rename waits one bound in all.
    const jxaccess::WaitBound wait;
    // The application's lock and the one made for the new name, let go before any message shows.
    jxaccess::RewriteLocks locks;
    jxaccess::ExchangePlan plan;
    for (InUse inUse = InUse::LookAgain; inUse == InUse::LookAgain;) {
        if (const std::string refusal = HoldForFileMoves(locks, {oldPath, newPath}); !refusal.empty()) {
            Tell(std::string(kApplicationLocked) + "\r\n\r\n" + refusal, ui::vbOKOnly,
                 std::string(kLockedTitle));
            return false;
        }
        // Looked at again under the locks: what a finished exchange left, what another program made.
        plan = ApplicationRename(oldPath, newPath);
        // A stray file of the new name would stop the moves half way: refuse before the first.
        if (!TargetsFree(newPath + ".jxt", MovesOf(plan))) return false;
        inUse = NoneInUse(MovesOf(plan), kApplicationLocked, locks);
        if (inUse == InUse::Refused) return false;
    }
    // The files move as one exchange under a journal beside both names: a rename cut short is
    // finished by the next program to open either name, one that fails puts every file back.
    if (!ExchangeAll(plan, locks, kApplicationLocked)) return false;
    TellFilesLeft(messages_, FilesLeftBeside(oldPath));
    return true;
}

bool FileRenamer::Rename_Popup(const std::string& oldBase, const std::string& newBase) {
    return Shown(RenamePopupHeld(folder_ + oldBase, folder_ + newBase));
}

bool FileRenamer::RenamePopupHeld(const std::string& oldPath, const std::string& newPath) {
    if (!TargetsFree(newPath + ".ypt", PopupMoves(oldPath, newPath), LeftSettingsFile(newPath))) return false;
    if (RefusedBySystem(files::FileNameOf(newPath))) {
        Tell(std::string(kPopupLocked), ui::vbOKOnly, std::string(kLockedTitle));
        return false;
    }
    // The locks of both names, as a save of either popup holds its own: a save waits until the files
    // have moved, or the rename until the save's exchange has ended. Let go before any message shows.
    const jxaccess::WaitBound wait;
    jxaccess::RewriteLocks locks;
    std::vector<Move> moves;
    std::string left;
    for (InUse inUse = InUse::LookAgain; inUse == InUse::LookAgain;) {
        if (const std::string refusal = HoldPopupNames(locks, {oldPath, newPath}); !refusal.empty()) {
            Tell(std::string(kPopupLocked) + "\r\n\r\n" + refusal, ui::vbOKOnly, std::string(kLockedTitle));
            return false;
        }
        // Looked at again under the locks: what a save put in place or made meanwhile.
        moves = PopupMoves(oldPath, newPath);
        left = LeftSettingsFile(newPath);
        if (!TargetsFree(newPath + ".ypt", moves, left)) return false;
        inUse = NoneInUse(moves, kPopupLocked, locks);
        if (inUse == InUse::Refused) return false;
    }
    if (!left.empty() && Targets(moves, left)) {
        try {
            files::RecycleFile(left, kFileRenameModule);
        } catch (const vb::Error& error) {
            Tell(std::string(kLeftSettingsNotRemoved) + left + "\r\n" + error.Description(),
                 ui::vbExclamation, std::string(kLockedTitle));
            return false;
        }
    }
    return ExchangeAll(PopupRename(oldPath, newPath, moves), locks, kPopupLocked);
}

bool FileRenamer::Rename_Dir(const std::string& oldBase, const std::string& newBase) {
    if (files::exists(folder_ + newBase + ".dir")) {
        Tell(std::string(kAlreadyExists), ui::vbOKOnly, std::string(kAlreadyExistsTitle));
        return Shown(false);
    }
    try {
        services_.move(folder_ + oldBase + ".DIR", folder_ + newBase + ".DIR");
    } catch (const vb::Error& error) {
        Tell(std::string(kLockedTitle) + " " + error.Description(), ui::vbExclamation,
             std::string(kLockedTitle));
        return Shown(false);
    }
    return true;
}

bool ConfirmRename(const std::string& projectFolder, const std::string& renameFile,
                   const std::string& newBase, const RenameServices& services) {
    if (!Check_Filename(newBase)) {
        ui::MsgBox(std::string(kInvalidFilename), ui::vbOKOnly);
        return true;
    }
    const std::string oldBase = renameFile.substr(0, renameFile.size() >= 4 ? renameFile.size() - 4 : 0);
    if (KindOfFile(renameFile) == RenameKind::Application) {
        try {
            jxaccess::RefuseTemporarySetName(projectFolder + newBase, std::string(kFileRenameModule));
        } catch (const vb::Error& refused) {
            ui::MsgBox(refused.Description(), ui::vbOKOnly | ui::vbExclamation);
            return false;
        }
    }
    FileRenamer renamer(projectFolder, services);
    switch (KindOfFile(renameFile)) {
        case RenameKind::Application: return renamer.Rename_Application(oldBase, newBase);
        case RenameKind::Popup: return renamer.Rename_Popup(oldBase, newBase);
        case RenameKind::Dir: break;
    }
    return renamer.Rename_Dir(oldBase, newBase);
}

}  // namespace jxsetup
