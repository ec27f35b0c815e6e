#include "tool/users/UsersTable.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/dbase/Index.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/RecycleBin.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/SecurityFile.h"

namespace users {
namespace {

constexpr std::string_view kUsersTableSource = "Write_Security";
constexpr std::string_view kNewUser = "NewUser";
constexpr std::string_view kNoExpiry = "YY-MM-DD";
constexpr std::string_view kActive = "A";
constexpr std::string_view kAdmin = "ADMIN";
// A new table may be rewritten by every member of its group: the users of a suite share one
// table through a group of their own (see the README).
constexpr unsigned kNewTableMode = 0660;

std::function<void(std::string_view)>& SaveStepHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

void SaveStep(std::string_view step) {
    if (SaveStepHook()) SaveStepHook()(step);
}

std::string StoredPassword(const UserEntry& entry) {
    if (entry.newPassword) return MakeVerifier(*entry.newPassword);
    if (entry.password.empty() || IsVerifier(entry.password)) return vb::RTrim(entry.password);
    return MakeVerifier(entry.password);
}

// A new file of the pair beside the old one, under a name of its own; gone when the save ends (after
// a success it holds the old file, or nothing).
struct StagedFile {
    explicit StagedFile(std::string stagedPath) : path(std::move(stagedPath)) { Remove(); }
    ~StagedFile() {
        try {
            Remove();
        } catch (const std::exception&) {
            // A leftover is removed by the next save.
        }
    }
    // Written whole and flushed, with the permission bits and group of `model` (the table).
    void Write(std::string_view bytes, const std::string& model) const {
        files::File file = files::File::Open(path, files::OpenMode::CreateTruncate, kUsersTableSource);
        file.WriteAt(0, bytes);
        file.Flush();
        file.Close();
        files::copyAccess(model, path, kNewTableMode, kUsersTableSource);
    }
    void Remove() const {
        if (files::exists(path)) files::deleteFile(path, kUsersTableSource);
    }
    std::string path;
};

// The two names swap their files in one step: 0, or the errno of the failure.
int ExchangeNames(const std::string& from, const std::string& to) {
    const std::string a = files::resolve(from);
    const std::string b = files::resolve(to);
    if (const int fault = files::StepFaultForTesting(files::FileStep::Rename, b)) return fault;
    return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

// How a staged file took its name, so that a save failing after it can put the old file back.
enum class Placed {
    New,        // no file had the name: the staged file goes again
    Exchanged,  // the staged name holds the old file now
    Replaced,   // the old file was kept under the name of `kept` first, and replaced
};

// Keeps the file at `target` under `kept`'s name too: a second name of the same file, or a copy
// where the file system gives no second names.
void KeepBeside(const std::string& target, const StagedFile& kept) {
    if (::link(files::resolve(target).c_str(), files::resolve(kept.path).c_str()) == 0) return;
    kept.Write(files::ReadAllBytes(target, kUsersTableSource), target);
}

// The staged file takes the name `target`: in one step with the old file where the file system can
// exchange two names; else over it, the old file kept under `kept`'s name for an undo.
Placed PutInPlace(const StagedFile& staged, const StagedFile& kept, const std::string& target) {
    Placed placed = Placed::New;
    if (files::exists(target)) {
        const int error = ExchangeNames(staged.path, target);
        if (error == 0) return Placed::Exchanged;
        if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP)
            files::RaiseErrno(error, target, kUsersTableSource);
        KeepBeside(target, kept);
        placed = Placed::Replaced;
    }
    const std::string from = files::resolve(staged.path);
    const std::string to = files::resolve(target);
    if (const int fault = files::StepFaultForTesting(files::FileStep::Rename, to))
        files::RaiseErrno(fault, to, kUsersTableSource);
    if (std::rename(from.c_str(), to.c_str()) != 0) files::RaiseErrno(errno, to, kUsersTableSource);
    return placed;
}

// Puts back what had the name `target` before PutInPlace.
void TakeBack(Placed placed, const StagedFile& staged, const StagedFile& kept, const std::string& target) {
    const std::string name = files::resolve(target);
    switch (placed) {
        case Placed::Exchanged: ExchangeNames(staged.path, target); break;
        case Placed::Replaced: std::rename(files::resolve(kept.path).c_str(), name.c_str()); break;
        case Placed::New: std::rename(name.c_str(), files::resolve(staged.path).c_str()); break;
    }
}

void RecycleIfPresent(const std::string& path) {
    if (files::exists(path)) files::RecycleFile(path, kUsersTableSource);
}

}  // namespace

UserEntry NewUserEntry() {
    return UserEntry{std::string(kNewUser), "",          "", std::string(kNoExpiry),
                     std::string(kActive),  std::nullopt};
}

std::vector<dbase::Column> UsersColumns() {
    return {{"USERID", 'C', 10, 0},
            {"PASSWORD", 'C', kVerifierWidth, 0},
            {"IDENTIFIER", 'C', 20, 0},
            {"EXPDATE", 'C', 8, 0},
            {"STATUS", 'C', 1, 0}};
}

UserList ReadUsers(std::string_view securityFile) {
    UserList list;
    const std::string table = TablePath(securityFile);
    if (!files::exists(table)) {
        list.entries.push_back(NewUserEntry());
        return list;
    }
    const dbase::Table users = dbase::ReadTable(table);
    if (users.Columns().size() < 5)
        throw vb::Error(321, "ReadUsers", "Invalid users table: it has fewer than five columns");
    for (size_t row = 0; row < users.Rows().size(); ++row) {
        if (users.Rows()[row].deleted) continue;
        UserEntry entry;
        entry.userId = users.Text(row, 0);
        entry.password = users.Text(row, 1);
        entry.identifier = users.Text(row, 2);
        entry.expDate = users.Text(row, 3);
        entry.status = users.Text(row, 4);
        if (vb::UCase(vb::Trim(entry.userId)) == kAdmin) list.admin = static_cast<int>(list.entries.size());
        list.entries.push_back(std::move(entry));
    }
    return list;
}

void Write_Security(std::string_view securityFile, const std::vector<UserEntry>& entries) {
    const std::string table = TablePath(securityFile);
    const std::string index = IndexPath(securityFile);
    const StagedFile stagedTable{TempPath(securityFile)};
    const StagedFile stagedIndex{TempIndexPath(securityFile)};
    const StagedFile keptTable{KeptPath(securityFile)};
    const StagedFile keptIndex{KeptIndexPath(securityFile)};

    dbase::Table users(UsersColumns());
    for (const UserEntry& entry : entries)
        users.AddRow({entry.userId, StoredPassword(entry), entry.identifier, entry.expDate, entry.status});
    stagedTable.Write(dbase::TableBytes(users, vb::Now()), table);
    stagedIndex.Write(dbase::IndexBytes(users, 0), table);
    SaveStep("written");

    // The old files are copied to the bin, not moved: the folder must hold a table at every moment.
    for (const std::string& old : {table, index})
        if (files::exists(old)) files::RecycleCopy(old);
    SaveStep("recycled");

    SaveStep("rename");
    const Placed tablePlaced = PutInPlace(stagedTable, keptTable, table);
    try {
        PutInPlace(stagedIndex, keptIndex, index);
    } catch (...) {
        // The old table back beside its old index (a first table goes again).
        TakeBack(tablePlaced, stagedTable, keptTable, table);
        throw;
    }
}

void WriteDBIndex(std::string_view securityFile) {
    const dbase::Table users = dbase::ReadTable(TablePath(securityFile));
    const std::string index = IndexPath(securityFile);
    if (files::exists(index)) files::RecycleCopy(index);
    files::replaceFile(index, dbase::IndexBytes(users, 0), kUsersTableSource);
}

void RemoveUsers(std::string_view securityFile) {
    RecycleIfPresent(TablePath(securityFile));
    RecycleIfPresent(IndexPath(securityFile));
}

void SetSaveStepHookForTesting(std::function<void(std::string_view step)> hook) {
    SaveStepHook() = std::move(hook);
}

}  // namespace users
