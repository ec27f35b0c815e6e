#pragma once
// The rule test and the moving capability measures behind @RULE, @MTZ, @MCR, @MCPK and @MC%OOL,
// and the normal upper-tail lookup they and the field statistics read.
#include <vector>

#include "engine/formula/LookBackBuffer.h"
#include "engine/formula/RecordHost.h"

namespace formula {

// The normal upper-tail area for |z| from the shared table: the index |z| x 100 rounded half to
// even, 0 from index 500 on.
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
