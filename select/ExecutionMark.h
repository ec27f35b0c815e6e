#pragma once
// What an execution of a view leaves for the next one: enough to tell that since then the data
// file only had records appended, that the view and its rows are as the execution left them, and
// which records it read.
#include <cstdint>
#include <optional>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace jxselect {

// The identity of a data file and a digest of its first bytes.
struct DataFileMark {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;    // of the whole file when read
    uint64_t bytes = 0;   // the digest's length
    uint64_t digest = 0;  // of the first `bytes` bytes
};

// The digest is made of chunks this long at fixed offsets from the start, read on several
// threads.
inline constexpr uint64_t kMarkChunkBytes = uint64_t{4} << 20;

// The file's mark over its first `bytes` bytes and, read in the same pass, the digest of its
// first `moreBytes` bytes; nothing when the file cannot be read or is shorter than asked. Every
// byte counts: a byte changed anywhere in the first bytes changes their digest.
std::optional<DataFileMark> MarkDataFile(const std::string& path, uint64_t bytes, uint64_t moreBytes = 0,
                                         uint64_t* moreDigest = nullptr);

// The template's bytes: a template edited in place keeps its size and, within a second, its time.
// Nothing when it cannot be read.
std::optional<std::string> TemplateBytes(const std::string& templatePath);

// Which file the data file's path named when the view was last executed.
struct DataFileIdentity {
    std::string path;
    uint64_t device = 0;
    uint64_t inode = 0;
};

struct ExecutionMark {
    std::string dataPath;
    DataFileMark data;
    int32_t firstRecord = 0;  // the records the execution's range took in
    int32_t lastRecord = 0;
    std::string settings;  // the template and the view as saved, with its filter and columns
    const jxrep::JxRepository* repository = nullptr;
    int32_t rows = 0;  // the repository's rows after the execution
    int32_t lastRowData = 0;
};

}  // namespace jxselect
