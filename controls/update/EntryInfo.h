#pragma once
// One variable shown in the entry grid: where it comes from and how it is entered.
#include <cstdint>
#include <string>

namespace jxupdate {

struct EntryInfo {
    int16_t VarNo = 0;
    int32_t RepCol = 0;
    int32_t ResultIdx = 0;
    std::string Name;
    std::string Value;
    std::string FieldType;
    int16_t Due = 0;
    std::string EditMask;
    std::string ValueFormat;
    double MinValue = 0;
    double MaxValue = 0;
    std::string PrevValue;
    std::string Required;
    int32_t Sample = 0;
};

}  // namespace jxupdate
