// The export's table list. The embedded database here is SQLite: its own tables, and those whose
// names begin "MSYS" as the system tables of other engines do, are not the user's.
#include <sqlite3.h>

#include "merge/ExportClass.h"
#include "merge/MergeState.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge {
namespace {

constexpr const char* kListTables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid";

bool IsUserTable(const std::string& name) {
    const std::string upper = vb::UCase(name);
    return upper.rfind("MSYS", 0) != 0 && upper.rfind("SQLITE_", 0) != 0;
}

}  // namespace

std::string ExportClass::GetTableNames() {
    trace::DebugPrint("ExportClass", "GetTableNames", "Start");
    if (!PathExists(Database)) return "";
    sqlite3* db = nullptr;
    std::string names;
    bool failed =
        sqlite3_open_v2(files::resolve(Database).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    if (!failed) failed = sqlite3_prepare_v2(db, kListTables, -1, &statement, nullptr) != SQLITE_OK;
    while (!failed) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            failed = true;
            break;
        }
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (IsUserTable(name)) names += (names.empty() ? "" : "|") + name;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (failed) {
        ui::MsgBox("Error Opening database", ui::vbOKOnly, kProgramTitle);
        return "";
    }
    return names;
}

}  // namespace jxmerge
