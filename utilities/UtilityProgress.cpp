/*
 * Hands out progress windows from one replaceable, process-wide factory, falling back to a plain
 * ProgressWindow while none is set.
 */
#include "utilities/UtilityProgress.h"

#include <utility>

namespace jxutil {
namespace {

// Built on the first call, so it can be set during static initialisation.
std::function<std::unique_ptr<jxselect::ProgressWindow>()>& Factory() {
    static std::function<std::unique_ptr<jxselect::ProgressWindow>()> factory;
    return factory;
}

}  // namespace

std::unique_ptr<jxselect::ProgressWindow> ShowUtilityProgress() {
    if (Factory()) return Factory()();
    return std::make_unique<jxselect::ProgressWindow>();
}

void SetUtilityProgressFactory(std::function<std::unique_ptr<jxselect::ProgressWindow>()> factory) {
    Factory() = std::move(factory);
}

}  // namespace jxutil
