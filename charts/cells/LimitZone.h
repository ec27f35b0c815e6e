#pragma once
// The zone of a field's limits in which one value lies, as the list controls mark each record:
// 0 no value, 101 above USL ... 105 at the target ... 109 below LSL.
#include <cstdint>

#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"

namespace jxcharts {

enum LimitZoneCode : int16_t {
    ZoneNone = 0,
    ZoneAboveUSL = 101,
    ZoneAboveUCL = 102,
    ZoneAboveUWL = 103,
    ZoneAboveTGT = 104,
    ZoneAtTGT = 105,
    ZoneBelowTGT = 106,
    ZoneBelowLWL = 107,
    ZoneBelowLCL = 108,
    ZoneBelowLSL = 109,
};

// Fixed limits come from the field's own set, the others from the limits of record range
// Selection (1..4). A field index that names no field raises the collection's error.
int16_t GetLimitZone(jxrep::JxRepository* Repository, int16_t Selection, int16_t FieldIndex,
                     const vb::Variant& Value);

}  // namespace jxcharts
