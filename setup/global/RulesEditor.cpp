/*
 * Keeps the rule list and the detail frame in step and decides when the rules file is written. An
 * edit marks changeFlag_; PendingEdit then checks the frame, stores it in its rule and sets
 * dataChanged_; Save and QueryClose write the file from there. Opening, adding and moving rules go
 * through PendingEdit first, and a failed check stops them. Rule numbers and rows count from 1, so
 * rule n is rules_[n - 1], and currentRule_ is -1 while the frame belongs to no rule.
 */
#include "setup/global/RulesEditor.h"

#include <utility>

#include "engine/RulesFile.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/global/GlobalTexts.h"

namespace jxglobal {
namespace {

constexpr std::string_view kCodeTitle = "Invalid Rule Code";
constexpr std::string_view kMinTitle = "Invalid Rule Min Value";
constexpr std::string_view kMaxTitle = "Invalid Rule Max Value";
constexpr std::string_view kMinMaxTitle = "Invalid Rule Max or Min Value";
constexpr std::string_view kDescriptionTitle = "Invalid Rule Description";
constexpr std::string_view kDeleteQuestion = "Are you Sure you want to Delete this Rule";

std::string CodeBefore(std::string_view item, std::string_view separator) {
    const size_t at = item.find(separator);
    // Without a separator, at is npos and the whole item is returned, trimmed.
    return vb::Trim(item.substr(0, at));
}

bool InRange(int item, size_t count) {
    return item >= 0 && static_cast<size_t>(item) < count;
}

bool IsNumberText(const std::string& text) {
    return !text.empty() && vb::IsNumeric(vb::Variant(text));
}

}  // namespace

std::string ConditionCode(int item) {
    return InRange(item, kConditionItems.size()) ? CodeBefore(kConditionItems[static_cast<size_t>(item)], "-")
                                                 : std::string();
}

std::string ZoneCode(int item) {
    // Zone codes may themselves begin with a minus, so the blanks belong to the separator: "-15S -
    // Average - 15 SD" gives "-15S", where a bare "-" would give an empty code.
    return InRange(item, kZoneItems.size()) ? CodeBefore(kZoneItems[static_cast<size_t>(item)], " - ")
                                            : std::string();
}

RulesEditor::RulesEditor(std::vector<jxaccess::RulePtr> rules, std::string rulesFile)
    : rules_(std::move(rules)), rulesFile_(std::move(rulesFile)) {}

void RulesEditor::DetailsEdited() {
    // Filling the frame from a rule is not an edit; without this test, a change raised during
    // loading would mark the rule as edited.
    if (!loadingRule_) changeFlag_ = true;
}

bool RulesEditor::PendingEdit() {
    // No rule or no edit counts as success, so callers can go on. changeFlag_ stays set after
    // storing; only WriteFile clears it, so until then each call checks and stores the shown rule
    // again.
    if (currentRule_ == -1 || !changeFlag_) return true;
    if (!Validate_Rule()) return false;
    Save_Rules_Edit(currentRule_);
    dataChanged_ = true;
    return true;
}

// Returns false in every case, so a check can report, set the focus and fail in one return
// statement.
bool RulesEditor::Refuse(RuleField field, std::string_view title, std::string_view prompt) {
    ShowMessage(title, prompt);
    focus_ = field;
    return false;
}

bool RulesEditor::CheckCode(std::string_view code) {
    if (code.empty()) return Refuse(RuleField::Code, kCodeTitle, "Rule Code cannot be Blank");
    if (code.size() >= 4) return Refuse(RuleField::Code, kCodeTitle, "Rule Code must be 1 to 3 characters");
    if (code.find('"') != std::string_view::npos)
        return Refuse(RuleField::Code, kCodeTitle, "Rule Code cannot contain double quotes");
    // Codes are compared trimmed and in upper case, so "ab" collides with "AB". The rule being
    // edited is skipped, or it would collide with itself.
    const std::string key = vb::UCase(vb::Trim(code));
    for (int i = 1; i <= RuleCount(); ++i) {
        if (i != currentRule_ && vb::UCase(vb::Trim(rules_[static_cast<size_t>(i - 1)]->Name())) == key)
            return Refuse(RuleField::Code, kCodeTitle, "Rule Code must be unique");
    }
    return true;
}

// Stops at the first failure, so the user sees one message at a time. The number test comes before
// Val, which would read text without digits as 0 and lead to the range message instead.
bool RulesEditor::Validate_Rule() {
    const RuleDetails& d = details_;
    if (!CheckCode(d.code)) return false;
    if (!IsNumberText(d.min)) return Refuse(RuleField::Min, kMinTitle, "Min Must be a Numeric Value");
    const double min = vb::Val(d.min);
    if (min < 1 || min > 100) return Refuse(RuleField::Min, kMinTitle, "Min Must be between 1 and 100");
    if (!IsNumberText(d.max)) return Refuse(RuleField::Max, kMaxTitle, "Max Must be a Numeric Value");
    const double max = vb::Val(d.max);
    if (max < 1 || max > 100) return Refuse(RuleField::Max, kMaxTitle, "Max Must be between 1 and 100");
    if (min > max) return Refuse(RuleField::Min, kMinMaxTitle, "Min Value must be less than Max Value");
    if (!InRange(d.condition, kConditionItems.size()))
        return Refuse(RuleField::Condition, "Rule Condition Invalid", "You Must select a Rule Condtion");
    if (!InRange(d.zone, kZoneItems.size()))
        return Refuse(RuleField::Zone, "Rule Zone Invalid", "You Must select a Rule Zone");
    if (d.description.empty())
        return Refuse(RuleField::Description, kDescriptionTitle, "Rule Description cannot be Blank");
    if (d.description.find('"') != std::string::npos)
        return Refuse(RuleField::Description, kDescriptionTitle,
                      "Rule Description cannot contain double quotes");
    focus_ = RuleField::None;
    return true;
}

void RulesEditor::LoadRulesListMode() {
    // Detaches the frame first, so EditRule finds nothing pending. Edits not yet stored are
    // dropped here, which is why Add calls PendingEdit before it.
    currentRule_ = -1;
    if (rules_.empty()) {
        selectedRow_ = 0;
        ClearRule();
        return;
    }
    selectedRow_ = 1;
    EditRule(1);
}

bool RulesEditor::EditRule(int index) {
    // Must come before details_ is overwritten, since the frame holds the only copy of the edit.
    if (!PendingEdit()) return false;
    if (index < 1 || index > RuleCount()) return false;
    loadingRule_ = true;
    currentRule_ = index;
    const jxaccess::Rule& rule = *rules_[static_cast<size_t>(index - 1)];
    details_.code = rule.Name();
    details_.max = std::to_string(rule.Max());
    details_.min = std::to_string(rule.Min());
    details_.description = rule.Desc1();
    for (size_t i = 0; i < kConditionItems.size(); ++i) {
        // Compared as a whole code, because "<" is also part of "<=".
        if (ConditionCode(static_cast<int>(i)) == rule.Cond()) details_.condition = static_cast<int>(i);
    }
    for (size_t i = 0; i < kZoneItems.size(); ++i) {
        // Looks for the zone inside the item text, and the first hit wins: AVG gives item 11, as
        // the items before it only spell out Average.
        if (kZoneItems[i].find(rule.Zone()) != std::string_view::npos) {
            details_.zone = static_cast<int>(i);
            break;
        }
    }
    deleteEnabled_ = true;
    saveEnabled_ = true;
    focus_ = RuleField::Code;
    loadingRule_ = false;
    return true;
}

// Leaves currentRule_ alone; both callers set it to -1 beforehand.
void RulesEditor::ClearRule() {
    loadingRule_ = true;
    details_ = RuleDetails{};
    deleteEnabled_ = false;
    saveEnabled_ = false;
    loadingRule_ = false;
}

// Expects an index from 1 to RuleCount and a frame that passed Validate_Rule; an unselected zone
// or condition would be stored as an empty code.
void RulesEditor::Save_Rules_Edit(int index) {
    jxaccess::Rule& rule = *rules_[static_cast<size_t>(index - 1)];
    rule.setName(details_.code);
    rule.Let("MAX", vb::Variant(details_.max));
    rule.Let("MIN", vb::Variant(details_.min));
    rule.setDesc1(details_.description);
    rule.setZone(ZoneCode(details_.zone));
    rule.setCond(ConditionCode(details_.condition));
}

bool RulesEditor::Add() {
    if (RuleCount() >= kMaxRules) {
        ShowMessage(kProgramTitle, kRulesFull);
        return false;
    }
    if (!PendingEdit()) return false;
    auto rule = std::make_shared<jxaccess::Rule>();
    rule->setName("NEW");
    rule->setMin(1);
    rule->setMax(2);
    rule->setCond("=");
    rule->setZone("USL");
    rule->setDesc1("New");
    rules_.push_back(std::move(rule));
    dataChanged_ = true;
    // Shows rule 1 first and then the new last one: with three rules before, row 4 ends up
    // selected.
    LoadRulesListMode();
    selectedRow_ = RuleCount();
    EditRule(RuleCount());
    return true;
}

bool RulesEditor::Delete() {
    const int row = selectedRow_;
    if (row < 1 || row > RuleCount()) return false;
    if (!AskYesNo(kDeleteQuestion, kConfirmDelete)) return false;
    rules_.erase(rules_.begin() + (row - 1));
    dataChanged_ = true;
    // The frame's text belonged to the old numbering. Without this, EditRule could store a pending
    // edit into whichever rule has taken that number.
    currentRule_ = -1;
    // Deleting row 3 shows row 2; deleting row 1 shows the rule that moved up into row 1.
    if (row != 1) {
        selectedRow_ = row - 1;
        EditRule(row - 1);
    } else if (!rules_.empty()) {
        selectedRow_ = 1;
        EditRule(1);
    } else {
        selectedRow_ = 0;
        ClearRule();
    }
    return true;
}

bool RulesEditor::Move(int from, int to) {
    if (from < 1 || from > RuleCount() || to < 1 || to > RuleCount()) return false;
    // Edits of the frame's rule are stored first, so that the moved rule can be shown.
    if (!PendingEdit()) return false;
    std::swap(rules_[static_cast<size_t>(from - 1)], rules_[static_cast<size_t>(to - 1)]);
    // After the swap, the frame's old number names the other rule, and EditRule would store the
    // frame's text into it.
    currentRule_ = -1;
    selectedRow_ = to;
    EditRule(to);
    // This is how a new order gets saved: the next PendingEdit stores the shown rule again and
    // sets dataChanged_, which Save and QueryClose look at.
    changeFlag_ = true;
    return true;
}

bool RulesEditor::MoveUp() {
    return Move(selectedRow_, selectedRow_ - 1);
}

bool RulesEditor::MoveDown() {
    return Move(selectedRow_, selectedRow_ + 1);
}

bool RulesEditor::WriteFile() {
    try {
        jxaccess::Write_Rules_File(rulesFile_, rules_);
    } catch (const vb::Error& e) {
        ShowError(e.Description());
        return false;
    }
    // Reached only after a successful write; a failed one leaves both flags set, so saving can be
    // tried again.
    changeFlag_ = false;
    dataChanged_ = false;
    return true;
}

bool RulesEditor::Save() {
    if (!PendingEdit()) return false;
    return !dataChanged_ || WriteFile();
}

bool RulesEditor::QueryClose() {
    if (!PendingEdit()) return false;
    // No closes the window without writing. Yes closes it only if the write succeeds.
    if (!dataChanged_ || !AskYesNo(kSaveQuestion, kSaveQuestionTitle)) return true;
    return WriteFile();
}

}  // namespace jxglobal
