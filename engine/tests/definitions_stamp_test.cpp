// A change of a definition between two recalculated records reaches the second one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/FormulaHost.h"
#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/vb/Strings.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

// 47-byte records of Date, Time, an entered X with a fixed upper specification limit of 10 and a calculated
// Y.
std::string Template(const std::string& calc) {
    return enginetest::CrLf({"[GENERAL]", "TITLE=Stamp", "[SYSTEM]", "RECORDLEN=47", "[FIELD]",
                             "NAME=Date", "TYPE=T",      "LENGTH=8", "[FIELD]",      "NAME=Time",
                             "TYPE=T",    "LENGTH=8",    "[FIELD]",  "NAME=X",       "TYPE=N",
                             "LENGTH=7",  "DECIMALS=2",  "USL=F10",  "RULES=A",      "[FIELD]",
                             "NAME=Y",    "TYPE=C",      "LENGTH=7", "DECIMALS=2",   "CALC=" + calc});
}

// Fixture for applications made from Template. Open writes and opens one, AddRule gives X its
// rule, Append adds records, and Recalculated shows which definitions the engine used for a
// record.
class DefinitionsStampTest : public ::testing::Test {
protected:
    void Open(JXaccess& a, const std::string& name, const std::string& calc) {
        temp.Write("app/" + name + ".jxt", Template(calc));
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant((temp / "app" / name).string()));
        ASSERT_TRUE(a.FileExists());
    }
    // Leaves Y unset, since it is calculated. PutRecord with 0 appends the buffer as a new record.
    static void Append(JXaccess& a, const std::string& x) {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("20261201"));
        a.setValue(vb::Variant(2), vb::Variant("08:00:00"));
        a.setValue(vb::Variant(3), vb::Variant(x));
        a.PutRecord(vb::Variant(0));
    }
    // Y of record n as the recalculation leaves it in the buffer.
    static std::string Recalculated(JXaccess& a, int32_t n) {
        // The record has to be in the buffer before ReCalcRecord works on it. Trim takes off the
        // padding to the field's width.
        a.GetRecord(vb::Variant(n));
        a.ReCalcRecord(n);
        return vb::Trim(vb::CStr(a.GetFieldText(4)));
    }
    // One global rule, which X follows: a single value beyond the upper specification limit breaks it.
    static void AddRule(JXaccess& a, const std::string& cond) {
        // Clearing first makes the new rule number 1, the index by which the cases below change or
        // remove it. With the condition ">" an X of 12 breaks it against the limit of 10, and
        // @RULE[V3] gives 1.
        a.Rules()->Clear();
        a.Rules()->Add("A", "R1", int16_t{1}, int16_t{1}, cond, "USL");
        a.Fields()->Item(3)->setRules("A");
    }

    jxtest::TempFolder temp;
};

