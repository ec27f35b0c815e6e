#include "repository/ObjectModel.h"

#include "mathtables/JXMathClass.h"

namespace jxrep {

void RegisterJxRepClasses() {
    static const bool registered = [] {
        jxmath::RegisterJXMathClass();
        return true;
    }();
    (void)registered;
}

}  // namespace jxrep
