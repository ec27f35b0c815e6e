// Field values of the record buffer, by field type: the blank record, reading and setting fields.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/BufferText.h"
#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "engine/TextConventions.h"
#include "engine/TypedValue.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// A stamp part as a whole number; one beyond the 32-bit range (a damaged stamp such as "20E9")
// overflows as the language's conversion does.
int WholeNumber(std::string_view text) {
    const double number = vb::RoundHalfEven(TextToNumber(text));
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        Raise(vb::err::Overflow);
    return static_cast<int>(number);
}

// The date and time texts a new record is stamped with; the records made in one second share them.
struct StampTexts {
    double moment = -1;
    std::string date, time;
};
const StampTexts& StampOf(double now) {
    thread_local StampTexts stamp;
    if (stamp.moment != now) {
        stamp.moment = now;
        stamp.date =
            TwoDigits(vb::Year(now)) + "-" + TwoDigits(vb::Month(now)) + "-" + TwoDigits(vb::Day(now));
        stamp.time =
            TwoDigits(vb::Hour(now)) + ":" + TwoDigits(vb::Minute(now)) + ":" + TwoDigits(vb::Second(now));
    }
    return stamp;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

const FieldLayoutEntry* JXaccess::LayoutOf(int index) const {
    return LayoutEntry(fieldLayout_, fields_ ? fields_->Count() : 0, index);
}

std::string JXaccess::BufferText(int pos, int length) const {
    return GetBufferText(recBuffer_, pos, length);
}

vb::Variant JXaccess::GetFieldText(int index) const {
    if (index == 0) return GetTypedValue(0);
    const FieldLayoutEntry* field = LayoutOf(index);
    if (!field) Raise(vb::err::SubscriptOutOfRange);
    const std::string text = BufferText(field->Pos, field->Length);
    return index == 1 ? AddCentury(text) : text;
}

vb::Variant JXaccess::GetTypedValue(int index) const {
    vb::Variant result = vb::Variant::Null();
    try {
        if (index == 0) {
            const std::string date = vb::CStr(GetFieldText(1));
            const std::string time = vb::CStr(GetFieldText(2));
            const double day =
                vb::DateSerial(WholeNumber(vb::Mid(date, 1, 4)), WholeNumber(vb::Mid(date, 6, 2)),
                               WholeNumber(vb::Mid(date, 9, 2)));
            const double seconds = WholeNumber(vb::Mid(time, 1, 2)) * 3600.0 +
                                   WholeNumber(vb::Mid(time, 4, 2)) * 60.0 + WholeNumber(vb::Mid(time, 7, 2));
            result = day + seconds / 86400;
        } else {
            result = TypedFieldValue(recBuffer_, LayoutOf(index), index);
        }
    } catch (const vb::Error&) {
        // A stamp that does not read as a date leaves the result as it stands.
    }
    return result;
}

void JXaccess::PutFieldValue(int index, const vb::Variant& value) {
    const FieldLayoutEntry* field = LayoutOf(index);
    if (!field) Raise(vb::err::SubscriptOutOfRange);
    // Raises for a value with no text form, whatever the field's type. A text value is read where
    // it lies.
    std::string converted;
    if (!value.IsString() && !value.IsNull() && !value.IsNumericType())
        converted = RaisingAsEngine([&] { return vb::CStr(value); });
    std::string_view text = value.IsString() ? std::string_view(value.get<std::string>()) : converted;

    const bool numeric = IsNumericType(field->Type);
    // Already the field's own text: read and written again it would come back as it is, and its
    // plain digits give the number stored with it.
    if (const std::optional<double> number =
            numeric && value.IsString() ? FieldNumberTextValue(text, field->Mask) : std::nullopt) {
        PutBufferTextAfterBlanks(recBuffer_, field->Pos, field->Length, field->Mask.size() - text.size(),
                                 text);
        PutBufferDouble(recBuffer_, field->Pos + field->Length, *number);
    } else if (numeric) {
        std::string shown;
        double stored = kMissingValue;
        bool overflow = false;
        if (const vb::Variant number = vb::NumberOrNull(value); !number.IsNull()) {
            FieldNumberText formatted = FormatFieldNumber(field->Mask, vb::CDbl(number));
            shown = std::move(formatted.shown);
            // A number wider than its mask would keep only its last digits, which is another number.
            if (!IsBlank(shown) && !formatted.fits) {
                shown.clear();
                overflow = true;
            }
        }
        if (!IsBlank(shown)) stored = StoredNumber(shown);
        PutBufferText(recBuffer_, field->Pos, field->Length, shown);
        PutBufferDouble(recBuffer_, field->Pos + field->Length, stored);
        if (overflow) Raise(vb::err::Overflow);
    } else if (IsTextType(field->Type)) {
        if (value.IsNumericType()) {
            converted = vb::CStr(value);
            text = converted;
        }
        if (index == 1 && text.size() > 8) text = text.substr(text.size() - 8);
        PutBufferText(recBuffer_, field->Pos, field->Length, text);
    }
}

vb::Variant JXaccess::Value(const vb::Variant& index) const {
    try {
        return GetTypedValue(vb::CInt(index));
    } catch (const vb::Error&) {
        return std::string();
    }
}

void JXaccess::setValue(const vb::Variant& index, const vb::Variant& value) {
    PutFieldValue(RaisingAsEngine([&] { return vb::CInt(index); }), value);
}

bool JXaccess::Filtered() {
    return IsRecordInFilter();
}

void JXaccess::InitRecord() {
    recBuffer_.assign(static_cast<size_t>(recordLen_ > 0 ? recordLen_ : 0), ' ');
    Trace("InitRecord");
    const int count = std::min<int>(fields_->Count(), static_cast<int>(fieldLayout_.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const FieldLayoutEntry& f = fieldLayout_[static_cast<size_t>(i)];
        if (IsNumericType(f.Type)) PutBufferDouble(recBuffer_, f.Pos + f.Length, kMissingValue);
    }
    const StampTexts& stamp = StampOf(vb::Now());
    if (count >= 1) PutFieldValue(1, stamp.date);
    if (count >= 2) PutFieldValue(2, stamp.time);
    Deleted_ = false;
}

}  // namespace jxaccess
