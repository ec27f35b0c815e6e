#pragma once
// The Compare screen's test panel: the F and t test of range 3 of the current field against range 4
// of the compare field, with the two plain-language verdicts.
#include <cstdint>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace viewer {

// What the panel shows (the members of the comparison panel control).
struct CompareStatsValues {
    double fDiff = 0;
    double fCalc = 0;
    double fTable = 0;
    double tDiff = 0;
    double tCalc = 0;
    double tTable = 0;
    std::string VariationText;
    std::string AveragesText;
    bool HighlightVariation = false;
    bool HighlightAverages = false;
};

// Six decimals, as the panel shows them.
double RoundedForCompareStats(double value);
// GetFandT2(current, 3, compare, 4) into the panel. The verdicts go by the unrounded fDiff and
// tDiff: -1 not different, 0 n/a, 1 different (highlighted); any other value leaves the text.
void FillCompareStats(jxrep::JxRepository& repository, int32_t currentField, int32_t compareField,
                      CompareStatsValues& panel);

}  // namespace viewer
