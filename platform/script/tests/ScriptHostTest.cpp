// Host behaviour every script language must show. Each case gives its program in JScript and in
// VBScript, and runs in both.
#include <gtest/gtest.h>

#include "platform/com/ClassFactory.h"
#include "platform/com/tests/SampleObjects.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace script {
namespace {

using com::testing::Sheet;

// The pointers are not owned. The cases here point them at string literals, which last as long as
// the program.
struct ScriptHostProgram {
    const char* jscript;
    const char* vbscript;
};

// The test parameter is the language name. Each test gets a new host and a new sheet that scripts
// know as "Sheet", so nothing a script does to them carries over to the next test.
class ScriptHostTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The registration has to come before the check and setLanguage below. If the check fails,
        // SetUp ends there and gtest skips the test body.
        vbs::RegisterVBScript();
        ASSERT_TRUE(IsScriptLanguageRegistered(GetParam())) << GetParam();
        // The factory makes a new Sheet for each call, so an object a script creates is not the
        // sheet the fixture holds. The cases ask for "jxtest.sheet", so the lookup must ignore
        // case.
        com::RegisterClass("JXtest.Sheet", [] { return std::make_shared<Sheet>(); });
        // Chosen before any code is added, because setting the language drops the code the host
        // holds.
        host.setLanguage(GetParam());
        host.AddObject("Sheet", sheet);
    }
    // The class registry is not part of the host, so the entry would outlive this test if it were
    // not removed.
    void TearDown() override { com::UnregisterClass("JXtest.Sheet"); }

    bool IsJScript() const { return GetParam() == "JScript"; }
    std::string Code(const ScriptHostProgram& program) const {
        return IsJScript() ? program.jscript : program.vbscript;
    }

    // Runs code that is expected to fail and returns the host's error number.
    template <class Fn>
    int32_t FailureOf(Fn&& fn) {
        // Only vb::Error counts as the expected failure. Another exception type passes through to
        // gtest, which reports it as a failed test.
        try {
            fn();
        } catch (const vb::Error& e) {
            // The exception and the host's Error object must agree, since callers may read either
            // one.
            EXPECT_EQ(e.Number(), host.Error().Number());
            return e.Number();
        }
        // Marks the test as failed without leaving the caller. The 0 returned next also fails
        // checks that expect a non-zero number.
        ADD_FAILURE() << "no error raised";
        return 0;
    }

    ScriptHost host;
    // The test keeps its own reference, so it can read what a script wrote without going through
    // the host.
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
};

// The last argument uses the language as the test name's suffix, as in
// ProgramGivesItsResult/JScript, in place of an index. gtest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, ScriptHostTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

// A procedure Test() run after the code is added, and the text of its result.
struct ResultCase {
    const char* what;
    ScriptHostProgram program;
    // Compared with the result after vb::CStr, so it does not matter which numeric type a language
    // returns for 14.
    const char* expected;
};

// A derived fixture is a suite of its own to gtest. The instantiation for ScriptHostTest does not
// reach it, so it needs the one below.
class ScriptResultTest : public ScriptHostTest {};

