#pragma once
// The colour of a record's point, line and tick by the record ranges a chart shows in full
// colour: one range, or the two compared ones. Records elsewhere are faded.
#include <cstdint>
#include <vector>

#include "charts/surface/DrawObjects.h"

namespace jxcharts {

struct RecordSpan {
    int32_t start = 0, end = 0;
};

struct RecordColorRule {
    std::vector<RecordSpan> spans;
    int32_t recordCount = 0;

    // Colour inside a span, faded on the other records, black on a number that is no record.
    Color PointColor(int32_t Record, Color Colour) const;
    // The segment or bar ending at Record: Colour after a span's start up to its end, else faded,
    // so the segment into a span's first record is faded.
    Color LineColor(int32_t Record, Color Colour) const;
};

}  // namespace jxcharts
