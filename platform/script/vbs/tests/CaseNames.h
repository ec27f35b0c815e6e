#pragma once
// Names of parameterised tests from the `what` text of their case.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vbs {

// Letters and digits of `what` as they are, everything else as '_'.
struct NameFromWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};

}  // namespace vbs
