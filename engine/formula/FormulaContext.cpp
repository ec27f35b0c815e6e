#include "engine/formula/FormulaContext.h"

namespace formula {

std::vector<VariableFacts> SnapshotVariables(const RecordHost& host) {
    std::vector<VariableFacts> variables(1);
    const int count = host.FieldCount();
    variables.reserve(static_cast<size_t>(count) + 1);
    for (int n = 1; n <= count; ++n) variables.push_back(host.Variable(n));
    return variables;
}

std::vector<RuleFacts> SnapshotRules(const RecordHost& host) {
    std::vector<RuleFacts> rules(1);
    const int count = host.RuleCount();
    for (int w = 1; w <= count; ++w) rules.push_back(host.Rule(w));
    return rules;
}

}  // namespace formula
