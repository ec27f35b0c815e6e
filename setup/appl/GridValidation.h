#pragma once
// Checks one Grid View row before the grid is written back: the type first, then the checks of
// that type in order. A failing cell turns red and becomes current; the first message of a save
// attempt is shown, later ones stay silent, except the few that are always shown.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "setup/appl/EditorState.h"
#include "setup/appl/GridCells.h"
#include "setup/appl/GridColumns.h"
#include "setup/appl/RowCells.h"

namespace jxappl {

inline constexpr uint32_t kInvalidCellColor = 255;

class GridValidation {
public:
    GridValidation(const EditorState& state, GridCells& grid) : state_(state), grid_(grid) {}

    // Cleared by the caller at the start of every save attempt.
    bool ValidationMessageShown = false;

    bool Validate_Row(int16_t row);
    // Validate_Row over a row already read, which keeps what the checks read and wrote.
    bool ValidateRow(RowCells& cells);
    bool Check_Limits(int16_t row);

    void Show_Validation_Message(const std::string& title, const std::string& prompt);

    bool Check_Type(const std::string& text);
    bool Check_Name(const std::string& text);
    bool Check_Length(const std::string& text);
    bool Check_Decimal(const std::string& decimals, const std::string& length);
    bool Check_Report_Type(const std::string& text);
    bool Check_Upper_Case(const std::string& text);
    bool Check_Units(const std::string& text);
    bool Check_Sampling_Plan(const std::string& text);
    bool Check_Required(const std::string& text);
    bool Check_Limit_Method(const std::string& text);
    bool Check_Target_Method(const std::string& text);
    bool Check_Popup_Questions(const std::string& text);
    bool Check_Popup_Field(const std::string& text);
    bool Check_Lookup_Key(const std::string& key, int16_t row, int16_t count);
    bool Check_Avg_Count(const std::string& text);
    bool Check_Rules(const std::string& text);
    bool Check_File_Name(const std::string& text);
    bool Check_Category(const std::string& text);
    bool Check_Xref(const std::string& text);
    bool Check_Calculation(const std::string& text, int16_t count);

private:
    // The checks over numbers already read from their texts.
    bool CheckLength(const std::string& text, const std::optional<double>& number);
    bool CheckDecimal(const std::string& decimals, const std::optional<double>& number,
                      const std::optional<double>& places);
    bool CheckSamplingPlan(const std::string& text, const std::optional<double>& number);
    bool RunCheck(int check, const RowCells& cells);
    bool CheckWholeNumbers(const RowCells& cells, const std::string& type);
    bool CheckLimits(RowCells& cells);
    bool FailLimit(int16_t row, int col, const std::string& title, const std::string& prompt);
    void Mark(int16_t row, int col);
    int16_t VariableCount() const { return static_cast<int16_t>(grid_.Rows() - 1); }

    // What a numeric field of one length and decimals can hold and how its limits show; rows
    // mostly share their shape, so the last one is kept.
    struct LimitShape {
        int16_t length = 0;
        int16_t decimals = 0;
        double maxPossible = 0;
        double minPossible = 0;
        std::string limitPattern;
        std::string rangePattern;
        // Rows mostly share their range and limits too: the number each column showed last in
        // this shape (by its bits) and its text.
        struct Shown {
            uint64_t bits = 0;
            std::string text;
        };
        std::array<std::optional<Shown>, kGridColumns> shown;
        const std::string& Show(int col, double number, const std::string& pattern);
    };
    LimitShape& ShapeOf(int16_t length, int16_t decimals);

    const EditorState& state_;
    GridCells& grid_;
    std::optional<LimitShape> shape_;
};

// The address form of live values ("DDE:server|item"): a colon as the fourth character.
bool Is_Address(const std::string& text);

}  // namespace jxappl
