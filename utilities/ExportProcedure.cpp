// The export's procedure file (.EXP).
#include <string>

#include "utilities/ExportClass.h"
#include "utilities/ProcedureFile.h"

namespace jxutil {
namespace {

constexpr const char* kSection = "[JXEXPORT]";
constexpr int32_t kDBversionBeforeReading = 64;

}  // namespace

// A missing file clears only the name and leaves the other settings alone. With an existing file,
// a key it lacks takes the default given here, not the earlier value.
void ExportClass::LoadINIfile() {
    if (!Exist(INIfilename)) {
        INIfilename.clear();
        return;
    }
    const auto keys = ReadProcedureSection(INIfilename, kSection);
    Template = KeyText(keys, "TEMPLATE", "");
    View = KeyText(keys, "VIEW", "");
    // Not checked against the known targets: a 7 would be kept, and the run would then count
    // records but write nothing.
    DBtype = KeyNumber(keys, "DBTYPE", 0);
    Database = KeyText(keys, "DATABASE", "");
    Table = KeyText(keys, "TABLE", "");
    DBversion = KeyNumber(keys, "DBVERSION", kDBversionBeforeReading);
    // Without this key the action is 0, which makes a database target drop an existing table of
    // that name.
    Action = KeyNumber(keys, "ACTION", 0);
}

void ExportClass::SaveINIfile() {
    WriteProcedureFile(INIfilename, kSection,
                       {{"Template", Template},
                        {"View", View},
                        {"DBtype", std::to_string(DBtype)},
                        {"Database", Database},
                        {"Table", Table},
                        {"DBversion", std::to_string(DBversion)},
                        {"Action", std::to_string(Action)}});
}

}  // namespace jxutil
