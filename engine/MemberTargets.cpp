#include "engine/MemberTargets.h"

#include <filesystem>
#include <system_error>

#include "engine/ApplicationSet.h"
#include "engine/EngineError.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/PendingAdd.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

// The files beside a set that the member list leaves out: the add note, the exchange's journal and
// the lock file of a set that does not exist yet.
constexpr std::string_view kCompanionExtensions[] = {kPendingAddExtension, kJournalExtension,
                                                     kMakingLockExtension};

std::string ExtensionOfMember(const std::string& path) {
    const std::string member = MemberExtensionOf(path);
    if (!member.empty()) return member;
    const std::string extension = "." + files::ExtensionOf(path);
    for (const std::string_view companion : kCompanionExtensions)
        if (files::EqualsIgnoreCase(extension, companion)) return extension;
    return {};
}

// The application of the name as spelled: the member's base when a template stands beside it.
std::string ApplicationOfName(const std::string& path) {
    const std::string extension = ExtensionOfMember(path);
    if (extension.empty()) return {};
    const std::string base = path.substr(0, path.size() - extension.size());
    const std::string templatePath = base + ".jxt";
    return files::exists(templatePath) && !files::isFolder(templatePath) ? base : std::string();
}

// Where the writer's bytes land when the name or one of its folders is a link; a link to a file not
// made yet decides where the writer makes it.
std::string LinkedPath(const std::string& path) {
    constexpr int kMostLinks = 40;
    std::error_code failed;
    std::filesystem::path at = files::resolve(path);
    for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(at, failed); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(at, failed);
        if (failed) return {};
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    const std::filesystem::path linked = std::filesystem::weakly_canonical(at, failed);
    return failed ? std::string() : linked.string();
}

}  // namespace

std::string ApplicationOfMember(const std::string& path) {
    if (path.empty()) return {};
    const std::string application = ApplicationOfName(path);
    if (!application.empty()) return application;
    const std::string linked = LinkedPath(path);
    return linked.empty() ? std::string() : ApplicationOfName(linked);
}

void RefuseApplicationMember(std::string_view key, const std::string& path) {
    const std::string application = ApplicationOfMember(path);
    if (application.empty()) return;
    throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                    std::string(key) + " names " + path + ", a file of the application " + application +
                        ": nothing is written to it");
}

}  // namespace jxaccess
