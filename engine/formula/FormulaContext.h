#pragma once
// Everything a formula reads while one record is worked out.
#include <vector>

#include "engine/formula/LookBackBuffer.h"
#include "engine/formula/RecordHost.h"

namespace formula {

// Field values as references read them (-9999 for a blank field), each read once while the record
// in the buffer stays as it is.
class FieldReads {
public:
    double Value(const RecordHost& host, int fieldNo) {
        const auto n = static_cast<size_t>(fieldNo);
        return n < stamps_.size() && stamps_[n] == stamp_ ? values_[n] : Read(host, fieldNo);
    }
    // Field `fieldNo` has been written.
    void Forget(int fieldNo);
    // Another record, or a record changed in any other way.
    void Clear();

private:
    double Read(const RecordHost& host, int fieldNo);

    std::vector<double> values_;
    std::vector<unsigned> stamps_;
    unsigned stamp_ = 1;
};

struct FormulaContext {
    const RecordHost& host;
    // Entry n is variable n; entry 0 is unused.
    const std::vector<VariableFacts>& variables;
    // Entry w is global rule w; entry 0 is unused.
    const std::vector<RuleFacts>& rules;
    const LookBackBuffer& buffer;
    int currentRow;
    // Where given, the compiled formulas read fields through it.
    FieldReads* reads = nullptr;

    int FieldCount() const { return static_cast<int>(variables.size()) - 1; }
    const VariableFacts& Variable(int n) const { return variables[static_cast<size_t>(n)]; }
};

// The definitions as the host holds them now, numbered from 1.
std::vector<VariableFacts> SnapshotVariables(const RecordHost& host);
std::vector<RuleFacts> SnapshotRules(const RecordHost& host);

}  // namespace formula
