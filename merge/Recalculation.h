#pragma once
// Recalculating a record just written.
namespace jxaccess {
class JXaccess;
}

namespace jxmerge {

// Whether a recalculation can change a record of the open application: only calculated, popup and
// lookup variables get values from it. Without one the per-record recalculation is left out.
bool Recalculates(jxaccess::JXaccess& access);

// Recalculates the current record and writes it again when that changed it; an unchanged record
// would be written with the same bytes, and the write is the dearest step of a merge.
void RecalculateAndRewrite(jxaccess::JXaccess& access);

}  // namespace jxmerge
