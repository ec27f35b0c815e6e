/*
 * Decides once per application whether recalculating is worthwhile, and then does it record by
 * record, comparing record bytes to spare needless writes.
 */
#include "merge/Recalculation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/JXaccess.h"

namespace jxmerge {

bool Recalculates(jxaccess::JXaccess& access) {
    const jxaccess::FieldLayout& layout = access.Layout();
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const size_t count = static_cast<size_t>(std::max(access.Fields()->Count(), 0));
    for (size_t i = 1; i < layout.size() && i <= count; ++i) {
        const std::string& type = layout[i].Type;
        if (type == "C" || type == "P" || type == "L") return true;
    }
    return false;
}

void RecalculateAndRewrite(jxaccess::JXaccess& access) {
    // Copied before ReCalcRecord, which may change the buffer.
    const std::vector<uint8_t> written = access.RecBuffer();
    access.ReCalcRecord(access.RecordNo());
    if (access.RecBuffer() != written) access.PutRecord(vb::Variant(access.RecordNo()));
}

}  // namespace jxmerge
