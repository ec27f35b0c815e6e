#pragma once
// Putting a rewritten application (written under a temporary base name) in place of its source:
// the lock test run before anything is written, and the exchange of the file sets with Retry on a
// failed step and the restore when the user gives up.
#include <functional>
#include <string>
#include <vector>

namespace jxaccess {
class RewriteLocks;
}

namespace jxutil {

// The question of a failed step of the exchange, with Retry and Cancel.
inline constexpr const char* kStepFailedQuestion = "Error occurred ... Template may be Locked";

// True when the file counts as in use (or the name has no three-letter extension, or the file is
// missing): a program holds it open or is writing a record to it. The file keeps its name
// throughout. Never raises.
bool IsFileLocked(const std::string& filename);

// An application (base name without extension) and the set written to replace its record files.
struct SetReplacement {
    std::string source;
    std::string temporary;
};

// Puts each temporary set in place of its source, as one exchange, under the write locks `held`
// of every source (and every application in `alsoJournaled`). True when the new sets are in
// place; false when they were not, after `restoreEnding` ran (the sources then are as before and
// the temporary sets complete). A member another program holds is looked at again for a moment
// before its step fails (a writer on its way to wait for the lock opens the files and lets them
// go). A failed step is offered again a bounded number of times, then the exchange is undone. A rename that
// fails during the restore raises, with every file still on disk under a source, aside or temporary name.
// `discardWhenDone`: files of the run that go once the exchange is done, also when a later open finishes it.
// `alsoJournaled`: applications without files in the exchange that get its journal too (an archive
// in another folder whose noted run the exchange decides), so that opening them finishes it.
bool SwapApplicationFiles(const jxaccess::RewriteLocks& held, const std::vector<SetReplacement>& sets,
                          const std::function<void()>& restoreEnding,
                          const std::vector<std::string>& discardWhenDone = {},
                          const std::vector<std::string>& alsoJournaled = {});
bool SwapApplicationFiles(const jxaccess::RewriteLocks& held, const std::string& source,
                          const std::string& temporary, const std::function<void()>& restoreEnding);

}  // namespace jxutil
