#pragma once
// The samples of an average variable: their checks, their average and the range written into
// every range variable tied to the average.
#include <string>
#include <vector>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kValueRequired = "Value is Required";
inline constexpr const char* kRawDataHeader = "Raw Data";

// The first failing rule of numeric, minimum, maximum for one sample; "" when it passes.
std::string ValidateSample(const EntryState& state, int m, const std::string& text);

struct AverageResult {
    // 1-based sample row that is empty although the entry is required and due; 0 when none.
    int MissingRow = 0;
    std::string ValueText;  // formatted with the entry's ValueFormat, "" without samples
    std::string RangeText;  // "" without samples, "0" for one, else the difference in full
};
AverageResult AverageSamples(const EntryState& state, int m, const std::vector<std::string>& samples);

// The range into the record buffer of every variable whose Range names entry m's variable: Null
// for an empty range text.
void StoreRanges(EntryState& state, int m, const std::string& rangeText);

}  // namespace jxupdate
