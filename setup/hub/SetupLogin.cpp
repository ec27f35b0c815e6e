/*
 * Decides whether the hub may open, from the user table in the system folder. CheckSecurity reads
 * the table through ReadSetupUsers, asks LoginNeeded whether a login is due, and only then calls
 * the dialog it was handed. The dialog gets the passwords just read, in the form CheckLogin takes
 * for testing an attempt. Nothing is kept between calls, so a changed table counts at the next
 * check.
 */
#include "setup/hub/SetupLogin.h"

#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/SecurityFile.h"
#include "tool/users/UserLogin.h"

namespace jxsetup {
namespace {

constexpr std::string_view kSetupLoginModule = "mMain";
constexpr std::string_view kProcedure = "CheckSecurity";
constexpr std::string_view kUnreadableTable = "The user table could not be read: ";

}  // namespace

SetupUsers ReadSetupUsers(std::string_view tablePath) {
    const dbase::Table table = dbase::ReadTable(tablePath);
    const size_t idColumn = table.ColumnIndex("USERID");
    const size_t passwordColumn = table.ColumnIndex("PASSWORD");
    if (idColumn == std::string::npos || passwordColumn == std::string::npos)
        throw vb::Error(321, "CheckSecurity", "Invalid file format");
    SetupUsers users;
    for (size_t row = 0; row < table.Rows().size(); ++row) {
        // A deleted dBase record stays in the file with a mark, so it must be passed over or an
        // old password would still count.
        if (table.Rows()[row].deleted) continue;
        const std::string id = vb::UCase(vb::Trim(table.Text(row, idColumn)));
        if (id == users::kSetupUser)
            users.setupPassword = vb::Trim(table.Text(row, passwordColumn));
        else if (id == users::kAdminUser)
            users.adminPassword = vb::Trim(table.Text(row, passwordColumn));
    }
    return users;
}

bool LoginNeeded(const SetupUsers& users) {
    // No record and a blank password both mean no login; a password of the administrator alone
    // does not ask for one.
    return users.setupPassword && !users.setupPassword->empty();
}

bool CheckLogin(const SetupUsers& users, std::string_view name, std::string_view password) {
    const std::string user = vb::UCase(vb::Trim(name));
    const std::optional<std::string>* expected = nullptr;
    if (user == users::kSetupUser)
        expected = &users.setupPassword;
    else if (user == users::kAdminUser)
        expected = &users.adminPassword;
    // Refuses a name that is not reserved, a user without a record and a user with a blank
    // password, so an empty entry never matches an empty stored value.
    if (!expected || !*expected || (*expected)->empty()) return false;
    return users::VerifyPassword(password, **expected);
}

bool CheckSecurity(const LoginDialog& showLogin) {
    trace::DebugPrint(kSetupLoginModule, kProcedure, "Checking Security");
    const std::string tablePath =
        files::WithTrailingSeparator(files::SystemDirectory()) + std::string(users::kTableFile);
    bool admitted = true;
    if (files::exists(tablePath)) {
        try {
            const SetupUsers users = ReadSetupUsers(tablePath);
            if (LoginNeeded(users)) admitted = showLogin(users);
        } catch (const vb::Error& error) {
            ui::MsgBox(
                std::string(kUnreadableTable) + files::resolve(tablePath) + "\r\n" + error.Description(),
                ui::vbCritical);
            // A table that exists but raises an error keeps the hub shut, since it might hold a
            // password.
            admitted = false;
        }
    }
    trace::DebugPrint(kSetupLoginModule, kProcedure,
                      admitted ? "Security Check Passed" : "Security Check Failed");
    return admitted;
}

}  // namespace jxsetup
