#pragma once
// The data files an open for writing makes where they are missing (a template written by hand comes
// without them), made only beside the template and while no other program holds the lock made for
// the application's name (RewriteLocks::HoldName): a program moving the application's files to or
// from that name (the hub's rename or removal, a maker) holds it, and a file made meanwhile would
// stay under a name no template has, or stand in the way of a file on its way there.
#include <sys/types.h>

#include <string>
#include <vector>

namespace jxaccess {

class MadeDataFiles {
public:
    // Makes those of `paths` (system paths) that are missing, empty, beside the application at
    // `base` as said above.
    MadeDataFiles(const std::vector<std::string>& paths, std::string base);
    MadeDataFiles(const MadeDataFiles&) = delete;
    MadeDataFiles& operator=(const MadeDataFiles&) = delete;

    // Called once the files are opened: true when nothing was made, or the template is still there
    // and the name still free; otherwise the files made go again, each one still under its name as
    // made, and false.
    bool Kept() const;

private:
    bool MayMake() const;

    struct Made {
        std::string path;
        dev_t device;
        ino_t number;
    };
    std::string base_;
    std::vector<Made> made_;
};

}  // namespace jxaccess
