#pragma once
// What a histogram control answers about its last count and its repository's record ranges.
#include <cstdint>
#include <string_view>

#include "charts/histogram/HistogramClasses.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// Index 1 and 2: start and end of record range 2; 3 and 4: of record range 3. Another index raises
// 9 with the given source; a missing repository, 91.
int32_t HistogramTibIndex(const jxrep::JxRepositoryPtr& repository, const vb::Variant& Index,
                          std::string_view source);
// 0 outside 0..BarCount; bar 0 before any count raises 9.
double HistogramFrequency(const HistogramClasses& classes, int16_t BarIndex, bool bCompare);

}  // namespace jxcharts
