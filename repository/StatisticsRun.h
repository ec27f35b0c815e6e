#pragma once
// One run of CalcStatistics: a field and a selection; and one whose statistics could not be
// calculated, with the error that ended it.
#include <cstdint>

#include "platform/vb/Error.h"

namespace jxrep {

struct StatisticsRun {
    int16_t field;
    int16_t selection;
};

struct FailedStatistics {
    StatisticsRun run;
    vb::Error error;
};

}  // namespace jxrep
