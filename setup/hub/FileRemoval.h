#pragma once
// Clearing and deleting an application's or a popup's file set through the trash, after asking
// the file-lock service whether another program holds any of its files. An application's files go
// under its write lock, a popup's under the lock of its name, as its save holds it (ApplicationHold.h);
// the messages show once the lock is let go. The files are set aside together under the set's
// exchange journal and then go to the trash (engine/FileSetExchange.h): a removal cut short is
// finished by the next program that opens or makes the name, and one that fails puts every file back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileHolders.h"

namespace jxappl {
class FileLockService;
}

namespace jxsetup {

inline constexpr std::string_view kWarningCaption = "Warning! Confirm Delete";

enum class Removal { ApplicationData, Application, PopupData, Popup };

Removal RemovalFor(bool isApplication, bool deleteDataOnly);

struct WarningTexts {
    std::string headline;
    std::string question;
};
// The title and the record count of the set named by its template path.
WarningTexts PrepareWarning(Removal removal, const std::string& selectedFile);

// The existing files the removal takes, in order. A whole application's view files come from its
// views directory, read and closed before any data file goes.
std::vector<std::string> RemovalList(Removal removal, const std::string& selectedFile);

struct RemovalServices {
    // Null: go ahead unchecked.
    jxappl::FileLockService* locks = nullptr;
};
RemovalServices DefaultRemovalServices(jxappl::FileLockService* locks);

// Removes the set; false, after a message naming the file, when a file is held open, the set's
// lock cannot be had or a file cannot be set aside (nothing removed). A file the trash does not
// take is deleted.
bool RemoveFileSet(Removal removal, const std::string& selectedFile, const RemovalServices& services);

// The first file of `paths` another program holds open, "" for none. A service that fails lets
// the caller go ahead, with a trace line.
std::string FirstFileInUse(const std::vector<std::string>& paths, jxappl::FileLockService* locks,
                           std::string_view module);

// What a look under the set's locks found of programs holding `paths` open.
struct HoldersLook {
    // The first file the service finds held once a passing hold (a writer on its way to the lock, or
    // ending its add) has had its moment; "" for none.
    std::string held;
    // The programs of this machine that keep it open (a viewer): waited for with the locks let go.
    // None for a hold the service reports that no program here shows (another user's): that one
    // refuses at once.
    jxaccess::FileHolders staying;
};
HoldersLook LookForHolders(const std::vector<std::string>& paths, jxappl::FileLockService* locks,
                           std::string_view module);

}  // namespace jxsetup
