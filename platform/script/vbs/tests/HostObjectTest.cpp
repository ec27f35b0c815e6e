// Scripts calling host objects: indexed properties, out-parameters, default members, For Each,
// errors crossing into the script, CreateObject, global members, and the ui hooks.
#include <gtest/gtest.h>

#include "platform/com/ClassFactory.h"
#include "platform/com/MemberTable.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/script/vbs/tests/CaseNames.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"

namespace vbs {
namespace {

// Lets scripts work on C++ objects and checks both sides of the boundary. Gauge offers three
// numbered values, a name, out-parameters and a method that fails; its member table is what
// connects script names to C++ methods. The fixture puts one Gauge into an engine under that name
// and registers the class for CreateObject, and the table cases then leave their result in r. The
// other tests go the opposite way, with the host running procedures, calling script objects and
// reading errors, and also cover global members, dialogs, byte arrays and the timeout.
class Gauge : public com::Dispatchable<Gauge> {
public:
    static const com::MemberTable<Gauge>& Members() {
        // A function-local static, so the table is built on the first call and shared by all Gauge
        // objects.
        static const auto table = com::MemberTable<Gauge>("Gauge")
                                      .Property("Value", &Gauge::Value, &Gauge::setValue)
                                      .Property("Name", &Gauge::Name, &Gauge::setName)
                                      .Method("GetRange", &Gauge::GetRange)
                                      .Method("Fail", &Gauge::Fail)
                                      .Default("Value")
                                      .Enumerate([](Gauge& g) {
                                          // Returns a new vector rather than a view of values_, so
                                          // a script that writes Gauge.Value during its loop does
                                          // not alter the list handed out.
                                          return std::vector<vb::Variant>(g.values_.begin(), g.values_.end());
                                      });
        return table;
    }
    vb::Variant Value(int32_t i) const { return values_.at(Index(i)); }
    // The index comes first and the new value last: Gauge.Value(2) = 10 arrives as i = 2, v = 10.
    void setValue(int32_t i, vb::Variant v) { values_.at(Index(i)) = std::move(v); }
    std::string Name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Out-parameters: the smallest and largest value.
    void GetRange(double& low, double& high) const {
        // Starting both from the first element keeps the result right for any signs; with -4, 2, 3
        // the outcome is low -4 and high 3. values_ holds three elements from the start, so
        // element 0 exists.
        low = high = vb::CDbl(values_[0]);
        for (const auto& v : values_) {
            low = std::min(low, vb::CDbl(v));
            high = std::max(high, vb::CDbl(v));
        }
    }
    void Fail(int32_t number) { throw vb::Error(number, "Gauge", "gauge failed"); }

private:
    // Turns the script's 1-based number into a vector position: 2 becomes 1, while 0 and 5 raise
    // error 9. The check precedes the cast because a negative number would become a huge size_t.
    // The limit 3 must stay equal to the size of values_.
    static size_t Index(int32_t i) {
        if (i < 1 || i > 3) throw vb::Error(vb::err::SubscriptOutOfRange);
        return static_cast<size_t>(i - 1);
    }
    std::vector<vb::Variant> values_ = {vb::Variant(int32_t{1}), vb::Variant(int32_t{2}),
                                        vb::Variant(int32_t{3})};
    std::string name_;
};

class HostObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With false the members are reached through the name Gauge only;
        // MembersOfAGlobalObjectAreNamesOfTheScript passes true to get them as bare names.
        engine.AddObject("Gauge", gauge, false);
        // The factory makes a new Gauge per call, so an object from CreateObject shares neither
        // name nor values with the fixture's. TearDown takes the registration back, so it does not
        // outlast the test.
        com::RegisterClass("JXtest.Gauge", [] { return std::make_shared<Gauge>(); });
    }
    void TearDown() override { com::UnregisterClass("JXtest.Gauge"); }
    std::string Run(const std::string& code) {
        engine.AddCode(code);
        return vb::CStr(engine.Eval("r"));
    }
    VBScriptEngine engine;
    // Kept by the test as well as given to the engine, so that a test can inspect the object after
    // the script has changed it.
    std::shared_ptr<Gauge> gauge = std::make_shared<Gauge>();
};

struct HostCase {
    const char* what;
    const char* code;
    const char* expected;
};

