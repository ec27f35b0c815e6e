#include "engine/MemberTargets.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/ApplicationSet.h"
#include "engine/EngineError.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/Leftovers.h"
#include "engine/PendingAdd.h"
#include "engine/RewriteLocks.h"
#include "engine/TransactionPath.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PathLock.h"
#include "platform/fs/Reached.h"
#include "platform/registry/Registry.h"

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

// The application whose temporary set (Leftovers.h) a name with a member's extension belongs to.
std::string TemporarySetOwner(const std::string& path) {
    if (ExtensionOfMember(path).empty()) return {};
    const std::string name = files::FileNameOf(path);
    for (const char* prefix :
         {kRewrittenSetPrefix, kStagedArchivePrefix, kMergedSetPrefix, kExportedSetPrefix})
        if (files::StartsWithIgnoreCase(name, prefix))
            if (std::string owner =
                    ApplicationOfName(files::FolderOf(path) + name.substr(std::strlen(prefix)));
                !owner.empty())
                return owner;
    return {};
}

constexpr std::string_view kPopupTableExtensions[] = {".ypt", ".ypd", ".ypi"};

bool HasPopupTableExtension(const std::string& path) {
    const std::string extension = "." + files::ExtensionOf(path);
    for (const std::string_view popup : kPopupTableExtensions)
        if (files::EqualsIgnoreCase(extension, popup)) return true;
    return false;
}

[[noreturn]] void Refuse(std::string_view key, const std::string& path, const std::string& why) {
    throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                    std::string(key) + " names " + path + ", " + why + ": nothing is written to it");
}

// The members of the set at `base` on disk, with its companions (add note, journal, lock file).
std::vector<std::string> MembersOnDisk(const std::string& base) {
    std::vector<std::string> members = ExistingMembers(base, MemberScope::Whole);
    for (const std::string_view companion : kCompanionExtensions)
        if (const std::string path = base + std::string(companion); files::exists(path))
            members.push_back(path);
    return members;
}

// The member of the set at `base` that `path` reaches (a hard link, another spelling); empty when none.
std::string MemberReachedIn(const std::string& path, const std::string& base) {
    if (base.empty()) return {};
    const files::FileIdentity reached = files::Reached(path);
    if (!reached) return {};
    for (const std::string& member : MembersOnDisk(base))
        if (files::SameFile(files::Reached(member), reached)) return member;
    return {};
}

// True when the file at `path` reads as `readsAs` tells; a missing file, or no kind to read as, passes.
bool ReadsAs(const std::string& path, ReadsAsKind readsAs) {
    if (!readsAs || !files::exists(path)) return true;
    const files::File file = files::File::Open(path, files::OpenMode::Read, kErrorSource);
    return readsAs(file.ReadAt(0, kKindSampleBytes), file.Size() <= static_cast<int64_t>(kKindSampleBytes));
}

// The same for a shared text file its writers append to under its lock (a transaction file, an
// export's lines, a value file): read under the lock, so that a line being appended is seen whole
// or not at all.
bool SharedFileReadsAs(const std::string& path, ReadsAsKind readsAs) {
    if (!readsAs) return true;
    bool whole = true;
    const std::string head = files::ReadHeadOfSharedFile(path, kKindSampleBytes, whole, kErrorSource);
    return readsAs(head, whole);
}

}  // namespace

std::string StoredFileOfTheSystem(const std::string& path) {
    if (path.empty()) return {};
    if (HasPopupTableExtension(path) || HasPopupTableExtension(files::RealPathOf(path)))
        return "a popup table";
    if (files::SameFileReached(path, registry::StoreFile())) return "the settings store";
    return {};
}

