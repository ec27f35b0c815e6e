/*
 * Keeps the field values already read for a record, and lists the host's variables and rules by
 * number. A cached value counts only while its stamp equals the current one, so Clear normally
 * just moves the stamp on.
 */
#include "engine/formula/FormulaContext.h"

#include <algorithm>

#include "engine/formula/FixedValue.h"

namespace formula {

double FieldReads::Read(const RecordHost& host, int fieldNo) {
    const auto n = static_cast<size_t>(fieldNo);
    if (n >= values_.size()) {
        values_.resize(n + 1);
        // Stamp 0 means not read, as stamp_ is never left at 0.
        stamps_.resize(n + 1, 0);
    }
    values_[n] = FieldTextNumber(host.GetFieldText(fieldNo));
    stamps_[n] = stamp_;
    return values_[n];
}

void FieldReads::Forget(int fieldNo) {
    if (static_cast<size_t>(fieldNo) < stamps_.size()) stamps_[static_cast<size_t>(fieldNo)] = 0;
}

void FieldReads::Clear() {
    if (++stamp_ == 0) {
        // After the counter wraps, old stamps could match again, so they are all reset.
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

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
