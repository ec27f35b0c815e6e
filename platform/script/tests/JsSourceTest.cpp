/*
 * Checks two functions that work on JScript source as text, without running any script.
 * RewriteForHost must turn an assignment to a call into an assignment through __jxRef and put
 * __jxTick into loop conditions. DeclaredFunctions must list the top-level functions with their
 * argument counts and whether they return a value.
 */
#include <gtest/gtest.h>

#include "platform/script/JsSource.h"

namespace script::js {
namespace {

struct RewriteCase {
    const char* code;
    const char* expected;
};

class RewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTest, RewritesOnlyWhatStandardScriptCannotCompile) {
    EXPECT_EQ(RewriteForHost(GetParam().code), GetParam().expected);
}

// Cases with equal texts guard against rewriting too much, such as a comparison, a string, a
// comment or a regular expression that merely looks like an assignment. The added parentheses keep
// a condition whole: without them, a || b after the tick would group as (tick && a) || b. Line
// breaks stay in place, so line numbers still match the user's text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteTest,
    ::testing::Values(
        RewriteCase{"JXfile.Value(3) = x;", "__jxRef(JXfile, \"Value\", [3]).v = x;"},
        RewriteCase{"a.b[2].Value(i, f(j)) += 1;", "__jxRef(a.b[2], \"Value\", [i, f(j)]).v += 1;"},
        RewriteCase{"get().Item(1).Value(2) = 5", "__jxRef(get().Item(1), \"Value\", [2]).v = 5"},
        RewriteCase{"JXfile(3) = x;", "__jxRef(JXfile, \"\", [3]).v = x;"},
        RewriteCase{"if (JXfile.Value(3) == x) y = 1;", "if (JXfile.Value(3) == x) y = 1;"},
        RewriteCase{"var s = \"a.Value(3) = x\"; // b.Value(1) = 2",
                    "var s = \"a.Value(3) = x\"; // b.Value(1) = 2"},
        RewriteCase{"var r = /x(1) = 2/g;", "var r = /x(1) = 2/g;"},
        RewriteCase{"a.Value(\n3) =\n4;", "__jxRef(a, \"Value\", [\n3]).v =\n4;"},
        RewriteCase{"a.Value(b.Value(1) = 2) = 3;",
                    "__jxRef(a, \"Value\", [__jxRef(b, \"Value\", [1]).v = 2]).v = 3;"},
        RewriteCase{"while (i < 3) i++;", "while (__jxTick() && (i < 3)) i++;"},
        RewriteCase{"do { i++; } while (i < 3);", "do { i++; } while (__jxTick() && (i < 3));"},
        RewriteCase{"for (i = 0; i < n; i++) {}", "for (i = 0; __jxTick() && (i < n); i++) {}"},
        RewriteCase{"for (;;) {}", "for (;__jxTick();) {}"},
        RewriteCase{"for (var k in o) {}", "for (var k in o) {}"},
        RewriteCase{"function f(a) { return a; }", "function f(a) { return a; }"}));

TEST(DeclaredFunctionsTest, ListsTopLevelDeclarationsInOrder) {
    const auto found = DeclaredFunctions(
        "function JX_AfterOpenFile() {\n"
        "  function inner() { return 1; }\n"
        "  inner();\n"
        "}\n"
        "var f = function notListed() {};\n"
        "function MENU_Report(a, b) { return a + b; }\n"
        "/* function Commented() {} */\n"
        "function JX_AfterOpenFile() {}\n");
    // The nested function, the function expression and the commented one are left out, and the
    // repeated JX_AfterOpenFile adds no second entry.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "JX_AfterOpenFile");
    EXPECT_EQ(found[0].numArgs, 0);
    // The only return inside JX_AfterOpenFile belongs to inner, so it must not count for the outer
    // function.
    EXPECT_FALSE(found[0].hasReturnValue);
    EXPECT_EQ(found[1].name, "MENU_Report");
    EXPECT_EQ(found[1].numArgs, 2);
    EXPECT_TRUE(found[1].hasReturnValue);
}

}  // namespace
}  // namespace script::js
