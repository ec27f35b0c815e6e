#pragma once
// A far outlier stored in the sample's data file as an older writer left it: a number wider than
// its field, in the field's text and in its double alike.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace viewer::testing {

// Where a numeric variable of the sample starts in each of its 84-byte records: seven characters,
// then the same number as a double.
enum class SampleNumber : std::streamoff { Diameter = 25, Length = 40 };

inline void StoreSampleNumber(const std::filesystem::path& dataFile, int record, SampleNumber field,
                              const std::string& text, double value) {
    constexpr std::streamoff kRecordLength = 84, kTextWidth = 7;
    std::fstream file(dataFile, std::ios::in | std::ios::out | std::ios::binary);
    if (!file || text.size() > kTextWidth) throw std::runtime_error("cannot store the outlier");
    const std::string padded = std::string(kTextWidth - text.size(), ' ') + text;
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    file.seekp((record - 1) * kRecordLength + static_cast<std::streamoff>(field));
    file.write(padded.data(), kTextWidth);
    file.write(bytes, sizeof bytes);
    if (!file) throw std::runtime_error("cannot store the outlier");
}

}  // namespace viewer::testing
