#pragma once
// The language's built-in functions and constants. The functions themselves live in platform/vb;
// this table only adapts their arguments.
#include <string_view>

#include "platform/com/Dispatch.h"
#include "platform/vb/Variant.h"

namespace vbs {

struct Frame;

struct Builtin {
    const char* name;  // lower-case
    int minArgs;
    int maxArgs;
    vb::Variant (*fn)(Frame& f, const com::Args& args);
};

const Builtin* FindBuiltin(std::string_view lowerName);
// vbCrLf, vbString, vbTextCompare, ... ; nullptr for other names.
const vb::Variant* FindBuiltinConstant(std::string_view lowerName);

}  // namespace vbs