// A case starts with a fresh engine and the values 1, 2, 3, hence "123" from For Each and "1:3"
// from GetRange. Out-parameters are written into the script's variables both with and without
// Call, even when these were never declared. The class is registered as JXtest.Gauge but created
// as jxtest.gauge, so the lookup must ignore case.
const HostCase kHostCases[] = {
    {"indexed property read and write", "Gauge.Value(2) = 10\nr = Gauge.Value(2) + Gauge.Value(3)", "13"},
    {"plain property", "Gauge.Name = \"g1\"\nr = Gauge.Name & \"!\"", "g1!"},
    {"out-parameters write back",
     "Dim lo, hi\nGauge.Value(1) = -4\nGauge.GetRange lo, hi\nr = lo & \":\" & hi", "-4:3"},
    {"out-parameters through call", "Call Gauge.GetRange(lo, hi)\nr = lo & \":\" & hi", "1:3"},
    {"default member read", "r = Gauge(3) * 2", "6"},
    {"default member write", "Gauge(1) = 9\nr = Gauge.Value(1)", "9"},
    {"for each over a host object", "For Each v In Gauge\n r = r & v\nNext", "123"},
    {"host error caught",
     "On Error Resume Next\nGauge.Fail 77\nr = Err.Number & Err.Source & Err.Description",
     "77Gaugegauge failed"},
    {"host index error caught", "On Error Resume Next\nx = Gauge.Value(5)\nr = Err.Number", "9"},
    {"create a registered class",
     "Set g = CreateObject(\"jxtest.gauge\")\ng.Name = \"new\"\nr = g.Name & TypeName(g)", "newGauge"},
    {"unknown class", "On Error Resume Next\nSet g = CreateObject(\"JXtest.None\")\nr = Err.Number", "429"},
    {"object passed to a procedure",
     "Sub Touch(o)\n o.Name = \"touched\"\nEnd Sub\nTouch Gauge\nr = Gauge.Name", "touched"},
    {"with on a host object", "With Gauge\n .Value(1) = 5\n r = .Value(1)\nEnd With", "5"},
};

class HostCaseTest : public HostObjectTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostCaseTest, GivesItsResult) {
    try {
        EXPECT_EQ(Run(GetParam().code), GetParam().expected) << GetParam().code;
    } catch (const script::ScriptError& e) {
        // Caught here so that a failing case reports the script's error number and line together
        // with its code.
        ADD_FAILURE() << e.Number() << " " << e.Description() << " line " << e.Line() << "\n"
                      << GetParam().code;
    }
}

INSTANTIATE_TEST_SUITE_P(Host, HostCaseTest, ::testing::ValuesIn(kHostCases), NameFromWhat());

TEST_F(HostObjectTest, HostErrorReachesTheHostWithItsNumberSourceAndLine) {
    try {
        engine.AddCode("x = 1\nGauge.Fail 1234\n");
        ADD_FAILURE() << "no error";
    } catch (const script::ScriptError& e) {
        EXPECT_EQ(e.Number(), 1234);
        EXPECT_EQ(e.Source(), "Gauge");
        EXPECT_EQ(e.Description(), "gauge failed");
        EXPECT_EQ(e.Line(), 2);
    }
}

// Parameters are by reference unless marked ByVal, so Cancel changes args[0] to True while copy =
// 1 leaves args[1] at 0. The arguments therefore have to be a vector the test can read afterwards.
TEST_F(HostObjectTest, RunWritesByReferenceArgumentsBack) {
    engine.AddCode("Sub Hook(Cancel, ByVal copy)\n Cancel = True\n copy = 1\nEnd Sub\n");
    std::vector<vb::Variant> args = {vb::Variant(false), vb::Variant(int32_t{0})};
    engine.Run("Hook", args);
    EXPECT_TRUE(vb::CBool(args[0]));
    EXPECT_EQ(vb::CLng(args[1]), 0);
}

TEST_F(HostObjectTest, ScriptObjectsAreCallableFromTheHost) {
    engine.AddCode(
        "Class Point\n Public X\n Public Function Twice()\n  Twice = X * 2\n End Function\nEnd Class\n"
        "Set p = New Point\np.X = 21\n");
    // The script object stays usable because its engine, a fixture member, is still alive. Member
    // names are found in any case: "twice" reaches Twice and gives 21 * 2 = 42.
    com::DispatchPtr p = com::AsDispatch(engine.Eval("p"));
    ASSERT_TRUE(p);
    EXPECT_EQ(vb::CLng(com::CallMethod(*p, "twice")), 42);
    com::SetProperty(*p, "X", vb::Variant(int32_t{5}));
    EXPECT_EQ(vb::CLng(com::GetProperty(*p, "x")), 5);
}

TEST_F(HostObjectTest, MembersOfAGlobalObjectAreNamesOfTheScript) {
    VBScriptEngine e;
    e.AddObject("Gauge", gauge, true);
    // Assigning to Name must set the Gauge's property instead of creating a script variable, which
    // the last check confirms on the C++ object.
    e.AddCode("Name = \"global\"\nr = Value(2) & Name\n");
    EXPECT_EQ(vb::CStr(e.Eval("r")), "2global");
    EXPECT_EQ(gauge->Name(), "global");
}