INSTANTIATE_TEST_SUITE_P(Languages, ScriptResultTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

// Each program defines Test without arguments. The two versions differ where the languages do:
// JScript has no by-reference arguments, so GetLimits fills the value field of an object, while
// VBScript passes plain variables. In the "default member" case f is an object, and f + 1 reads
// its Value of 5 to give 6.
const ResultCase kResultCases[] = {
    {"indexed property",
     {"function Test() { Sheet.Value(3) = 7; Sheet.Value(4) = Sheet.Value(3) * 2; return Sheet.Value(4); }",
      "Function Test()\r\n Sheet.Value(3) = 7\r\n Sheet.Value(4) = Sheet.Value(3) * 2\r\n"
      " Test = Sheet.Value(4)\r\nEnd Function\r\n"},
     "14"},
    {"plain property",
     {"function Test() { Sheet.Title = 'Line 1'; return Sheet.Title + '/' + Sheet.Count; }",
      "Function Test()\r\n Sheet.Title = \"Line 1\"\r\n Test = Sheet.Title & \"/\" & Sheet.Count\r\nEnd "
      "Function\r\n"},
     "Line 1/5"},
    {"out-parameters",
     {"function Test() { var lo = {value: 0}, hi = {value: 0};\n Sheet.Value(2) = -3; Sheet.Value(5) = 8;\n"
      " Sheet.GetLimits(lo, hi); return lo.value + ':' + hi.value; }",
      "Function Test()\r\n Dim lo, hi\r\n Sheet.Value(2) = -3\r\n Sheet.Value(5) = 8\r\n"
      " Sheet.GetLimits lo, hi\r\n Test = lo & \":\" & hi\r\nEnd Function\r\n"},
     "-3:8"},
    {"default member",
     {"function Test() { var f = Sheet.Field(2); f.Value = 5; return f + 1; }",
      "Function Test()\r\n Dim f\r\n Set f = Sheet.Field(2)\r\n f.Value = 5\r\n Test = f + 1\r\nEnd "
      "Function\r\n"},
     "6"},
    {"enumeration",
     {"function Test() { var s = '';\n for (var e = new Enumerator(Sheet.Fields); !e.atEnd(); e.moveNext())\n"
      "  s += e.item().Name + ';';\n return s; }",
      "Function Test()\r\n Dim f, s\r\n For Each f In Sheet.Fields\r\n  s = s & f.Name & \";\"\r\n Next\r\n"
      " Test = s\r\nEnd Function\r\n"},
     "Weight;Height;"},
    {"optional argument left out",
     {"function Test() { return Sheet.Scale(2) + Sheet.Scale(2, 3); }",
      "Function Test()\r\n Test = Sheet.Scale(2) + Sheet.Scale(2, 3)\r\nEnd Function\r\n"},
     "26"},
    {"registered class created",
     {"function Test() { var o = new ActiveXObject('jxtest.sheet'); o.Title = 'new'; return o.Title; }",
      "Function Test()\r\n Dim o\r\n Set o = CreateObject(\"jxtest.sheet\")\r\n o.Title = \"new\"\r\n"
      " Test = o.Title\r\nEnd Function\r\n"},
     "new"},
    {"host error caught with its number",
     {"function Test() { try { Sheet.Value(9); } catch (e) { return e.number + ' ' + e.description; } }",
      "Function Test()\r\n On Error Resume Next\r\n Dim x\r\n x = Sheet.Value(9)\r\n"
      " Test = Err.Number & \" \" & Err.Description\r\nEnd Function\r\n"},
     "9 Subscript out of range"},
    {"unknown class caught with 429",
     {"function Test() { try { new ActiveXObject('JXtest.None'); } catch (e) { return e.number; } }",
      "Function Test()\r\n On Error Resume Next\r\n Dim o\r\n Set o = CreateObject(\"JXtest.None\")\r\n"
      " Test = Err.Number\r\nEnd Function\r\n"},
     "429"},
    {"text in the system's code page",
     {"function Test() { Sheet.Title = Sheet.Title + '\\u00b5'; return Sheet.Title.length; }",
      "Function Test()\r\n Sheet.Title = Sheet.Title & Chr(181)\r\n Test = Len(Sheet.Title)\r\nEnd "
      "Function\r\n"},
     "3"},
};

TEST_P(ScriptResultTest, ProgramGivesItsResult) {
    for (const ResultCase& c : kResultCases) {
        SCOPED_TRACE(c.what);
        // One host serves all the cases. Without the reset the name "Sheet" would still be taken
        // and AddObject below would fail with 457.
        host.Reset();
        // A new sheet per case keeps values set by one program, such as Value(5) = 8, out of the
        // next.
        sheet = std::make_shared<Sheet>();
        // The literal is split because a hex escape takes every hex digit that follows, and C is
        // one. The title is two bytes, and the code page case adds one character to reach length
        // 3.
        sheet->setTitle(
            "\xb0"
            "C");
        host.AddObject("Sheet", sheet);
        host.AddCode(Code(c.program));
        EXPECT_EQ(vb::CStr(host.Run("Test")), c.expected);
        // Errors that the script itself caught, as in the 9 and 429 cases, must not remain in the
        // host's Error.
        EXPECT_EQ(host.Error().Number(), 0);
    }
}

TEST_P(ScriptHostTest, TopLevelCodeRunsWhenAdded) {
    host.AddCode(Code({"Sheet.Title = 'loaded';\n", "Sheet.Title = \"loaded\"\r\n"}));
    EXPECT_EQ(sheet->Title(), "loaded");
}

TEST_P(ScriptHostTest, ProceduresAreListedInDefinitionOrder) {
    host.AddCode(
        Code({"function JX_AfterOpenFile() {}\nfunction MENU_Report(a) { return a; }\n"
              "function jxadd_initialize(action) { return ''; }\n",
              "Sub JX_AfterOpenFile()\r\nEnd Sub\r\nFunction MENU_Report(a)\r\n MENU_Report = a\r\n"
              "End Function\r\nFunction jxadd_initialize(action)\r\nEnd Function\r\n"}));
    // Modules and procedures are both numbered from 1. Names keep the spelling of their
    // definition, and an index past the end raises an error.
    const ProcedureCollection& procedures = host.Modules().Item(1).Procedures();
    ASSERT_EQ(procedures.Count(), 3);
    EXPECT_EQ(procedures.Item(1).Name(), "JX_AfterOpenFile");
    EXPECT_EQ(procedures.Item(2).Name(), "MENU_Report");
    EXPECT_EQ(procedures.Item(2).NumArgs(), 1);
    EXPECT_EQ(procedures.Item(3).Name(), "jxadd_initialize");
    EXPECT_THROW(procedures.Item(4), vb::Error);
}

TEST_P(ScriptHostTest, RunPassesArgumentsAndReturnsTheResult) {
    host.AddCode(Code(
        {"function Join(a, b) { return a + '-' + b; }\nfunction Nothing() {}\n",
         "Function Join(a, b)\r\n Join = a & \"-\" & b\r\nEnd Function\r\nSub Nothing()\r\nEnd Sub\r\n"}));
    EXPECT_EQ(vb::CStr(host.Run("Join", {vb::Variant("A"), vb::Variant(2)})), "A-2");
    // A JScript function without a return and a VBScript Sub both come back as Empty.
    EXPECT_TRUE(host.Run("Nothing").IsEmpty());
}

TEST_P(ScriptHostTest, EvalAndExecuteStatementShareTheGlobals) {
    // x is not declared, so the assignment creates a global. Eval then sees 5 and gives 10, and
    // the next statement stores 6 in the sheet.
    host.ExecuteStatement(Code({"x = 5", "x = 5"}));
    EXPECT_EQ(vb::CLng(host.Eval("x * 2")), 10);
    host.ExecuteStatement(Code({"Sheet.Value(1) = x + 1", "Sheet.Value(1) = x + 1"}));
    EXPECT_EQ(vb::CLng(sheet->Value(1)), 6);
}

// Code whose failure the host reports, with the number and line expected in each language.
struct ErrorCase {
    const char* what;
    ScriptHostProgram program;
    bool inRun;  // the failure comes from Run("Test"), not from AddCode
    int32_t jscriptNumber;
    int32_t vbscriptNumber;
    int32_t line;
    // A fragment the reported line must contain, or nullptr to leave the text unchecked.
    const char* lineText;
};

class ScriptErrorTest : public ScriptHostTest {};

INSTANTIATE_TEST_SUITE_P(Languages, ScriptErrorTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

const ErrorCase kErrorCases[] = {
    {"syntax error",
     {"var a = 1;\r\nvar b = 2;\r\nvar c = ;\r\n", "Dim a\r\na = 1\r\nb = (\r\n"},
     false,
     1002,
     1002,
     3,
     nullptr},
    {"run-time error in top-level code",
     {"var a = 1;\r\nSheet.Value(7);\r\n", "Dim a\r\nSheet.Value(7) = 1\r\n"},
     false,
     9,
     9,
     2,
     "Sheet.Value(7)"},
    {"host error inside a procedure",
     {"function Test() {\r\n  var x = 1;\r\n  Sheet.Raise(1234, 'custom');\r\n}\r\n",
      "Function Test()\r\n  Dim x\r\n  Sheet.Raise 1234, \"custom\"\r\nEnd Function\r\n"},
     true,
     1234,
     1234,
     3,
     "  Sheet.Raise"},
    {"error raised by the script",
     {"function Test() {\r\n  var e = new Error('mine'); e.number = 5000; throw e;\r\n}\r\n",
      "Function Test()\r\n  Err.Raise 5000, \"Test\", \"mine\"\r\nEnd Function\r\n"},
     true,
     5000,
     5000,
     2,
     nullptr},
    {"unknown member",
     {"function Test() {\r\n  Sheet.Explode();\r\n}\r\n",
      "Function Test()\r\n  Sheet.Explode\r\nEnd Function\r\n"},
     true,
     438,
     438,
     2,
     "  Sheet.Explode"},
    {"wrong number of arguments",
     {"function Test() {\r\n\r\n  return Sheet.Scale();\r\n}\r\n",
      "Function Test()\r\n\r\n  Test = Sheet.Scale()\r\nEnd Function\r\n"},
     true,
     450,
     450,
     3,
     nullptr},
    {"unknown class",
     {"function Test() {\r\n  var o = new ActiveXObject('JXtest.None');\r\n}\r\n",
      "Function Test()\r\n  Dim o: Set o = CreateObject(\"JXtest.None\")\r\nEnd Function\r\n"},
     true,
     429,
     429,
     2,
     nullptr},
};

TEST_P(ScriptErrorTest, FailureSetsErrorWithNumberAndLine) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.what);
        host.Reset();
        host.AddObject("Sheet", sheet);
        const int32_t number = FailureOf([&] {
            host.AddCode(Code(c.program));
            // Syntax errors and faults in top-level code already throw from AddCode. A fault
            // inside a procedure shows up only when the procedure runs.
            if (c.inRun) host.Run("Test");
        });
        EXPECT_EQ(number, IsJScript() ? c.jscriptNumber : c.vbscriptNumber);
        EXPECT_EQ(host.Error().Line(), c.line);
        EXPECT_FALSE(host.Error().Source().empty());
        EXPECT_FALSE(host.Error().Description().empty());
        if (c.lineText) {
            EXPECT_NE(host.Error().Text().find(c.lineText), std::string::npos) << host.Error().Text();
        }
    }
}

