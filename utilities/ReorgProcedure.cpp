// The reorganise procedure file (.ORG).
#include "engine/TextConventions.h"
#include "utilities/ProcedureFile.h"
#include "utilities/ReorgClass.h"

namespace jxutil {
namespace {

constexpr const char* kReorgProcedureSection = "[JXREORG]";

}  // namespace

void ReorgClass::LoadINIfile() {
    if (!jxaccess::PathExists(INIfilename)) {
        INIfilename.clear();
        return;
    }
    Template = KeyText(ReadProcedureSection(INIfilename, kReorgProcedureSection), "TEMPLATE", "");
}

void ReorgClass::SaveINIfile() {
    WriteProcedureFile(INIfilename, kReorgProcedureSection, {{"Template", Template}});
}

}  // namespace jxutil
