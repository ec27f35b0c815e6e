#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "controls/update/EntryActions.h"
#include "controls/update/EntryPreparation.h"
#include "controls/update/tests/WriterFixture.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"
#include "testing/ScriptNumberTexts.h"

namespace jxupdate {
namespace {

using testing::Spaced;

std::string Hook(const std::string& name, const std::string& answer) {
    return "Function " + name + "(a)\r\n  " + name + " = \"" + answer + "\"\r\nEnd Function\r\n";
}

struct Completion {
    int count = 0;
    bool cancel = false;
    bool needsRefresh = false;
};

class ActionsTest : public testing::WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(Spaced(3));
        ShowView();
        Touched();
        state.Events.UpdateComplete = [this](bool cancel, bool refresh) {
            ++done.count;
            done.cancel = cancel;
            done.needsRefresh = refresh;
        };
    }
    void TearDown() override {
        files::SetWriteFaultForTesting(0);
        WriterFixture::TearDown();
    }
    // The view ran after the last change of both files.
    void Touched() {
        auto engine = select->JXaccess();
        select->setLastJXTdateTime(engine->JXTdateTime());
        select->setLastJXDdateTime(engine->JXDdateTime());
    }
    void Hooks(const std::string& body) { files::WriteAllBytes(Base() + ".jxx", body); }
    void Open(int action, int32_t row, int32_t col = 3) {
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.CurrentCol = col;
        state.JXselect = select;
        state.Repository = repository;
        Display(state, screen);
    }
    void Type(int m, const std::string& text) { state.EntryAt(m).Value = text; }
    int LiveRecords() const {
        int n = 0;
        for (const auto& r : Records())
            if (r[0] != '*') ++n;
        return n;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& s : ui::headless::Log())
            if (s.kind == "MsgBox") out.push_back(s.prompt);
        return out;
    }

    EntryScreen screen;
    Completion done;
};

struct RefusalCase {
    int action;
    bool repository;
    bool selection;
    bool readOnly;
    const char* message;
    int32_t number;
};

class DisplayRefusalTest : public ActionsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DisplayRefusalTest, MessageThenTheErrorNumber) {
    const RefusalCase& c = GetParam();
    select->setReadOnly(c.readOnly);
    state.Action = static_cast<int16_t>(c.action);
    state.CurrentRow = 1;
    state.JXselect = c.selection ? select : nullptr;
    state.Repository = c.repository ? repository : nullptr;
    try {
        Display(state, screen);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), c.number);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(state.Status, jxModify_Idle);
    EXPECT_EQ(done.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Preconditions, DisplayRefusalTest,
                         ::testing::Values(RefusalCase{0, true, true, false, kInvalidAction, 515},
                                           RefusalCase{6, true, true, false, kInvalidAction, 515},
                                           RefusalCase{1, false, true, false, kNoRepository, 513},
                                           RefusalCase{1, true, false, false, kNoSelect, 514},
                                           RefusalCase{1, true, true, true, kReadOnly, 516}));

TEST_F(ActionsTest, ChangedTemplateRefusesTheEntry) {
    select->setLastJXTdateTime(1);
    Open(jxAction_Add, 3);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The JX Application Template (JXT) for [Line 1] has changed!\r\n\r\n"
                                       "Please Refresh Current View before attempting any updates."});
    EXPECT_EQ(ui::headless::Log().back().title, kUpdateTitle);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.cancel);
    EXPECT_FALSE(done.needsRefresh);
    EXPECT_EQ(state.Status, jxModify_Idle);
}

TEST_F(ActionsTest, ChangedDataFileOpensAndEndsWithRefresh) {
    select->setLastJXDdateTime(1);
    Open(jxAction_Add, 3);
    EXPECT_EQ(state.Status, jxModify_Busy);
    EXPECT_EQ(done.count, 0);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    CancelEntry(state, screen);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.cancel);
    EXPECT_TRUE(done.needsRefresh);
    EXPECT_FALSE(state.JXselect);
}

TEST_F(ActionsTest, InitializeAnswersCompareExactly) {
    Hooks(Hook("JX_Initialize", "Cancel"));
    Open(jxAction_Add, 3);
    EXPECT_EQ(state.Status, jxModify_Busy);
    EXPECT_EQ(done.count, 0);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    CancelEntry(state, screen);
    EXPECT_EQ(done.count, 0);  // No keeps the action open
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    CancelEntry(state, screen);
    EXPECT_EQ(done.count, 1);

    Hooks(Hook("JX_Initialize", "CANCEL"));
    Open(jxAction_Add, 3);
    EXPECT_EQ(done.count, 2);
    EXPECT_TRUE(done.cancel);
    EXPECT_EQ(state.Status, jxModify_Idle);
}

