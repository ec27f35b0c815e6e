/*
 * Keeps one map from program identifiers to factories and creates objects through it. The
 * functions fold the identifier's case before they touch the map, so a class registered in one
 * spelling is found in another.
 */
#include "platform/com/ClassFactory.h"

#include <map>

#include "platform/com/MemberTable.h"
#include "platform/vb/Error.h"

namespace com {

namespace {
// The map is built on the first call, so a registration made during static initialization in
// another translation unit already finds it constructed.
std::map<std::string, ClassFactory>& Factories() {
    static std::map<std::string, ClassFactory> factories;
    return factories;
}
}  // namespace

void RegisterClass(std::string_view progId, ClassFactory factory) {
    Factories()[detail::FoldCase(progId)] = std::move(factory);
}

void UnregisterClass(std::string_view progId) {
    Factories().erase(detail::FoldCase(progId));
}

bool IsClassRegistered(std::string_view progId) {
    return Factories().count(detail::FoldCase(progId)) > 0;
}

DispatchPtr CreateObject(std::string_view progId) {
    auto found = Factories().find(detail::FoldCase(progId));
    DispatchPtr object = found == Factories().end() ? nullptr : found->second();
    if (!object) throw vb::Error(vb::err::CantCreateObject);
    return object;
}

}  // namespace com
