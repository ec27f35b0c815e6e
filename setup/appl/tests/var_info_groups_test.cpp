/*
 * Tests the rules for changing several variables at once: which variables are offered, whether a
 * name is free, whose data would be cut, and which properties are copied. The array is built by a
 * helper and passed to functions that answer with variable numbers or names. ApplyGroups then
 * copies from a working field to a target according to the groups switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/appl/VarInfoGroups.h"

namespace jxappl {
namespace {

struct Var {
    const char* name;
    const char* type;
    const char* category;
};

// Slot 0 holds a null pointer, so the numbers expected below are positions counted from 1.
VariableArray Variables(const std::vector<Var>& list) {
    VariableArray variables{nullptr};
    for (const Var& v : list) {
        auto field = std::make_shared<jxaccess::Field>();
        field->setName(v.name);
        field->setFieldType(v.type);
        field->setCategory(v.category);
        variables.push_back(field);
    }
    return variables;
}

TEST(VarInfoGroupsTest, CandidatesByGroupAndFilter) {
    const VariableArray variables = Variables({{"Date", "T", ""},
                                               {"Width", "N", "Cable"},
                                               {"Depth", "A", ""},
                                               {"Shift", "P", "abc"},
                                               {"Free", "", "tab"}});
    // Group "N" takes types N and A and the blank type. "Cable" and "tab" contain "ab"; "abc" does
    // too, but its variable has type P and is left out. An empty filter keeps the whole group.
    EXPECT_EQ(Fill_List(variables, "N", LookIn::Category, "ab"), (std::vector<int>{2, 5}));
    EXPECT_EQ(Fill_List(variables, "N", LookIn::Category, ""), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(Fill_List(variables, "T", LookIn::Name, ""), (std::vector<int>{1, 4, 5}));
    // The filter ignores case: "SH" finds "Shift".
    EXPECT_EQ(Fill_List(variables, "T", LookIn::Name, "SH"), (std::vector<int>{4}));
}

TEST(VarInfoGroupsTest, NamesCompareWithoutCaseOrOuterBlanks) {
    const VariableArray variables = Variables({{"Date", "T", ""}, {"Width", "N", ""}, {"Depth", "N", ""}});
    // The number passed is the variable being renamed, which is not compared with itself: "Width"
    // is taken for variable 3 but free for variable 2. Unlike PostValidate, this check ignores
    // outer blanks.
    EXPECT_FALSE(NameIsUnique(variables, 3, "WIDTH"));
    EXPECT_FALSE(NameIsUnique(variables, 3, "Width "));
    EXPECT_TRUE(NameIsUnique(variables, 2, "Width"));
    EXPECT_TRUE(NameIsUnique(variables, 3, "Breadth"));
}

TEST(VarInfoGroupsTest, ShorterLengthOrFewerDecimalsAreNamed) {
    VariableArray variables = Variables({{"Date", "T", ""}, {"Width", "N", ""}, {"Depth", "N", ""}});
    variables[2]->setLength(8);
    variables[2]->setDecimals(1);
    variables[3]->setLength(6);
    variables[3]->setDecimals(2);
    jxaccess::Field working;
    working.setLength(6);
    working.setDecimals(2);
    // Width drops from length 8 to 6 and is named although its decimals grow from 1 to 2. Depth
    // already has 6 and 2, and equal values cut nothing.
    EXPECT_EQ(TruncatedNames(variables, {2, 3}, working), std::vector<std::string>{"Width"});
    EXPECT_EQ(
        TruncationPrompt({"Width"}),
        "Due to decreasing Length or Decimals,\r\nthe following variables will have its data truncated,\r\n"
        "possibly resulting in loss of data:\r\n\r\nWidth\r\n\r\nDo you wish to continue?");
}

TEST(VarInfoGroupsTest, CalcBlankClearsOnlyTheLimitsThatAreNotFixed) {
    jxaccess::Field working;
    working.setUSLflag("F");
    working.setUSL(5);
    working.setUCLflag("C");
    jxaccess::Field target;
    target.setUSLflag("F");
    target.setUSL(9);
    target.setUCLflag("F");
    target.setUCL(7);
    target.setRules("AB");
    ChangeGroups groups;
    groups.calcBlank = true;
    // The working field's flag decides. USL is "F" there, so the target keeps 9 and does not take
    // the 5; UCL is "C", so the target's flag changes and its 7 becomes 0.
    ApplyGroups(working, target, groups);
    EXPECT_EQ(target.USLflag(), "F");
    EXPECT_EQ(target.USL(), 9);
    EXPECT_EQ(target.UCLflag(), "C");
    EXPECT_EQ(target.UCL(), 0);
    EXPECT_EQ(target.Rules(), "AB");

    groups = {};
    // Once the limits group is on as well, the fixed USL of 5 is copied, and Length comes along.
    groups.limits = groups.calcBlank = true;
    working.setLength(5);
    ApplyGroups(working, target, groups);
    EXPECT_EQ(target.USL(), 5);
    EXPECT_EQ(target.Length(), 5);
    EXPECT_FALSE(ChangeGroups{}.Any());
}

}  // namespace
}  // namespace jxappl
