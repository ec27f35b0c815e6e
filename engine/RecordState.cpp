// The blank record and the active range that opening an application prepares.
#include <cstring>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TextConventions.h"
#include "platform/vb/DateTime.h"

namespace jxaccess {
namespace {

// Exactly `length` bytes of the text, cut or padded with blanks.
void PutBufferText(std::vector<uint8_t>& buffer, int pos, int length, std::string_view text) {
    if (pos < 1 || length <= 0 || static_cast<size_t>(pos - 1 + length) > buffer.size()) return;
    for (int i = 0; i < length; ++i) {
        buffer[static_cast<size_t>(pos - 1 + i)] =
            static_cast<uint8_t>(static_cast<size_t>(i) < text.size() ? text[static_cast<size_t>(i)] : ' ');
    }
}

void PutDouble(std::vector<uint8_t>& buffer, int pos, double value) {
    if (pos < 1 || static_cast<size_t>(pos - 1 + 8) > buffer.size()) return;
    std::memcpy(&buffer[static_cast<size_t>(pos - 1)], &value, 8);
}

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

void JXaccess::InitRecord() {
    recBuffer_.assign(static_cast<size_t>(recordLen_ > 0 ? recordLen_ : 0), ' ');
    Trace("InitRecord");
    const int count = std::min<int>(fields_->Count(), static_cast<int>(fieldLayout_.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const FieldLayoutEntry& f = fieldLayout_[static_cast<size_t>(i)];
        if (IsNumericType(f.Type)) PutDouble(recBuffer_, f.Pos + f.Length, kMissingValue);
    }
    const double now = vb::Now();
    const std::string date =
        TwoDigits(vb::Year(now)) + "-" + TwoDigits(vb::Month(now)) + "-" + TwoDigits(vb::Day(now));
    const std::string time =
        TwoDigits(vb::Hour(now)) + ":" + TwoDigits(vb::Minute(now)) + ":" + TwoDigits(vb::Second(now));
    if (count >= 1) PutBufferText(recBuffer_, fieldLayout_[1].Pos, fieldLayout_[1].Length, date);
    if (count >= 2) PutBufferText(recBuffer_, fieldLayout_[2].Pos, fieldLayout_[2].Length, time);
    Deleted_ = false;
}

void JXaccess::FindFirstLastRecords() {
    const int32_t count = CountRecords(dataFile_, recordLen_);
    auto active = [&](int32_t record) {
        return dataFile_.ReadAt(static_cast<int64_t>(record - 1) * recordLen_, 1) != "*";
    };
    firstActiveRecord_ = 0;
    lastActiveRecord_ = count + 1;
    for (int32_t i = 1; i <= count; ++i) {
        if (active(i)) {
            firstActiveRecord_ = i;
            break;
        }
    }
    for (int32_t i = count; i >= 1; --i) {
        if (active(i)) {
            lastActiveRecord_ = i;
            break;
        }
    }
    Bof_ = true;
    if (firstActiveRecord_ > 0) {
        Eof_ = false;
        RecordNo_ = firstActiveRecord_ - 1;
    } else {
        lastActiveRecord_ = 0;
        Eof_ = true;
        RecordNo_ = 0;
    }
    Deleted_ = false;
}

void JXaccess::SeekFirst() {
    Trace("SeekFirst");
    int32_t count = 0;
    if (PathExists(PathOf(".jxd"))) {
        count = recordCount_ = CountRecords(dataFile_, recordLen_);
        FindFirstLastRecords();
    }
    if (count == 0 || firstActiveRecord_ == 0 || lastActiveRecord_ < firstActiveRecord_) return;
    RecordNo_ = firstActiveRecord_ - 1;
    Bof_ = true;
    Eof_ = false;
}

}  // namespace jxaccess
