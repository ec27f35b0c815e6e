#pragma once
// Recalculating a record just written.
namespace jxaccess {
class JXaccess;
}

namespace jxmerge {

// Recalculates the current record and writes it again when that changed it; an unchanged record
// would be written with the same bytes, and the write is the dearest step of a merge.
void RecalculateAndRewrite(jxaccess::JXaccess& access);

}  // namespace jxmerge