TEST_F(HostObjectTest, ProceduresAreListedInDefinitionOrder) {
    // B is defined before A, so a list sorted by name would fail.
    engine.AddCode("Sub B(x, y)\nEnd Sub\nFunction A()\nEnd Function\n");
    auto procs = engine.Procedures();
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_EQ(procs[0].name, "B");
    EXPECT_EQ(procs[0].numArgs, 2);
    EXPECT_FALSE(procs[0].hasReturnValue);
    EXPECT_EQ(procs[1].name, "A");
    EXPECT_TRUE(procs[1].hasReturnValue);
}

TEST_F(HostObjectTest, MsgBoxAndInputBoxGoThroughTheUiHooks) {
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    ui::Answer yes;
    yes.button = ui::vbNo;
    // Answers are used in the order they are queued, so they must be there before the script runs:
    // the No button first, which MsgBox returns as 7, then the text for InputBox. Together they
    // make "7typed".
    ui::headless::QueueAnswer(yes);
    ui::Answer typed;
    typed.text = "typed";
    ui::headless::QueueAnswer(typed);
    EXPECT_EQ(Run("a = MsgBox(\"Sure?\", vbYesNo, \"Title\")\nr = a & InputBox(\"Name?\")"), "7typed");
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Sure?");
    EXPECT_EQ(ui::headless::Log()[0].title, "Title");
    // The dialog queue, log and quiet flag do not belong to the fixture, so the test resets them
    // itself.
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

// A record buffer: a byte array numbered from 1.
class Record : public com::Dispatchable<Record> {
public:
    static const com::MemberTable<Record>& Members() {
        static const auto table = com::MemberTable<Record>("Record")
                                      .Property("Buffer", &Record::Buffer)
                                      .Property("Plain", &Record::Plain)
                                      .Property("Unread", &Record::Unread);
        return table;
    }
    vb::Variant Buffer() const { return vb::Variant(vb::Variant::Bytes({'a', 'b', 'c'}, 1)); }
    vb::Variant Plain() const { return vb::Variant(vb::Variant::Bytes{'x', 'y'}); }
    // An empty array numbered from 1 has its upper bound below its lower one: 1, 0 and length 0.
    vb::Variant Unread() const { return vb::Variant(vb::Variant::Bytes({}, 1)); }
};

TEST_F(HostObjectTest, ByteArraysAnswerTheirBoundsAndLength) {
    VBScriptEngine e;
    e.AddObject("Rec", std::make_shared<Record>(), false);
    // On Error Resume Next comes only after the bounds have been read, so a failure in those lines
    // would stop the test instead of being passed over. It is there for UBound(b, 2), which asks
    // for a dimension the array lacks.
    e.AddCode(
        "b = Rec.Buffer\n"
        "r = LBound(b) & \" \" & UBound(b) & \" \" & LenB(b) & \" \" & UBound(b, 1) & \" \" & TypeName(b) & "
        "\" \" & IsArray(b) & \" \" & CStr(b)\n"
        "p = LBound(Rec.Plain) & \" \" & UBound(Rec.Plain) & \" \" & LenB(Rec.Plain)\n"
        "u = LBound(Rec.Unread) & \" \" & UBound(Rec.Unread) & \" \" & LenB(Rec.Unread)\n"
        "On Error Resume Next\n"
        "x = UBound(b, 2)\n"
        "e = Err.Number\n");
    EXPECT_EQ(vb::CStr(e.Eval("r")), "1 3 3 3 Byte() True abc");
    EXPECT_EQ(vb::CStr(e.Eval("p")), "0 1 2");
    EXPECT_EQ(vb::CStr(e.Eval("u")), "1 0 0");
    EXPECT_EQ(vb::CLng(e.Eval("e")), vb::err::SubscriptOutOfRange);
}

TEST_F(HostObjectTest, TimeoutStopsAnEndlessLoopEvenUnderResumeNext) {
    // Has to be set before AddCode, which does not return by itself from this loop. The timeout
    // must also get past On Error Resume Next, or the script would carry on with its next
    // statement.
    engine.setTimeout(30);
    try {
        engine.AddCode("On Error Resume Next\nDo\n x = x + 1\nLoop\n");
        ADD_FAILURE() << "no timeout";
    } catch (const script::ScriptError& e) {
        EXPECT_EQ(e.Number(), script::kScriptTimedOut);
    }
}

}  // namespace
}  // namespace vbs
