#include "setup/appl/VarInfoGroups.h"

#include "platform/vb/Strings.h"
#include "setup/appl/FieldLimits.h"

namespace jxappl {
namespace {

using jxaccess::Field;

bool LetterIn(const std::string& letters, const std::string& type) {
    // An empty letter is found in any text, as the dialogs have always tested it.
    return type.empty() || letters.find(type) != std::string::npos;
}

void CopyLimits(const Field& w, Field& t) {
    t.setLength(w.Length());
    t.setDecimals(w.Decimals());
    t.setMaximum(w.Maximum());
    for (const LimitMember& m : LimitMembers()) {
        (t.*m.setFlag)((w.*m.flag)());
        (t.*m.setValue)((w.*m.value)());
    }
    t.setMinimum(w.Minimum());
}

// Limits that are not fixed in the working copy: their flag, and no value.
void CopyCalcBlank(const Field& w, Field& t) {
    for (const LimitMember& m : LimitMembers()) {
        if ((w.*m.flag)() == "F") continue;
        (t.*m.setFlag)((w.*m.flag)());
        (t.*m.setValue)(0);
    }
}

}  // namespace

std::vector<int> Fill_List(const VariableArray& variables, const std::string& workingType, LookIn lookIn,
                           const std::string& filter) {
    const std::string group = LetterIn("NARC", workingType) ? "NARC" : "TPL";
    const std::string wanted = vb::UCase(filter);
    std::vector<int> listed;
    for (int i = 1; i <= UBound(variables); ++i) {
        const Field& f = *variables[static_cast<size_t>(i)];
        if (!LetterIn(group, f.FieldType())) continue;
        if (!wanted.empty()) {
            const std::string value = lookIn == LookIn::Category ? f.Category()
                                      : lookIn == LookIn::Units  ? f.Units()
                                                                 : f.Name();
            if (value.empty() || vb::UCase(value).find(wanted) == std::string::npos) continue;
        }
        listed.push_back(i);
    }
    return listed;
}

bool NameIsUnique(const VariableArray& variables, int current, const std::string& name) {
    const std::string wanted = vb::UCase(vb::Trim(name));
    for (int i = 1; i <= UBound(variables); ++i)
        if (i != current && vb::UCase(variables[static_cast<size_t>(i)]->Name()) == wanted) return false;
    return true;
}

std::vector<std::string> TruncatedNames(const VariableArray& variables, const std::vector<int>& targets,
                                        const Field& working) {
    std::vector<std::string> names;
    for (int i : targets) {
        const Field& f = *variables[static_cast<size_t>(i)];
        if (working.Length() < f.Length() || working.Decimals() < f.Decimals()) names.push_back(f.Name());
    }
    return names;
}

std::string TruncationPrompt(const std::vector<std::string>& names) {
    std::string prompt =
        "Due to decreasing Length or Decimals,\r\nthe following variables will have its data truncated,\r\n"
        "possibly resulting in loss of data:\r\n\r\n";
    for (const std::string& name : names) prompt += name + "\r\n";
    return prompt + "\r\nDo you wish to continue?";
}

void ApplyGroups(const Field& working, Field& target, const ChangeGroups& groups) {
    if (groups.method) {
        target.setLimitMethod(working.LimitMethod());
        target.setTargetMethod(working.TargetMethod());
    }
    if (groups.limits) CopyLimits(working, target);
    if (groups.calcBlank) CopyCalcBlank(working, target);
    if (groups.reportType) target.setReportType(working.ReportType());
    if (groups.units) target.setUnits(working.Units());
    if (groups.category) target.setCategory(working.Category());
    if (groups.rules) target.setRules(working.Rules());
}

}  // namespace jxappl
