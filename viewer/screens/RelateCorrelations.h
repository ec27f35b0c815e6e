#pragma once
// The Relate screen's list of the variables that move with the current one: significant
// correlations first, each group strongest first, and the navigation entry of each.
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/screens/CompareChoices.h"

namespace jxrep {
class JxRepository;
}

namespace viewer {

struct CorrelationField {
    int32_t FieldNumber = 0;
    bool Highlight = false;
    double R = 0;
    double T = 0;
};

// Splits the list (kept in field order) into significant and other correlations, sorts each by |R|
// from the largest down and joins them.
std::vector<CorrelationField> OrderCorrelations(const std::vector<CorrelationField>& inFieldOrder);
// CalcCC of FieldIndex against every other chartable field of numericFields (in that order) over
// range 2, ordered. Fewer than two numeric fields give an empty list. An error shows its
// description and ends the list where it stands.
std::vector<CorrelationField> LoadCorrelations(jxrep::JxRepository& repository, int32_t FieldIndex,
                                               const std::vector<int32_t>& numericFields,
                                               const FieldTest& chartable);

// A navigation item of the lower chart.
struct RelateNavigationEntry {
    std::string Key;
    int32_t RelativeIndex = 0;
    double BaseValue = 0;  // the share of variation explained, in percent, signed as R
    int32_t BaseValueColor = 0;
};
RelateNavigationEntry RelateNavigationEntryOf(const CorrelationField& correlation);

}  // namespace viewer
