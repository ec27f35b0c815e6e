#pragma once
// One variable's statistics over a stretch of records: what is taken from each record, and the
// results written into its Statistic. Records are read once: the squared deviations are summed
// about the running mean, which gives the same sum as a second pass about the final mean.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "engine/FieldLayout.h"
#include "engine/Fields.h"
#include "engine/RecordText.h"
#include "engine/Statistics.h"

namespace jxaccess {

// Where a statistic's values come from: its variable, or the variables an @XBAR or @POP formula pools.
struct StatisticPlan {
    struct Source {
        const FieldLayoutEntry* field = nullptr;
        bool numeric = false;
    };
    const Field* field = nullptr;  // the statistic's own variable: limits, decimals, report type
    bool numeric = false;
    bool countsOutOfLimit = false;  // observed out-of-limit values are counted
    std::vector<Source> sources;
};

// 9 when `fieldNo` names no variable.
StatisticPlan MakeStatisticPlan(const Fields& fields, const FieldLayout& layout, int fieldNo);

// A first or last value: a number, a trimmed text, or none yet.
struct TakenValue {
    enum class Kind { None, Number, Text } kind = Kind::None;
    double number = 0;
    std::string text;

    void Take(double x);
    void Take(std::string_view trimmed);
    // None gives the empty text, or Null for a numeric variable.
    vb::Variant ToVariant(bool numeric) const;
};

struct StatisticTotals {
    int32_t n = 0;
    int32_t outOfLimit = 0;
    double sum = 0;
    int32_t numbers = 0;     // numeric values among the n
    double runningMean = 0;  // of the numeric values
    double squares = 0;      // their squared deviations from runningMean
    double lowest = 9E+99;
    double highest = -9E+99;
    double gapDays = 0;
    int32_t gaps = 0;
    TakenValue first, last;
};

// Takes the record's values; `prevTime` is the stamp of the last value counted before (0 none).
// `stamp` gives the record's date number, asked for only when a value is counted.
template <class Stamp>
void TakeRecord(const StatisticPlan& plan, StatisticTotals& t, RecordBytes record, double& prevTime,
                Stamp&& stamp);

// Step by step as the description of each statistic says; `pivot` writes Null where a plain run
// leaves the empty text, and keeps N Null without values.
void WriteStatistic(Statistic& s, const StatisticPlan& plan, const StatisticTotals& t, bool pivot);

// The numeric values' squared deviations from `mean`.
inline double SquaredDeviations(const StatisticTotals& t, double mean) {
    const double shift = t.runningMean - mean;
    return t.squares + t.numbers * shift * shift;
}

// Sets every property but VariableNo to `value`.
void ResetStatistic(Statistic& s, const vb::Variant& value);

template <class Stamp>
void TakeRecord(const StatisticPlan& plan, StatisticTotals& t, RecordBytes record, double& prevTime,
                Stamp&& stamp) {
    const Field& f = *plan.field;
    for (const StatisticPlan::Source& source : plan.sources) {
        const std::string_view text = TrimRight(FieldBytes(record, *source.field));
        if (text.empty()) continue;
        ++t.n;
        const double time = stamp();
        if (prevTime != 0) {
            t.gapDays += time - prevTime;
            ++t.gaps;
        } else {
            t.gaps = 0;
        }
        prevTime = time;
        if (!source.numeric) {
            const std::string_view trimmed = TrimBoth(text);
            if (t.first.kind == TakenValue::Kind::None) t.first.Take(trimmed);
            t.last.Take(trimmed);
            continue;
        }
        const double x = FieldNumber(text);
        if (t.first.kind == TakenValue::Kind::None) t.first.Take(x);
        t.last.Take(x);
        t.sum += x;
        if (x < t.lowest) t.lowest = x;
        if (x > t.highest) t.highest = x;
        const double delta = x - t.runningMean;
        t.runningMean += delta / ++t.numbers;
        t.squares += delta * (x - t.runningMean);
        if (plan.countsOutOfLimit) {
            if (f.USLflag() == "F" && x > f.USL()) ++t.outOfLimit;
            if (f.LSLflag() == "F" && x < f.LSL()) ++t.outOfLimit;
        }
    }
}

}  // namespace jxaccess
