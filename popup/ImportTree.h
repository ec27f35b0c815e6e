#pragma once
// Turning the data rows of an imported worksheet into a popup's answer tree: a keyed sheet gives
// every answer its key; an unkeyed one is grouped level by level, built row against row and then
// renumbered with keys spread over each level's two digits. The copy into the popup lifts a value
// all children share up to a parent whose own is blank.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Variant.h"
#include "popup/PopupClass.h"

namespace popup {

inline constexpr std::string_view kImportModule = "mExcel";

// The import's working state (one per thread): the sheet as read, its data rows and the tree built
// from them.
struct ImportState {
    // The visible rows up to the end of data, every used column; row 1 the header. Rows and
    // columns from 1 (index 0 unused).
    std::vector<std::vector<vb::Variant>> SheetData;
    std::vector<bool> HiddenRows;  // per sheet row from 1
    int32_t ExcelLevels = 0;
    int32_t ExcelValueCount = 0;  // the last level column and the columns after it
    bool KeepPopupStructure = true;
    bool NoKeyColumn = false;
    int32_t LevelCountAnswer = 0;  // -1: cancelled
    // Rows from 1 (index 0 unused); per row column 1 the key, 2 to L+1 the level texts, then the
    // further companion values; columns from 1 (index 0 unused).
    std::vector<std::vector<vb::Variant>> ImportMatrix;
    int32_t SheetRowCount = 0;
    int32_t SheetColumnCount = 0;
    int16_t PopupLevelCount = 0;  // L
    int16_t PopupValueCount = 0;  // V: values per answer, its text first
    std::shared_ptr<PopupItems> ImportItems;
    std::shared_ptr<PopupItems> RenumberedItems;
    std::vector<int16_t> KeyCounters;  // per level, from 1
    std::vector<int16_t> KeySteps;

    const vb::Variant& Cell(int32_t row, int32_t column) const;
    const vb::Variant& SheetCell(int32_t row, int32_t column) const;
};
ImportState& CurrentImportState();

// A cell's ordinary text (level texts and keys).
std::string CellText(const vb::Variant& cell);
// A companion value's text: numbers in plain decimal notation, never with an exponent.
std::string ValueText(const vb::Variant& cell);

inline constexpr std::string_view kInvalidKeyMessage =
    "Invalid Key! Please check that your keys conform to Jexline 5.0 Popup Key Standards";

// The stored key of `length` characters for a compact key (trailing blanks ignored).
std::string FormatbaseKey(std::string_view text, int length);

// Builds ImportItems from a keyed sheet; false (after its message) for keys of odd or unequal length.
bool ImportWithkey(ImportState& state);
// Groups the rows level by level: equal texts together, groups by first appearance, stable.
void ReorderMatrix(ImportState& state);
bool FindParentBlock(ImportState& state, int level, int32_t& start, int32_t& end);
void GroupLevelRows(ImportState& state, int level, int32_t first, int32_t last);
void SwapMatrixRows(ImportState& state, int32_t a, int32_t b);
// Builds ImportItems from an unkeyed, grouped sheet with running counters as keys.
bool ImportNokey(ImportState& state);
// Renumbers ImportItems: step = whole part of 99 / the level's largest sibling group, at most 10.
void AutoGenKeys(ImportState& state);
// Per level (index level-1), the largest number of items in one collection.
void CountChildren(PopupItems& items, std::vector<int32_t>& counts);
void RenumberItems(ImportState& state, const std::shared_ptr<PopupItem>& parent, PopupItem* source);
// Copies the tree below `source` (none: ImportItems) into `target` below `parent` (none: its top).
void CopyItems(ImportState& state, PopupClass& target, const std::shared_ptr<PopupItem>& parent,
               PopupItem* source);

}  // namespace popup
