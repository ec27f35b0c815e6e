// Events of host objects reach script procedures named <object>_<event>, in every language, with
// by-reference arguments going back to the raiser.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"

namespace script {
namespace {

// A dial whose changes a handler may refuse or reword.
class Dial : public com::Dispatchable<Dial> {
public:
    int32_t Value() const { return value_; }
    // Raises BeforeChange; a handler's Cancel keeps the old value.
    void Change(int32_t value) {
        bool cancel = false;
        BeforeChange.Raise(value, cancel);
        // The value changes only after the handlers have run, so a handler that reads Value still
        // sees the old one.
        if (!cancel) value_ = value;
    }
    // Handlers may replace the text through the reference; with no handler the result stays
    // "plain".
    std::string Describe() {
        std::string text = "plain";
        Labelled.Raise(value_, text);
        return text;
    }

    // The reference in the parameter list is what makes Cancel a by-reference argument; the
    // int32_t goes one way, to the handler.
    com::Event<int32_t, bool&> BeforeChange;
    com::Event<int32_t, std::string&> Labelled;
    com::Event<> Ticked;

    static const com::MemberTable<Dial>& Members() {
        static const auto table = com::MemberTable<Dial>("Dial")
                                      .Property("Value", &Dial::Value)
                                      .Method("Change", &Dial::Change)
                                      .Method("Describe", &Dial::Describe)
                                      .Event("BeforeChange", &Dial::BeforeChange)
                                      .Event("Labelled", &Dial::Labelled)
                                      .Event("Ticked", &Dial::Ticked);
        return table;
    }

private:
    int32_t value_ = 0;
};

// The same program in both languages, so that one test body can serve each of them.
struct Program {
    const char* jscript;
    const char* vbscript;
};

class ScriptEventsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // VBScript is not in the language registry by itself, and setLanguage raises an error for
        // an unregistered name, so this must come before it.
        vbs::RegisterVBScript();
        host->setLanguage(GetParam());
        host->AddObject("Dial1", dial);
    }
    void AddCode(const Program& program) {
        host->AddCode(GetParam() == "JScript" ? program.jscript : program.vbscript);
    }
    std::string Eval(const Program& program) {
        return vb::CStr(host->Eval(GetParam() == "JScript" ? program.jscript : program.vbscript));
    }

    // Held by pointer so that a test can end the host while the dial lives on and raises further
    // events.
    std::unique_ptr<ScriptHost> host = std::make_unique<ScriptHost>();
    std::shared_ptr<Dial> dial = std::make_shared<Dial>();
};

// The generator puts the language into the test's name, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Languages, ScriptEventsTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

// The VBScript handler is written in small letters on purpose, to show that names match in any
// letter case. With 4 the test value > 10 is false and the change goes through; with 12 it is true
// and the dial stays at 4. The collected "4;12;" shows that each change ran the handler once.
TEST_P(ScriptEventsTest, HandlerSeesTheArgumentsAndItsCancelReachesTheRaiser) {
    AddCode(
        {"var seen = ''; function Dial1_BeforeChange(value, cancel) { seen += value + ';'; "
         "cancel.value = value > 10; }",
         "Dim seen\nSub dial1_beforechange(Value, Cancel)\nseen = seen & Value & \";\"\n"
         "Cancel = Value > 10\nEnd Sub"});
    dial->Change(4);
    EXPECT_EQ(dial->Value(), 4);
    dial->Change(12);
    EXPECT_EQ(dial->Value(), 4) << "the handler's Cancel keeps the old value";
    EXPECT_EQ(Eval({"seen", "seen"}), "4;12;");
}

TEST_P(ScriptEventsTest, TextTheHandlerSetsGoesBack) {
    AddCode({"function Dial1_Labelled(value, text) { text.value = text.value + ' ' + value; }",
             "Sub Dial1_Labelled(Value, Text)\nText = Text & \" \" & Value\nEnd Sub"});
    // The script has no BeforeChange handler, so this change is not refused, and Describe then
    // passes 7 along with "plain".
    dial->Change(7);
    EXPECT_EQ(dial->Describe(), "plain 7");
}

TEST_P(ScriptEventsTest, EventWithoutHandlerLeavesTheRaisersValues) {
    // The script handles Ticked alone. For BeforeChange and Labelled the delivery finds no
    // procedure and returns before touching the arguments, so cancel stays false and the text
    // stays as it was.
    AddCode({"function Dial1_Ticked() {}", "Sub Dial1_Ticked\nEnd Sub"});
    dial->Change(3);
    EXPECT_EQ(dial->Value(), 3);
    EXPECT_EQ(dial->Describe(), "plain");
}

// The handler runs nested, inside the engine call that executes Turn, and must finish before
// Change returns. So "before5" is logged ahead of "after5", and both pieces of script share the
// same log variable.
TEST_P(ScriptEventsTest, EventRaisedDuringAScriptCallRunsItsHandlerThen) {
    AddCode(
        {"var log = ''; function Dial1_BeforeChange(value, cancel) { log += 'before' + value + ' '; }\n"
         "function Turn() { Dial1.Change(5); log += 'after' + Dial1.Value; return log; }",
         "Dim log\nSub Dial1_BeforeChange(Value, Cancel)\nlog = log & \"before\" & Value & \" \"\nEnd Sub\n"
         "Function Turn()\nDial1.Change 5\nlog = log & \"after\" & Dial1.Value\nTurn = log\nEnd Function"});
    EXPECT_EQ(vb::CStr(host->Run("Turn")), "before5 after5");
}

