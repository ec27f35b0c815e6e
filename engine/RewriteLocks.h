#pragma once
// The write locks of the applications a program rewrites itself (a save that converts an
// application's records, a merge into its target): each taken before the program reads what it will
// rewrite and held until its exchange has ended, so that another program's record either goes in
// before and is read, or waits and goes into the files put in place. Taking one first finishes what
// an earlier run left: an exchange of the application's files ended mid-way, an add left unfinished.
#include <memory>
#include <string>
#include <vector>

namespace jxaccess {

class JXaccess;

class RewriteLocks {
public:
    RewriteLocks();
    ~RewriteLocks();
    RewriteLocks(const RewriteLocks&) = delete;
    RewriteLocks& operator=(const RewriteLocks&) = delete;

    // Holds the write lock of the application at `path` (its template's path or its base name) too.
    // An application already held, one without a template and one this program cannot write hold
    // nothing. Raises when another program keeps the lock longer than a writer waits.
    void Hold(const std::string& path);
    // Every lock goes, in the reverse order of taking.
    void ReleaseAll();
    bool Holds(const std::string& path) const;

private:
    struct Held;
    std::vector<std::unique_ptr<Held>> held_;
};

}  // namespace jxaccess
