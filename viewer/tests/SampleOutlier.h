#pragma once
// Values stored straight into a copy of the sample's data file: a far outlier as an older writer
// left it (a number wider than its field, in the field's text and in its double alike), and other
// operators' names.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace viewer::testing {

// Where a numeric variable of the sample starts in each of its 84-byte records: seven characters,
// then the same number as a double.
enum class SampleNumber : std::streamoff { Diameter = 25, Length = 40 };

// The sample's record count and record length, and where the operator's name stands in a record.
inline constexpr int kSampleRecords = 294;
inline constexpr std::streamoff kSampleRecordLength = 84;
inline constexpr std::streamoff kSampleOperatorAt = 17, kSampleOperatorWidth = 8;

// Another operator's name in the record, as an add would have stored it.
inline void StoreSampleOperator(const std::filesystem::path& dataFile, int record, const std::string& name) {
    std::fstream file(dataFile, std::ios::in | std::ios::out | std::ios::binary);
    if (!file || name.size() > kSampleOperatorWidth) throw std::runtime_error("cannot store the operator");
    const std::string padded = name + std::string(kSampleOperatorWidth - name.size(), ' ');
    file.seekp((record - 1) * kSampleRecordLength + kSampleOperatorAt);
    file.write(padded.data(), kSampleOperatorWidth);
    if (!file) throw std::runtime_error("cannot store the operator");
}

inline void StoreSampleNumber(const std::filesystem::path& dataFile, int record, SampleNumber field,
                              const std::string& text, double value) {
    constexpr std::streamoff kTextWidth = 7;
    std::fstream file(dataFile, std::ios::in | std::ios::out | std::ios::binary);
    if (!file || text.size() > kTextWidth) throw std::runtime_error("cannot store the outlier");
    const std::string padded = std::string(kTextWidth - text.size(), ' ') + text;
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    file.seekp((record - 1) * kSampleRecordLength + static_cast<std::streamoff>(field));
    file.write(padded.data(), kTextWidth);
    file.write(bytes, sizeof bytes);
    if (!file) throw std::runtime_error("cannot store the outlier");
}

}  // namespace viewer::testing
