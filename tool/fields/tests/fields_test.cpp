/*
 * Drives the Fields object from VBScript and checks the outcome both through script expressions
 * and directly in C++. The fixture gives the script host the same object that the test holds, so
 * either side sees the other's changes.
 */
#include "tool/fields/Fields.h"

#include <gtest/gtest.h>

#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace {

class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vbs::RegisterVBScript();
        host_.AddObject("Fields", fields_);
    }
    vb::Variant Eval(const std::string& expression) { return host_.Eval(expression); }
    // Gives 0 when the statement runs through, so a table of cases can list successes and failures
    // alike.
    int32_t ErrorOf(const std::string& statement) {
        try {
            host_.ExecuteStatement(statement);
        } catch (const vb::Error& e) {
            return e.Number();
        }
        return 0;
    }

    std::shared_ptr<jxtool::Fields> fields_ = std::make_shared<jxtool::Fields>();
    script::ScriptHost host_;
};

TEST_F(FieldsTest, AFieldAddedByNameAloneHasTheDefaults) {
    host_.ExecuteStatement("Fields.Add \"X\"");
    const jxtool::Field& x = fields_->At(1);
    EXPECT_EQ(x.Name(), "X");
    EXPECT_EQ(x.FieldType(), "N");
    EXPECT_EQ(x.FindText(), "");
    EXPECT_EQ(x.FindCount(), 1);
    EXPECT_EQ(x.Start(), 1);
    EXPECT_EQ(x.Length(), 1);
    EXPECT_FALSE(x.Required());
    EXPECT_EQ(x.MinValue(), 0);
    EXPECT_EQ(x.MaxValue(), 0);
    // Fields(1) names no member and so goes through the default one, Item.
    EXPECT_EQ(vb::CStr(Eval("Fields(1).FieldType & Fields.Item(1).Length")), "N1");
}

// Each argument differs from the default of its property, so one that was dropped or landed in the
// wrong place would show.
TEST_F(FieldsTest, EveryArgumentOfAddLandsInItsProperty) {
    host_.ExecuteStatement("Set f = Fields.Add(\"Weight\", \"T\", \"ST,\", 2, -3, 8, True, 0.5, 10)");
    const jxtool::CaptureFieldRules r = fields_->At(1).Rules();
    EXPECT_EQ(r.Name, "Weight");
    EXPECT_EQ(r.FieldType, "T");
    EXPECT_EQ(r.FindText, "ST,");
    EXPECT_EQ(r.FindCount, 2);
    EXPECT_EQ(r.Start, -3);
    EXPECT_EQ(r.Length, 8);
    EXPECT_TRUE(r.Required);
    EXPECT_EQ(r.MinValue, 0.5);
    EXPECT_EQ(r.MaxValue, 10);
    // f is the stored field itself, so the change is visible through At(1). The text "7" is
    // converted on assignment, and 40000 does not fit in 16 bits (at most 32767), so it fails and
    // the 7 stays.
    host_.ExecuteStatement("f.FindCount = \"7\"");
    EXPECT_EQ(fields_->At(1).FindCount(), 7);
    EXPECT_EQ(ErrorOf("f.FindCount = 40000"), vb::err::Overflow);
    EXPECT_EQ(ErrorOf("f.MinValue = \"low\""), vb::err::TypeMismatch);
    EXPECT_EQ(fields_->At(1).FindCount(), 7);
}

// The cases run in turn against one list of three fields. The last one adds with a count that is
// too wide, and Count must still be 3 afterwards.
TEST_F(FieldsTest, ItemsArePositionsNumericTextIncludedAndNeverKeys) {
    host_.ExecuteStatement("Fields.Add \"A\" : Fields.Add \"B\" : Fields.Add \"C\"");
    struct Case {
        const char* statement;
        int32_t error;
    } cases[] = {
        {"x = Fields.Item(\"2\").Name", 0},
        {"x = Fields.Item(\"B\").Name", vb::err::InvalidProcedureCall},
        {"x = Fields.Item(4).Name", vb::err::SubscriptOutOfRange},
        {"x = Fields.Item(0).Name", vb::err::SubscriptOutOfRange},
        {"x = Fields.Item(70000).Name", vb::err::Overflow},
        {"Fields.Add \"D\", \"N\", \"\", 40000", vb::err::Overflow},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.statement), c.error) << c.statement;
    EXPECT_EQ(vb::CStr(Eval("Fields.Item(\"2\").Name")), "B");
    EXPECT_EQ(fields_->Count(), 3);
    // Removes A by position, given as text; B and C move up to positions 1 and 2, and For Each
    // visits them in that order, giving "BC".
    host_.ExecuteStatement("Fields.Remove \"1\"");
    host_.AddCode(
        "Function Names()\n"
        "  For Each f In Fields : Names = Names & f.Name : Next\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host_.Run("Names", {})), "BC");
    host_.ExecuteStatement("Fields.Clear");
    EXPECT_EQ(vb::CLng(Eval("Fields.Count")), 0);
}

}  // namespace
