#include "select/ExecutionMark.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace jxselect {

namespace {
// A 64-bit digest of 8-byte words (FNV-style mixing with a shift), fast enough to run over a year
// of records at every refresh; its value at any length can be read on the way.
class Digester {
public:
    void Add(const char* data, size_t length) {
        while (length > 0) {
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
        uint64_t h = h_;
        if (pending_ > 0) h = ((h ^ word_ ^ (uint64_t{pending_} << 56)) * kPrime);
        return h;
    }

private:
    static constexpr uint64_t kPrime = 0x100000001B3ULL;
    void Mix(uint64_t word) {
        h_ = (h_ ^ word) * kPrime;
        h_ ^= h_ >> 29;
    }
    uint64_t h_ = 0xCBF29CE484222325ULL;
    uint64_t word_ = 0;
    unsigned pending_ = 0;
};
}  // namespace

std::optional<DataFileMark> MarkDataFile(const std::string& path, uint64_t bytes, uint64_t moreBytes,
                                         uint64_t* moreDigest) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    DataFileMark mark;
    mark.device = static_cast<uint64_t>(info.st_dev);
    mark.inode = static_cast<uint64_t>(info.st_ino);
    mark.size = static_cast<uint64_t>(info.st_size);
    mark.bytes = bytes;
    const uint64_t end = std::max(bytes, moreBytes);
    if (mark.size < end) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<char> block(size_t{1} << 20);
    Digester digester;
    uint64_t done = 0;
    auto readTo = [&](uint64_t to) {
        while (done < to) {
            const auto part = static_cast<std::streamsize>(std::min<uint64_t>(to - done, block.size()));
            if (!file.read(block.data(), part)) return false;
            digester.Add(block.data(), static_cast<size_t>(part));
            done += static_cast<uint64_t>(part);
        }
        return true;
    };
    if (!readTo(bytes)) return std::nullopt;
    mark.digest = digester.Value();
    if (moreDigest) {
        if (!readTo(end)) return std::nullopt;
        *moreDigest = digester.Value();
    }
    return mark;
}

}  // namespace jxselect
