#pragma once
// The write lock of the application an object has open, held for a change of its files that are no
// records (the template rewritten by a script, the views directory and the view files): whoever
// changes them reads what is on disk under it, so that another program's change made meanwhile is
// kept or refused, never written over.
#include <string>

#include "engine/DataFileLock.h"
#include "engine/RewriteLocks.h"
#include "platform/vb/Error.h"

namespace jxaccess {

class JXaccess;

class ChangeLock {
public:
    // Nested in the object's own lock when it holds it already (an add in progress), or in the one
    // another object of this program holds (the editor's save carrying the views); else a lock of
    // its own on the data file, whatever template another program put in place meanwhile (the caller
    // looks at that). Raises, with nothing taken, when the application is no longer there (renamed
    // or removed), when another program keeps the lock longer than a writer waits, or when this
    // program may not write the application.
    explicit ChangeLock(const JXaccess& access);
    ~ChangeLock();
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

private:
    void Release();
    // The data file's lock, on the file under its name once no exchange of the files runs; false
    // for an application with no data file.
    bool LockDataFile(const std::string& base);

    DataFileLock dataLock_;
    RewriteLocks other_;
};

// The error for an application whose template went after it was opened.
vb::Error ApplicationGone(const std::string& base);

}  // namespace jxaccess
