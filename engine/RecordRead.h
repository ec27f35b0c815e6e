#pragma once
// A record as one object read it: what a rewrite of its number means. Its bytes alone do not tell
// it from another record (two adds of the same values in the same second are byte for byte alike),
// so it keeps where and when it was read as well.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/fs/File.h"

namespace jxaccess {

struct RecordRead {
    std::vector<uint8_t> bytes;
    int32_t recNo = 0;  // 0: no record read
    // The hold of the write lock it was read under (0 for none): while that hold lasts no other
    // program writes, so its number, followed over the moves the program's own objects noted under
    // the hold since the mark `moves`, still names it.
    uint64_t hold = 0;
    size_t moves = 0;
    // The data file as it was then: a file unwritten since still holds it at its number.
    files::FileIdentity file;
    // Seen nowhere else in the file (FindRecordReadAlone): only such a record is followed to
    // another place.
    bool alone = false;
};

}  // namespace jxaccess
