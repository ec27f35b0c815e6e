#pragma once
// The Design View's logic without its widgets: the working lists of levels and fields, the design
// check over the grids' texts, and applying a design to the popup, which moves, adds and drops
// every answer's values with its fields and widens or narrows every stored key with its levels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "popup/PopupClass.h"

namespace popup {

inline constexpr std::string_view kEditorModule = "PopupEditControl";

// What the grids and the title box hold: level questions, field names and length texts by row.
struct DesignRows {
    std::string title;
    std::vector<std::string> levels;
    std::vector<std::pair<std::string, std::string>> fields;  // name, length
};

// Where a failed check puts the focus.
struct DesignFocus {
    enum Place { Title, Unchanged, LevelRow, FieldRow };
    Place place = Unchanged;
    int32_t row = 0;    // 1-based, for LevelRow and FieldRow
    bool edit = false;  // the row's current cell enters editing
};

struct DesignCheck {
    bool passed = true;
    DesignFocus focus;
};

// The thirteen checks in order; the first failure shows its message.
DesignCheck ValidateDesign(const DesignRows& rows);

class PopupDesign {
public:
    // Entry i (from 0) is row i + 1 of its grid. Loaded entries are the model's own objects.
    std::vector<std::shared_ptr<PopupLevel>> DesignLevels;
    std::vector<std::shared_ptr<PopupField>> DesignFields;
    bool FieldsChanged = false;
    bool LevelsChanged = false;

    void LoadDesignLists(PopupClass& popup);
    void SaveDesign(PopupClass& popup);
    void ChangeFields(PopupClass& popup);
    void ReOrderFields(PopupItems& items, const std::vector<int16_t>& map);
    void SaveFieldsCol(PopupClass& popup);
    void ChangeLevels(PopupClass& popup);
    void SaveLevelsCol(PopupClass& popup);
};

// Gives every answer's stored key the length of the popup's level count: blanks are inserted or
// dropped just before the answer's own digits. The lists then hold each answer under its new key.
void LevelChangeKeyFormat(PopupClass& popup, PopupItems& items);

}  // namespace popup
