/*
 * Each function hands out a reference to its own function-local static, so an assignment through
 * it is seen by later callers.
 */
#include "capture/core/ProgramState.h"

namespace jxcapture {

std::shared_ptr<JXRS232>& CurrentConfiguration() {
    static std::shared_ptr<JXRS232> current = std::make_shared<JXRS232>();
    return current;
}

int16_t& SettingsStartPage() {
    static int16_t page = kGeneralPage;
    return page;
}

}  // namespace jxcapture
