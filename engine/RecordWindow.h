#pragma once
// Records read through a window on the data file: a record just after the window brings in the
// next stretch of the file in one read, so walks in file order cost one read per stretch, not one
// per record. Lives for one scan only, so a write never leaves it stale.
#include <cstdint>
#include <vector>

#include "engine/RecordText.h"
#include "platform/fs/File.h"

namespace jxaccess {

// The bytes a scan reads from the data file at a time.
inline constexpr size_t kScanWindowBytes = 256 * 1024;

class RecordWindow {
public:
    RecordWindow(const files::File& file, int32_t recordLength);

    // The bytes of record `recNo` (from 1); empty when the file holds no whole record there.
    RecordBytes Record(int32_t recNo) {
        if (recNo >= first_ && recNo < first_ + count_)
            return RecordBytes(bytes_.data() + static_cast<size_t>(recNo - first_) * length_, length_);
        // Only a walk onward fills the window; a jump reads the one record.
        return Fill(recNo, count_ > 0 && recNo == first_ + count_);
    }

private:
    RecordBytes Fill(int32_t recNo, bool stretch);

    const files::File& file_;
    size_t length_;
    std::vector<uint8_t> bytes_;
    int32_t first_ = 0;  // record number of the window's first record
    int32_t count_ = 0;  // whole records in the window
};

}  // namespace jxaccess
