#pragma once
// The programs that keep an application's record files open while a rewrite wants them to itself.
// A writer opens them on its way to the write lock and lets them go as it meets the lock held, or
// as its add ends: a passing hold, looked at again for a moment with the lock kept. A reader (a
// viewer showing the application) stays: the rewrite lets its lock go and waits for that reader
// holding nothing, so that adds go on meanwhile, and looks again once it has gone.
#include <chrono>
#include <map>
#include <string>

namespace jxutil {

// How long a passing hold is looked at again before it counts as staying: long enough for a writer
// to meet the lock and close the files, or to end its add and exit.
inline constexpr std::chrono::milliseconds kPassingHold{1000};

// Other processes, each with its label ("<program> (process <id>)").
using FileHolders = std::map<int, std::string>;

// The other processes that hold a record file of the application at `base` open and still hold it
// after a passing hold has had its moment to end; none when none does.
FileHolders HoldersThatStay(const std::string& base);
// Waits, holding nothing of the application, until none of `holders` keeps a record file of it open;
// false once the operation's bound (WaitBound) is over.
bool WaitForHoldersToGo(const std::string& base, const FileHolders& holders);
// The locked warning of a rewrite given up while `holders` kept the application at `base` open.
std::string HeldOpenWarning(const std::string& base, const FileHolders& holders);

}  // namespace jxutil
