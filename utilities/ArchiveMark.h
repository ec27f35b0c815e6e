#pragma once
// The sizes of an archive's data, index and attribute files before a move appends to it, so that
// a move whose source is not replaced can take its records out of the archive again.
#include <cstdint>
#include <string>

namespace jxutil {

class ArchiveMark {
public:
    // `base`: the archive's name without extension.
    explicit ArchiveMark(std::string base);
    // Cuts each file back to its size at construction; files created since are emptied.
    void CutBack() const;

private:
    std::string base_;
    int64_t sizes_[3] = {0, 0, 0};
};

}  // namespace jxutil
