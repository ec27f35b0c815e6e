/*
 * Registers a factory for each creatable class under its prefixed name, so that creating by name
 * builds a new shared object of that class.
 */
#include "repository/ObjectModel.h"

#include <memory>
#include <string>

#include "mathtables/JXMathClass.h"
#include "platform/com/ClassFactory.h"
#include "repository/JxRepository.h"

namespace jxrep {

namespace {

template <class T>
void RegisterCreatable(const char* className) {
    com::RegisterClass(std::string(ProgIdPrefix) + className, [] { return std::make_shared<T>(); });
}

}  // namespace

void RegisterJxRepClasses() {
    // The initializer of a function-local static runs once, even when several threads arrive
    // together. If a registration throws, the static stays uninitialized and the next call goes
    // through the whole list again.
    static const bool registered = [] {
        jxmath::RegisterJXMathClass();
        RegisterCreatable<JxRepository>("JxRepository");
        RegisterCreatable<jxDataFields>("jxDataFields");
        RegisterCreatable<jxChartLimits>("jxChartLimits");
        RegisterCreatable<jxRules>("jxRules");
        RegisterCreatable<jxStatistics>("jxStatistics");
        RegisterCreatable<jxSelections>("jxSelections");
        RegisterCreatable<jxStatProps>("jxStatProps");
        RegisterCreatable<jxLimitProps>("jxLimitProps");
        RegisterCreatable<jxTibSelections>("jxTibSelections");
        RegisterCreatable<jxChartColors>("jxChartColors");
        return true;
    }();
    (void)registered;
}

}  // namespace jxrep
