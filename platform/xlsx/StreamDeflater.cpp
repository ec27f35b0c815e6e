#include "platform/xlsx/StreamDeflater.h"

#include <zlib.h>

#include <cerrno>
#include <vector>

#include "platform/xlsx/WriteFailure.h"

namespace xlsx {
namespace {

// The level the workbook writer deflates its parts with.
inline constexpr int kLevel = Z_DEFAULT_COMPRESSION;
// The input is handed over a chunk at a time; a few chunks wait at most, so little memory is held
// whatever the text's length.
inline constexpr size_t kChunkBytes = size_t{1} << 20;
inline constexpr size_t kChunksWaiting = 4;
inline constexpr size_t kOutputBytes = size_t{1} << 18;

// Starts a raw deflate stream (no header, no trailer: the package keeps size and CRC).
bool Start(z_stream& stream) {
    return deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

}  // namespace

StreamDeflater::StreamDeflater() : inputBuffer_(kChunkBytes) {
    result_.data = std::tmpfile();
    if (!result_.data) FailWriting("no temporary file");
    const cookie_io_functions_t functions = {nullptr, &StreamDeflater::WriteInput, nullptr,
                                             &StreamDeflater::CloseInput};
    input_ = fopencookie(this, "w", functions);
    if (!input_) {
        std::fclose(result_.data);
        FailWriting("no stream");
    }
    std::setvbuf(input_, inputBuffer_.data(), _IOFBF, inputBuffer_.size());
    deflater_ = std::thread([this] { Deflate(); });
}

StreamDeflater::~StreamDeflater() {
    if (!InputClosed()) std::fclose(input_);
    {
        std::lock_guard lock(mutex_);
        dropped_ = true;
    }
    changed_.notify_all();
    deflater_.join();
    std::fclose(result_.data);
}

ssize_t StreamDeflater::WriteInput(void* self, const char* bytes, size_t size) {
    auto& deflater = *static_cast<StreamDeflater*>(self);
    std::unique_lock lock(deflater.mutex_);
    deflater.changed_.wait(lock, [&] { return deflater.chunks_.size() < kChunksWaiting || deflater.done_; });
    if (!deflater.done_) deflater.chunks_.emplace_back(bytes, size);
    lock.unlock();
    deflater.changed_.notify_all();
    return static_cast<ssize_t>(size);
}

int StreamDeflater::CloseInput(void* self) {
    auto& deflater = *static_cast<StreamDeflater*>(self);
    {
        std::lock_guard lock(deflater.mutex_);
        deflater.inputClosed_ = true;
    }
    deflater.changed_.notify_all();
    return 0;
}

bool StreamDeflater::InputClosed() {
    std::lock_guard lock(mutex_);
    return inputClosed_;
}

void StreamDeflater::Deflate() {
    z_stream stream = {};
    bool failed = !Start(stream);
    int systemError = 0;
    std::vector<unsigned char> output(kOutputBytes);
    // Deflates `text` with `flush`; false when the result cannot be kept.
    const auto put = [&](std::string_view text, int flush) {
        if (!text.empty())
            result_.crc = static_cast<uint32_t>(crc32(
                result_.crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
        result_.size += text.size();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            if (deflate(&stream, flush) == Z_STREAM_ERROR) return false;
            const size_t produced = output.size() - stream.avail_out;
            if (std::fwrite(output.data(), 1, produced, result_.data) != produced) {
                systemError = errno;
                return false;
            }
            result_.compressedSize += produced;
        } while (stream.avail_out == 0);
        return true;
    };
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !chunks_.empty() || inputClosed_ || dropped_; });
        if (dropped_) break;
        if (chunks_.empty()) {
            lock.unlock();
            // A sync flush ends the text on a byte boundary and leaves the last block to come.
            failed = failed || !put({}, Z_SYNC_FLUSH);
            if (!failed && std::fflush(result_.data) != 0) {
                systemError = errno;
                failed = true;
            }
            lock.lock();
            break;
        }
        const std::string chunk = std::move(chunks_.front());
        chunks_.pop_front();
        lock.unlock();
        changed_.notify_all();
        failed = failed || !put(chunk, Z_NO_FLUSH);
        lock.lock();
    }
    failed_ = failed;
    systemError_ = systemError;
    done_ = true;
    chunks_.clear();
    lock.unlock();
    changed_.notify_all();
    deflateEnd(&stream);
}

std::string DeflatedPiece(std::string_view text, bool last) {
    z_stream stream = {};
    if (!Start(stream)) FailWriting("no deflate stream");
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) FailWriting("not deflated");
    return out;
}

const DeflatedText& StreamDeflater::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
    if (failed_) FailWriting("text not deflated", systemError_, "");
    return result_;
}

}  // namespace xlsx
