#pragma once
// The units screen without its widgets: the list being edited, its changed state and the buttons
// it enables. Rows are 1-based as the grid shows them (row 0 is the header).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UnitsFile.h"

namespace jxglobal {

// The symbol that Ctrl and a digit put into a unit (Windows-1252): 0 the degree sign, 2 and 3
// superscript two and three; nothing for other digits.
std::optional<char> UnitSymbolForDigit(int digit);

bool Validate_Unit(std::string_view text);
bool Validate_Desc(std::string_view text);

class UnitsEditor {
public:
    explicit UnitsEditor(std::string path) : path_(std::move(path)) {}

    // Reads the file; a missing file is an empty list that can be saved at once. A file that
    // cannot be read is shown and gives an empty list.
    void LoadUnitsData();

    const std::vector<jxaccess::UnitOfMeasure>& Units() const { return units_; }
    void SetUnit(int row, std::string text);
    void SetDescription(int row, std::string text);

    // Appends an empty row; answers its row.
    int Add();
    // Asks first; true when the row went.
    bool Delete(int row);
    // Swap with the row above / below; the row the unit is on afterwards. Always marks the list
    // changed, also when nothing could move.
    int MoveUp(int row);
    int MoveDown(int row);

    // The first invalid field has shown its message: its row and column (0 unit, 1 description).
    struct Invalid {
        int row;
        int col;
    };
    std::optional<Invalid> ValidateUnits() const;
    // Writes the rows; a write that fails is shown and the list stays changed (the old file too).
    bool Write_Units();
    // ValidateUnits, then Write_Units.
    bool Save();

    bool ChangeFlag() const { return changeFlag_; }
    void SetUnitsChanged();
    bool SaveEnabled() const { return saveEnabled_; }
    bool DeleteEnabled() const { return deleteEnabled_; }
    void SetDeleteEnabled(bool enabled) { deleteEnabled_ = enabled; }

private:
    bool ValidRow(int row) const { return row >= 1 && row <= static_cast<int>(units_.size()); }

    std::string path_;
    std::vector<jxaccess::UnitOfMeasure> units_;
    bool changeFlag_ = false;
    bool saveEnabled_ = false;
    bool deleteEnabled_ = false;
};

}  // namespace jxglobal
