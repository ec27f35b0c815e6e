#pragma once
// The programs that keep an application's files open while a rewrite, a rename, a removal or an
// editor's save wants them to itself. A writer opens the record files on its way to the write lock
// and lets them go as it meets the lock held, or as its add ends: a passing hold, looked at again for
// a moment with the lock kept. A reader (a viewer showing the application) stays: the operation lets
// its locks go and waits for that reader holding nothing, so that adds go on meanwhile, and looks
// again under its locks once it has gone.
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace jxaccess {

// How long a passing hold is looked at again before it counts as staying: long enough for a writer
// to meet the lock and close the files, or to end its add and exit.
inline constexpr std::chrono::milliseconds kPassingHold{1000};

// Other processes, each with its label ("<program> (process <id>)").
using FileHolders = std::map<int, std::string>;

// The record files of the application at `base` (folder and name without extension).
std::vector<std::string> RecordFilesOf(const std::string& base);

// The other processes that hold one of `files` open and still hold it after a passing hold has had
// its moment to end; none when none does.
FileHolders HoldersThatStay(const std::vector<std::string>& files);
// Waits, holding nothing of the application, until none of `holders` keeps one of `files` open;
// false once the operation's bound (WaitBound) is over. `shown` names what is waited for.
bool WaitForHoldersToGo(const std::vector<std::string>& files, const FileHolders& holders,
                        const std::string& shown);
// The same for the record files of the application at `base`, the data file shown.
FileHolders HoldersThatStay(const std::string& base);
bool WaitForHoldersToGo(const std::string& base, const FileHolders& holders);

// "<shown>: the application is held open by <label>, <label>...".
std::string HeldOpenBy(const std::string& shown, const FileHolders& holders);

}  // namespace jxaccess
