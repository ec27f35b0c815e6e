// Programs that stop: the error number and the line of the fault.
#include <gtest/gtest.h>

#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/script/vbs/tests/CaseNames.h"

namespace vbs {
namespace {

// Feeds faulty programs to a new engine and checks the number and line of the ScriptError that
// comes out. AddCode both compiles and runs its text, so one parameterised test serves the runtime
// table and the syntax table alike. The separate tests at the end look at what an engine still
// holds after a failure: the text of the faulty line, and the variables and procedures of earlier
// texts.
struct ErrorCase {
    const char* what;
    const char* code;
    int32_t number;
    int32_t line;
};

const ErrorCase kRuntimeErrors[] = {
    {"invalid procedure call", "x = 1\nx = Sqr(-1)", 5, 2},
    {"overflow", "x = CInt(40000)", 6, 1},
    {"subscript out of range", "Dim a(2)\n\na(3) = 1", 9, 3},
    {"wrong number of subscripts", "Dim a(2)\na(1, 1) = 1", 9, 2},
    {"fixed array cannot be redimensioned", "Dim a(2)\nReDim a(5)", 10, 2},
    {"division by zero", "x = 0\ny = 5 \\ x", 11, 2},
    {"type mismatch", "x = \"abc\" * 2", 13, 1},
    {"calling an undefined procedure", "x = 1\nUndefinedThing 1, 2", 13, 2},
    {"unknown name as a statement", "x = 1\nInitialize", 13, 2},
    {"unknown name as a statement in a procedure", "Sub S()\n  Initialize\nEnd Sub\nS", 13, 2},
    {"unknown name called with parentheses in a procedure", "Sub S()\n  Initialize()\nEnd Sub\nS", 13, 2},
    {"object variable not set", "Dim o\nSet o = Nothing\no.Name = 1", 91, 3},
    {"invalid use of null", "x = CLng(Null)", 94, 1},
    {"object required", "x = 5\nx.Name = 1", 424, 2},
    {"set of a non-object", "Dim o\nSet o = 5", 424, 2},
    {"member not supported", "Class C\nEnd Class\nSet o = New C\no.Missing", 438, 4},
    {"wrong number of arguments", "Sub S(a)\nEnd Sub\nS 1, 2", 450, 3},
    {"wrong number of arguments to a built-in", "x = Len()", 450, 1},
    {"variable undefined under option explicit", "Option Explicit\nDim a\na = 1\nb = 2", 500, 4},
    {"undefined inside a procedure", "Option Explicit\nSub S()\n  q = 1\nEnd Sub\nS", 500, 3},
    {"class not defined", "Set o = New Nowhere", 506, 1},
    {"error raised in a procedure keeps its line", "Sub Inner()\n  Err.Raise 1234\nEnd Sub\nInner", 1234, 2},
    {"error after a call is on the caller's line", "Function F()\n  F = 1\nEnd Function\nx = F()\ny = 1 / 0",
     11, 5},
    {"assignment to a constant", "Const K = 1\nK = 2", 501, 2},
    {"runaway recursion", "Sub R()\n  R\nEnd Sub\nR", 28, 2},
};

const ErrorCase kSyntaxErrors[] = {
    {"syntax error", "x = 1\nx = (\n", 1002, 2},
    {"expected end of statement", "x = 1 2", 1025, 1},
    {"expected expression", "x = 1 +\n", 1023, 1},
    {"expected then", "If x Then\nEnd If\nIf x\nEnd If", 1017, 3},
    {"expected next", "For i = 1 To 2\n x = 1\n", 1020, 3},
    {"expected loop", "Do\n x = 1\n", 1019, 3},
    {"expected wend", "While x\n", 1018, 2},
    {"expected end", "Sub S()\n x = 1\n", 1014, 3},
    {"expected to", "For i = 1 2\nNext", 1013, 1},
    {"expected identifier", "Dim 5", 1010, 1},
    {"expected statement", "x = 1\n)", 1024, 2},
    {"unterminated string", "x = \"abc\ny = 1", 1033, 1},
    {"invalid character", "x = 1 $ 2", 1032, 1},
    {"invalid exit", "Exit Sub", 1039, 1},
    {"parentheses calling a sub", "Sub S(a, b)\nEnd Sub\nS(1, 2)", 1044, 3},
    {"expected literal constant", "Const K = x", 1045, 1},
    {"name redefined", "Sub S()\n Dim a\n Dim a\nEnd Sub", 1041, 3},
    {"procedure defined twice",
     "Function JX_Security(a)\nEnd Function\nx = 1\nFunction jx_security(a)\n JX_Security = a\nEnd Function",
     1041, 4},
    {"sub and function of one name", "Sub S()\nEnd Sub\nFunction S()\nEnd Function", 1041, 3},
    {"class and procedure of one name", "Class C\nEnd Class\nSub C()\nEnd Sub", 1041, 3},
    {"me outside a class", "Set x = Me", 1037, 1},
    {"loop without do", "Loop", 1038, 1},
};

class ErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, StopsWithNumberAndLine) {
    const ErrorCase& c = GetParam();
    VBScriptEngine engine;
    try {
        engine.AddCode(c.code);
        // Reached only if AddCode returned normally, which means the program did not stop as it
        // should.
        ADD_FAILURE() << "no error: " << c.code;
    } catch (const script::ScriptError& e) {
        EXPECT_EQ(e.Number(), c.number) << e.Description() << "\n" << c.code;
        EXPECT_EQ(e.Line(), c.line) << c.code;
        EXPECT_FALSE(e.Description().empty());
        EXPECT_FALSE(e.Source().empty());
    }
}

// GoogleTest needs distinct names within one instantiation, so the `what` texts of a table must
// still differ after punctuation and spaces have become '_'.
INSTANTIATE_TEST_SUITE_P(Runtime, ErrorTest, ::testing::ValuesIn(kRuntimeErrors), NameFromWhat());
INSTANTIATE_TEST_SUITE_P(Syntax, ErrorTest, ::testing::ValuesIn(kSyntaxErrors), NameFromWhat());

TEST(ErrorTextTest, NamesTheFaultyLineOfTheRightText) {
    VBScriptEngine engine;
    engine.AddCode("Sub Fail()\n  x = 1\n  y = 1 / 0\nEnd Sub\n");
    std::vector<vb::Variant> none;
    try {
        // The fault arises in a later Run, yet line and text must still come from the code added
        // before; the text keeps its indentation.
        engine.Run("Fail", none);
        ADD_FAILURE() << "no error";
    } catch (const script::ScriptError& e) {
        EXPECT_EQ(e.Number(), 11);
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Text(), "  y = 1 / 0");
    }
}

