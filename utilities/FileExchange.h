#pragma once
// Putting a rewritten application (written under a temporary base name) in place of its source:
// the lock test run before anything is written, and the exchange of the file sets with backups,
// Retry on a failed step and the restore when the user gives up.
#include <functional>
#include <string>

namespace jxutil {

// True when the file counts as in use (or the name has no three-letter extension): it could not be
// renamed to its ".~~~" probe and back. Never raises.
bool IsFileLocked(const std::string& filename);

// Exchanges the sets "<source>.jx?" and "<temporary>.jx?" (base names without extension). True
// when the new set is in place; false when it was not, after `restoreEnding` ran (the source set
// then is as before). A rename that fails during the restore raises, with every file still on
// disk under a source, backup or temporary name.
bool SwapApplicationFiles(const std::string& source, const std::string& temporary,
                          const std::function<void()>& restoreEnding);

// Deletes what exists of the set "<base>.jx?"; a file that cannot be deleted stays.
void DeleteApplicationSet(const std::string& base);

}  // namespace jxutil
