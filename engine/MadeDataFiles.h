#pragma once
// The data files an open for writing makes where they are missing (a template written by hand comes
// without them), made only beside the template and under the lock made for the application's name
// (RewriteLocks::HoldName), which a program moving the application's files to or from that name
// holds (the hub's rename and removal, a maker): a file made while they move would stay under a
// name no template has, or stand in the way of a file on its way there.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/DataFileLock.h"

namespace jxaccess {

class MadeDataFiles {
public:
    // Makes those of `paths` (system paths) that are missing, empty, beside the application at
    // `base`, holding its name's lock until this object goes. While another program holds it (it
    // makes them too, or moves the application's files) it is waited for within the operation's
    // bound, and what is still missing then is made; raises when it is held past the bound.
    MadeDataFiles(const std::vector<std::string>& paths, std::string base);
    ~MadeDataFiles();
    MadeDataFiles(const MadeDataFiles&) = delete;
    MadeDataFiles& operator=(const MadeDataFiles&) = delete;

    // Called once the files are opened: true when nothing was made or the template is still there;
    // otherwise the files made go again, each one still under its name as made, and false.
    bool Kept() const;

private:
    // True once the name's lock is held, or held by this program already; false when it cannot be
    // made (the folder cannot be written).
    bool TakeName();

    struct Made {
        std::string path;
        dev_t device;
        ino_t number;
    };
    std::string base_;
    DataFileLock name_;
    std::vector<Made> made_;
};

}  // namespace jxaccess