TEST_P(ScriptEventsTest, HandlersErrorStaysWithTheHostAndTheRaiserCarriesOn) {
    AddCode(
        {"function Dial1_BeforeChange(value, cancel) { cancel.value = true; throw new Error('refused'); }",
         "Sub Dial1_BeforeChange(Value, Cancel)\nCancel = True\nErr.Raise 1234\nEnd Sub"});
    EXPECT_NO_THROW(dial->Change(9));
    // The dial would hold 9 if the write-back were skipped after an error.
    EXPECT_EQ(dial->Value(), 0) << "what the handler set before failing still counts";
    // Read straight after the event, because the next call into the host would clear the error.
    EXPECT_NE(host->Error().Number(), 0);
}

// The text cannot become a bool, so cancel keeps the false it had before the raise and the dial
// takes the 2.
TEST_P(ScriptEventsTest, ValueThatDoesNotConvertLeavesTheRaisersValue) {
    AddCode({"function Dial1_BeforeChange(value, cancel) { cancel.value = 'no such answer'; }",
             "Sub Dial1_BeforeChange(Value, Cancel)\nCancel = \"no such answer\"\nEnd Sub"});
    dial->Change(2);
    EXPECT_EQ(dial->Value(), 2);
}

TEST_P(ScriptEventsTest, ResetOrTheHostsEndStopsTheDelivery) {
    AddCode({"function Dial1_BeforeChange(value, cancel) { cancel.value = true; }",
             "Sub Dial1_BeforeChange(Value, Cancel)\nCancel = True\nEnd Sub"});
    host->Reset();
    dial->Change(1);
    EXPECT_EQ(dial->Value(), 1);
    // Shows that the connection itself is gone. The value check alone would also pass if the event
    // still arrived and merely found no procedure.
    EXPECT_FALSE(dial->BeforeChange.HasHandlers());

    // Reset keeps the language, so the same object name and code can be added again for the second
    // half, in which the host ends instead of being reset.
    host->AddObject("Dial1", dial);
    AddCode({"function Dial1_BeforeChange(value, cancel) { cancel.value = true; }",
             "Sub Dial1_BeforeChange(Value, Cancel)\nCancel = True\nEnd Sub"});
    host.reset();
    // The handler would have refused this change, so reaching 2 shows that nothing of the ended
    // host is called.
    dial->Change(2);
    EXPECT_EQ(dial->Value(), 2);
}

TEST_P(ScriptEventsTest, BorrowedObjectMayGoBeforeItsHost) {
    auto owned = std::make_unique<Dial>();
    // The wrapper only refers to the dial, which the unique_ptr owns, so the host keeps the
    // wrapper alive but not the dial.
    auto object = std::make_shared<com::BorrowedObject<Dial>>(*owned);
    host->AddObject("Owned", object);
    AddCode({"var n = 0; function Owned_Ticked() { n++; }\nfunction Read() { return Owned.Value; }",
             "Dim n\nSub Owned_Ticked\nn = n + 1\nEnd Sub\nFunction Read\nRead = Owned.Value\nEnd Function"});
    // Raised on the dial itself; the script hears it because the host connected to the dial's
    // events through the wrapper.
    owned->Ticked.Raise();
    EXPECT_EQ(Eval({"n", "n"}), "1");
    // Must come before the dial is destroyed: it cuts the wrapper's tie, so that a later script
    // call fails with an error and does not touch a dead object.
    object->Detach();
    owned.reset();
    try {
        host->Run("Read");
        ADD_FAILURE() << "a call into a control that is gone must fail";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidProcedureCall);
    }
    host.reset();  // drops its connection to an event that is gone
}

// Two hosts connect to one dial under different names, and each looks for handlers under the name
// it was given, Dial1_Ticked in one and Knob_Ticked in the other. Two raises must give 2 in both,
// so neither connection replaces the other or delivers twice.
TEST_P(ScriptEventsTest, EachHostHearsTheSharedObjectUnderItsOwnName) {
    ScriptHost other;
    other.setLanguage(GetParam());
    other.AddObject("Knob", dial);
    AddCode({"var n = 0; function Dial1_Ticked() { n++; }", "Dim n\nSub Dial1_Ticked\nn = n + 1\nEnd Sub"});
    other.AddCode(GetParam() == "JScript" ? "var k = 0; function Knob_Ticked() { k++; }"
                                          : "Dim k\nSub Knob_Ticked\nk = k + 1\nEnd Sub");
    dial->Ticked.Raise();
    dial->Ticked.Raise();
    EXPECT_EQ(Eval({"n", "n"}), "2");
    EXPECT_EQ(vb::CStr(other.Eval("k")), "2");
}

}  // namespace
}  // namespace script