TEST_F(ActionsTest, BeforeDisplaySaveStoresWithoutEdits) {
    Hooks(Hook("JX_BeforeDisplay", "SAVE"));
    Open(jxAction_Add, 3);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.cancel);
    EXPECT_EQ(LiveRecords(), 4);
    EXPECT_EQ(LogLetters(), std::vector<std::string>{"A"});
}

// A hook that gives Value (N 6.2) a text before the grid shows the record (and then saves at once),
// or after the grid's values were copied into the record: the record holds the number the language
// reads in the text; the one no field holds is reported as an overflow by the hook.
TEST_F(ActionsTest, HooksGiveANumericFieldTheLanguagesNumberOfATextAtEitherSide) {
    for (const std::string hook : {"JX_BeforeDisplay", "JX_AfterDisplay"}) {
        for (const jxtest::ScriptNumberText& c : jxtest::kScriptNumberTexts) {
            SCOPED_TRACE(hook + " [" + c.text + "]");
            const std::string answer = hook == "JX_BeforeDisplay" ? "SAVE" : "";
            Hooks("Function " + hook + "(a)\r\n  JXfile.Value(3) = \"" + c.text + "\"\r\n  " + hook +
                  " = \"" + answer + "\"\r\nEnd Function\r\n" +
                  (answer.empty() ? Hook("JX_BeforeDisplay", "SAVE") : ""));
            ui::headless::Clear();
            const size_t before = Records().size();
            Open(jxAction_Add, 3);
            if (c.overflow) {
                ASSERT_EQ(Messages().size(), 1u);
                EXPECT_EQ(Messages()[0].rfind("Error 6: Overflow", 0), 0u) << Messages()[0];
            } else {
                EXPECT_TRUE(Messages().empty());
                ASSERT_EQ(Records().size(), before + 1);
                EXPECT_EQ(vb::Trim(FieldBytes(Records().back(), 3)), c.shown);
            }
            if (state.Status != jxModify_Idle) {
                ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
                CancelEntry(state, screen);
            }
            Touched();
        }
    }
}

TEST_F(ActionsTest, DeleteAsksFirst) {
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    Open(jxAction_Delete, 2);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.cancel);
    EXPECT_EQ(LiveRecords(), 3);
    EXPECT_EQ(ui::headless::Log().back().title, kDeleteTitle);

    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    Open(jxAction_Delete, 2);
    EXPECT_EQ(done.count, 2);
    EXPECT_FALSE(done.cancel);
    EXPECT_EQ(LiveRecords(), 2);
    EXPECT_EQ(LogLetters(), std::vector<std::string>{"D"});
}

TEST_F(ActionsTest, RecordDeletedMeanwhile) {
    {
        auto engine = select->JXaccess();
        engine->GetRecord(vb::Variant(int32_t{2}));
        engine->setDeleted(true);
        engine->PutRecord(vb::Variant(int32_t{2}));
    }
    Touched();
    Open(jxAction_Edit, 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{kEditedRecordDeleted});
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.cancel);
    EXPECT_FALSE(done.needsRefresh);
}

TEST_F(ActionsTest, CalculatedVariablesGetNoRow) {
    Open(jxAction_Add, 3);
    ASSERT_EQ(state.EntryCount(), 4);
    for (int m = 1; m <= 4; ++m) EXPECT_NE(state.EntryAt(m).VarNo, 5);
    EXPECT_EQ(state.CurrentEntry, 3);
}

struct SaveCase {
    const char* name;
    std::string hooks;
    const char* value;
    int events;  // UpdateComplete raised
    bool cancel;
    int liveRecords;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveOutcomeTest : public ActionsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOutcomeTest, OneRowPerOutcome) {
    const SaveCase& c = GetParam();
    Hooks(c.hooks);
    Open(jxAction_Add, 3);
    Type(3, c.value);
    SaveEntry(state, screen);
    EXPECT_EQ(done.count, c.events);
    if (c.events) {
        EXPECT_EQ(done.cancel, c.cancel);
    }
    EXPECT_EQ(LiveRecords(), c.liveRecords);
    EXPECT_EQ(state.Status, c.events ? jxModify_Idle : jxModify_Busy);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SaveOutcomeTest,
    ::testing::Values(SaveCase{"CheckFails", "", "1000", 0, false, 3},
                      SaveCase{"Redo", Hook("JX_AfterDisplay", "REDO"), "5", 0, false, 3},
                      SaveCase{"AfterDisplayCancel", Hook("JX_AfterDisplay", "CANCEL"), "5", 1, true, 3},
                      SaveCase{"LowerCaseAnswers",
                               Hook("JX_AfterDisplay", "redo") + Hook("JX_AfterUpdate", "Cancel"), "5", 1,
                               false, 4},
                      SaveCase{"Stored", "", " 5 ", 1, false, 4},
                      SaveCase{"AfterUpdateCancel", Hook("JX_AfterUpdate", "CANCEL"), "5", 1, true, 4}));

