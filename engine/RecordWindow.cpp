/*
 * Refills the window's buffer from the file, with one record after a jump or a whole stretch on a
 * walk onward; a span handed out holds only until the next fill.
 */
#include "engine/RecordWindow.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace jxaccess {

RecordWindow::RecordWindow(const files::File& file, int32_t recordLength)
    : file_(file), length_(recordLength > 0 ? static_cast<size_t>(recordLength) : 0) {
    bytes_.reserve(std::max(kScanWindowBytes, length_));
}

RecordBytes RecordWindow::Fill(int32_t recNo, bool stretch) {
    if (length_ == 0 || recNo < 1 || !file_.IsOpen()) return {};
    const size_t records = stretch ? std::max<size_t>(1, kScanWindowBytes / length_) : 1;
    bytes_.resize(records * length_);
    size_t read = 0;
    try {
        read = file_.ReadAt(static_cast<int64_t>(recNo - 1) * static_cast<int64_t>(length_), bytes_.data(),
                            bytes_.size());
    } catch (const vb::Error&) {
        read = 0;
    }
    first_ = recNo;
    // An incomplete record at the file's end is dropped: 250 bytes read at 100 bytes a record
    // count as 2.
    count_ = static_cast<int32_t>(read / length_);
    if (count_ == 0) return {};
    return RecordBytes(bytes_.data(), length_);
}

}  // namespace jxaccess
