#include "select/ExecutionMark.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/fs/File.h"
#include "platform/threads/RunAtOnce.h"

namespace jxselect {

namespace {
constexpr uint64_t kPrime = 0x100000001B3ULL;
constexpr uint64_t kSeed = 0xCBF29CE484222325ULL;

// One word into a digest; a change of the word always changes the result.
uint64_t Mixed(uint64_t h, uint64_t word) {
    h = (h ^ word) * kPrime;
    return h ^ (h >> 29);
}

// A 64-bit digest of 8-byte words (FNV-style mixing with a shift), fast enough to run over a year
// of records at every refresh: the words go to eight lanes in turn, so that the processor mixes
// them side by side; its value at any length can be read on the way.
class Digester {
public:
    void Add(const char* data, size_t length) {
        while (length > 0) {
            if (pending_ == 0 && words_ % kLanes == 0 && length >= kLanes * 8) {
                AddWhole(data, length / (kLanes * 8));
                const size_t done = length - length % (kLanes * 8);
                data += done, length -= done;
                continue;
            }
            if (pending_ == 0 && length >= 8) {
                uint64_t word;
                std::memcpy(&word, data, 8);
                Mix(word);
                data += 8, length -= 8;
                continue;
            }
            word_ |= uint64_t{static_cast<unsigned char>(*data++)} << (8 * pending_++);
            --length;
            if (pending_ == 8) {
                Mix(word_);
                word_ = 0, pending_ = 0;
            }
        }
    }
    uint64_t Value() const {
        uint64_t h = kSeed ^ words_;
        for (uint64_t lane : lanes_) h = Mixed(h, lane);
        if (pending_ > 0) h = ((h ^ word_ ^ (uint64_t{pending_} << 56)) * kPrime);
        return h;
    }

private:
    static constexpr size_t kLanes = 8;
    void Mix(uint64_t word) {
        uint64_t& lane = lanes_[words_ % kLanes];
        lane = Mixed(lane, word);
        ++words_;
    }
    // `groups` runs of one word for each lane.
    void AddWhole(const char* data, size_t groups) {
        uint64_t lanes[kLanes];
        std::copy(std::begin(lanes_), std::end(lanes_), lanes);
        for (size_t g = 0; g < groups; ++g, data += kLanes * 8) {
            for (size_t k = 0; k < kLanes; ++k) {
                uint64_t word;
                std::memcpy(&word, data + 8 * k, 8);
                lanes[k] = Mixed(lanes[k], word);
            }
        }
        std::copy(std::begin(lanes), std::end(lanes), lanes_);
        words_ += groups * kLanes;
    }
    uint64_t lanes_[kLanes] = {kSeed,     kSeed + 1, kSeed + 2, kSeed + 3,
                               kSeed + 4, kSeed + 5, kSeed + 6, kSeed + 7};
    uint64_t words_ = 0;
    uint64_t word_ = 0;
    unsigned pending_ = 0;
};

// A file is digested in chunks at fixed offsets, each from its own start, so that several threads
// read and digest chunks at once; the digest of the file's first bytes folds the digests of their
// chunks in order, the last one cut where those bytes end.
constexpr uint64_t kChunkBytes = kMarkChunkBytes;
// Read a block at a time into a buffer small enough for the digest to find it in the core's cache.
constexpr size_t kBlockBytes = size_t{128} << 10;
// A file of a few chunks is read on the calling thread: starting threads would cost more.
constexpr int64_t kChunksPerThread = 2;
// Beyond this many threads reading from the page cache gains little (200 MB: 5.3 ms on 8, 4.1 ms on
// 12, 3.9 ms on 16).
constexpr unsigned kMostThreads = 12;

// Digests of the first bytes of a file up to two lengths.
using PrefixDigests = std::array<uint64_t, 2>;

// A chunk's digest over its bytes read, and over its bytes up to each length that ends in it.
struct ChunkDigests {
    uint64_t whole = 0;
    PrefixDigests cut{};
};

// Adds the file's bytes from `start` to `stop`; false when it has fewer.
bool AddRange(const files::File& file, uint64_t start, uint64_t stop, std::vector<char>& block,
              Digester& digester) {
    for (uint64_t at = start; at < stop;) {
        const auto part = static_cast<size_t>(std::min<uint64_t>(stop - at, block.size()));
        if (file.ReadAt(static_cast<int64_t>(at), block.data(), part) != part) return false;
        digester.Add(block.data(), part);
        at += part;
    }
    return true;
}

// The digests of chunk `index` of the file's first `end` bytes.
bool DigestChunk(const files::File& file, size_t index, uint64_t end, const PrefixDigests& lengths,
                 std::vector<char>& block, ChunkDigests& chunk) {
    const uint64_t start = index * kChunkBytes;
    const uint64_t stop = std::min(start + kChunkBytes, end);
    const size_t shorter = lengths[0] <= lengths[1] ? 0 : 1;
    Digester digester;
    uint64_t at = start;
    for (const size_t prefix : {shorter, 1 - shorter}) {
        if (lengths[prefix] <= start || lengths[prefix] > stop) continue;
        if (!AddRange(file, at, lengths[prefix], block, digester)) return false;
        at = lengths[prefix];
        chunk.cut[prefix] = digester.Value();
    }
    if (!AddRange(file, at, stop, block, digester)) return false;
    chunk.whole = digester.Value();
    return true;
}

// The digest of the first `length` bytes, lengths[prefix], from its chunks' digests.
uint64_t Folded(uint64_t length, const std::vector<ChunkDigests>& chunks, size_t prefix) {
    uint64_t h = Mixed(kSeed, length);
    if (length == 0) return h;
    const auto last = static_cast<size_t>((length - 1) / kChunkBytes);
    for (size_t c = 0; c < last; ++c) h = Mixed(h, chunks[c].whole);
    return Mixed(h, chunks[last].cut[prefix]);
}

// The digests of the file's first lengths[0] and lengths[1] bytes, read in one pass; nothing when
// the file cannot be read as far.
std::optional<PrefixDigests> DigestPrefixes(const std::string& path, const PrefixDigests& lengths) {
    const uint64_t end = std::max(lengths[0], lengths[1]);
    std::vector<ChunkDigests> chunks(static_cast<size_t>((end + kChunkBytes - 1) / kChunkBytes));
    const size_t threads =
        jxthreads::ThreadsFor(static_cast<int64_t>(chunks.size()), kChunksPerThread, kMostThreads);
    std::vector<std::vector<char>> blocks(
        threads, std::vector<char>(static_cast<size_t>(std::min<uint64_t>(end, kBlockBytes))));
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    try {
        const files::File file = files::File::Open(path, files::OpenMode::Read);
        // Each thread takes the next chunk left until none is or a read failed.
        jxthreads::RunAtOnce(threads, [&](size_t thread) {
            try {
                for (size_t c = next++; c < chunks.size() && !failed; c = next++)
                    if (!DigestChunk(file, c, end, lengths, blocks[thread], chunks[c])) failed = true;
            } catch (...) {
                failed = true;
            }
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (failed) return std::nullopt;
    return PrefixDigests{Folded(lengths[0], chunks, 0), Folded(lengths[1], chunks, 1)};
}
}  // namespace

std::optional<std::string> TemplateBytes(const std::string& templatePath) {
    try {
        return files::ReadAllBytes(templatePath);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<DataFileMark> MarkDataFile(const std::string& path, uint64_t bytes, uint64_t moreBytes,
                                         uint64_t* moreDigest) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    DataFileMark mark;
    mark.device = static_cast<uint64_t>(info.st_dev);
    mark.inode = static_cast<uint64_t>(info.st_ino);
    mark.size = static_cast<uint64_t>(info.st_size);
    mark.bytes = bytes;
    if (mark.size < std::max(bytes, moreBytes)) return std::nullopt;
    const std::optional<PrefixDigests> digests =
        DigestPrefixes(path, {bytes, moreDigest ? moreBytes : bytes});
    if (!digests) return std::nullopt;
    mark.digest = (*digests)[0];
    if (moreDigest) *moreDigest = (*digests)[1];
    return mark;
}

}  // namespace jxselect
