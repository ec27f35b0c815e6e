#include "select/ExecutionMark.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/fs/File.h"

namespace jxselect {

namespace {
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
    static constexpr uint64_t kPrime = 0x100000001B3ULL;
    static constexpr uint64_t kSeed = 0xCBF29CE484222325ULL;
    static uint64_t Mixed(uint64_t h, uint64_t word) {
        h = (h ^ word) * kPrime;
        return h ^ (h >> 29);
    }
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
