/*
 * Starts a filtered scan over records first to last; the filter factory refers to this object,
 * which must therefore outlive its use.
 */
#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "engine/RecordFilter.h"

namespace jxaccess {

std::unique_ptr<FilteredScan> JXaccess::ScanFiltered(int32_t first, int32_t last) {
    EndAppendRun();
    return std::make_unique<FilteredScan>(dataFile_, recordLen_, first, last, [&] {
        return std::make_unique<RecordFilter>(*Filter(), fieldLayout_, *Fields());
    });
}

}  // namespace jxaccess
