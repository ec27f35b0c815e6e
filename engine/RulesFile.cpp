/*
 * Turns rules into the text of the rules file and puts it in place of the old file. RulesFileText
 * builds the whole text in memory, and Write_Rules_File stores it in a temporary file that is then
 * renamed to the target. Build_Rules_Array prepares the rules for editing by folding their three
 * descriptions into the first.
 */
#include "engine/RulesFile.h"

#include <cerrno>
#include <cstdio>

#include "engine/JXaccess.h"
#include "engine/Rules.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr std::string_view kSource = "Write_Rules_File";
constexpr std::string_view kTempName = "Rules.tmp";
constexpr std::string_view kSection = "[RULE]";
constexpr std::string_view kCrLf = "\r\n";
constexpr size_t kKeyColumnWidth = 13;

// One hook for the whole process; while it is empty, Write_Rules_File skips it.
std::function<void()>& RenameHook() {
    static std::function<void()> hook;
    return hook;
}

std::string OneLine(std::string_view text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the CR is dropped here; the LF that follows gives the blank, so "a\r\nb" becomes "a
        // b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

}  // namespace

std::string Format_Rule_Line(std::string_view key, std::string_view value) {
    std::string line = "   " + std::string(key);
    // "MIN" gets 10 blanks, which puts the value after 3 + 13 + 2 = 18 characters. A key longer
    // than 13 is not cut and pushes its value to the right.
    if (key.size() < kKeyColumnWidth) line.append(kKeyColumnWidth - key.size(), ' ');
    return line + "= " + std::string(value);
}

std::string RulesFileText(const std::vector<RulePtr>& rules) {
    std::string text;
    const auto add = [&](std::string_view key, std::string_view value) {
        text += Format_Rule_Line(key, OneLine(value));
        text += kCrLf;
    };
    for (const RulePtr& rule : rules) {
        text += kSection;
        text += kCrLf;
        add("CODE", rule->Name());
        add("MIN", std::to_string(rule->Min()));
        add("MAX", std::to_string(rule->Max()));
        add("COND", rule->Cond());
        add("ZONE", rule->Zone());
        add("DESC1", rule->Desc1());
        // The text of these two is expected in Desc1 already, where Build_Rules_Array joins it;
        // the keys are still written so that every section has the same lines.
        add("DESC2", "");
        add("DESC3", "");
    }
    return text;
}

void Write_Rules_File(std::string_view target, const std::vector<RulePtr>& rules) {
    // The name is appended directly, so FolderOf has to return the folder with its separator.
    const std::string temp = files::FolderOf(target) + std::string(kTempName);
    if (files::exists(temp)) files::deleteFile(temp, kSource);
    files::WriteAllBytes(temp, RulesFileText(rules), kSource);
    if (RenameHook()) RenameHook()();
    const std::string from = files::resolve(temp);
    const std::string to = files::resolve(target);
    // The target is first touched here; a failure in any earlier step leaves it alone.
    if (std::rename(from.c_str(), to.c_str()) != 0) files::RaiseErrno(errno, to, kSource);
}

std::vector<RulePtr> Build_Rules_Array(JXaccess& access) {
    std::vector<RulePtr> rules;
    for (const RulePtr& rule : *access.Rules()) {
        // Works on the shared rule objects, so the JXaccess object's own rules change too, not
        // just the returned list.
        rule->setDesc1(vb::Trim(rule->Desc1()) + " " + vb::Trim(rule->Desc2()) + " " +
                       vb::Trim(rule->Desc3()));
        rules.push_back(rule);
    }
    return rules;
}

void SetRulesRenameHookForTesting(std::function<void()> hook) {
    RenameHook() = std::move(hook);
}

}  // namespace jxaccess
