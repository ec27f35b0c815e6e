/*
 * Expands the definition list into a table in display order and builds the separate creation
 * order, each once on first use and then shared by reference.
 */
#include "repository/StatDefinitions.h"

namespace jxrep {

const std::array<StatDefinition, StatisticCodeCount>& BuiltInStatDefinitions() {
    static const std::array<StatDefinition, StatisticCodeCount> definitions{{
#define JX_STAT_ROW(name, code, abbreviation, description, visible, valueType) \
    {name, abbreviation, description, visible, valueType},
        JX_STAT_DEFINITIONS(JX_STAT_ROW)
#undef JX_STAT_ROW
    }};
    return definitions;
}

namespace {

std::array<jxDataStatTypeConstants, StatisticCodeCount> BuildCreationOrder() {
    // Starts as all zeros, and 0 is no statistic code; the lists below must add up to exactly
    // StatisticCodeCount entries.
    std::array<jxDataStatTypeConstants, StatisticCodeCount> order{};
    std::size_t next = 0;
    auto add = [&](int32_t code) { order[next++] = static_cast<jxDataStatTypeConstants>(code); };
    auto addRange = [&](int32_t first, int32_t last) {
        for (int32_t code = first; code <= last; ++code) add(code);
    };
    // Grouped as 28 codes here, 21 and 26 from the next two ranges, 13 listed, then 14 and 7: 109.
    for (int32_t code : {1,  2,  3,  34, 6,  7,  8,  9,  10, 11, 35, 12, 13, 14,
                         15, 16, 18, 17, 20, 19, 63, 62, 65, 64, 67, 66, 69, 68})
        add(code);
    addRange(70, 90);
    addRange(94, 119);
    for (int32_t code : {21, 22, 23, 24, 25, 27, 26, 28, 29, 32, 33, 37, 36}) add(code);
    addRange(38, 51);
    addRange(55, 61);
    return order;
}

}  // namespace

const std::array<jxDataStatTypeConstants, StatisticCodeCount>& StatisticsCreationOrder() {
    static const auto order = BuildCreationOrder();
    return order;
}

}  // namespace jxrep