void RefuseWriteTarget(std::string_view key, const std::string& path, ReadsAsKind readsAs,
                       const std::string& ownBase) {
    if (path.empty()) return;
    const files::FileKind kind = files::KindReached(path);
    if (kind != files::FileKind::Regular && kind != files::FileKind::Missing)
        Refuse(key, path, std::string(files::KindText(kind)) + ", not a file");
    RefuseApplicationMember(key, path);
    if (const std::string member = MemberReachedIn(path, ownBase); !member.empty())
        Refuse(key, path, "the file " + member + " of the application " + ownBase);
    const std::string real = files::RealPathOf(path);
    std::string owner = TemporarySetOwner(path);
    if (owner.empty()) owner = TemporarySetOwner(real);
    if (!owner.empty()) Refuse(key, path, "a file of a temporary set of the application " + owner);
    // An existing file named as a member is taken for one, wherever its template lies, and a new one
    // would pass for one.
    if (!ExtensionOfMember(path).empty() || !ExtensionOfMember(real).empty())
        Refuse(key, path, "a file named as a file of an application");
    if (const std::string stored = StoredFileOfTheSystem(path); !stored.empty()) Refuse(key, path, stored);
    // A file of several names may be an application's file under another name anywhere on the disk:
    // what it is cannot be known from here.
    if (kind == files::FileKind::Regular && files::NamesOfFile(path) > 1)
        Refuse(key, path, "a file that has other names (hard links)");
    if (!SharedFileReadsAs(path, readsAs)) Refuse(key, path, "a file of another kind");
}

void RefuseOutputFile(std::string_view key, const std::string& path) {
    RefuseWriteTarget(key, path, nullptr);
}

void RefuseUnlinkedOutputFile(std::string_view key, const std::string& path) {
    RefuseOutputFile(key, path);
    if (files::IsLink(path)) Refuse(key, path, "a symbolic link");
}

void RefuseTransactionFileTarget(const std::string& path, const std::string& ownBase) {
    RefuseWriteTarget(kTransactionFileKey, path, IsTransactionText, ownBase);
}

void RefuseMemberReachingElsewhere(const std::string& memberPath, const std::string& base,
                                   ReadsAsKind readsAs) {
    const files::FileKind kind = files::KindReached(memberPath);
    const auto refuse = [&](const std::string& why) {
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                        "The file " + memberPath + " of the application " + base + " " + why +
                            ": nothing is written to it");
    };
    if (kind == files::FileKind::Missing) return;
    if (kind != files::FileKind::Regular && readsAs)
        refuse(std::string("is ") + std::string(files::KindText(kind)));
    const std::string real = files::RealPathOf(memberPath);
    if (const std::string other = ApplicationOfName(real);
        !other.empty() && !files::SameFileReached(other + ".jxt", base + ".jxt"))
        refuse("reaches " + real + ", a file of the application " + other);
    if (const std::string stored = StoredFileOfTheSystem(real); !stored.empty())
        refuse("reaches " + real + ", " + stored);
    if (readsAs && kind == files::FileKind::Regular && files::NamesOfFile(memberPath) > 1)
        refuse("has other names (hard links)");
    if (!ReadsAs(memberPath, readsAs)) refuse("holds something else");
}

bool SameApplicationFiles(const std::string& targetBase, const std::string& sourceBase) {
    // An exchange that puts a target in place takes ".." by the name (lexically), the system by the
    // folder it reaches: either way the two are one.
    std::error_code failed;
    const std::string lexical =
        std::filesystem::absolute(files::NativePath(targetBase), failed).lexically_normal().string();
    for (const std::string& base : {targetBase, lexical})
        for (const std::string_view extension : {".jxt", ".jxd"})
            if (files::SameFile(files::Reached(base + std::string(extension)),
                                files::Reached(sourceBase + std::string(extension))))
                return true;
    return false;
}

void RefuseSourceAsTarget(const std::string& targetBase, const std::string& sourceBase) {
    if (SameApplicationFiles(targetBase, sourceBase))
        Refuse(kExportTargetKey, targetBase, "the application exported from (" + sourceBase + ")");
}

std::string ApplicationOfMember(const std::string& path) {
    if (path.empty()) return {};
    const std::string application = ApplicationOfName(path);
    if (!application.empty()) return application;
    const std::string linked = LinkedPath(path);
    return linked.empty() ? std::string() : ApplicationOfName(linked);
}

void RefuseApplicationMember(std::string_view key, const std::string& path) {
    const std::string application = ApplicationOfMember(path);
    if (!application.empty()) Refuse(key, path, "a file of the application " + application);
}

}  // namespace jxaccess
