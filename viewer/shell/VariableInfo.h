#pragma once
// The variable information window's plain part: its navigation entries and the statistics a shown
// variable needs.
#include <cstdint>
#include <string>
#include <vector>

namespace jxrep {
class JxRepository;
}

namespace viewer {

struct VariableEntry {
    std::string key;      // "v" and the field's index
    std::string caption;  // the field's name with blanks for "_"
    int16_t relativeIndex = 0;
};

// One entry per field of the repository, in its order.
std::vector<VariableEntry> VariableEntries(jxrep::JxRepository& repository);
// Computes the field's statistics and range statistics of record range 2 when they are marked invalid.
void BringStatisticsUpToDate(jxrep::JxRepository& repository, int32_t field);

}  // namespace viewer
