// Which record a rewrite writes: the one this object read, found by its bytes. A number read before
// may name another record by the time of the write (another program inserted one before it, or a
// reorganise left out deleted ones), so the write looks at the file under the lock first.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/EngineError.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"

namespace jxaccess {
namespace {

constexpr size_t kSearchBlockBytes = 1 << 20;

}  // namespace

void JXaccess::NoteRecordRead(int32_t recNo) {
    readAs_.assign(recBuffer_.begin(), recBuffer_.end());
    readAt_ = recNo;
}

int32_t JXaccess::PlaceOfRecordRead(int32_t recNo) {
    const size_t length = static_cast<size_t>(std::max(recordLen_, 0));
    if (recNo != readAt_ || length == 0 || readAs_.size() != length) return recNo;
    std::vector<uint8_t> bytes(length);
    const int64_t offset = static_cast<int64_t>(recNo - 1) * recordLen_;
    if (dataAppends_.ReadAt(offset, bytes.data(), length) == length && bytes == readAs_) return recNo;

    // Not at its number: the whole file is searched, since a reorganise moves records any distance.
    const int32_t count = StoredRecordCount();
    const int32_t perBlock = static_cast<int32_t>(std::max<size_t>(1, kSearchBlockBytes / length));
    std::vector<int32_t> found;
    for (int32_t first = 1; first <= count && found.size() < 2; first += perBlock) {
        const int32_t n = std::min(perBlock, count - first + 1);
        bytes.resize(static_cast<size_t>(n) * length);
        const size_t read =
            dataAppends_.ReadAt(static_cast<int64_t>(first - 1) * recordLen_, bytes.data(), bytes.size());
        for (int32_t i = 0; i < n && static_cast<size_t>(i + 1) * length <= read; ++i)
            if (std::memcmp(bytes.data() + static_cast<size_t>(i) * length, readAs_.data(), length) == 0)
                found.push_back(first + i);
    }
    if (found.empty())
        throw StaleRecordError(recNo, "as it was read was changed or removed by another program");
    if (found.size() > 1)
        throw StaleRecordError(recNo,
                               "as it was read was moved by another program and is there more than once");
    Trace("PutRecord",
          "Record " + std::to_string(recNo) + " as read is now record " + std::to_string(found[0]));
    readAt_ = found[0];
    return found[0];
}

}  // namespace jxaccess
