/*
 * Walks the records of one source application in scan order, a window at a time, and reads values
 * straight from the record's bytes. Next must have returned true before Stamp, Value or NumberText
 * is called, since they all read the record it last set. Only an unusual stamp goes through the
 * application's own buffer.
 */
#include "merge/SourceRecords.h"

#include <vector>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TypedValue.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

// Date and time fields of eight characters with two digits where the numbers stand: such a stamp
// reads the same from the record's bytes as through the application's buffer.
bool IsPlainStamp(jxaccess::RecordBytes record, const jxaccess::FieldLayoutEntry* date,
                  const jxaccess::FieldLayoutEntry* time) {
    if (!date || !time) return false;
    for (const std::string_view text : {FieldBytes(record, *date), FieldBytes(record, *time)}) {
        // Positions 2 and 5 are not looked at, as separators stand there: "01/02/99" passes, while
        // " 1/02/99" with its leading blank takes the slower way.
        if (text.size() != 8) return false;
        for (const size_t at : {0, 1, 3, 4, 6, 7})
            if (text[at] < '0' || text[at] > '9') return false;
    }
    return true;
}

}  // namespace

// The scan's upper bound is the record count at construction.
SourceRecords::SourceRecords(jxaccess::JXaccess& access)
    : access_(access),
      layout_(access.Layout()),
      fieldCount_(access.Fields()->Count()),
      scan_(access.ScanFiltered(1, access.RecordCount())) {}

bool SourceRecords::Next() {
    for (;;) {
        // The window is used up, so the next one is fetched; an empty one ends the walk. Deleted
        // records are passed over, and the loop may cross several windows before it finds a live
        // one.
        if (next_ == window_.run.count) {
            window_ = scan_->Next();
            next_ = 0;
            if (window_.run.count == 0) return false;
        }
        record_ = window_.run.Record(next_++);
        if (!jxaccess::IsDeletedRecord(record_)) return true;
    }
}

// Although const, this can replace the application's record buffer, so callers must not count on
// its contents afterwards.
double SourceRecords::Stamp() const {
    const jxaccess::FieldLayoutEntry *date = jxaccess::LayoutEntry(layout_, fieldCount_, 1),
                                     *time = jxaccess::LayoutEntry(layout_, fieldCount_, 2);
    if (IsPlainStamp(record_, date, time)) return jxaccess::StampDate(record_, *date, *time);
    // Any other stamp reads, or fails to, as the application reads it.
    access_.setRecBuffer(std::vector<uint8_t>(record_.begin(), record_.end()));
    return vb::CDbl(access_.Value(vb::Variant(int16_t{0})));
}

vb::Variant SourceRecords::Value(int16_t index) const {
    try {
        return jxaccess::TypedFieldValue(record_, jxaccess::LayoutEntry(layout_, fieldCount_, index), index);
    } catch (const vb::Error&) {
        // A field that cannot be read gives Null instead of ending the merge.
        return vb::Variant::Null();
    }
}

bool SourceRecords::KeepsNumberTexts(int16_t index, std::string_view mask) const {
    const jxaccess::FieldLayoutEntry* field = jxaccess::LayoutEntry(layout_, fieldCount_, index);
    // Variable 1 is left out even when numeric. Masks must match exactly for the text to be
    // carried over unchanged.
    return index >= 2 && field && jxaccess::IsNumericType(field->Type) && field->Mask == mask;
}

std::string_view SourceRecords::NumberText(int16_t index) const {
    const jxaccess::FieldLayoutEntry* field = jxaccess::LayoutEntry(layout_, fieldCount_, index);
    if (!field) return {};
    const std::string_view text = jxaccess::TrimBoth(jxaccess::FieldBytes(record_, *field));
    // Empty when the text is not a number in the field's mask, and equally for a blank field.
    return jxaccess::IsFieldNumberText(text, field->Mask) ? text : std::string_view();
}

}  // namespace jxmerge
