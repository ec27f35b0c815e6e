#pragma once
// The @-function library.
#include <string>
#include <string_view>

#include "engine/formula/FormulaContext.h"
#include "engine/formula/FunctionFamilies.h"

namespace formula {

// The result text of one call: `token` is the name with its "[" ("@AVG["), `arguments` the
// evaluated text between the brackets. An unknown name gives the missing value.
std::string EvaluateFunction(const FormulaContext& context, std::string_view token,
                             std::string_view arguments);
// The handler of a function name; null for a name that is none.
functions::Handler FindFunction(std::string_view token);

}  // namespace formula