TEST_F(ActionsTest, FirstFailingEntryIsReported) {
    Open(jxAction_Add, 3);
    Type(3, "abc");
    Type(4, "TOOLONG");
    Type(2, "99:99:99");
    SaveEntry(state, screen);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Value must be Numeric!"});
    EXPECT_EQ(state.CurrentEntry, 3);
    Type(3, "");
    Type(4, "");
    SaveEntry(state, screen);
    EXPECT_EQ(Messages().back(), "Date must be between [2024-03-05 10:20:00] and [2024-03-05 14:07:09]");
    EXPECT_EQ(state.CurrentEntry, 1);
    EXPECT_EQ(done.count, 0);
}

TEST_F(ActionsTest, ChangedTemplateAtSaveLosesTheData) {
    Open(jxAction_Add, 3);
    select->setLastJXTdateTime(1);
    SaveEntry(state, screen);
    EXPECT_EQ(Messages().back(), TemplateChangedMessage("Line 1", true));
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.cancel);
    EXPECT_EQ(LiveRecords(), 3);
}

TEST_F(ActionsTest, EmptyNumericIsNullBlanksTrimmed) {
    Open(jxAction_Add, 3);
    Type(3, "");
    Type(4, " AB ");
    SaveEntry(state, screen);
    ASSERT_EQ(done.count, 1);
    const auto last = Records().back();
    EXPECT_EQ(FieldBytes(last, 4), "AB  ");
    EXPECT_EQ(FieldBytes(last, 3), std::string(6, ' '));
}

TEST_F(ActionsTest, FailedWriteKeepsTheActionOpen) {
    Open(jxAction_Add, 3);
    Type(3, "7");
    files::SetWriteFaultForTesting(ENOSPC);
    SaveEntry(state, screen);
    EXPECT_EQ(done.count, 0);
    EXPECT_EQ(state.Status, jxModify_Busy);
    EXPECT_EQ(ui::headless::Log().back().title, kUpdateTitle);
    EXPECT_EQ(state.EntryAt(3).Value, "7");
    EXPECT_TRUE(Log().empty());
    files::SetWriteFaultForTesting(0);
    SaveEntry(state, screen);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.cancel);
    EXPECT_EQ(LiveRecords(), 4);
    EXPECT_EQ(LogLetters(), std::vector<std::string>{"A"});
}

// A transaction file that is another application's data file: the save stores nothing, the
// operator reads which key names which file, and the entry stays open.
TEST_F(ActionsTest, TransactionFileOfAnApplicationRefusesTheSave) {
    jxtest::WriteEveryMember(temp, "victim/real");
    const std::string victim = (temp / "victim/real.jxd").string();
    const auto before = jxtest::FilesBelow(temp / "victim");
    Open(jxAction_Add, 3);
    Type(3, "7");
    select->JXaccess()->setLogFile(victim);
    SaveEntry(state, screen);
    EXPECT_EQ(done.count, 0);
    EXPECT_EQ(state.Status, jxModify_Busy);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("LOGFILE names " + victim), std::string::npos) << Messages().back();
    EXPECT_EQ(LiveRecords(), 3);
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp / "victim")), std::vector<std::string>{});
}

TEST_F(ActionsTest, NoSecondSaveWhileOneRuns) {
    Hooks(Hook("JX_AfterDisplay", "x"));
    Open(jxAction_Add, 3);
    int nested = 0;
    state.Events.ScriptStart = [&](const std::string&) {
        ++nested;
        SaveEntry(state, screen);
        CancelEntry(state, screen);
    };
    SaveEntry(state, screen);
    EXPECT_GE(nested, 1);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(LiveRecords(), 4);
}

class TraceTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        trace::ResetForTesting();
        setenv("JX_TRACE", TraceFile().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
        ActionsTest::TearDown();
    }
    std::string TraceFile() const { return (temp / "trace.log").string(); }
    // "procedure\tmessage" of each line of the control's module.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const std::string text = files::exists(TraceFile()) ? files::ReadAllBytes(TraceFile()) : "";
        const std::string module = "\tJXUpdateControl\t";
        for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = text.substr(start, end - start);
            const size_t at = line.find(module);
            if (at != std::string::npos) lines.push_back(line.substr(at + module.size()));
        }
        return lines;
    }
};

