#include "engine/ExchangeWait.h"

#include <thread>

#include "engine/EngineTrace.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

constexpr std::chrono::milliseconds kExchangePoll{50};

// The program running an exchange holds its journal's lock until the journal is gone.
bool JournalHeld(const std::string& base) {
    return files::lockedByAnother(JournalPathOf(base));
}

}  // namespace

bool WaitForExchangeEnd(const std::string& base) {
    WaitBound bound;
    bool waited = false;
    while (JournalHeld(base)) {
        if (bound.Expired("another program's exchange of the files of " + base)) {
            Trace("OpenFile", "Error - An exchange of " + base + " is still running");
            return false;
        }
        waited = true;
        std::this_thread::sleep_for(kExchangePoll);
    }
    // A program that ended mid-way leaves its journal unlocked: finished or undone here.
    if (waited || ExchangePending(base)) RecoverFileSetExchange(base);
    return true;
}

}  // namespace jxaccess
