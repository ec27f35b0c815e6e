#include "merge/Recalculation.h"

#include <cstdint>
#include <vector>

#include "engine/JXaccess.h"

namespace jxmerge {

void RecalculateAndRewrite(jxaccess::JXaccess& access) {
    const std::vector<uint8_t> written = access.RecBuffer();
    access.ReCalcRecord(access.RecordNo());
    if (access.RecBuffer() != written) access.PutRecord(vb::Variant(access.RecordNo()));
}

}  // namespace jxmerge
