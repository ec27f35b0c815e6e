#pragma once
// The texts of the two panels beside the entry grid: the four lines that describe the current
// variable, and the bounds and chart limits of a numeric one.
#include <array>
#include <string>

#include "controls/update/EntryColors.h"
#include "controls/update/EntryState.h"
#include "controls/update/FieldMasks.h"

namespace jxupdate {

inline constexpr int kLimitRows = 10;
inline constexpr int32_t kControlLimitBack = Rgb(255, 128, 128);
inline constexpr int32_t kWarningLimitBack = Rgb(255, 255, 128);
inline constexpr int32_t kTargetBack = Rgb(128, 255, 128);

// What describes a variable, whichever objects it was read from.
struct VariableFacts {
    int32_t RepCol = 0;
    std::string Name;
    std::string FieldType;
    std::string Required;
    int32_t Sample = 0;
    int Length = 0;
    int Decimals = 0;
    std::string Units;
    std::string Category;
};

std::string RequirementLabel(const std::string& required);
std::array<std::string, 4> InfoLines(const VariableFacts& facts, const std::string& decimalSeparator);
// The facts of entry m from the template and the view's result column.
VariableFacts FactsOfEntry(const EntryState& state, int m);

// Column 0 and column 1 of each limits row, and the background of column 1 (-1 the grid's own).
struct LimitRow {
    std::string Label;
    std::string Text;
    int32_t Back = -1;
};
std::array<LimitRow, kLimitRows> LimitRows(const EntryState& state, int m);

}  // namespace jxupdate
