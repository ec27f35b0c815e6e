#include "setup/hub/FileRemoval.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <thread>

#include "engine/ApplicationSet.h"
#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/RewriteLocks.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/appl/FileLocks.h"
#include "setup/hub/ApplicationHold.h"

namespace jxsetup {
namespace {

constexpr std::string_view kFileRemovalModule = "frmWarning";
constexpr std::chrono::milliseconds kUnseenHoldLookedAtAgain{20};
constexpr std::string_view kFileInUse = "The file is in use by another program and nothing was removed: ";
constexpr std::string_view kRemoveFailed = "The file could not be removed: ";
constexpr std::string_view kNotHeld =
    "The application cannot be held for the removal and nothing was removed: ";
constexpr std::string_view kPopupNotHeld =
    "The popup cannot be held for the removal and nothing was removed: ";

void AddIfExists(std::vector<std::string>& list, const std::string& path) {
    if (files::exists(path)) list.push_back(path);
}

void AddEach(std::vector<std::string>& list, const std::string& base,
             std::initializer_list<std::string_view> exts) {
    for (std::string_view ext : exts) AddIfExists(list, base + std::string(ext));
}

std::vector<std::string> ApplicationMembers(const std::string& selectedFile, jxaccess::MemberScope scope) {
    return jxaccess::ExistingMembers(jxaccess::ApplicationBaseOf(selectedFile), scope,
                                     jxaccess::ViewFiles::Listed);
}

bool IsApplication(Removal removal) {
    return removal == Removal::ApplicationData || removal == Removal::Application;
}

// The popup's folder and name, without the template's extension.
std::string PopupBaseOf(const std::string& selectedFile) {
    return selectedFile.substr(0, selectedFile.size() >= 4 ? selectedFile.size() - 4 : 0);
}

// The lock of the set, taken before the list is made: an application's write lock, or a popup's
// name lock as its save and the rename hold it (what a save left is finished first). "" when held,
// otherwise the message saying why not.
std::string HoldForRemoval(Removal removal, const std::string& selectedFile, jxaccess::RewriteLocks& locks) {
    if (IsApplication(removal)) {
        const std::string refusal = HoldForFileMoves(locks, {jxaccess::ApplicationBaseOf(selectedFile)});
        return refusal.empty() ? refusal : std::string(kNotHeld) + refusal;
    }
    const std::string refusal = HoldPopupNames(locks, {PopupBaseOf(selectedFile)});
    return refusal.empty() ? refusal : std::string(kPopupNotHeld) + refusal;
}

// A set's files go under its lock; the messages wait in `messages` until it is let go.
bool RemoveHeld(Removal removal, const std::string& selectedFile, const RemovalServices& services,
                std::vector<HeldMessage>& messages) {
    // However many locks and programs holding the files it meets, the removal waits one bound in all.
    const jxaccess::WaitBound wait;
    jxaccess::RewriteLocks locks;
    const std::string base = jxaccess::ApplicationBaseOf(selectedFile);
    std::vector<std::string> before, list;
    for (;;) {
        // Opened for its lock, an application without data file or index gets them, empty: those go
        // without a trip to the trash.
        before = RemovalList(removal, selectedFile);
        if (const std::string refusal = HoldForRemoval(removal, selectedFile, locks); !refusal.empty()) {
            messages.push_back({refusal, ui::vbExclamation, {}});
            return false;
        }
        list = RemovalList(removal, selectedFile);
        const HoldersLook look = LookForHolders(list, services.locks, kFileRemovalModule);
        if (look.held.empty()) break;
        std::string refusal = std::string(kFileInUse) + look.held;
        if (look.staying.empty()) {
            messages.push_back({refusal, ui::vbExclamation, {}});
            return false;
        }
        // A program that keeps the set open (a viewer) is waited for holding nothing, so that adds
        // go on meanwhile; the set is listed again under its locks once it has gone.
        locks.ReleaseAll();
        if (!jxaccess::WaitForHoldersToGo(list, look.staying, look.held)) {
            refusal += "\r\n\r\n" + jxaccess::HeldOpenBy(look.held, look.staying);
            messages.push_back({refusal, ui::vbExclamation, {}});
            return false;
        }
    }
    // The rest is set aside under the set's journal, then goes to the trash: a removal cut short is
    // finished by the next program to open or make the name, never left half done.
    jxaccess::ExchangePlan plan;
    plan.applications = {IsApplication(removal) ? base : PopupBaseOf(selectedFile)};
    plan.replaced = jxaccess::ReplacedFiles::Recycled;
    for (const std::string& path : list) {
        try {
            if (std::find(before.begin(), before.end(), path) == before.end() && files::fileSize(path) == 0)
                files::deleteFile(path, kFileRemovalModule);
            else
                plan.files.push_back({path, {}});
        } catch (const vb::Error& error) {
            messages.push_back(
                {std::string(kRemoveFailed) + path + "\r\n" + error.Description(), ui::vbExclamation, {}});
            return false;
        }
    }
    jxaccess::ExchangeResult result;
    try {
        result = jxaccess::ExchangeFiles(plan, locks);
    } catch (const vb::Error& error) {
        // Not every file could be put back: the journal stays for the next open to finish that.
        result.failure = {jxaccess::JournalPathOf(plan.applications.front()), error.Number(),
                          error.Description()};
    }
    if (!result.done) {
        messages.push_back(
            {std::string(kRemoveFailed) + result.failure.path + "\r\n" + result.failure.description,
             ui::vbExclamation,
             {}});
        return false;
    }
    if (removal == Removal::Application) TellFilesLeft(messages, FilesLeftBeside(base));
    return true;
}

}  // namespace

Removal RemovalFor(bool isApplication, bool deleteDataOnly) {
    if (isApplication) return deleteDataOnly ? Removal::ApplicationData : Removal::Application;
    return deleteDataOnly ? Removal::PopupData : Removal::Popup;
}

WarningTexts PrepareWarning(Removal removal, const std::string& selectedFile) {
    const jxaccess::JXaccess access;
    std::string title;
    int32_t records = 0;
    std::string dateTime;
    if (IsApplication(removal))
        access.CheckJXTfile(selectedFile, title, records, dateTime);
    else
        access.CheckYPTfile(selectedFile, title, records, dateTime);
    const std::string count = std::to_string(records);
    switch (removal) {
        case Removal::ApplicationData:
            return {"Warning!\r\nAll Data will be Lost!", "You are about to delete " + count +
                                                              " data records associated with the " + title +
                                                              " Application. Do you wish to continue?"};
        case Removal::Application:
            return {"Warning!\r\nApplication And All Associated Data Will Be Lost!",
                    "You are about to delete the " + title + " Application with all " + count +
                        " data records and the script associated with it. Do you wish to continue?"};
        case Removal::PopupData:
            return {"Warning!\r\nAll Data Will Be Lost!", "You are about to delete " + count +
                                                              " data records associated with the " + title +
                                                              " Popup. Do you wish to continue?"};
        case Removal::Popup: break;
    }
    return {"Warning!\r\nPopup And All Associated Data Will Be Lost!",
            "You are about to delete the " + title + " Popup with all " + count +
                " data records associated with it. Do you wish to continue?"};
}

std::vector<std::string> RemovalList(Removal removal, const std::string& selectedFile) {
    const std::string base = selectedFile.substr(0, selectedFile.size() >= 3 ? selectedFile.size() - 3 : 0);
    std::vector<std::string> list;
    switch (removal) {
        case Removal::ApplicationData:
            return ApplicationMembers(selectedFile, jxaccess::MemberScope::DataFiles);
        case Removal::Application: return ApplicationMembers(selectedFile, jxaccess::MemberScope::Whole);
        case Removal::PopupData: AddEach(list, base, {"YPD", "YPI"}); break;
        case Removal::Popup:
            AddIfExists(list, selectedFile);
            AddEach(list, base, {"YPD", "YPI"});
            break;
    }
    return list;
}

RemovalServices DefaultRemovalServices(jxappl::FileLockService* locks) {
    return {locks};
}

std::string FirstFileInUse(const std::vector<std::string>& paths, jxappl::FileLockService* locks,
                           std::string_view module) {
    if (!locks) return {};
    try {
        for (const std::string& path : paths)
            if (locks->IsFileOpen(files::resolve(path))) return path;
    } catch (const std::exception& error) {
        trace::DebugPrint(module, "FileInUse", std::string("File lock check failed: ") + error.what());
    }
    return {};
}

HoldersLook LookForHolders(const std::vector<std::string>& paths, jxappl::FileLockService* locks,
                           std::string_view module) {
    jxaccess::WaitBound bound;
    // A hold the service finds all along a passing moment and no program here shows is another
    // user's; writers passing by one after another show now and then.
    std::optional<std::chrono::steady_clock::time_point> unseenSince;
    for (;;) {
        HoldersLook look;
        look.held = FirstFileInUse(paths, locks, module);
        if (look.held.empty()) return look;
        const jxaccess::FileHolders here = files::ProcessesHolding(paths);
        if (here.empty()) {
            const auto now = std::chrono::steady_clock::now();
            if (!unseenSince) unseenSince = now;
            if (now - *unseenSince >= jxaccess::kPassingHold) return look;
            std::this_thread::sleep_for(kUnseenHoldLookedAtAgain);
            continue;
        }
        unseenSince.reset();
        look.staying = jxaccess::HoldersThatStay(paths);
        if (!look.staying.empty()) return look;
        // Every holder passed by; writers that came meanwhile are passing too, and looked at again.
        if (bound.Expired("the programs that have " + look.held + " open to close it")) {
            look.staying = here;
            return look;
        }
    }
}

bool RemoveFileSet(Removal removal, const std::string& selectedFile, const RemovalServices& services) {
    trace::DebugPrint(kFileRemovalModule, "cmdYes_Click", "File Delete Initiated for: " + selectedFile);
    std::vector<HeldMessage> messages;
    const bool done = RemoveHeld(removal, selectedFile, services, messages);
    ShowAll(messages);
    return done;
}

}  // namespace jxsetup
