/*
 * Tries a record value as a filter row: refuses values the view would read specially, adds the
 * row, runs the caller's filter and judges it by the record count before and after.
 */
#include "viewer/screens/TrietoFilter.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/ViewCollections.h"
#include "select/ViewSettings.h"

namespace viewer {
namespace {

constexpr const char* kRefusedTitle = "Trieto";
constexpr const char* kNullValue = "NULL";

std::string RefusedMessage(const std::string& value) {
    return "The value '" + value + "' cannot be used as a filter.";
}

}  // namespace

TrietoFilterRow TrietoFilterRowOf(jxrep::JxRepository& repository, int32_t SourceField,
                                  const vb::Variant& SourceValue, bool Include) {
    TrietoFilterRow row;
    row.AndOr = jxselect::Logic_AND;
    const int16_t variableNo = repository.FieldAt(SourceField)->VariableNo();
    // A variable number of 0 falls back to the field's own index.
    row.Variable = variableNo != 0 ? variableNo : static_cast<int16_t>(SourceField);
    row.Condition = Include ? "=" : "<>";
    const std::string text = vb::CStr(SourceValue);
    row.Value = text.empty() ? kNullValue : text;
    return row;
}

bool TrietoFilterValueRefused(const std::string& valueText) {
    const std::string trimmed = vb::Trim(valueText);
    // The "@" test looks at the first character after trimming, so " @A1" is refused; "?" is
    // refused only when alone, so "?x" passes.
    return (!trimmed.empty() && trimmed.front() == '@') || trimmed == "?";
}

bool ApplyTrietoFilter(jxselect::WhereTypes& where, jxrep::JxRepository& repository, int32_t SourceField,
                       const vb::Variant& SourceValue, bool Include, const std::function<void()>& filter) {
    const std::string text = vb::CStr(SourceValue);
    if (TrietoFilterValueRefused(text)) {
        ui::MsgBox(RefusedMessage(text), ui::vbExclamation, kRefusedTitle);
        return false;
    }
    const TrietoFilterRow row = TrietoFilterRowOf(repository, SourceField, SourceValue, Include);
    where.Add(row.AndOr, row.Par1, row.Variable, row.Condition, row.Value, row.Par2);
    // Taken before filter runs, since the count is the only sign that records went. When it is
    // unchanged, the row just added is the last one, so Count() is its number for Remove.
    const int32_t before = repository.RecordCount();
    filter();
    if (repository.RecordCount() != before) return true;
    where.Remove(vb::Variant(where.Count()));
    return false;
}

}  // namespace viewer
