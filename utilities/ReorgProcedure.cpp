// The reorganise procedure file (.ORG).
#include "engine/TextConventions.h"
#include "utilities/ProcedureFile.h"
#include "utilities/ReorgClass.h"

namespace jxutil {
namespace {

constexpr const char* kSection = "[JXREORG]";

}  // namespace

void ReorgClass::LoadINIfile() {
    if (!jxaccess::PathExists(INIfilename)) {
        INIfilename.clear();
        return;
    }
    Template = KeyText(ReadProcedureSection(INIfilename, kSection), "TEMPLATE", "");
}

void ReorgClass::SaveINIfile() {
    WriteProcedureFile(INIfilename, kSection, {{"Template", Template}});
}

}  // namespace jxutil
