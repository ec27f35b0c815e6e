#pragma once
// The seven limits of a variable, USL to LSL, each a flag and a value, for code that walks them all.
#include <array>
#include <string>

#include "engine/Field.h"

namespace jxappl {

struct LimitMember {
    const std::string& (jxaccess::Field::*flag)() const;
    void (jxaccess::Field::*setFlag)(std::string);
    double (jxaccess::Field::*value)() const;
    void (jxaccess::Field::*setValue)(double);
};

inline const std::array<LimitMember, 7>& LimitMembers() {
    using jxaccess::Field;
    static const std::array<LimitMember, 7> members = {{
        {&Field::USLflag, &Field::setUSLflag, &Field::USL, &Field::setUSL},
        {&Field::UCLflag, &Field::setUCLflag, &Field::UCL, &Field::setUCL},
        {&Field::UWLflag, &Field::setUWLflag, &Field::UWL, &Field::setUWL},
        {&Field::TGTflag, &Field::setTGTflag, &Field::TGT, &Field::setTGT},
        {&Field::LWLflag, &Field::setLWLflag, &Field::LWL, &Field::setLWL},
        {&Field::LCLflag, &Field::setLCLflag, &Field::LCL, &Field::setLCL},
        {&Field::LSLflag, &Field::setLSLflag, &Field::LSL, &Field::setLSL},
    }};
    return members;
}

}  // namespace jxappl
