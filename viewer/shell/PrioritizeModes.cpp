#include "viewer/shell/PrioritizeModes.h"

namespace viewer {
namespace {

constexpr int32_t kPareto = 2;
constexpr int32_t kSummary = 3;
constexpr int32_t kRankedRange = 2;
constexpr int32_t kValueLabels = 0;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kWhite = 0xFFFFFF;
// Statistic codes.
constexpr int32_t kMaxValue = 7, kAverage = 11, kMinValue = 15, kObservedPpm = 17, kCr = 21, kTz = 22,
                  kCpk = 23, kRule = 25, kCp = 36, kSigma = 37;

}  // namespace

const ColumnSet& ColumnSetOf(PrioritizeMode mode) {
    static const ColumnSet outOfSpec{{{kObservedPpm, kPareto}}, true};
    static const ColumnSet hatChart{{{kCr, kPareto}, {kTz, kPareto}, {kCpk, kPareto}}, false};
    static const ColumnSet maxAvgMin{{{kMaxValue, kPareto}, {kAverage, kPareto}, {kMinValue, kPareto}},
                                     false};
    static const ColumnSet sixSigma{{{kSigma, kPareto}, {kCp, kPareto}, {kCpk, kPareto}}, false};
    static const ColumnSet rules{{{kRule, kSummary}, {kRule, kPareto}}, false};
    switch (mode) {
        case PrioritizeMode::OutOfSpec: return outOfSpec;
        case PrioritizeMode::HatChart: return hatChart;
        case PrioritizeMode::MaxAvgMin: return maxAvgMin;
        case PrioritizeMode::SixSigma: return sixSigma;
        case PrioritizeMode::RuleViolations: return rules;
    }
    return outOfSpec;
}

void ApplyColumnSet(PrioritizeStandIn& list, PrioritizeMode mode) {
    const ColumnSet& set = ColumnSetOf(mode);
    list.columns.resize(set.columns.size());
    if (set.setsRangeAndColors) {
        list.selection = kRankedRange;
        list.labelType = kValueLabels;
        list.columns[0].backColor = kBlue;
        list.columns[0].foreColor = kWhite;
        ++list.rangeAndLabelsNamed;
    }
    for (size_t i = 0; i < set.columns.size(); ++i) {
        list.columns[i].statistic = set.columns[i].statistic;
        list.columns[i].columnType = set.columns[i].columnType;
    }
    ++list.setsWritten;
}

}  // namespace viewer
