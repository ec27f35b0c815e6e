#pragma once
// Shared pieces of the engine's tests: text with CR LF line ends, fixtures, error checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace enginetest {

// Lines joined, each ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

inline std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(JX_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The error number a step raises, 0 when it raises none; the source must be the engine's.
template <class Step>
int ErrorOf(Step&& step) {
    try {
        step();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "JXaccessClass") << "error " << e.Number();
        return e.Number();
    }
    return 0;
}

// A value with its kind, "Double 14", "Integer 0", "String abc", "Null", so that tests tell the kinds apart.
inline std::string Shown(const vb::Variant& v) {
    if (v.IsNull()) return "Null";
    return vb::TypeName(v) + " " + vb::CStr(v);
}

}  // namespace enginetest
