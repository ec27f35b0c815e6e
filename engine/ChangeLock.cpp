#include "engine/ChangeLock.h"

#include "engine/EngineError.h"
#include "engine/ExchangeWait.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

bool TemplateThere(const std::string& base) {
    return PathExists(base + ".jxt");
}

// Outside the lock: an exchange of the files sets the template aside after its journal is written
// and puts one back before the journal goes, so that a template missing with no journal before
// nor after is gone.
bool Gone(const std::string& base) {
    return !TemplateThere(base) && !ExchangePending(base) && !TemplateThere(base);
}

}  // namespace

vb::Error ApplicationGone(const std::string& base) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                     base + ": the application was renamed or removed since it was opened: nothing written");
}

ChangeLock::ChangeLock(const JXaccess& access) {
    const std::string base = access.Filename();
    // Looked for first, so that no lock is made for an application that is not there.
    if (Gone(base)) throw ApplicationGone(base);
    if (access.HoldsWriteLock() || DataFileLock::HeldHere(files::resolve(base + ".jxd"))) return;
    try {
        if (!LockDataFile(base)) {
            if (Gone(base)) throw ApplicationGone(base);
            other_.Hold(base);
            if (!other_.Opened(base)) {
                other_.ReleaseAll();
                if (Gone(base)) throw ApplicationGone(base);
                throw vb::Error(vb::err::PermissionDenied, std::string(kErrorSource),
                                base + ": the application cannot be written");
            }
        }
    } catch (const vb::Error&) {
        // Waiting for files that went with a rename or a removal fails for a reason of its own.
        if (Gone(base)) throw ApplicationGone(base);
        throw;
    }
    // A rename or a removal holds the lock while it moves the files: under it, what is there stays.
    if (!TemplateThere(base)) {
        Release();
        throw ApplicationGone(base);
    }
}

bool ChangeLock::LockDataFile(const std::string& base) {
    WaitBound bound;
    for (;;) {
        if (!WaitForExchangeEnd(base))
            throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                            base + ": an exchange of the application's files does not end");
        const std::string data = base + ".jxd";
        if (!PathExists(data)) return false;
        if (!dataLock_.Open(files::resolve(data))) return false;
        if (!dataLock_.Acquire()) {
            const std::string holder = files::lockHolderOf(dataLock_.Path());
            dataLock_.Close();
            throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                            data + ": the data file is held for writing" +
                                (holder.empty() ? std::string() : " by " + holder));
        }
        // Granted on a file an exchange replaced meanwhile, or beside one a program ended mid-way.
        if (dataLock_.NamesFile() && !ExchangePending(base)) return true;
        dataLock_.Close();
        if (bound.Expired("the write lock of " + data))
            throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                            data + ": other programs replaced the application's files each time");
    }
}

ChangeLock::~ChangeLock() {
    Release();
}

void ChangeLock::Release() {
    dataLock_.Close();
    other_.ReleaseAll();
}

}  // namespace jxaccess
