#include "merge/BlankRecord.h"

#include "engine/JXaccess.h"

namespace jxmerge {

void BlankRecord::Start(jxaccess::JXaccess& target) {
    // Only the initialisation clears the deleted mark that reading a deleted record leaves.
    if (bytes_.empty() || target.Deleted()) {
        target.InitRecord();
        bytes_ = target.RecBuffer();
        return;
    }
    target.setRecBuffer(bytes_);
}

}  // namespace jxmerge
