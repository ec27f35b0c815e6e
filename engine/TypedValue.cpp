/*
 * Reads one field's bytes straight into a Variant, and gives Null instead of an error when the
 * number or date reader refuses the text.
 */
#include "engine/TypedValue.h"

#include "engine/Field.h"
#include "platform/vb/Error.h"

namespace jxaccess {

vb::Variant NumericFieldValue(RecordBytes record, const FieldLayoutEntry& field) {
    const std::string_view text = TrimBoth(FieldBytes(record, field));
    // Tested before the parse, so a blank field is Null whatever FieldNumber makes of empty text.
    if (text.empty()) return vb::Variant::Null();
    try {
        return vb::Variant(FieldNumber(text));
    } catch (const vb::Error&) {
        // A text the number reader refuses reads as missing.
        return vb::Variant::Null();
    }
}

vb::Variant TypedFieldValue(RecordBytes record, const FieldLayoutEntry* field, int index) {
    if (!field) return index == 1 ? vb::Variant::Null() : vb::Variant(std::string());
    if (index != 1)
        return IsNumericType(field->Type) ? NumericFieldValue(record, *field)
                                          : vb::Variant(std::string(TrimBoth(FieldBytes(record, *field))));
    try {
        std::string date;
        // Whatever was appended before an error is dropped with the local string, so no half-built
        // date is returned.
        AppendFieldText(date, record, *field, 1);
        return vb::Variant(std::move(date));
    } catch (const vb::Error&) {
        return vb::Variant::Null();  // as for a number the reader refuses
    }
}

}  // namespace jxaccess
