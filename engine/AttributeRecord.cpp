// The attribute record of the record buffer: stamp as a date number, frequency, four measures as
// currency and the popup-code segments, 128 bytes with the deletion mark last.
#include <cmath>
#include <cstring>

#include "engine/BufferText.h"
#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr size_t kFirstKeyByte = 44;  // 0-based: byte 45
constexpr size_t kDeletedByte = 127;  // 0-based: byte 128

double Part(std::string_view stamp, size_t start, size_t length) {
    return vb::RoundHalfEven(TextToNumber(vb::Mid(stamp, start, length)));
}

}  // namespace

void JXaccess::BuildAttributeRecord() {
    std::memset(attributeRecord_, 0, sizeof attributeRecord_);
    uint8_t* out = attributeRecord_;

    double date = 0;
    try {
        const std::string stamp = AddCentury(BufferText(2, 16));
        date = vb::DateSerial(static_cast<int>(Part(stamp, 1, 4)), static_cast<int>(Part(stamp, 6, 2)),
                              static_cast<int>(Part(stamp, 9, 2))) +
               Part(stamp, 11, 2) / 24 + Part(stamp, 14, 2) / 1440 + Part(stamp, 17, 2) / 86400;
    } catch (const vb::Error& e) {
        Trace("PutRecord", "Error - Attribute date: " + e.Description());
    }
    std::memcpy(out, &date, 8);
    const int32_t frequency = 1;
    std::memcpy(out + 8, &frequency, 4);

    auto measure = [&](int fieldNo) -> int64_t {
        const FieldLayoutEntry* field = fieldNo >= 1 ? LayoutOf(fieldNo) : nullptr;
        if (!field) return 0;
        try {
            return vb::CCur(vb::Variant(TextToNumber(BufferText(field->Pos, field->Length)))).scaled;
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - Attribute measure: " + e.Description());
            return 0;
        }
    };
    const int64_t measures[] = {measure(header_.AttrUnits), measure(header_.AttrWeight),
                                measure(header_.AttrDowntime), measure(header_.AttrNormal)};
    std::memcpy(out + 12, measures, sizeof measures);

    // The keys end before the deletion mark.
    const int keys = std::min<int>(attrKeys_, static_cast<int>(kDeletedByte - kFirstKeyByte));
    for (int i = 1; i <= keys; ++i) {
        const int f = attrKey_[i];
        const int segment = attrSeg_[i];
        int codeField = f;
        if (f >= 1 && f <= fields_->Count() && fields_->Item(f)->FieldType() != "P")
            codeField = fields_->Item(f)->Lookup();
        const FieldLayoutEntry* code = LayoutOf(codeField);
        if (!code) continue;
        const double value = vb::RoundHalfEven(TextToNumber(BufferText(code->Pos + 2 * segment - 2, 2)));
        // A segment that reads as no byte value (-1, say) is kept as 0 rather than as another code.
        out[kFirstKeyByte + static_cast<size_t>(i - 1)] =
            value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
    }
    out[kDeletedByte] = !recBuffer_.empty() && recBuffer_[0] == '*' ? 255 : 0;
}

}  // namespace jxaccess
