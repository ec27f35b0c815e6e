/*
 * Checks how the user's script files are loaded and how their hooks run during an entry.
 * LoadScripts joins the global script and the application's script into one text and hands it to
 * the script host. RunScriptHook then calls a hook by name, raises a start and an end event around
 * it and returns its answer. Errors appear as message boxes, which the tests read from the
 * headless log, and leave an empty answer so that the entry can go on. The files must be written
 * before LoadScripts.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryScripts.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/vb/Strings.h"

namespace jxupdate::testing {
namespace {

class EntryScriptsTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(Spaced(2));
        ShowView();
        // The handlers record the events in order, so a test can tell a hook that ran and answered
        // "" from one that was not run.
        state.Events.ScriptStart = [this](const std::string& n) { events.push_back("start " + n); };
        state.Events.ScriptEnd = [this](const std::string& n) { events.push_back("end " + n); };
    }
    void WriteGlobal(const std::string& text) { temp.Write("system/JXscript.jxx", text); }
    // The application's script lies beside its data file under the same base name, while the
    // global one has its own system folder.
    void WriteApplication(const std::string& text) { files::WriteAllBytes(Base() + ".jxx", text); }
    std::vector<ui::Shown> Boxes() const { return ui::headless::Log(); }

    std::vector<std::string> events;
};

// Option Explicit stands in both scripts on purpose: VBScript accepts it only before other
// statements, so the second one cannot stay once the texts are joined.
constexpr const char* kGlobal = "Option Explicit\r\nDim seen\r\n";
constexpr const char* kCommon =
    "Function jx_afterdisplay(a) : jx_afterdisplay = \"cancel\" : End Function\r\n";
constexpr const char* kApplication =
    "OPTION EXPLICIT\r\n$INCLUDE common.jxx\r\nFunction JX_BeforeDisplay(a)\r\n  Dim x\r\n"
    "  Err.Raise 1001, \"Line1Script\", \"Boom\"\r\nEnd Function\r\n";

TEST_F(EntryScriptsTest, CombinesBothScriptsAndReportsAHookThatRaises) {
    WriteGlobal(kGlobal);
    WriteApplication(kApplication);
    temp.Write("common.jxx", kCommon);
    LoadScripts(state);
    // The global text comes first, the application's Option Explicit is turned into a comment, and
    // the include line is replaced by the text of common.jxx.
    EXPECT_EQ(state.ScriptText,
              std::string(kGlobal) + "'OPTION EXPLICIT\r\n" + kCommon +
                  "Function JX_BeforeDisplay(a)\r\n  Dim x\r\n  Err.Raise 1001, \"Line1Script\", \"Boom\"\r\n"
                  "End Function\r\n");
    EXPECT_EQ(RunScriptHook(state, "JX_BeforeDisplay", "A"), "");
    ASSERT_EQ(Boxes().size(), 1u);
    // The line number counts in the joined text: two global lines, the commented option, the
    // included function, then the hook's own first two lines make the raising line number 7.
    EXPECT_EQ(Boxes()[0].prompt,
              "Error 1001: Boom\r\n\r\nProcedure: JX_BeforeDisplay\r\n\r\n"
              "Line 7:   Err.Raise 1001, \"Line1Script\", \"Boom\"");
    EXPECT_EQ(Boxes()[0].title, state.ScriptHost.Error().Source());
    EXPECT_FALSE(Boxes()[0].title.empty());
    // The end event is raised even though the hook failed.
    EXPECT_EQ(events, (std::vector<std::string>{"start JX_BeforeDisplay", "end JX_BeforeDisplay"}));
}

TEST_F(EntryScriptsTest, HookNamesMatchInAnyCaseAndAnswersComeBackAsWritten) {
    WriteApplication(kCommon);
    LoadScripts(state);
    // The script spells the name in lower case. The events carry the caller's spelling, and the
    // answer keeps its own case.
    EXPECT_EQ(RunScriptHook(state, "JX_AfterDisplay", "E"), "cancel");
    EXPECT_EQ(events, (std::vector<std::string>{"start JX_AfterDisplay", "end JX_AfterDisplay"}));
}

TEST_F(EntryScriptsTest, AJScriptFirstLineSwitchesBothScripts) {
    // The word JSCRIPT in the global script's first line sets the language for both files. The
    // application's hook also sees the global variable: 'J' and "I" give "JI".
    WriteGlobal("// JSCRIPT hooks\r\nvar prefix = 'J';\r\n");
    WriteApplication("function JX_Initialize(a) { return prefix + a; }\r\n");
    LoadScripts(state);
    EXPECT_EQ(vb::UCase(state.ScriptHost.Language()), "JSCRIPT");
    EXPECT_EQ(RunScriptHook(state, "JX_Initialize", "I"), "JI");
}

TEST_F(EntryScriptsTest, WithoutScriptFilesNoHookRunsAndNoEventIsRaised) {
    LoadScripts(state);
    EXPECT_EQ(state.ScriptText, "");
    EXPECT_EQ(RunScriptHook(state, "JX_Initialize", "A"), "");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EntryScriptsTest, ScriptsReachTheRecordThroughJXfile) {
    WriteApplication(
        "Function JX_BeforeDisplay(a)\r\n  JXfile.Value(4) = \"SCR\"\r\n"
        "  JX_BeforeDisplay = JXrep.RecordCount & JXselect.Filename\r\nEnd Function\r\n");
    LoadScripts(state);
    // The record is opened before the hook runs, so that JXfile.Value(4) changes the buffer of
    // record 1, where the last check finds "SCR". The answer joins the two records' count and the
    // file name.
    Open(jxAction_Edit, 1);
    EXPECT_EQ(RunScriptHook(state, "JX_BeforeDisplay", "E"), "2" + Base());
    EXPECT_EQ(vb::CStr(select->JXaccess()->Value(I(4))), "SCR");
}

TEST_F(EntryScriptsTest, AnObjectTheSystemDoesNotOfferRaises429AndTheEntryGoesOn) {
    WriteApplication(
        "Function JX_Initialize(a)\r\n  Dim o\r\n  Set o = CreateObject(\"WScript.Shell\")\r\n"
        "  JX_Initialize = \"ran\"\r\nEnd Function\r\nFunction JX_AfterUpdate(a)\r\n"
        "  JX_AfterUpdate = \"next\"\r\nEnd Function\r\n");
    LoadScripts(state);
    // CreateObject fails before the answer is assigned, so "ran" never arrives. The host stays
    // usable, and the next hook answers normally.
    EXPECT_EQ(RunScriptHook(state, "JX_Initialize", "A"), "");
    ASSERT_EQ(Boxes().size(), 1u);
    // Only the start of the message is compared, which leaves the wording of the error open.
    EXPECT_EQ(Boxes()[0].prompt.rfind("Error 429: ", 0), 0u) << Boxes()[0].prompt;
    EXPECT_EQ(RunScriptHook(state, "JX_AfterUpdate", "A"), "next");
}

TEST_F(EntryScriptsTest, ASyntaxErrorIsReportedWhileLoadingAndLeavesNoHook) {
    WriteApplication("Function JX_Initialize(a)\r\n  JX_Initialize = (\r\nEnd Function\r\n");
    LoadScripts(state);
    ASSERT_EQ(Boxes().size(), 1u);
    // No hook is running while the text is loaded, so the box names the loading step in place of a
    // procedure.
    EXPECT_NE(Boxes()[0].prompt.find("\r\n\r\nProcedure: Loading Script ...\r\n\r\n"), std::string::npos);
    EXPECT_EQ(RunScriptHook(state, "JX_Initialize", "A"), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(EntryScriptsTest, AResetLeavesNoHookToRun) {
    WriteApplication(kCommon);
    LoadScripts(state);
    ResetScripts(state);
    // The same script answers "cancel" while loaded, so the empty answer and the missing events
    // come from the reset.
    EXPECT_EQ(RunScriptHook(state, "JX_AfterDisplay", "E"), "");
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace jxupdate::testing
