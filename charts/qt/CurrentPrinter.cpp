/*
 * Keeps one optional page size in a function-local static, empty until set and shared by all
 * callers.
 */
#include "charts/qt/CurrentPrinter.h"

namespace jxcharts::qt {

namespace {
std::optional<Size>& Page() {
    static std::optional<Size> page;
    return page;
}
}  // namespace

void SetCurrentPrinterPage(std::optional<Size> page) {
    Page() = page;
}

std::optional<Size> CurrentPrinterPage() {
    return Page();
}

}  // namespace jxcharts::qt
