#pragma once
// The users table as the global settings editor reads and rewrites it whole: five character
// columns USERID, PASSWORD (a verifier), IDENTIFIER, EXPDATE ("yy-mm-dd" or blank) and STATUS.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/Table.h"

namespace users {

struct UserEntry {
    std::string userId;
    std::string password;  // as stored: a verifier, a legacy plain password or empty
    std::string identifier;
    std::string expDate;
    std::string status;
    // Typed since the list was read; kept in memory only, until the save turns it into a verifier.
    std::optional<std::string> newPassword;
};

struct UserList {
    std::vector<UserEntry> entries;
    int admin = -1;  // the entry of the user ADMIN (the last one named so), -1 for none
};

// The one entry of a folder without a table.
UserEntry NewUserEntry();

// The table's five columns, PASSWORD wide enough for a verifier.
std::vector<dbase::Column> UsersColumns();
// The live users of the table in table order, columns taken by position. No table at the path
// gives the new-user entry. A table that exists but cannot be read raises its error: it must
// never be taken for "no table", which would open the users without a login.
UserList ReadUsers(std::string_view securityFile);

// Writes the list as the new JXSECURE.DBF and its index JXSECURE.NDX on USERID, as one pair: both
// complete beside the old ones first (JXSECURE.TMP and JXSECURE.TNX, leftovers removed), copies of
// the old pair to the recycle bin, then each new file exchanged with the old one in one step, so the
// folder never lacks a table (where the file system exchanges no names, each old file is kept as
// JXSECURE.OLD and JXSECURE.ONX while the new one replaces it, for the undo of a failed save). The new files
// keep the old table's permission bits and group (a first table is made 0660). Passwords go in as verifiers.
// Raises any failure; the old table and index then stay as they were.
void Write_Security(std::string_view securityFile, const std::vector<UserEntry>& entries);
// Rebuilds JXSECURE.NDX on USERID from the table on disk: a copy of the old index to the recycle
// bin, the new one in its place in one step (on a failure the old one stays).
void WriteDBIndex(std::string_view securityFile);
// The table, then its index, to the recycle bin (deleted where the bin does not take them).
void RemoveUsers(std::string_view securityFile);

// Test hook: called with "written" (temporary table complete), "recycled" (old table copied to the
// bin) and "rename" (just before the rename). A hook that raises stops the save there.
void SetSaveStepHookForTesting(std::function<void(std::string_view step)> hook);

}  // namespace users
