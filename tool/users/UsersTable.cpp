#include "tool/users/UsersTable.h"

#include <cerrno>
#include <cstdio>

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
    const std::string temp = TempPath(securityFile);
    const std::string table = TablePath(securityFile);
    if (files::exists(temp)) files::deleteFile(temp, kUsersTableSource);

    dbase::Table users(UsersColumns());
    for (const UserEntry& entry : entries)
        users.AddRow({entry.userId, StoredPassword(entry), entry.identifier, entry.expDate, entry.status});
    files::WriteAllBytes(temp, dbase::TableBytes(users, vb::Now()), kUsersTableSource);
    files::copyAccess(table, temp, kNewTableMode, kUsersTableSource);
    SaveStep("written");

    // The old table is copied to the bin, not moved: the folder must hold a table at every moment.
    if (files::exists(table)) files::RecycleCopy(table);
    SaveStep("recycled");

    SaveStep("rename");
    const std::string from = files::resolve(temp);
    const std::string to = files::resolve(table);
    if (std::rename(from.c_str(), to.c_str()) != 0) files::RaiseErrno(errno, to, kUsersTableSource);
}

void WriteDBIndex(std::string_view securityFile) {
    const dbase::Table users = dbase::ReadTable(TablePath(securityFile));
    RecycleIfPresent(IndexPath(securityFile));
    dbase::WriteIndex(IndexPath(securityFile), users, 0);
}

void RemoveUsers(std::string_view securityFile) {
    RecycleIfPresent(TablePath(securityFile));
    RecycleIfPresent(IndexPath(securityFile));
}

void SetSaveStepHookForTesting(std::function<void(std::string_view step)> hook) {
    SaveStepHook() = std::move(hook);
}

}  // namespace users