TEST_F(DefinitionsStampTest, EachKindOfChangeReachesTheNextRecord) {
    struct Case {
        const char* what;
        const char* calc;
        const char* before;
        const char* after;
        std::function<void(JXaccess&)> change;
    };
    // Looks the field up at each use, so that no pointer is kept across a change.
    auto x = [](JXaccess& a) { return a.Fields()->Item(3); };
    // `before` is Y of record 1 and `after` is Y of record 2, both with X = 12. V3*2 gives 24.00,
    // and V3*3 gives 36.00 once the change is made. A blank result means that X no longer has a
    // fixed upper limit to read.
    const std::vector<Case> cases{
        {"limit value", "@USL[V3]", "10.00", "20.00", [&](JXaccess& a) { x(a)->setUSL(20); }},
        {"limit flag", "@USL[V3]", "10.00", "", [&](JXaccess& a) { x(a)->setUSLflag("C"); }},
        {"script let", "@USL[V3]", "10.00", "30.00", [&](JXaccess& a) { x(a)->Let("usl", vb::Variant(30)); }},
        {"copied field", "@USL[V3]", "10.00", "",
         [&](JXaccess& a) { a.CopyField(*a.Fields()->Item(1), *x(a)); }},
        {"whole field assigned", "@USL[V3]", "10.00", "", [&](JXaccess& a) { *x(a) = jxaccess::Field(); }},
        {"rule letters", "@RULE[V3]", "1.00", "0.00", [&](JXaccess& a) { x(a)->setRules(""); }},
        {"rule condition", "@RULE[V3]", "1.00", "0.00",
         [&](JXaccess& a) { a.Rules()->Item(vb::Variant(1))->setCond("<"); }},
        {"rule removed", "@RULE[V3]", "1.00", "0.00",
         [&](JXaccess& a) { a.Rules()->Remove(vb::Variant(1)); }},
        {"rules replaced", "@RULE[V3]", "1.00", "0.00",
         [&](JXaccess& a) { a.setRules(std::make_shared<jxaccess::Rules>()); }},
        {"calculation saved", "V3*2", "24.00", "36.00",
         [&](JXaccess& a) {
             // The new formula is set on the field and then saved by UpdateJXT; the case covers
             // the two steps together.
             a.Fields()->Item(4)->setCalculation("V3*3");
             a.UpdateJXT();
         }},
        {"template copied", "V3*2", "24.00", "12.00",
         [&](JXaccess& a) {
             // The other application's Y is plain V3, so after the copy the result is X itself,
             // 12.00.
             JXaccess other;
             temp.Write("app/other.jxt", Template("V3"));
             other.setOpenMode(jxaccess::FileReadOnly);
             other.OpenFile(vb::Variant((temp / "app" / "other").string()));
             a.CopyTemplate(other);
         }},
        {"template reopened", "V3*2", "24.00", "48.00",
         [&](JXaccess& a) {
             // The template is rewritten on disk behind the open object, and opening the same name
             // again must read V3*4 from it, giving 48.00.
             temp.Write("app/line.jxt", Template("V3*4"));
             a.OpenFile(vb::Variant((temp / "app" / "line").string()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JXaccess a;
        Open(a, "line", c.calc);
        AddRule(a, ">");
        Append(a, "12");
        // Both records hold the same X, so a difference between the two results can come from the
        // change alone.
        Append(a, "12");
        a.GetRecord(vb::Variant(1));
        // The recalculation is set up once, before the change, and not again after it.
        // ReCalcRecord itself has to notice that the definitions have moved on; if it went on with
        // what it prepared for record 1, record 2 would show the old value.
        a.SetupReCalc(1);
        EXPECT_EQ(Recalculated(a, 1), c.before);
        c.change(a);
        EXPECT_EQ(Recalculated(a, 2), c.after);
    }
}

// The stamp is how a formula host can tell that definitions have changed, so an operation that
// leaves it as it was would let outdated definitions stay in use.
TEST_F(DefinitionsStampTest, EveryDefinitionChangeMovesTheStamp) {
    JXaccess a;
    Open(a, "line", "V3");
    JXaccess source;
    Open(source, "source", "V3*2");
    // One host is kept through all the changes and asked again each time, so it must report the
    // current state of `a`, not that of its creation.
    const jxaccess::FormulaHost host(a);
    auto field = [&] { return a.Fields()->Item(3); };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one object and build on each other. "rule added" makes the
    // rule Q that the next three change, and "field added" makes the fifth field that "field
    // removed" takes away. Clearing the fields and closing the file come last because they leave
    // nothing for other cases to change.
    const std::vector<Case> cases{
        {"field name", [&] { field()->setName("Z"); }},
        {"field type", [&] { field()->setFieldType("A"); }},
        {"report type", [&] { field()->setReportType("A5"); }},
        {"popup", [&] { field()->setPopup("list"); }},
        {"key id", [&] { field()->setKeyID(2); }},
        {"lookup", [&] { field()->setLookup(1); }},
        {"comp data", [&] { field()->setCompData(1); }},
        {"lower limit", [&] { field()->setLSL(1); }},
        {"script let", [&] { field()->Let("Calculation", vb::Variant("V1")); }},
        {"field copied", [&] { a.CopyField(*source.Fields()->Item(4), *field()); }},
        {"field added", [&] { a.Fields()->Add("W", "N", 5); }},
        {"field removed", [&] { a.Fields()->Remove(vb::Variant(5)); }},
        {"fields replaced", [&] { a.setFields(source.Fields()); }},
        {"rule added", [&] { a.Rules()->Add("Q", "R9"); }},
        {"rule zone", [&] { a.Rules()->Item(vb::Variant("Q"))->setZone("LSL"); }},
        {"rule min", [&] { a.Rules()->Item(vb::Variant("Q"))->Let("Min", vb::Variant(2)); }},
        {"rule assigned", [&] { *a.Rules()->Item(vb::Variant("Q")) = jxaccess::Rule(); }},
        {"rules cleared", [&] { a.Rules()->Clear(); }},
        {"template copied", [&] { a.CopyTemplate(source); }},
        {"template written", [&] { a.UpdateJXT(); }},
        {"fields cleared", [&] { a.Fields()->Clear(); }},
        {"file closed", [&] { a.CloseFile(); }},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so that each change has to move the stamp by itself. A stamp
        // of 0 is ruled out as well.
        const uint64_t before = host.DefinitionsStamp();
        EXPECT_NE(before, 0u);
        c.change();
        EXPECT_NE(host.DefinitionsStamp(), before) << c.what;
    }
}

}  // namespace
