#pragma once
// The rules screen without its widgets: RulesArray, the rule shown in the detail frame, the
// detail frame's texts and choices, and the flags that say what is unsaved.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rule.h"

namespace jxglobal {

inline constexpr std::array<std::string_view, 5> kConditionItems = {
    "> - Greater Than", ">= - Greater than or Equal to", "< -  Less than", "<= - Less than or Equal to",
    "= - Equal to"};
inline constexpr std::array<std::string_view, 15> kZoneItems = {"USL - Upper Spec. Limit (White)",
                                                                "UCL - Upper Control Limit (Red)",
                                                                "UWL - Upper Warnign Limit (Yellow) ",
                                                                "TARG - Target for Variable (Green)",
                                                                "LWL - Lower Waring Limit (Yellow)",
                                                                "LCL - Lower Control Limit (Red)",
                                                                "LSL - Lower Spec. Limit (White)",
                                                                "PREV - Value of Previous Data Point",
                                                                "+4S - Average + 4 SD",
                                                                "+3S - Average + 3 SD",
                                                                "+15S - Average + 15 SD",
                                                                "AVG - Average",
                                                                "-15S - Average - 15 SD",
                                                                "-3S  - Average - 3 SD",
                                                                "-4S  - Average - 4 SD"};

// The codes stored for an item: the condition's text before its first "-", the zone's before its
// first " - ", trimmed.
std::string ConditionCode(int item);
std::string ZoneCode(int item);

// Rule letters run A to Z: a rule beyond the 26th could not be addressed by any template. Add says so
// rather than greying out without a word.
inline constexpr int kMaxRules = 26;
inline constexpr std::string_view kRulesFull =
    "No more rules can be added: templates name each rule by one letter, A to Z, so there can be at most 26.";

struct RuleDetails {
    std::string code;
    std::string min;
    std::string max;
    std::string description;
    int condition = -1;  // item, -1 for none selected
    int zone = -1;
};

enum class RuleField { None, Code, Min, Max, Condition, Zone, Description };

class RulesEditor {
public:
    RulesEditor(std::vector<jxaccess::RulePtr> rules, std::string rulesFile);

    const std::vector<jxaccess::RulePtr>& RulesArray() const { return rules_; }
    int RuleCount() const { return static_cast<int>(rules_.size()); }
    // 1-based; -1 when the frame shows no rule.
    int CurrentRule() const { return currentRule_; }
    // The list row the screen shows selected, 0 for none.
    int SelectedRow() const { return selectedRow_; }
    void SetSelectedRow(int row) { selectedRow_ = row; }

    // The frame's state; the screen writes what the user types here and then calls DetailsEdited.
    RuleDetails& Details() { return details_; }
    const RuleDetails& Details() const { return details_; }
    void DetailsEdited();
    bool LoadingRule() const { return loadingRule_; }
    // The field a failed check put the focus on.
    RuleField FocusField() const { return focus_; }

    bool ChangeFlag() const { return changeFlag_; }
    bool DataChanged() const { return dataChanged_; }
    bool DeleteEnabled() const { return deleteEnabled_; }
    bool SaveEnabled() const { return saveEnabled_; }

    // Checks and stores the frame's rule when it was edited; false (nothing stored) when a check
    // failed, which stops the operation that asked.
    bool PendingEdit();
    bool Validate_Rule();
    void LoadRulesListMode();
    bool EditRule(int index);
    void ClearRule();
    void Save_Rules_Edit(int index);
    bool Add();
    bool Delete();
    bool MoveUp();
    bool MoveDown();
    // Pending edit, then the file when something is unsaved. A failed write is shown and the
    // changes stay unsaved.
    bool Save();
    // Closing the window: false keeps it open.
    bool QueryClose();

private:
    bool Refuse(RuleField field, std::string_view title, std::string_view prompt);
    bool CheckCode(std::string_view code);
    bool Move(int from, int to);
    bool WriteFile();

    std::vector<jxaccess::RulePtr> rules_;
    std::string rulesFile_;
    RuleDetails details_;
    int currentRule_ = -1;
    int selectedRow_ = 0;
    bool loadingRule_ = false;
    bool changeFlag_ = false;
    bool dataChanged_ = false;
    bool deleteEnabled_ = false;
    bool saveEnabled_ = false;
    RuleField focus_ = RuleField::None;
};

}  // namespace jxglobal
