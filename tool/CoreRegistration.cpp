/*
 * Registers the windowless classes and lists their program ids from one shared table, so the two
 * results can't differ; the database class is in both only when JX_TOOL_DATABASE is defined.
 */
#include "tool/CoreRegistration.h"

#include <memory>

#include "platform/com/ClassFactory.h"
#include "tool/fields/Fields.h"
#include "tool/misc/Misc.h"
#ifdef JX_TOOL_DATABASE
#include "tool/qt/Database.h"
#endif

namespace jxtool {
namespace {

struct CoreClass {
    const char* progId;
    com::ClassFactory factory;
};

const std::vector<CoreClass>& Classes() {
    // Built on the first call, so it doesn't depend on the order in which other static objects are
    // set up.
    static const std::vector<CoreClass> classes = {
        {kMiscProgId, [] { return std::make_shared<Misc>(); }},
        {kFieldsProgId, [] { return std::make_shared<Fields>(); }},
#ifdef JX_TOOL_DATABASE
        {qt::kDatabaseProgId, [] { return std::make_shared<qt::Database>(); }},
#endif
    };
    return classes;
}

}  // namespace

void RegisterCoreClasses() {
    for (const CoreClass& c : Classes()) com::RegisterClass(c.progId, c.factory);
}

std::vector<std::string> CoreClassProgIds() {
    std::vector<std::string> ids;
    for (const CoreClass& c : Classes()) ids.emplace_back(c.progId);
    return ids;
}

}  // namespace jxtool
