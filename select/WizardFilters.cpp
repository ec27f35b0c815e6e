// The wizard's filter grid: picks in its cells, the value drop-down, Clear All, and the check
// before storing.
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

constexpr int kLogic = 0, kOpen = 1, kVariable = 2, kCondition = 3, kValue = 4, kClose = 5;

}  // namespace

std::string ViewWizard::VariableItem(int n) const {
    const auto& fields = *RequireAccess().Fields();
    if (n < 1 || n > fields.Count()) return {};
    return "v" + std::to_string(n) + " - " + fields.Item(n)->Name();
}

void ViewWizard::ResetFilterGrid() {
    rows_ = {};
    rows_[0].cells[kLogic] = "AND";
}

void ViewWizard::PickFilterCell(int row, int column, const std::string& text, int itemIndex) {
    if (row < 1 || row > kFilterRows || column == kValue || (row == 1 && column == kLogic)) return;
    FilterRow& r = Row(row);
    r.cells[static_cast<size_t>(column)] = text;
    if (column == kVariable) {
        r.variable = static_cast<int16_t>(itemIndex);
        if (itemIndex > 0) {
            if (r.cells[kLogic].empty()) r.cells[kLogic] = "AND";
            if (r.cells[kCondition].empty()) r.cells[kCondition] = "=";
        } else {
            for (int c = kOpen; c <= kClose; ++c) r.cells[static_cast<size_t>(c)].clear();
            if (row > 1) r.cells[kLogic].clear();
        }
    }
    if (column == kCondition && r.cells[kLogic].empty()) r.cells[kLogic] = "AND";
}

void ViewWizard::TypeFilterValue(int row, const std::string& text) {
    if (row < 1 || row > kFilterRows) return;
    FilterRow& r = Row(row);
    r.cells[kValue] = text;
    if (r.cells[kLogic].empty()) r.cells[kLogic] = "AND";
    if (r.cells[kCondition].empty()) r.cells[kCondition] = "=";
}

std::vector<std::string> ViewWizard::FilterValueChoices(int row) {
    std::vector<std::string> choices{std::string(kNullValue)};
    if (row < 1 || row > kFilterRows || Row(row).variable == 0) return choices;
    const int16_t variable = Row(row).variable;
    jxaccess::JXaccess& access = RequireAccess();
    try {
        access.Filter()->Clear();
        access.SortFields()->Clear();
        access.SortFields()->Add(variable, jxaccess::Sort_DISTINCT);
        access.SortFile();
        const auto sorted = access.Sorted();
        for (int32_t i = 1; i <= sorted->Count(); ++i) {
            access.GetRecord(vb::Variant(sorted->RecordNoAt(i)));
            const vb::Variant value = access.Value(vb::Variant(variable));
            if (value.IsNull() || value.IsEmpty()) continue;
            if (value.IsNumericType()) {
                choices.push_back(vb::CStr(value));
            } else if (const std::string text = vb::Trim(vb::CStr(value)); !text.empty()) {
                choices.push_back(text);
            }
        }
    } catch (const vb::Error& e) {
        // An unreadable data file leaves the values read so far.
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, std::string(wizard_text::RunView));
    }
    access.SortFields()->Clear();
    return choices;
}

void ViewWizard::ClearAllFilters() {
    ResetFilterGrid();
}

bool ViewWizard::CheckFilterRows() {
    int balance = 0;
    for (int row = 1; row <= kFilterRows; ++row) {
        const FilterRow& r = Row(row);
        if (vb::Trim(r.cells[kVariable]).empty() || !vb::Trim(r.cells[kValue]).empty()) continue;
        currentTab_ = SelectTabFilter;
        if (editFilterCell) editFilterCell(row, kValue);
        return Fail(SelectTabFilter, wizard_text::ValueRequired);
    }
    for (const FilterRow& r : rows_) {
        if (vb::Trim(r.cells[kVariable]).empty()) continue;
        if (vb::Trim(r.cells[kOpen]) == "(") ++balance;
        if (vb::Trim(r.cells[kClose]) == ")") --balance;
    }
    if (balance > 0) return Fail(SelectTabFilter, wizard_text::TooManyOpen);
    if (balance < 0) return Fail(SelectTabFilter, wizard_text::TooManyClose);
    return true;
}

}  // namespace jxselect
