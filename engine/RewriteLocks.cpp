#include "engine/RewriteLocks.h"

#include <filesystem>

#include "engine/ApplicationSet.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"

namespace jxaccess {

namespace {

// The application's template as one spelling, whatever form of its name the caller gave.
std::string TemplateOf(const std::string& path) {
    const std::string resolved = files::resolve(ApplicationBaseOf(path) + ".jxt");
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(resolved, error);
    return error ? resolved : absolute.lexically_normal().string();
}

}  // namespace

struct RewriteLocks::Held {
    std::string templatePath;  // as spelled on disk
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
    held->templatePath = TemplateOf(held->access.Filename());
    if (!held->access.LockForWriting()) return;
    held_.push_back(std::move(held));
}

bool RewriteLocks::Holds(const std::string& path) const {
    const std::string templatePath = TemplateOf(path);
    for (const std::unique_ptr<Held>& held : held_)
        if (files::EqualsIgnoreCase(held->templatePath, templatePath)) return true;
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
