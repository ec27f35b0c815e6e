#include "engine/AppendBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/vb/Error.h"

namespace jxaccess {

void AppendBuffer::Start() {
    held_.clear();
    holding_ = file_.IsOpen();
    base_ = holding_ ? file_.Size() : 0;
}

void AppendBuffer::Stop() {
    held_.clear();
    held_.shrink_to_fit();
    holding_ = false;
}

int64_t AppendBuffer::Size() const {
    return holding_ ? base_ + static_cast<int64_t>(held_.size()) : file_.Size();
}

size_t AppendBuffer::ReadAt(int64_t offset, void* buffer, size_t length) const {
    if (!holding_ || offset + static_cast<int64_t>(length) <= base_)
        return file_.ReadAt(offset, buffer, length);
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    if (offset < base_) {
        const size_t below = static_cast<size_t>(base_ - offset);
        done = file_.ReadAt(offset, out, below);
        if (done < below) return done;
    }
    const size_t from = static_cast<size_t>(offset + static_cast<int64_t>(done) - base_);
    if (from >= held_.size()) return done;
    const size_t count = std::min(length - done, held_.size() - from);
    std::memcpy(out + done, held_.data() + from, count);
    return done + count;
}

std::string AppendBuffer::ReadAt(int64_t offset, size_t length) const {
    std::string bytes(length, '\0');
    bytes.resize(ReadAt(offset, bytes.data(), length));
    return bytes;
}

void AppendBuffer::WriteAt(int64_t offset, const void* bytes, size_t length) {
    if (!holding_) return file_.WriteAt(offset, bytes, length);
    if (offset < base_) {
        // A write that reaches into the held bytes goes to the file after them, as one file.
        if (offset + static_cast<int64_t>(length) > base_) Flush();
        return file_.WriteAt(offset, bytes, length);
    }
    const size_t from = static_cast<size_t>(offset - base_);
    if (from == held_.size()) {
        held_.append(static_cast<const char*>(bytes), length);
        return;
    }
    // A gap reads as zero bytes, as it does in a file.
    if (held_.size() < from + length) held_.resize(from + length, '\0');
    std::memcpy(held_.data() + from, bytes, length);
}

void AppendBuffer::SetEndOfFile(int64_t size) {
    if (!holding_) return file_.SetEndOfFile(size);
    if (size >= base_) {
        held_.resize(static_cast<size_t>(size - base_), '\0');
        return;
    }
    held_.clear();
    file_.SetEndOfFile(size);
    base_ = size;
}

void AppendBuffer::Rebase() {
    if (holding_) base_ = file_.Size();
}

void AppendBuffer::Flush() {
    if (!holding_ || held_.empty()) return;
    Rebase();
    try {
        file_.WriteAt(base_, held_.data(), held_.size());
    } catch (const vb::Error&) {
        try {
            file_.SetEndOfFile(base_);
        } catch (const vb::Error&) {
            // The write's own error is the one to report.
        }
        throw;
    }
    base_ += static_cast<int64_t>(held_.size());
    held_.clear();
}

}  // namespace jxaccess