TEST(ErrorTextTest, SyntaxErrorLeavesEarlierCodeUsable) {
    VBScriptEngine engine;
    engine.AddCode("Dim kept\nkept = 7\n");
    EXPECT_THROW(engine.AddCode("kept = 8\nIf\n"), script::ScriptError);
    // Nothing of the faulty text ran.
    EXPECT_EQ(engine.Eval("kept").get<int16_t>(), 7);
}

TEST(ErrorTextTest, ProcedureDefinedTwiceCompilesNothingOfItsText) {
    VBScriptEngine engine;
    engine.AddCode("Function F()\n F = 1\nEnd Function\n");
    // G is defined twice in one text, so neither r = 5 nor the first G may take effect: r stays
    // Empty and F remains the one procedure.
    EXPECT_THROW(engine.AddCode("r = 5\nFunction G()\nEnd Function\nSub G()\nEnd Sub\n"),
                 script::ScriptError);
    EXPECT_TRUE(engine.Eval("r").IsEmpty());
    ASSERT_EQ(engine.Procedures().size(), 1u);
    // A later text may still replace a procedure of an earlier one.
    engine.AddCode("Function F()\n F = 2\nEnd Function\n");
    EXPECT_EQ(engine.Eval("F()").get<int16_t>(), 2);
}

}  // namespace
}  // namespace vbs
