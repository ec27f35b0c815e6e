#pragma once
// Recalculation of a record's calculated, popup and lookup variables, with the look-back buffer of
// the current and the preceding records that the moving functions read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/formula/CompiledFormula.h"
#include "engine/formula/LookBackBuffer.h"
#include "engine/formula/RecordHost.h"

namespace formula {

class Recalculator {
public:
    explicit Recalculator(RecordHost& host) : host_(host) {}

    // Fills the buffer so that `recordNo` is its current row.
    void SetupReCalc(int32_t recordNo);
    // Works out every C, P and L variable of the record in the host's record buffer, which must be
    // record `recordNo` as stored; the caller stores the record afterwards.
    void ReCalcRecord(int32_t recordNo);
    // Records the formulas look back at, the current one included; at least 1.
    int16_t ReCalcMaxBack() const { return GetMaxBack(); }

    // The rewriting evaluator for every formula instead of the compiled ones, to compare with.
    void UseRewritingEvaluator(bool rewriting) { rewriting_ = rewriting; }

    const LookBackBuffer& Buffer() const { return buffer_; }
    int CurrentRow() const { return currentRow_; }
    int32_t PositionedRecordNo() const { return positioned_; }

private:
    int16_t GetMaxBack() const;
    void PrepareForReCalcBuffering(int32_t recordNo);
    // One formula as the recalculation keeps it, for the calculation text it was made from.
    struct Formula {
        std::string calc;        // as the variable holds it
        std::string normalized;  // trimmed and normalised; empty for a blank calculation
        int fieldCount = -1;
        std::unique_ptr<CompiledFormula> compiled;  // null where the rewriting evaluator works it out
    };

    void BubbleReCalcBuffer(int32_t recordNo, bool tracing);
    // `letters` holds each variable's type letter, as TypeLetters gives them.
    void LoadRow(int row, const std::vector<VariableFacts>& variables, const std::string& letters);
    // `refreshed` when the definitions were read again for this record: only then may the
    // variable's formula have changed.
    void CalculateVariable(int i, const VariableFacts& v, const FormulaContext& context, bool refreshed,
                           bool tracing);
    // The number value of a result text R as the recalculation reads it; none for an empty one.
    std::optional<double> ResultNumber(std::string r, const FormulaContext& context) const;
    void LookUpVariable(int i, const VariableFacts& v, const std::vector<VariableFacts>& variables);
    Formula& FormulaOf(int i, const std::string& calc, int fieldCount);

    RecordHost& host_;
    LookBackBuffer buffer_;
    int depth_ = 0;
    int currentRow_ = 0;
    int32_t positioned_ = 0;
    bool rewriting_ = false;
    // Entry i for variable i; records share it while the variable's calculation stays.
    std::vector<Formula> formulas_;
    // The definitions as the current record reads them, kept to reuse their storage, and the
    // host's stamp of them; stamp 0 reads them again.
    std::vector<VariableFacts> variables_;
    std::vector<RuleFacts> rules_;
    std::string typeLetters_;  // of variables_
    uint64_t definitionsStamp_ = 0;
    // Fields of the record being recalculated as its formulas read them.
    FieldReads reads_;
};

}  // namespace formula
