// Objects a script made and left in a host object outlive the script host that ran it (a hook's host is
// discarded after each call). A later call into such an object raises a script error; releasing it is
// harmless. Run under the sanitizer build, these tests also show that nothing reads freed memory.
#include <gtest/gtest.h>

#include "platform/com/MemberTable.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/tests/CaseNames.h"
#include "platform/vb/Conversions.h"

namespace vbs {
namespace {

// A cell a script can keep any value in, as a repository cell or an object property can.
class Holder : public com::Dispatchable<Holder> {
public:
    static const com::MemberTable<Holder>& Members() {
        static const auto table =
            com::MemberTable<Holder>("Holder").Property("Item", &Holder::Item, &Holder::setItem);
        return table;
    }
    vb::Variant Item() const { return item_; }
    void setItem(vb::Variant v) { item_ = std::move(v); }

private:
    vb::Variant item_;
};

constexpr const char* kKeeperClass =
    "Dim trail\n"
    "Class Keeper\n"
    " Public Count\n"
    " Public Function Bump()\n  Count = Count + 1\n  Bump = Count\n End Function\n"
    " Sub Class_Terminate()\n  trail = trail & \"t\"\n End Sub\n"
    "End Class\n";

class DiscardedHostTest : public ::testing::Test {
protected:
    // Runs code in a host of its own, which is discarded at the end.
    void RunAndDiscard(const std::string& code, const char* language = "VBScript") {
        script::ScriptHost host;
        host.setLanguage(language);
        host.AddObject("Holder", holder);
        host.AddCode(code);
    }
    // The error number a later host's code stops with, 0 for none.
    int32_t ErrorOfLaterCall(const std::string& code, const char* language = "VBScript") {
        script::ScriptHost host;
        host.setLanguage(language);
        host.AddObject("Holder", holder);
        try {
            host.AddCode(code);
        } catch (const vb::Error& e) {
            EXPECT_EQ(host.Error().Number(), e.Number());
            return e.Number();
        }
        return 0;
    }
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
};

TEST_F(DiscardedHostTest, ScriptObjectWorksWhileItsHostLives) {
    script::ScriptHost first;
    first.AddObject("Holder", holder);
    first.AddCode(std::string(kKeeperClass) + "Set k = New Keeper\nk.Bump\nSet Holder.Item = k\n");
    EXPECT_EQ(ErrorOfLaterCall("If Holder.Item.Bump() <> 2 Then Err.Raise 1\n"), 0);
}

struct LaterCall {
    const char* what;
    const char* code;
};

const LaterCall kLaterCalls[] = {
    {"method call", "x = Holder.Item.Bump()"},
    {"method statement", "Holder.Item.Bump"},
    {"field read", "x = Holder.Item.Count"},
    {"field write", "Holder.Item.Count = 5"},
    {"call from a procedure", "Function Use()\n Use = Holder.Item.Bump()\nEnd Function\nx = Use()"},
    {"call through a variable", "Set o = Holder.Item\nx = o.Bump()"},
};

class LaterCallTest : public DiscardedHostTest, public ::testing::WithParamInterface<LaterCall> {};

TEST_P(LaterCallTest, IntoAnObjectOfADiscardedHostRaisesAScriptError) {
    RunAndDiscard(std::string(kKeeperClass) + "Set k = New Keeper\nSet Holder.Item = k\n");
    EXPECT_EQ(ErrorOfLaterCall(GetParam().code), script::kScriptObjectGone) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(Calls, LaterCallTest, ::testing::ValuesIn(kLaterCalls), NameFromWhat());

TEST_F(DiscardedHostTest, TheErrorCanBeHandledByTheLaterScript) {
    RunAndDiscard(std::string(kKeeperClass) + "Set Holder.Item = New Keeper\n");
    script::ScriptHost host;
    host.AddObject("Holder", holder);
    host.AddCode("On Error Resume Next\nx = Holder.Item.Bump()\nr = Err.Number & \"|\" & Err.Description\n");
    EXPECT_EQ(vb::CStr(host.Eval("r")),
              std::to_string(script::kScriptObjectGone) + "|" + script::kScriptObjectGoneText);
}

TEST_F(DiscardedHostTest, ProcedureReferenceOfADiscardedHostRaisesAScriptError) {
    RunAndDiscard("Function Twice(x)\n Twice = x * 2\nEnd Function\nSet Holder.Item = GetRef(\"Twice\")\n");
    EXPECT_EQ(ErrorOfLaterCall("x = Holder.Item(4)"), script::kScriptObjectGone);
}

TEST_F(DiscardedHostTest, HostCodeCallingTheObjectGetsTheError) {
    RunAndDiscard(std::string(kKeeperClass) + "Set Holder.Item = New Keeper\n");
    com::DispatchPtr keeper = com::AsDispatch(holder->Item());
    ASSERT_TRUE(keeper);
    try {
        com::CallMethod(*keeper, "Bump");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), script::kScriptObjectGone);
    }
}

TEST_F(DiscardedHostTest, JScriptCallingTheObjectGetsTheError) {
    RunAndDiscard(std::string(kKeeperClass) + "Set Holder.Item = New Keeper\n");
    EXPECT_EQ(ErrorOfLaterCall("var n = Holder.Item.Bump();", "JScript"), script::kScriptObjectGone);
}

TEST_F(DiscardedHostTest, ReleasingTheObjectLaterRunsNoScriptCode) {
    RunAndDiscard(std::string(kKeeperClass) + "Set Holder.Item = New Keeper\n");
    script::ScriptHost host;
    host.AddObject("Holder", holder);
    // Class_Terminate of the released object would add to a trail; the old host's trail is gone.
    host.AddCode("trail = \"kept\"\nSet Holder.Item = Nothing\n");
    EXPECT_EQ(vb::CStr(host.Eval("trail")), "kept");
}

TEST_F(DiscardedHostTest, JScriptValuesCannotBeLeftInAHostObject) {
    holder->setItem(vb::Variant(int32_t{7}));
    for (const char* code : {"Holder.Item = function () { return 1; };", "Holder.Item = { a: 1 };"}) {
        EXPECT_EQ(ErrorOfLaterCall(code, "JScript"), vb::err::TypeMismatch) << code;
        EXPECT_EQ(vb::CLng(holder->Item()), 7) << code;
    }
}

TEST_F(DiscardedHostTest, CallSiteOfALastingHostFollowsClassesOfLaterHosts) {
    // The lasting host's call site first sees a class of one discarded host, then classes of later
    // ones, which may be placed where the freed class was.
    script::ScriptHost lasting;
    lasting.AddObject("Holder", holder);
    lasting.AddCode("Function NameOf()\n NameOf = Holder.Item.Name\nEnd Function\n");
    for (int i = 0; i < 8; ++i) {
        script::ScriptHost maker;
        maker.AddObject("Holder", holder);
        const std::string fields = i % 2 ? " Public Other, Name\n" : " Public Name\n";
        maker.AddCode("Class C" + std::to_string(i) + "\n" + fields + "End Class\nSet o = New C" +
                      std::to_string(i) + "\no.Name = \"n" + std::to_string(i) + "\"\nSet Holder.Item = o\n");
        EXPECT_EQ(vb::CStr(lasting.Run("NameOf")), "n" + std::to_string(i));
        holder->setItem(vb::Variant());
    }
}

}  // namespace
}  // namespace vbs
