#pragma once
// A compile-time error: the language's syntax error number with the position of the fault.
#include <cstdint>

#include "platform/vb/Error.h"

namespace vbs {

inline constexpr const char* kCompileErrorSource = "VBScript compilation error";
inline constexpr const char* kRuntimeErrorSource = "VBScript runtime error";

class SyntaxError : public vb::Error {
public:
    SyntaxError(int32_t number, int line, int column)
        : vb::Error(number, kCompileErrorSource), line_(line), column_(column) {}
    int Line() const { return line_; }
    int Column() const { return column_; }

private:
    int line_;
    int column_;
};

}  // namespace vbs
