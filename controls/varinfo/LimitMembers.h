#pragma once
// The seven limits of a variable, top to bottom as the limits frame shows them, with the Field
// and repository members that hold each one's kind and value.
#include <array>
#include <string>

#include "engine/Field.h"
#include "repository/jxChartLimits.h"

namespace jxvarinfo {

struct LimitMember {
    const char* word;  // in messages: "USL", ..., "Target", ..., "LSL"
    const std::string& (jxaccess::Field::*flag)() const;
    void (jxaccess::Field::*setFlag)(std::string);
    double (jxaccess::Field::*value)() const;
    void (jxaccess::Field::*setValue)(double);
    double (jxrep::jxChartLimits::*chartValue)() const;
    jxrep::JxLimitType (jxrep::jxChartLimits::*chartType)() const;
};

const std::array<LimitMember, 7>& LimitMembers();

}  // namespace jxvarinfo
