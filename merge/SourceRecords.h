#pragma once
// A source application's records that are not deleted, in file order, read a window at a time:
// the merge walks every source once from its first record to its last.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/FieldLayout.h"
#include "engine/FilteredScan.h"
#include "engine/RecordText.h"
#include "platform/vb/Variant.h"

namespace jxaccess {
class JXaccess;
}

namespace jxmerge {

class SourceRecords {
public:
    // `access` is open and outlives the walk.
    explicit SourceRecords(jxaccess::JXaccess& access);

    // Moves to the next record; false once there is none.
    bool Next();
    // The current record's stamp and values, as the application's Value gives them for that record
    // in its buffer: Value(0) as a date number, and Value(index) from 1 (1 the date with its century).
    double Stamp() const;
    vb::Variant Value(int16_t index) const;
    // Whether variable `index` (from 2) is numeric with a field of `mask`: a field of that mask can
    // take the texts it holds in its own number form as they are.
    bool KeepsNumberTexts(int16_t index, std::string_view mask) const;
    // The text of variable `index`, one KeepsNumberTexts accepts, when it is in its field's own
    // number form; empty otherwise. Valid until the next Next.
    std::string_view NumberText(int16_t index) const;

private:
    jxaccess::JXaccess& access_;
    const jxaccess::FieldLayout& layout_;
    const int32_t fieldCount_;
    std::unique_ptr<jxaccess::FilteredScan> scan_;
    jxaccess::FilteredScan::Window window_;
    size_t next_ = 0;  // the window's record after the current one
    jxaccess::RecordBytes record_;
};

}  // namespace jxmerge
