// The users table of the system's security, read whole as the global settings editor does and
// searched as a login does; the same bytes read as the pointer file that names the table.
#include "fuzz/FuzzInput.h"
#include "platform/dbase/Table.h"
#include "tool/users/SecurityFile.h"
#include "tool/users/UserLogin.h"
#include "tool/users/UsersTable.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    dbase::Table table(users::UsersColumns());
    table.AddRow({"ADMIN", "secret", "Administrator", "", "A"});
    table.AddRow({"ANN", "", "Ann", "30-01-31", "D"});
    return {dbase::TableBytes(table, 45000), "C:\\Data\\JXSECURE.DBF\r\n"};
}

void Feed(std::string_view bytes) {
    users::SecurityFileFromPointer(bytes, InFolder("users/JXSECURE.DBF"));
    Put("users/JXSECURE.DBF", bytes);
    users::ReadUsers(InFolder("users/JXSECURE.DBF"));
    users::CheckLogin(dbase::ReadTable(InFolder("users/JXSECURE.DBF")), "ADMIN", "secret", 45000, true);
}

}  // namespace jxfuzz
