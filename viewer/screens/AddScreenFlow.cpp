#include "viewer/screens/AddScreenFlow.h"

#include "controls/update/EntryState.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kResetRangeTitle = "Update";
constexpr const char* kResetRangePrompt =
    "Update requires tib selections set to population.\r\nWould you like to reset your tibs now?";
constexpr const char* kLogSheetKey = "Log";
constexpr const char* kSummaryKey = "Summary";

}  // namespace

bool AddScreenRangeReady(jxrep::JxRepository& repository) {
    const jxrep::jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(2));
    const int32_t records = repository.RecordCount();
    if (range->StartIndex() <= 1 && range->EndIndex() >= records) return true;
    if (ui::MsgBox(kResetRangePrompt, ui::vbExclamation | ui::vbYesNo, kResetRangeTitle) != ui::vbYes)
        return false;
    range->setStartIndex(1);
    range->setEndIndex(records);
    return true;
}

std::vector<int32_t> NumericFieldsInOrder(const ViewerState& viewer) {
    std::vector<int32_t> fields;
    for (int32_t i = 1;
         i <= viewer.numericFieldCount && i < static_cast<int32_t>(viewer.numericFields.size()); ++i)
        fields.push_back(viewer.numericFields[static_cast<size_t>(i)]);
    return fields;
}

std::vector<int32_t> CalculatedFieldsInOrder(const ViewerState& viewer) {
    std::vector<int32_t> fields = NumericFieldsInOrder(viewer);
    std::erase_if(fields, [&viewer](int32_t field) { return StatisticsFailed(viewer, field); });
    return fields;
}

bool RuleStatisticVisible(const jxrep::JxRepository& repository) {
    try {
        return repository.StatProps()->Item(jxrep::DST_RULE)->Visible();
    } catch (const vb::Error&) {
        return false;
    }
}

int32_t FirstRuleViolationField(const jxrep::JxRepository& repository,
                                const std::vector<int32_t>& numericFields) {
    for (int32_t index : numericFields) {
        const jxrep::jxDataFieldPtr field = repository.FieldAt(index);
        if (field->Selections()->Item(vb::Variant(2))->RuleViolation()) return index;
    }
    return 0;
}

bool UpdateMayAddRuleViolation(const UpdateOutcome& outcome) {
    using namespace jxupdate;
    return outcome.Action == jxAction_Add || outcome.Action == jxAction_Copy ||
           (outcome.Action == jxAction_Edit && outcome.WasLastRecord);
}

std::string NextTabAfterUpdate(const UpdateOutcome& outcome, bool ruleViolated) {
    if (ruleViolated && UpdateMayAddRuleViolation(outcome)) return kSummaryKey;
    return outcome.Cancel ? outcome.PreviousTabKey : kLogSheetKey;
}

}  // namespace viewer
