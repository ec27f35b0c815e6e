#include "setup/global/UnitsEditor.h"

#include <utility>

#include "engine/TextConventions.h"
#include "platform/vb/Error.h"
#include "setup/global/GlobalTexts.h"

namespace jxglobal {
namespace {

constexpr std::string_view kInvalidUnit = "Invalid Unit";
constexpr std::string_view kBlank = "Unit cannot be blank";
constexpr std::string_view kQuotes = "Unit cannot contain double quotes";
constexpr std::string_view kPipe = "Unit cannot contain pipe character '|'";
// The file has no escape: a comma or TAB would split the field when it is read again.
constexpr std::string_view kSeparators = "Unit cannot contain commas or tabs";
constexpr std::string_view kUnitsEditorDeleteQuestion =
    "Are you sure you wish to delete this Unit of Measure?";

bool Refuse(std::string_view message) {
    ShowMessage(kInvalidUnit, message);
    return false;
}

bool HasSeparator(std::string_view text) {
    return text.find_first_of(",\t") != std::string_view::npos;
}

}  // namespace

std::optional<char> UnitSymbolForDigit(int digit) {
    switch (digit) {
        case 0: return '\xB0';
        case 2: return '\xB2';
        case 3: return '\xB3';
        default: return std::nullopt;
    }
}

bool Validate_Unit(std::string_view text) {
    if (text.empty()) return Refuse(kBlank);
    if (text.find('"') != std::string_view::npos) return Refuse(kQuotes);
    if (text.find('|') != std::string_view::npos) return Refuse(kPipe);
    if (HasSeparator(text)) return Refuse(kSeparators);
    return true;
}

bool Validate_Desc(std::string_view text) {
    if (text.find('"') != std::string_view::npos) return Refuse(kQuotes);
    if (HasSeparator(text)) return Refuse(kSeparators);
    return true;
}

void UnitsEditor::LoadUnitsData() {
    units_.clear();
    changeFlag_ = false;
    const bool present = jxaccess::PathExists(path_);
    try {
        units_ = jxaccess::ReadUnitsFile(path_);
    } catch (const vb::Error& e) {
        ShowError(e.Description());
    }
    saveEnabled_ = !present;
    deleteEnabled_ = !units_.empty();
}

void UnitsEditor::SetUnit(int row, std::string text) {
    if (ValidRow(row)) units_[static_cast<size_t>(row - 1)].unit = std::move(text);
}

void UnitsEditor::SetDescription(int row, std::string text) {
    if (ValidRow(row)) units_[static_cast<size_t>(row - 1)].description = std::move(text);
}

int UnitsEditor::Add() {
    units_.push_back({});
    SetUnitsChanged();
    deleteEnabled_ = true;
    return static_cast<int>(units_.size());
}

bool UnitsEditor::Delete(int row) {
    if (!AskYesNo(kUnitsEditorDeleteQuestion, kConfirmDelete)) return false;
    if (!ValidRow(row)) return false;
    units_.erase(units_.begin() + (row - 1));
    deleteEnabled_ = !units_.empty();
    SetUnitsChanged();
    return true;
}

int UnitsEditor::MoveUp(int row) {
    SetUnitsChanged();
    if (!ValidRow(row) || row == 1) return row;
    std::swap(units_[static_cast<size_t>(row - 1)], units_[static_cast<size_t>(row - 2)]);
    return row - 1;
}

int UnitsEditor::MoveDown(int row) {
    SetUnitsChanged();
    if (!ValidRow(row) || row == static_cast<int>(units_.size())) return row;
    std::swap(units_[static_cast<size_t>(row - 1)], units_[static_cast<size_t>(row)]);
    return row + 1;
}

std::optional<UnitsEditor::Invalid> UnitsEditor::ValidateUnits() const {
    for (size_t i = 0; i < units_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!Validate_Unit(units_[i].unit)) return Invalid{row, 0};
        if (!Validate_Desc(units_[i].description)) return Invalid{row, 1};
    }
    return std::nullopt;
}

bool UnitsEditor::Save() {
    return !ValidateUnits() && Write_Units();
}

bool UnitsEditor::Write_Units() {
    try {
        jxaccess::WriteUnitsFile(path_, units_);
    } catch (const vb::Error& e) {
        ShowError(e.Description());
        return false;
    }
    changeFlag_ = false;
    saveEnabled_ = false;
    return true;
}

void UnitsEditor::SetUnitsChanged() {
    changeFlag_ = true;
    saveEnabled_ = true;
}

}  // namespace jxglobal
