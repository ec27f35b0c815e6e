#include "engine/RewriteLocks.h"

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"

namespace jxaccess {

struct RewriteLocks::Held {
    JXaccess access;
};

RewriteLocks::RewriteLocks() = default;

RewriteLocks::~RewriteLocks() {
    ReleaseAll();
}

void RewriteLocks::Hold(const std::string& path) {
    if (Holds(path)) return;
    auto held = std::make_unique<Held>();
    held->access.setOpenMode(FileUpdate);
    // The open for writing finishes or undoes an exchange of the application cut short.
    held->access.OpenFile(vb::Variant(ApplicationBaseOf(path)));
    if (!held->access.FileExists() || Holds(held->access.Filename())) return;
    if (!held->access.LockForWriting()) return;
    held_.push_back(std::move(held));
}

bool RewriteLocks::Holds(const std::string& path) const {
    // The same application whatever spelling or form of its name was given.
    const std::string base = ApplicationBaseOf(path);
    for (const std::unique_ptr<Held>& held : held_)
        if (SameBase(held->access.Filename(), base)) return true;
    return false;
}

void RewriteLocks::ReleaseAll() {
    while (!held_.empty()) {
        try {
            held_.back()->access.UnlockForWriting();
            held_.back()->access.CloseFile();
        } catch (...) {
            // Closing gives the lock up whatever else fails: the handles close with the object.
        }
        held_.pop_back();
    }
}

}  // namespace jxaccess
