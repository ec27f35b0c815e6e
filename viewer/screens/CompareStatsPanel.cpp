#include "viewer/screens/CompareStatsPanel.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "repository/JxRepository.h"

namespace viewer {
namespace {

constexpr const char* kSixDecimals = "0.000000";

struct VerdictTexts {
    const char* notDifferent;
    const char* notApplicable;
    const char* different;
};
constexpr VerdictTexts kVariation{"Variation is Not Different", "Variation is N/A", "Variation is Different"};
constexpr VerdictTexts kAverages{"Averages Are Not Different", "Averages Are N/A", "Averages Are Different"};

void SetVerdict(double diff, const VerdictTexts& texts, std::string& text, bool& highlight) {
    highlight = false;
    if (diff == -1) {
        text = texts.notDifferent;
    } else if (diff == 0) {
        text = texts.notApplicable;
    } else if (diff == 1) {
        text = texts.different;
        highlight = true;
    }
}

void SetVerdicts(CompareStatsValues& panel, double fDiff, double tDiff) {
    SetVerdict(fDiff, kVariation, panel.VariationText, panel.HighlightVariation);
    SetVerdict(tDiff, kAverages, panel.AveragesText, panel.HighlightAverages);
}

}  // namespace

double RoundedForCompareStats(double value) {
    return vb::Val(vb::Format(vb::Variant(value), kSixDecimals));
}

void FillCompareStats(jxrep::JxRepository& repository, int32_t currentField, int32_t compareField,
                      CompareStatsValues& panel) {
    double fDiff = 0, fCalc = 0, fTable = 0, tDiff = 0, tCalc = 0, tTable = 0;
    repository.GetFandT2(currentField, 3, compareField, 4, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
    panel.fDiff = fDiff;
    panel.fCalc = RoundedForCompareStats(fCalc);
    panel.fTable = RoundedForCompareStats(fTable);
    panel.tDiff = RoundedForCompareStats(tDiff);
    panel.tCalc = RoundedForCompareStats(tCalc);
    panel.tTable = RoundedForCompareStats(tTable);
    // The verdicts go by the values before rounding.
    SetVerdicts(panel, fDiff, tDiff);
}

}  // namespace viewer
