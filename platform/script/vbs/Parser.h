#pragma once
// Builds the tree of a script text. Raises SyntaxError with the language's numbers and the
// position of the fault.
#include <memory>
#include <string_view>

#include "platform/script/vbs/Ast.h"

namespace vbs {

std::unique_ptr<Chunk> ParseProgram(std::string_view text);
// A single expression (Eval): the whole text must be one expression.
ExprPtr ParseExpression(std::string_view text);

}  // namespace vbs
