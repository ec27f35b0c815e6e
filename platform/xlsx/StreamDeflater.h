#pragma once
// Text written to a stdio stream, deflated on a thread of its own while it comes, into an unnamed
// temporary file. The result is a raw deflate stream that ends on a byte boundary without a last
// block, so that it can stand between other deflated pieces of one part of a package.
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace xlsx {

// A text deflated: `size` bytes of text whose CRC-32 is `crc`, deflated into the first
// `compressedSize` bytes of `data`.
struct DeflatedText {
    std::FILE* data = nullptr;
    uint64_t compressedSize = 0;
    uint64_t size = 0;
    uint32_t crc = 0;
};

// `text` deflated as a piece of its own: ended on a byte boundary for more to follow, or with
// the last block. Raises vb::Error when it cannot be deflated.
std::string DeflatedPiece(std::string_view text, bool last);

class StreamDeflater {
public:
    // Raises vb::Error when the temporary file or the stream cannot be made.
    StreamDeflater();
    // Drops what is not deflated yet; the input must be closed by then.
    ~StreamDeflater();
    StreamDeflater(const StreamDeflater&) = delete;
    StreamDeflater& operator=(const StreamDeflater&) = delete;

    // The stream the text is written to, for one writer at a time; closing it ends the text.
    std::FILE* Input() const { return input_; }
    bool InputClosed();
    // Waits until the text is deflated; raises vb::Error when it could not be. The input must
    // be closed first.
    const DeflatedText& Finish();

private:
    static ssize_t WriteInput(void* self, const char* bytes, size_t size);
    static int CloseInput(void* self);
    void Deflate();

    std::vector<char> inputBuffer_;  // the input's buffer: what it holds is handed over at once
    std::FILE* input_ = nullptr;
    DeflatedText result_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> chunks_;  // written, waiting to be deflated, in order
    bool inputClosed_ = false;
    bool dropped_ = false;  // the deflated text is no longer wanted
    bool failed_ = false;
    int systemError_ = 0;  // why the deflated text could not be kept, when the system said
    bool done_ = false;
    std::thread deflater_;
};

}  // namespace xlsx