TEST_F(TraceTest, DisplayTracesItsStepsInOrder) {
    Hooks(Hook("JX_Initialize", "go") + Hook("JX_BeforeDisplay", "SAVE"));
    Open(jxAction_Add, 3);
    const std::vector<std::string> display = {"Display\tCurrentCol=3",
                                              "Display\tBefore JX_Initialize: Action=A",
                                              "Display\tAfter JX_Initialize: Return=go",
                                              "Display\tBefore DetermineFieldMasks",
                                              "Display\tBefore DeterminePrevValues",
                                              "Display\tBefore DetermineSamplingPlans",
                                              "Display\tAfter  DetermineSamplingPlans",
                                              "Display\tBefore UpdateCurrentCol",
                                              "Display\tAfter UpdateCurrentCol",
                                              "Display\tBefore SaveOriginalRecord",
                                              "Display\tBefore SetUserIdentification",
                                              "Display\tBefore ReadAllInputFiles",
                                              "Display\tBefore JX_BeforeDisplay: Action=A",
                                              "Display\tBefore JX_BeforeDisplay: Return=SAVE",
                                              "Display\tBefore PreloadGridValues",
                                              "Display\tBefore SetupGrid",
                                              "Display\tAfter  SetupGrid",
                                              "Display\tBefore EndOfSub",
                                              "cmdSave_Click\tStarted",
                                              "cmdSave_Click\tValidate All Fields",
                                              "cmdSave_Click\tJX_AfterDisplay: Action=A",
                                              "cmdSave_Click\tJX_AfterDisplay: Return=",
                                              "cmdSave_Click\tJX_AfterUpdate: Action=A",
                                              "cmdSave_Click\tJX_AfterUpdate: Return=",
                                              "DoneUpdating\tCancel=False, NeedsRefresh=False",
                                              "Display\tEndOfSub Complete"};
    std::vector<std::string> mine;
    for (const auto& line : Lines())
        if (line.rfind("Display\t", 0) == 0 || line.rfind("cmdSave_Click\t", 0) == 0 ||
            line.rfind("DoneUpdating\t", 0) == 0)
            mine.push_back(line);
    EXPECT_EQ(mine, display);
}

class CommandTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        setenv("JX_ARGUMENTS_FILE", ArgumentsFile().c_str(), 1);
        state.Events.ScriptStart = [this](const std::string& name) { started.push_back(name); };
    }
    void TearDown() override {
        unsetenv("JX_ARGUMENTS_FILE");
        ActionsTest::TearDown();
    }
    std::string ArgumentsFile() const { return (temp / "arguments.txt").string(); }
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        if (!files::exists(ArgumentsFile())) return lines;
        const std::string text = files::ReadAllBytes(ArgumentsFile());
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    std::vector<std::string> started;
};

TEST_F(CommandTest, PreProcessOfAnAddGetsItsTokensAsArguments) {
    const std::string program = JX_RECORD_ARGUMENTS;
    select->JXaccess()->setPreProcess(program + " ~a ~p~f");
    Open(jxAction_Add, 3);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0], program + " 1 " + state.AppPath + "line1");
    EXPECT_EQ(Arguments(), (std::vector<std::string>{"1", state.AppPath + "line1"}));
}

TEST_F(CommandTest, PreProcessOnlyForAnAdd) {
    select->JXaccess()->setPreProcess(std::string(JX_RECORD_ARGUMENTS) + " ~a");
    Open(jxAction_Edit, 2);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(Arguments().empty());
}

TEST_F(CommandTest, PostProcessOfAnEditTakesTheSelectionsFileName) {
    const std::string program = JX_RECORD_ARGUMENTS;
    select->JXaccess()->setPostProcess(program + " ~p ~f ~a");
    Open(jxAction_Edit, 3);
    SaveEntry(state, screen);
    ASSERT_EQ(done.count, 1);
    EXPECT_FALSE(done.cancel);
    ASSERT_EQ(started.size(), 1u);
    const std::string file = Base();
    EXPECT_EQ(started[0], program + " " + files::FolderOf(file) + " " + file + " 2");
    EXPECT_EQ(Arguments(), (std::vector<std::string>{files::FolderOf(file), file, "2"}));
}

TEST_F(CommandTest, EmptyPostProcessRunsNothing) {
    Open(jxAction_Delete, 2);  // no answer queued: the headless box answers its default
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    Open(jxAction_Delete, 2);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(done.cancel);
}

}  // namespace
}  // namespace jxupdate
