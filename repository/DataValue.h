#pragma once
// One grid cell and its limits, as callers pass them to the repository by reference.
#include <cstdint>

#include "platform/vb/Variant.h"
#include "repository/Enums.h"

namespace jxrep {

struct DataValueType {
    vb::Variant Value;  // empty when the cell was never stored
    int32_t Attribute = jxAttribute_None;
    bool Excluded = false;  // stored and returned, never interpreted
};

struct DataValueLimits {
    double USL = 0;
    double UCL = 0;
    double UWL = 0;
    double TGT = 0;
    double LWL = 0;
    double LCL = 0;
    double LSL = 0;
    bool operator==(const DataValueLimits&) const = default;
};

}  // namespace jxrep
