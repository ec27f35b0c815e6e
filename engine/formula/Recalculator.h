#pragma once
// Recalculation of a record's calculated, popup and lookup variables, with the look-back buffer of
// the current and the preceding records that the moving functions read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

    const LookBackBuffer& Buffer() const { return buffer_; }
    int CurrentRow() const { return currentRow_; }
    int32_t PositionedRecordNo() const { return positioned_; }

private:
    int16_t GetMaxBack() const;
    void PrepareForReCalcBuffering(int32_t recordNo);
    void BubbleReCalcBuffer(int32_t recordNo);
    void LoadRow(int row, const std::vector<VariableFacts>& variables);
    void CalculateVariable(int i, const VariableFacts& v, const std::vector<VariableFacts>& variables,
                           const std::vector<RuleFacts>& rules);
    void LookUpVariable(int i, const VariableFacts& v, const std::vector<VariableFacts>& variables);
    const std::string& Normalized(const std::string& calc);

    RecordHost& host_;
    LookBackBuffer buffer_;
    int depth_ = 0;
    int currentRow_ = 0;
    int32_t positioned_ = 0;
    // A formula's normal form depends on its text alone; records share it.
    std::unordered_map<std::string, std::string> normalized_;
};

}  // namespace formula