TEST_P(ScriptHostTest, HostErrorKeepsItsSourceAndDescription) {
    host.AddCode(Code({"function Test() { Sheet.Raise(1234, 'custom'); }",
                       "Sub Test()\r\n Sheet.Raise 1234, \"custom\"\r\nEnd Sub\r\n"}));
    EXPECT_EQ(FailureOf([&] { host.Run("Test"); }), 1234);
    // The source is the object that raised the error, not the script or its language.
    EXPECT_EQ(host.Error().Source(), "Sheet");
    EXPECT_EQ(host.Error().Description(), "custom");
    host.Error().Clear();
    EXPECT_EQ(host.Error().Number(), 0);
    EXPECT_EQ(host.Error().Line(), 0);
}

TEST_P(ScriptHostTest, ProcedureThatDoesNotExistFails) {
    host.AddCode(Code({"function Present() {}", "Sub Present()\r\nEnd Sub\r\n"}));
    // Only a non-zero number is required here, so the languages may report different ones.
    EXPECT_NE(FailureOf([&] { host.Run("Absent"); }), 0);
}

TEST_P(ScriptHostTest, ResetDropsCodeAndObjects) {
    host.AddCode(Code({"var kept = 1;\nfunction Test() { return kept; }",
                       "Dim kept\r\nkept = 1\r\n"
                       "Function Test()\r\n Test = kept\r\nEnd Function\r\n"}));
    host.Reset();
    EXPECT_EQ(host.Procedures().Count(), 0);
    EXPECT_NE(FailureOf([&] { host.Run("Test"); }), 0);
    // This statement is valid in both languages, so it fails only because the name Sheet is gone.
    // The title checked below stays empty because the object was not reached.
    EXPECT_NE(FailureOf([&] { host.ExecuteStatement("Sheet.Title = 1"); }), 0);
    EXPECT_EQ(sheet->Title(), "");
    host.AddObject("Sheet", sheet);  // the name is free again
    // Reset keeps the chosen language.
    EXPECT_EQ(host.Language(), GetParam());
}

