#pragma once
// The Add screen's decisions without a window: the working range that an entry needs, and the
// screen that fits the result of an entry.
#include <cstdint>
#include <string>
#include <vector>

namespace jxrep {
class JxRepository;
}

namespace viewer {

struct ViewerState;

// An entry works on every record: when range 2 does not cover them, the user is asked to reset it.
// Yes sets range 2 to 1..RecordCount and answers true; any other answer changes nothing and
// answers false. A range that covers every record asks nothing and answers true.
bool AddScreenRangeReady(jxrep::JxRepository& repository);

// numericFields(1 .. numericFieldCount) of the open application, in order.
std::vector<int32_t> NumericFieldsInOrder(const ViewerState& viewer);
// Those of them whose statistics did not fail at the last refresh.
std::vector<int32_t> CalculatedFieldsInOrder(const ViewerState& viewer);

// The rule statistic's definition is visible; a repository without that definition has none.
bool RuleStatisticVisible(const jxrep::JxRepository& repository);
// The first of the fields whose range 2 breaks a rule, or 0.
int32_t FirstRuleViolationField(const jxrep::JxRepository& repository,
                                const std::vector<int32_t>& numericFields);

struct UpdateOutcome {
    bool Cancel = false;
    int16_t Action = 0;          // the control's action of the finished entry
    bool WasLastRecord = false;  // the worked-on record was the last before any refresh
    std::string PreviousTabKey;  // the tab the user came from (tabMain.Tag)
};
// Whether the finished entry may have broken a rule at the end of the records.
bool UpdateMayAddRuleViolation(const UpdateOutcome& outcome);
// The key of the tab to show after an entry. ruleViolated: the rule statistic is visible and range
// 2 of a numeric field breaks a rule; with it, a record that may be new at the end of range 2
// sends the user to "Summary", else a cancelled entry goes back and a saved one to the log sheet.
std::string NextTabAfterUpdate(const UpdateOutcome& outcome, bool ruleViolated);

}  // namespace viewer
