#include "engine/RecordWindow.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

constexpr size_t kWindowBytes = 256 * 1024;

}  // namespace

RecordWindow::RecordWindow(const files::File& file, int32_t recordLength)
    : file_(file), length_(recordLength > 0 ? static_cast<size_t>(recordLength) : 0) {
    bytes_.reserve(std::max(kWindowBytes, length_));
}

RecordBytes RecordWindow::Record(int32_t recNo) {
    if (length_ == 0 || recNo < 1 || !file_.IsOpen()) return {};
    if (recNo >= first_ && recNo < first_ + count_)
        return RecordBytes(bytes_.data() + static_cast<size_t>(recNo - first_) * length_, length_);
    // Only a walk onward fills the window; a jump reads the one record.
    const bool onward = count_ > 0 && recNo == first_ + count_;
    const size_t records = onward ? std::max<size_t>(1, kWindowBytes / length_) : 1;
    bytes_.resize(records * length_);
    size_t read = 0;
    try {
        read = file_.ReadAt(static_cast<int64_t>(recNo - 1) * static_cast<int64_t>(length_), bytes_.data(),
                            bytes_.size());
    } catch (const vb::Error&) {
        read = 0;
    }
    first_ = recNo;
    count_ = static_cast<int32_t>(read / length_);
    if (count_ == 0) return {};
    return RecordBytes(bytes_.data(), length_);
}

}  // namespace jxaccess