TEST_P(ScriptHostTest, ObjectNameIsAddedOnce) {
    // SetUp has already added "Sheet", and object names are compared without regard to case, so
    // "SHEET" is a duplicate.
    EXPECT_EQ(FailureOf([&] { host.AddObject("SHEET", std::make_shared<Sheet>()); }), 457);
}

TEST_P(ScriptHostTest, TimeoutStopsAnEndlessLoop) {
    host.setTimeout(50);
    // The loop has no exit of its own, so Run can return only because the host interrupts it.
    host.AddCode(Code({"function Spin() { var i = 0; while (true) { i++; } }",
                       "Sub Spin()\r\n Dim i\r\n Do\r\n  i = i + 1\r\n Loop\r\nEnd Sub\r\n"}));
    EXPECT_EQ(FailureOf([&] { host.Run("Spin"); }), kScriptTimedOut);
    // The host stays usable after the stop.
    host.setTimeout(-1);
    host.ExecuteStatement(Code({"Sheet.Title = 'after'", "Sheet.Title = \"after\""}));
    EXPECT_EQ(sheet->Title(), "after");
}

TEST(ScriptHostLanguageTest, LanguageIsChosenIgnoringCase) {
    ScriptHost host;
    EXPECT_EQ(host.Language(), "VBScript");
    host.setLanguage("JSCRIPT");
    // Language returns the registered spelling, not the one passed in.
    EXPECT_EQ(host.Language(), "JScript");
    try {
        host.setLanguage("Perl");
        // Reached only when setLanguage accepts the unknown name. FAIL records the failure and
        // returns from the test.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    // A refused name leaves the previous language in place.
    EXPECT_EQ(host.Language(), "JScript");
}

TEST(ScriptHostLanguageTest, ChangingLanguageDropsTheCode) {
    ScriptHost host;
    host.setLanguage("JScript");
    host.AddCode("function Test() { return 1; }");
    // Setting the same language again, here in another spelling, still drops the code.
    host.setLanguage("jscript");
    EXPECT_EQ(host.Procedures().Count(), 0);
}

}  // namespace
}  // namespace script
