#pragma once
// The rule test and the moving capability measures behind @RULE, @MTZ, @MCR, @MCPK and @MC%OOL,
// and the normal upper-tail table they and the field statistics read.
#include <array>
#include <vector>

#include "engine/formula/LookBackBuffer.h"
#include "engine/formula/RecordHost.h"

namespace formula {

// Entry i: the probability that a standard normal variable exceeds i/100, at 4 decimals below
// z = 2.20 and 6 from there on.
const std::array<double, 501>& NormalTail();
// The tail for |z|: the index |z| x 100 rounded half to even, 0 from index 500 on.
double NormalTailAt(double z);

// The number of the first rule in `rules` (entry w is rule w, entry 0 unused) switched on for the
// variable that its values in rows 1 to `rows` of the buffer break; 0 when none does.
int TestFieldRules(const VariableFacts& variable, int fieldNo, const std::vector<RuleFacts>& rules,
                   const LookBackBuffer& buffer, int rows);

float MovingCR(const VariableFacts& variable, float sd, float mean, float lsl, float usl);
float MovingCPK(const VariableFacts& variable, float sd, float mean, float lsl, float usl);
float MovingTZ(const VariableFacts& variable, float sd, float mean, float lsl, float usl, float lowBand,
               float highBand);
float MovingCOOL(const VariableFacts& variable, float sd, float mean, float lsl, float usl);

}  // namespace formula
