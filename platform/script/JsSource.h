#pragma once
// Reading JScript source before it is compiled: the procedures it declares, and the rewriting that
// lets it assign to indexed host properties and lets the host stop endless loops.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/ScriptEngine.h"

namespace script::js {

struct Token {
    enum Kind { Identifier, Number, String, Regex, Punctuator };
    Kind kind;
    size_t begin;
    size_t end;
};

// Comments and white space are dropped; an unterminated string or comment ends at the end of the text
// (the compiler reports it).
std::vector<Token> Tokenize(std::string_view code);

// Function declarations at the top level of the code, in order.
std::vector<ProcedureInfo> DeclaredFunctions(std::string_view code);

// Names of the helpers that rewritten code calls; the engine defines them.
inline constexpr const char* kTickFunction = "__jxTick";
inline constexpr const char* kIndexedRefFunction = "__jxRef";

// The code with
//   target.Name(args) = value   ->  __jxRef(target, "Name", [args]).v = value
//   target(args) = value        ->  __jxRef(target, "", [args]).v = value   (default member)
// (any assignment operator), and a call of __jxTick() added to the condition of every while, do-while
// and for loop. Line breaks stay where they were, so line numbers keep counting the user's lines.
std::string RewriteForHost(std::string_view code);

}  // namespace script::js
