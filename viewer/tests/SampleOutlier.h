#pragma once
// Values stored into a copy of the sample's records through the data-file engine, byte for byte in
// the record it reads: a far outlier as an older writer left it (a number wider than its field, in
// the field's text and in its double alike), and other operators' names.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/JXaccess.h"

namespace viewer::testing {

// Where a numeric variable of the sample starts in each of its 84-byte records: seven characters,
// then the same number as a double.
enum class SampleNumber : size_t { Diameter = 25, Length = 40 };

// The sample's record count and record length, and where the operator's name stands in a record.
inline constexpr int kSampleRecords = 294;
inline constexpr size_t kSampleRecordLength = 84;
inline constexpr size_t kSampleOperatorAt = 17, kSampleOperatorWidth = 8;

// Record `record` of the application whose data file is `dataFile`, its bytes from `at` on replaced
// by `bytes`, written back by the engine.
inline void StoreSampleBytes(const std::filesystem::path& dataFile, int record, size_t at,
                             const std::vector<uint8_t>& bytes) {
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileUpdate);
    access.OpenFile(vb::Variant(std::filesystem::path(dataFile).replace_extension().string()));
    access.GetRecord(vb::Variant(int32_t{record}));
    std::vector<uint8_t> stored = access.RecBuffer();
    if (stored.size() != kSampleRecordLength || at + bytes.size() > stored.size())
        throw std::runtime_error("the record has no room for the bytes");
    std::memcpy(stored.data() + at, bytes.data(), bytes.size());
    access.setRecBuffer(std::move(stored));
    access.PutRecord(vb::Variant(int32_t{record}));
    access.CloseFile();
}

inline std::vector<uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Another operator's name in the record, as an add would have stored it.
inline void StoreSampleOperator(const std::filesystem::path& dataFile, int record, const std::string& name) {
    if (name.size() > kSampleOperatorWidth) throw std::runtime_error("cannot store the operator");
    StoreSampleBytes(dataFile, record, kSampleOperatorAt,
                     BytesOf(name + std::string(kSampleOperatorWidth - name.size(), ' ')));
}

inline void StoreSampleNumber(const std::filesystem::path& dataFile, int record, SampleNumber field,
                              const std::string& text, double value) {
    constexpr size_t kTextWidth = 7;
    if (text.size() > kTextWidth) throw std::runtime_error("cannot store the outlier");
    std::vector<uint8_t> bytes = BytesOf(std::string(kTextWidth - text.size(), ' ') + text);
    bytes.resize(kTextWidth + sizeof value);
    std::memcpy(bytes.data() + kTextWidth, &value, sizeof value);
    StoreSampleBytes(dataFile, record, static_cast<size_t>(field), bytes);
}

}  // namespace viewer::testing
