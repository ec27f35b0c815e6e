// The global rules file: read into Rules when the object is created, and the mapping of a template's
// rule letters onto the global list.
#include <array>

#include "engine/EngineTrace.h"
#include "engine/GlobalRuleLetters.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr int kMaxRuleLetters = 26;
constexpr std::string_view kTrace = "LoadRulesFile";

char Letter(int place) {
    return static_cast<char>('A' + place - 1);
}

}  // namespace

void JXaccess::LoadRulesFile() {
    Trace(kTrace);
    rules_->Clear();
    RulesFilename_ = files::WithTrailingSeparator(GetSystemDir()) + "JXRULES.SYS";
    SetDefaultRuleLetters("");
    if (!PathExists(RulesFilename_)) return;

    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(RulesFilename_);
    } catch (const vb::Error& e) {
        Trace(kTrace, "Error - " + e.Description());
        return;
    }
    // A defective file loses only its defective entries: every program creates this object, so
    // one bad line must not stop them all.
    int sections = 0;
    std::string section;
    RulePtr current;
    bool sectionHasCode = false;
    for (const std::string& text : lines) {
        const ini::IniLine line = ini::ParseIniLine(text);
        if (line.key.empty()) continue;
        if (line.key.front() == '[') section = line.key;
        if (section != "[RULE]") continue;
        if (line.key == "[RULE]") {
            ++sections;
            sectionHasCode = false;
            continue;
        }
        if (line.key == "CODE") {
            if (sectionHasCode || sections > kMaxRuleLetters) {
                Trace(kTrace, "Skipped: " + text);
                current.reset();
                continue;
            }
            sectionHasCode = true;
            current = rules_->Add(std::string(1, Letter(sections)), line.value);
            continue;
        }
        const bool number = line.key == "MIN" || line.key == "MAX";
        const bool known = number || line.key == "COND" || line.key == "ZONE" || line.key == "DESC1" ||
                           line.key == "DESC2" || line.key == "DESC3";
        if (!known) continue;
        if (!current) {
            Trace(kTrace, "Skipped: " + text);
            continue;
        }
        try {
            current->Let(line.key, number ? vb::Variant(TextToNumber(line.value)) : vb::Variant(line.value));
        } catch (const vb::Error& e) {
            Trace(kTrace, "Skipped: " + text + " - " + e.Description());
        }
    }
    std::string letters;
    for (int i = 1; i <= rules_->Count(); ++i) letters += Letter(i);
    SetDefaultRuleLetters(letters);
}

void JXaccess::ReconcileRules() {
    std::array<int, kMaxRuleLetters + 1> map{};
    const auto& rules = *Rules();
    for (size_t i = 0; i < ruleNames_.size() && i < kMaxRuleLetters; ++i) {
        for (int j = 1; j <= rules.Count(); ++j) {
            if (vb::UCase(rules(j)->Name()) == vb::UCase(ruleNames_[i])) {
                map[i + 1] = j;
                break;
            }
        }
    }
    ruleNames_.clear();
    for (const RulePtr& rule : rules) ruleNames_.push_back(rule->Name());
    for (const FieldPtr& field : *fields_) {
        std::string letters;
        for (char c : field->Rules()) {
            const int k = c - 'A' + 1;
            if (k >= 1 && k <= kMaxRuleLetters && map[static_cast<size_t>(k)] > 0 &&
                map[static_cast<size_t>(k)] <= kMaxRuleLetters) {
                letters += Letter(map[static_cast<size_t>(k)]);
            }
        }
        field->setRules(letters);
    }
}

}  // namespace jxaccess
