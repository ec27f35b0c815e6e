// The move procedure file (.MOV).
#include "engine/TextConventions.h"
#include "utilities/MoveClass.h"
#include "utilities/ProcedureFile.h"

namespace jxutil {
namespace {

constexpr const char* kSection = "[JXMOVE]";

}  // namespace

void MoveClass::LoadINIfile() {
    if (!jxaccess::PathExists(INIfilename)) {
        INIfilename.clear();
        return;
    }
    const auto keys = ReadProcedureSection(INIfilename, kSection);
    Template = KeyText(keys, "TEMPLATE", "");
    View = KeyText(keys, "VIEW", "");
    Archive = KeyText(keys, "ARCHIVE", "");
    KeepSelected = ProcedureBoolean(KeyText(keys, "KEEPSELECTED", ProcedureBooleanText(true)));
    Action = KeyNumber(keys, "ACTION", 0);
}

void MoveClass::SaveINIfile() {
    WriteProcedureFile(INIfilename, kSection,
                       {{"Template", Template},
                        {"View", View},
                        {"Archive", Archive},
                        {"KeepSelected", ProcedureBooleanText(KeepSelected)},
                        {"Action", std::to_string(Action)}});
}

}  // namespace jxutil
