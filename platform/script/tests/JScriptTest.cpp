// What only the JScript side of the host does: dates, globals from members, and loops that try to
// outlive the timeout.
#include <gtest/gtest.h>

#include "platform/com/tests/SampleObjects.h"
#include "platform/script/ScriptHost.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"

namespace script {
namespace {

using com::testing::Sheet;

class JScriptTest : public ::testing::Test {
protected:
    // The language must come first, since setting it drops the objects added before. AddObject
    // then creates the engine, so each test starts with a live one.
    void SetUp() override {
        host.setLanguage("JScript");
        host.AddObject("Sheet", sheet);
    }
    ScriptHost host;
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
};

// The script adds 1 to getMonth because JavaScript counts months from 0, so March comes back as 2.
TEST_F(JScriptTest, DatesCrossAsLocalDateAndTime) {
    sheet->setValue(1, vb::Variant::FromDate(vb::DateSerial(2024, 3, 15) + vb::TimeSerial(14, 30, 5)));
    EXPECT_EQ(
        vb::CStr(host.Eval("var d = Sheet.Value(1); d.getFullYear() + '-' + (d.getMonth() + 1) + '-' + "
                           "d.getDate() + ' ' + d.getHours() + ':' + d.getMinutes() + ':' + d.getSeconds()")),
        "2024-3-15 14:30:5");
    // Month 11 is December, so this is 29 December 1899, one day before day 0 of the date serials.
    // The day part is -1 and 6:00 is a quarter of a day; for negative serials the fraction counts
    // by its size, which gives -1.25 and not -0.75.
    host.ExecuteStatement("Sheet.Value(2) = new Date(1899, 11, 29, 6, 0, 0)");
    ASSERT_TRUE(sheet->Value(2).holds<vb::Date>());
    EXPECT_DOUBLE_EQ(sheet->Value(2).get<vb::Date>().serial, -1.25);
}

// JavaScript has a single number type, so the choice is made by value on the way to the host: 3
// becomes a Long and 2.5 a Double.
TEST_F(JScriptTest, NumbersArriveAsLongWhenWhole) {
    host.ExecuteStatement(
        "Sheet.Value(1) = 3; Sheet.Value(2) = 2.5; Sheet.Value(3) = 'x'; Sheet.Value(4) = null");
    EXPECT_EQ(sheet->Value(1).Type(), vb::VarType::Long);
    EXPECT_EQ(sheet->Value(2).Type(), vb::VarType::Double);
    EXPECT_EQ(sheet->Value(3).Type(), vb::VarType::String);
    EXPECT_TRUE(sheet->Value(4).IsNull());
}

TEST_F(JScriptTest, ArraysCrossBothWays) {
    host.ExecuteStatement("Sheet.Value(1) = [1, 'two', 3.5]");
    ASSERT_TRUE(sheet->Value(1).IsArray());
    EXPECT_EQ(vb::CStr(sheet->Value(1).AsArray()->data[1]), "two");
    EXPECT_EQ(vb::CLng(host.Eval("Sheet.Value(1).length")), 3);
}

TEST_F(JScriptTest, ObjectMembersBecomeGlobalWhenAsked) {
    auto record = std::make_shared<Sheet>();
    host.AddObject("Record", record, true);
    // The unqualified names must resolve to record, the object added with addMembers; the checks
    // therefore read record and not the fixture's sheet, which was added without it.
    host.ExecuteStatement("Title = 'global'; Value(2) = Scale(4)");
    EXPECT_EQ(record->Title(), "global");
    EXPECT_EQ(vb::CDbl(record->Value(2)), 40.0);
}

// As with the objects of other script hosts, an object whose default member takes arguments is
// called for it: Sheet.Fields(2) is Sheet.Fields.Item(2), Sheet(1) is Sheet.Value(1).
TEST_F(JScriptTest, ObjectsAreCalledForTheirDefaultMember) {
    sheet->setValue(1, vb::Variant(7));
    EXPECT_EQ(vb::CStr(host.Eval("Sheet.Fields(2).Name")), vb::CStr(host.Eval("Sheet.Fields.Item(2).Name")));
    // Both sides ask the script for Count, so the check holds for whatever number of fields the
    // sheet has; only the 7 comes from the default member call.
    EXPECT_EQ(vb::CLng(host.Eval("Sheet(1) + Sheet.Fields.Count")),
              7 + vb::CLng(host.Eval("Sheet.Fields.Count")));
    EXPECT_EQ(vb::CStr(host.Eval("typeof Sheet.Fields(2)")), "object");  // a field's default takes nothing
    EXPECT_THROW(host.Eval("Sheet.Fields(2)(1)"), vb::Error);
}

TEST_F(JScriptTest, TimeoutCannotBeCaughtByTheScript) {
    // Reaches the engine that SetUp already created, since setTimeout passes the limit on to it.
    host.setTimeout(30);
    // The script's catch would swallow a timeout raised in the inner loop and the outer loop would
    // start it again. Run can only end if the script cannot hold the timeout back.
    host.AddCode("function Stubborn() { for (;;) { try { while (true) {} } catch (e) {} } }");
    try {
        host.Run("Stubborn");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), kScriptTimedOut);
        EXPECT_EQ(e.Description(), kScriptTimedOutText);
    }
}

TEST_F(JScriptTest, ErrorTextIsTheUsersLineBeforeRewriting) {
    // The second line assigns to a call, a form that is rewritten before it is compiled. The
    // reported text must still be the line as written, with its indentation and without its line
    // end.
    host.AddCode("function Test() {\r\n  Sheet.Value(8) = 1;\r\n}\r\n");
    EXPECT_THROW(host.Run("Test"), vb::Error);
    EXPECT_EQ(host.Error().Number(), 9);
    EXPECT_EQ(host.Error().Line(), 2);
    EXPECT_EQ(host.Error().Text(), "  Sheet.Value(8) = 1;");
}

TEST_F(JScriptTest, ProceduresOfFailedTopLevelCodeStayCallable) {
    // Later is compiled before Sheet.Explode fails at top level. AddCode refreshes the procedure
    // list on failure too, which is why Count is 1 and Run finds the function.
    EXPECT_THROW(host.AddCode("function Later() { return 'ok'; }\nSheet.Explode();\n"), vb::Error);
    EXPECT_EQ(host.Procedures().Count(), 1);
    EXPECT_EQ(vb::CStr(host.Run("Later")), "ok");
}

TEST_F(JScriptTest, ScriptSeesNoFileOrProcessFacilities) {
    // typeof on an undeclared name yields "undefined" without raising an error, so the four
    // results can simply be joined.
    EXPECT_EQ(vb::CStr(host.Eval("typeof require + typeof print + typeof process + typeof WScript")),
              "undefinedundefinedundefinedundefined");
}

}  // namespace
}  // namespace script
