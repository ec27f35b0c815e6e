#pragma once
// The colours of the entry grid: a value against its variable's chart limits, the due mark of a
// row, and the pale tint a coloured value rests on. Colours are 0x00BBGGRR until drawn.
#include <cstdint>
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr int32_t Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
inline constexpr int32_t kDueBlue = Rgb(0, 0, 255);
inline constexpr int32_t kDueRed = Rgb(255, 0, 0);
inline constexpr int32_t kDueWhite = Rgb(255, 255, 255);
inline constexpr int32_t kClassicInLimits = Rgb(84, 252, 84);
inline constexpr int32_t kBlack = Rgb(0, 0, 0);

struct RgbParts {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

RgbParts SplitColor(int32_t color);
// Each component 125 lighter, at most 255.
int32_t TintColor(int32_t color);

// One limit as the limits panel and the colouring read it: its kind (0 blank, 1 calculated,
// 2 fixed) and the value of that kind.
struct LimitValue {
    int Kind = 0;
    double Fixed = 0;
    double Calculated = 0;
    double Value() const { return Kind == 1 ? Calculated : Fixed; }
    bool Tested() const { return Kind == 1 || Kind == 2; }
};

// USL, UCL, UWL, TGT, LWL, LCL, LSL of an entry's repository column: the kinds and fixed values
// from its limits, the calculated values from selection 2.
struct EntryLimits {
    LimitValue USL, UCL, UWL, TGT, LWL, LCL, LSL;
    bool Any() const;
};
EntryLimits LimitsOfColumn(const EntryState& state, int32_t repCol);

// The colour of `text` for entry `index` (0 beyond the entries): NeutralColor for text types,
// no limits or no value; a value equal to a limit is within it.
int32_t ValueColor(const EntryState& state, int index, const std::string& text);
// The same against limits already read.
int32_t ValueColorAgainst(const ValueColors& colors, const std::string& fieldType, const EntryLimits& limits,
                          const std::string& text);

// The text colour of a row's number; -1 leaves it unchanged (a Due other than 0 and 1).
int32_t ShowDueColor(const EntryInfo& entry, const std::string& cellText);

// A value cell at rest.
struct CellColors {
    int32_t Text = 0;
    int32_t Back = 0;
    bool KeepBack = false;  // the classic scheme leaves the background alone
};
CellColors ValueCellColors(const ValueColors& colors, bool classic, int32_t valueColor);
// The selected cell's text as the cursor enters it: the tint, or HighlightColor for no colour.
int32_t EnteredTextColor(const ValueColors& colors, int32_t valueColor);

}  // namespace jxupdate
