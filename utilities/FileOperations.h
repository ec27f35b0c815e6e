#pragma once
// Whether a program (this one included) has a file open: the lock test and the exchange of the data
// utilities refuse to move a held file, as the platform the procedures were made for does.
#include <set>
#include <string>

namespace jxutil {

// The files every process held open at one moment, found in one look at all of them.
class HeldFiles {
public:
    HeldFiles();
    bool Holds(const std::string& path) const;

private:
    std::set<std::string> open_;  // the files' paths as the system names them
};

// True when any process, this one included, holds the file open.
bool IsFileHeld(const std::string& path);

}  // namespace jxutil
