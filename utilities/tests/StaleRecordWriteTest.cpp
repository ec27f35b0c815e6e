// Record writes by a number read before, each writer a program of its own: the entry control's
// edit, delete and insert of a row after another program inserted a record before it, across a
// reorganise that leaves out deleted records, and while another writer holds the lock; a script's
// GetRecord ... PutRecord across a reorganise. Ten records tagged 1 to 10, one minute apart, tell
// where each write went: every program that reports success changed the record it meant, and one
// that refuses wrote nothing and said so.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "controls/update/EntryActions.h"
#include "controls/update/EntryScreen.h"
#include "controls/update/EntryState.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

constexpr int kTagVariable = 3;

// The writers that rewrite tag 7: the entry control's edit and delete, and a script.
enum class Writer { EntryEdit, EntryDelete, Script };
constexpr Writer kRewritersOfSeven[] = {Writer::EntryEdit, Writer::EntryDelete, Writer::Script};

// The screen, which runs `shown` once it shows the record: before a delete's question, say.
class ShowingScreen : public jxupdate::EntryScreen {
public:
    std::function<void()> shown;
    void SetupGrid(jxupdate::EntryState&) override {
        if (shown) shown();
    }
};

// The entry control over the view "ALL" as the viewer runs it, in this process.
struct Entry {
    std::shared_ptr<jxselect::JXselect> select = jxselect::JXselect::Create();
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
    jxupdate::EntryState state;
    ShowingScreen screen;
    int completions = 0;
    bool cancelled = false, refresh = false;

    explicit Entry(const std::string& base) {
        select->setFilename(base);
        select->Initialize(false);
        select->Refresh(repository);
    }
    ~Entry() {
        state.JXselect.reset();
        select.reset();
        jxselect::ResetViewStateForTesting();
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    // Opens the screen on `row`; a delete is answered Yes and saved at once.
    void Display(int action, int32_t row) {
        state.Action = static_cast<int16_t>(action);
        state.CurrentRow = row;
        state.JXselect = select;
        state.Repository = repository;
        state.NumberFormats.assign(kTagVariable + 1, "");
        state.Events.UpdateComplete = [this](bool cancel, bool needsRefresh) {
            ++completions;
            cancelled = cancel;
            refresh = needsRefresh;
        };
        if (action == jxupdate::jxAction_Delete) ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
        jxupdate::Display(state, screen);
    }
    bool Open() const { return state.Status == jxupdate::jxModify_Busy; }
    void Type(int variable, const std::string& text) {
        for (int m = 1; m <= state.EntryCount(); ++m)
            if (state.EntryAt(m).VarNo == variable) state.EntryAt(m).Value = text;
    }
    void Save() { jxupdate::SaveEntry(state, screen); }
    // Saved, or ended: the screen closed without a cancel.
    bool Completed() const { return completions == 1 && !cancelled && !Open(); }
};

std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const ui::Shown& s : ui::headless::Log())
        if (s.kind == "MsgBox") shown.push_back(s.prompt);
    return shown;
}

class StaleRecordWriteTest : public WritersFixture {
protected:
    void SetUp() override {
        WritersFixture::SetUp();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        ui::headless::Clear();
        WritersFixture::TearDown();
    }

    // Tags 1 to 10 at 08:01 to 08:10.
    void CreateTen(const std::string& name) {
        CreateTagged(name, {});
        std::vector<std::string> times;
        for (int minute = 1; minute <= 10; ++minute) times.push_back("08:" + Two(minute) + ":00");
        Append(name, Range(1, 10), times);
    }
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // The tags of every record in file order, a deleted one as its negative.
    std::vector<int> InOrder(const std::string& name) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(Path(name)));
        std::vector<int> tags;
        for (int32_t n = 1; n <= a.RecordCount(); ++n) {
            a.GetRecord(vb::Variant(n));
            const int tag = static_cast<int>(vb::CDbl(a.Value(vb::Variant(int16_t{kTagVariable}))));
            tags.push_back(a.Deleted() ? -tag : tag);
        }
        return tags;
    }

    // Another program inserts tag 45 at 08:04:30, before tag 5, as sync's commit does.
    void InsertBeforeFive(const std::string& name) const {
        const pid_t inserter = StartForked([=, this] {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(Path(name)));
            a.InitRecord();
            a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
            a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:04:30")));
            a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(45.0));
            a.InsertRecord();
            a.CloseFile();
            return 0;
        });
        ASSERT_EQ(WaitFor(inserter), 0);
    }

    // In a forked writer: at `moment` it makes `marker` and waits until `go` is there.
    static void HoldAt(const Moment& moment, const std::string& marker, const std::string& go) {
        auto reached = std::make_shared<bool>(false);
        files::SetFileStepHookForTesting([=](files::FileStep step, const std::string& path) {
            if (*reached || step != moment.step || !path.ends_with(moment.pathEnd)) return 0;
            *reached = true;
            std::ofstream(marker) << "reached\n";
            WaitForFile(go);
            return 0;
        });
    }
    static void Go(const std::string& go) { std::ofstream(go) << "go\n"; }

    // Whether process `pid` has the file at `path` open.
    static bool Holds(pid_t pid, const std::string& path) {
        const std::filesystem::path file = std::filesystem::weakly_canonical(path);
        std::error_code error;
        for (const auto& fd :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
            std::error_code unreadable;
            if (std::filesystem::read_symlink(fd.path(), unreadable) == file) return true;
        }
        return false;
    }
    // A writer that had `name` open waits for its write lock once it holds no handle on the data
    // file: the wait closes them (and opens one only for a moment at each look).
    bool WaitUntilWaitingForTheLock(const AddRun& writer, const std::string& name) const {
        return WaitUntil([&] { return !Holds(writer.pid, Path(name + ".jxd")); });
    }

    // The reorganise has read the records under the lock and writes their copy: its exchange
    // comes next.
    static Moment CopyUnderTheLock(const std::string& name) {
        return {"copy under the lock", files::FileStep::Flush, "/$TEMP$" + name + ".jxd"};
    }

    // A reorganise of `name` (tags 3, 6 and 9 deleted, or `deleted`) that holds the lock before its
    // exchange until `go` is there.
    AddRun HeldReorganise(const std::string& name, const std::string& go,
                          const std::vector<int>& deleted = {3, 6, 9}) const {
        for (int tag : deleted) Delete(name, tag);
        const std::string marker = Path(name + ".reached");
        AddRun run = StartReorganise(name, [=] { HoldAt(CopyUnderTheLock(name), marker, go); });
        EXPECT_TRUE(WaitForFile(marker)) << "the reorganise never reached its exchange";
        return run;
    }

    // A move of every record of `name` into `archive` that holds the lock before its exchange until
    // `go` is there.
    AddRun HeldMove(const std::string& name, const std::string& archive, const std::string& go) const {
        const std::string marker = Path(name + ".reached");
        AddRun run = StartMove(name, archive, [=] { HoldAt(CopyUnderTheLock(name), marker, go); });
        EXPECT_TRUE(WaitForFile(marker)) << "the move never reached its exchange";
        return run;
    }

    // Another program's edit (tag 60) or delete of record `recNo`, waited for.
    void WriteAsAnotherProgram(const std::string& name, int32_t recNo, bool deletes) const {
        const pid_t other = StartForked([=, this] {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(Path(name)));
            a.GetRecord(vb::Variant(recNo));
            if (deletes)
                a.setDeleted(true);
            else
                a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(60.0));
            a.PutRecord(vb::Variant(recNo));
            a.CloseFile();
            return 0;
        });
        ASSERT_EQ(WaitFor(other), 0);
    }

    // The entry control's edit of row `row` of `e` to 77 (`edit`), or its delete, once it has written
    // `viewed`: 0 once the entry completed, its messages in `noted`.
    static int EntryRewrite(Entry& e, bool edit, int32_t row, const std::string& viewed, std::string& noted) {
        std::ofstream(viewed) << "viewed\n";
        e.Display(edit ? jxupdate::jxAction_Edit : jxupdate::jxAction_Delete, row);
        if (edit) {
            e.Type(kTagVariable, "77");
            e.Save();
        }
        for (const std::string& m : Messages()) noted += m + "\n";
        return e.Completed() ? 0 : 1;
    }
    // A script's GetRecord 7 ... PutRecord 7 of `name` with 77, writing `reading` once it has read
    // the record: 0 once written, 5 when record 7 was not tag 7.
    int ScriptRewriteOfSeven(const std::string& name, const std::string& reading) const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        a.GetRecord(vb::Variant(int32_t{7}));
        if (vb::CDbl(a.Value(vb::Variant(int16_t{kTagVariable}))) != 7) return 5;
        a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(77.0));
        std::ofstream(reading) << "read\n";
        a.PutRecord(vb::Variant(int32_t{7}));
        a.CloseFile();
        return 0;
    }
    // Lets `held` (holding the lock of `name` until `go` is there) go once `writer` has written
    // `reading` and waits for the lock: how `held` ended, 0 when it put its files in place, 1 when
    // it gave up.
    int HeldEndsOnceWaiting(const AddRun& held, const AddRun& writer, const std::string& name,
                            const std::string& reading, const std::string& go) const {
        EXPECT_TRUE(WaitForFile(reading)) << Said(writer);
        EXPECT_TRUE(WaitUntilWaitingForTheLock(writer, name));
        Go(go);
        const int ended = WaitFor(held);
        EXPECT_TRUE(ended == 0 || ended == 1) << Said(held);
        return ended;
    }

    // A script's PutRecord 6 with `a` refuses, saying nothing was written; `a` closed then.
    static void ExpectPutRecordSixRefused(jxaccess::JXaccess& a) {
        try {
            a.PutRecord(vb::Variant(int32_t{6}));
            ADD_FAILURE() << "the script's PutRecord 6 went through";
        } catch (const vb::Error& e) {
            EXPECT_NE(e.Description().find("nothing was written"), std::string::npos) << e.Description();
        }
        a.CloseFile();
    }
    // The records after the reorganise, `edited` in place of tag 7 (0: tag 7 deleted), when it
    // put its files in place (`reorganised`) or gave up.
    static std::vector<int> AfterReorganise(bool reorganised, int edited) {
        const int seven = edited == 0 ? -7 : edited;
        if (reorganised) return {1, 2, 4, 5, seven, 8, 10};
        return {1, 2, -3, 4, 5, -6, seven, 8, -9, 10};
    }
};

// The entry's edit, delete and insert of row 6 (tag 6) after another program inserted a record
// before it, the view run before that insert: a screen opened after it and one open before it both
// act on tag 6, the record the row showed, wherever it is. Either asks for a refresh.
struct AfterInsertCase {
    const char* name;
    int action;
    bool insertBeforeDisplay;
    std::vector<int> expected;  // the tags in file order afterwards
};

class EntryAfterInsertTest : public StaleRecordWriteTest,
                             public ::testing::WithParamInterface<AfterInsertCase> {};

TEST_P(EntryAfterInsertTest, WritesTheRecordShownOrRefuses) {
    const AfterInsertCase& c = GetParam();
    CreateTen("T");
    Entry entry(Path("T"));
    ASSERT_EQ(entry.repository->RowData(6), 6);
    if (c.insertBeforeDisplay) InsertBeforeFive("T");
    if (!c.insertBeforeDisplay) entry.screen.shown = [this] { InsertBeforeFive("T"); };
    entry.Display(c.action, 6);
    if (entry.Open()) {
        if (c.action == jxupdate::jxAction_Edit) entry.Type(kTagVariable, "66");
        if (c.action == jxupdate::jxAction_Insert) {
            // Between the record shown and the one before it.
            entry.Type(2, "08:05:30");
            entry.Type(kTagVariable, "55");
        }
        entry.Save();
    }
    EXPECT_EQ(InOrder("T"), c.expected);
    EXPECT_TRUE(entry.Completed()) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(entry.refresh) << "the other program's record is shown only by a refresh";
    const int logged = c.action == jxupdate::jxAction_Edit     ? 66
                       : c.action == jxupdate::jxAction_Insert ? 55
                                                               : 6;
    EXPECT_EQ(AuditTags("T"), (TagCounts{{logged, 1}})) << "the line names the record written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryAfterInsertTest,
    ::testing::Values(
        AfterInsertCase{
            "EditOpenedAfter", jxupdate::jxAction_Edit, true, {1, 2, 3, 4, 45, 5, 66, 7, 8, 9, 10}},
        AfterInsertCase{
            "DeleteOpenedAfter", jxupdate::jxAction_Delete, true, {1, 2, 3, 4, 45, 5, -6, 7, 8, 9, 10}},
        AfterInsertCase{
            "InsertOpenedAfter", jxupdate::jxAction_Insert, true, {1, 2, 3, 4, 45, 5, 55, 6, 7, 8, 9, 10}},
        AfterInsertCase{
            "EditOpenedBefore", jxupdate::jxAction_Edit, false, {1, 2, 3, 4, 45, 5, 66, 7, 8, 9, 10}},
        AfterInsertCase{
            "DeleteOpenedBefore", jxupdate::jxAction_Delete, false, {1, 2, 3, 4, 45, 5, -6, 7, 8, 9, 10}},
        AfterInsertCase{
            "InsertOpenedBefore", jxupdate::jxAction_Insert, false, {1, 2, 3, 4, 45, 5, 55, 6, 7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A record changed by another program after the screen opened on it is not written over: the save
// says so, writes nothing, and the screen stays open.
TEST_F(StaleRecordWriteTest, AnEditOfARecordAnotherProgramChangedIsRefused) {
    CreateTen("T");
    Entry entry(Path("T"));
    entry.Display(jxupdate::jxAction_Edit, 6);
    ASSERT_TRUE(entry.Open());
    const pid_t other = StartForked([this] {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("T")));
        a.GetRecord(vb::Variant(int32_t{6}));
        a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(60.0));
        a.PutRecord(vb::Variant(int32_t{6}));
        return 0;
    });
    ASSERT_EQ(WaitFor(other), 0);
    entry.Type(kTagVariable, "66");
    entry.Save();
    EXPECT_EQ(InOrder("T"), (std::vector<int>{1, 2, 3, 4, 5, 60, 7, 8, 9, 10}));
    EXPECT_TRUE(entry.Open()) << "the typed values stay";
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("nothing was written"), std::string::npos) << Messages().back();
    EXPECT_EQ(AuditTags("T"), (TagCounts{}));
}

// The entry control, a program of its own, edits or deletes row 5 (tag 7) while a reorganise that
// leaves out tags 3, 6 and 9 holds the lock before its exchange: the save waits, and goes to tag 7
// in the files put in place (or in the old ones when the reorganise gave up), never to tag 10.
TEST_F(StaleRecordWriteTest, TheEntrysEditAndDeleteAcrossAReorganiseWriteTheRecordShown) {
    for (int round = 1; round <= 4; ++round) {
        const bool edit = round % 2 == 1;
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + (edit ? ", edit" : ", delete"));
        const std::string name = "R" + std::to_string(round), go = Path(name + ".go");
        CreateTen(name);
        const AddRun reorganise = HeldReorganise(name, go);
        const AddRun entry = StartWriter(name + "-entry", [=, this](std::string& noted) {
            Entry e(Path(name));
            if (e.repository->RowData(5) != 7) return 5;
            return EntryRewrite(e, edit, 5, Path(name + ".viewed"), noted);
        });
        const int reorganised = HeldEndsOnceWaiting(reorganise, entry, name, Path(name + ".viewed"), go);
        EXPECT_EQ(WaitFor(entry), 0) << Said(entry);
        EXPECT_EQ(InOrder(name), AfterReorganise(reorganised == 0, edit ? 77 : 0)) << Said(entry);
        EXPECT_EQ(AuditTags(name), (TagCounts{{edit ? 77 : 7, 1}}));
        if (HasFailure()) break;
    }
}

// A script's GetRecord 7 ... PutRecord 7, its write waiting for a reorganise that leaves out tags 3,
// 6 and 9: the record read is written, where the reorganise put it.
TEST_F(StaleRecordWriteTest, AScriptsPutRecordAcrossAReorganiseWritesTheRecordItRead) {
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string name = "S" + std::to_string(round), go = Path(name + ".go"),
                          reading = Path(name + ".read");
        CreateTen(name);
        const AddRun reorganise = HeldReorganise(name, go);
        const AddRun script = StartWriter(
            name + "-script", [=, this](std::string&) { return ScriptRewriteOfSeven(name, reading); });
        const int reorganised = HeldEndsOnceWaiting(reorganise, script, name, reading, go);
        EXPECT_EQ(WaitFor(script), 0) << Said(script);
        EXPECT_EQ(InOrder(name), AfterReorganise(reorganised == 0, 77));
        if (HasFailure()) break;
    }
}

// Tags 1 to 10 with tag 6 twice, byte for byte alike (as two adds of the same values in the same
// second are): the entry control, or a script, opens record 6 and another program edits or deletes
// it before the save. The save cannot tell the record it read from its twin at 7, which nobody
// chose: it writes nothing and says so, whichever of edit and delete each side does.
struct TwinCase {
    const char* name;
    bool byScript;
    bool deletes;       // the entry or script deletes, or edits (tag 66)
    bool otherDeletes;  // the other program deletes record 6, or edits it (tag 60)
};

class TwinRecordTest : public StaleRecordWriteTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TwinRecordTest, ARewriteOfARecordWithATwinIsRefusedOnceTheRecordChanged) {
    const TwinCase& c = GetParam();
    CreateTagged("T", {});
    std::vector<std::string> times;
    for (int minute : {1, 2, 3, 4, 5, 6, 6, 8, 9, 10}) times.push_back("08:" + Two(minute) + ":00");
    Append("T", {1, 2, 3, 4, 5, 6, 6, 8, 9, 10}, times);
    const std::vector<int> expected{1, 2, 3, 4, 5, c.otherDeletes ? -6 : 60, 6, 8, 9, 10};
    if (c.byScript) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path("T")));
        a.GetRecord(vb::Variant(int32_t{6}));
        WriteAsAnotherProgram("T", 6, c.otherDeletes);
        if (c.deletes)
            a.setDeleted(true);
        else
            a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(66.0));
        ExpectPutRecordSixRefused(a);
    } else {
        Entry entry(Path("T"));
        ASSERT_EQ(entry.repository->RowData(6), 6);
        entry.screen.shown = [&] { WriteAsAnotherProgram("T", 6, c.otherDeletes); };
        entry.Display(c.deletes ? jxupdate::jxAction_Delete : jxupdate::jxAction_Edit, 6);
        if (!c.deletes) {
            entry.Type(kTagVariable, "66");
            entry.Save();
        }
        EXPECT_FALSE(entry.Completed());
        ASSERT_FALSE(Messages().empty());
        EXPECT_NE(Messages().back().find("nothing was written"), std::string::npos) << Messages().back();
        EXPECT_EQ(AuditTags("T"), (TagCounts{})) << "nothing written, nothing logged";
    }
    EXPECT_EQ(InOrder("T"), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwinRecordTest,
                         ::testing::Values(TwinCase{"EntryEditBesideEdit", false, false, false},
                                           TwinCase{"EntryEditBesideDelete", false, false, true},
                                           TwinCase{"EntryDeleteBesideDelete", false, true, true},
                                           TwinCase{"EntryDeleteBesideEdit", false, true, false},
                                           TwinCase{"ScriptEditBesideDelete", true, false, true},
                                           TwinCase{"ScriptDeleteBesideEdit", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script reads record 6, the first of two records byte for byte alike; another program edits it,
// and a reorganise that leaves out tag 3 moves the twin to number 6: the script's PutRecord 6
// does not write the twin, which nobody chose.
TEST_F(StaleRecordWriteTest, AScriptsRewriteAfterAReorganiseTakesNoTwinForTheRecordRead) {
    CreateTagged("T", {});
    std::vector<std::string> times;
    for (int minute : {1, 2, 3, 4, 5, 6, 6, 8, 9, 10}) times.push_back("08:" + Two(minute) + ":00");
    Append("T", {1, 2, 3, 4, 5, 6, 6, 8, 9, 10}, times);
    Delete("T", 3);
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(Path("T")));
    a.GetRecord(vb::Variant(int32_t{6}));
    WriteAsAnotherProgram("T", 6, false);
    int32_t reorganised = 0;
    Reorganise("T", &reorganised);
    ASSERT_GT(reorganised, 0) << "the reorganise put its files in place";
    a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(66.0));
    ExpectPutRecordSixRefused(a);
    EXPECT_EQ(InOrder("T"), (std::vector<int>{1, 2, 4, 5, 60, 6, 8, 9, 10}));
}

// The add program appends a record every half second while the entry control edits tag 6, inserts
// tag 55 before tag 5 and deletes tag 3, each opened a second after its view ran, with an add in
// between: each save goes through at the first try, into the record shown, and asks for a refresh.
TEST_F(StaleRecordWriteTest, EntriesBesideARunningAddLandOnTheRecordShownAtTheFirstTry) {
    CreateTen("T");
    const std::string stop = Path("adds.stop");
    const pid_t adds = StartForked([=, this] {
        for (int tag = 100; !files::exists(stop); ++tag) {
            if (WaitFor(Add("T", tag)) != 0) return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return 0;
    });
    struct Step {
        int action;
        int32_t row;
        std::vector<std::pair<int, std::string>> typed;
    };
    const std::vector<Step> steps{{jxupdate::jxAction_Edit, 6, {{kTagVariable, "66"}}},
                                  {jxupdate::jxAction_Insert, 5, {{2, "08:04:30"}, {kTagVariable, "55"}}},
                                  {jxupdate::jxAction_Delete, 3, {}}};
    for (const Step& step : steps) {
        SCOPED_TRACE("action " + std::to_string(step.action));
        Entry entry(Path("T"));
        // A second later, as an operator presses the button, and at least one add after the view.
        const int64_t viewed = files::fileSize(Path("T.jxd"));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_TRUE(WaitUntil([&] { return files::fileSize(Path("T.jxd")) > viewed; }));
        entry.Display(step.action, step.row);
        if (entry.Open()) {
            for (const auto& [variable, text] : step.typed) entry.Type(variable, text);
            entry.Save();
        }
        EXPECT_TRUE(entry.Completed()) << ::testing::PrintToString(Messages());
        EXPECT_TRUE(entry.refresh) << "the add program's records are shown by a refresh";
    }
    Go(stop);
    ASSERT_EQ(WaitFor(adds), 0);
    std::vector<int> tags = InOrder("T");
    ASSERT_GT(tags.size(), 11u);
    const std::vector<int> added(tags.begin() + 11, tags.end());
    tags.resize(11);
    EXPECT_EQ(tags, (std::vector<int>{1, 2, -3, 4, 55, 5, 66, 7, 8, 9, 10}));
    EXPECT_EQ(added, Range(100, static_cast<int>(added.size()))) << "every add once, in its order";
    const TagCounts audit = AuditTags("T");
    for (int tag : {66, 55, 3}) EXPECT_EQ(audit.count(tag) ? audit.at(tag) : 0, 1) << tag;
}

// The entry control (edit, delete) and a script (GetRecord 7 ... PutRecord 7) write tag 7, record 7,
// while a reorganise that leaves out the even tags holds the lock before its exchange: record 7 lies
// past the end of the five records put in place. The write goes to tag 7 where the reorganise put
// it (or in the old files when the reorganise gave up), never at the end.
TEST_F(StaleRecordWriteTest, ARewritePastTheEndOfAShrunkFileLandsOnTheRecordRead) {
    for (const Writer writer : kRewritersOfSeven) {
        const int round = static_cast<int>(writer);
        SCOPED_TRACE("writer " + std::to_string(round));
        const std::string name = "P" + std::to_string(round), go = Path(name + ".go"),
                          reading = Path(name + ".read");
        CreateTen(name);
        const AddRun reorganise = HeldReorganise(name, go, {2, 4, 6, 8, 10});
        const AddRun rewrite = StartWriter(name + "-rewrite", [=, this](std::string& noted) {
            if (writer == Writer::Script) return ScriptRewriteOfSeven(name, reading);
            Entry e(Path(name));
            if (e.repository->RowData(4) != 7) return 5;
            return EntryRewrite(e, writer == Writer::EntryEdit, 4, reading, noted);
        });
        const int reorganised = HeldEndsOnceWaiting(reorganise, rewrite, name, reading, go);
        EXPECT_EQ(WaitFor(rewrite), 0) << Said(rewrite);
        const int seven = writer == Writer::EntryDelete ? -7 : 77;
        const std::vector<int> expected = reorganised == 0
                                              ? std::vector<int>{1, 3, 5, seven, 9}
                                              : std::vector<int>{1, -2, 3, -4, 5, -6, seven, -8, 9, -10};
        EXPECT_EQ(InOrder(name), expected);
        if (HasFailure()) break;
    }
}

// The same writers of tag 7 while a move of every record into an archive holds the lock before its
// exchange: once the move has put its files in place the record read is in the archive, and the
// write refuses, writing nothing; the archive holds tag 7 once, as it was.
TEST_F(StaleRecordWriteTest, ARewriteAfterAMoveOfItsRecordWritesNothing) {
    for (const Writer writer : kRewritersOfSeven) {
        const int round = static_cast<int>(writer);
        SCOPED_TRACE("writer " + std::to_string(round));
        const std::string name = "M" + std::to_string(round), archive = "Arc" + std::to_string(round),
                          go = Path(name + ".go"), reading = Path(name + ".read");
        CreateTen(name);
        const AddRun move = HeldMove(name, archive, go);
        const AddRun rewrite = StartWriter(name + "-rewrite", [=, this](std::string& noted) {
            if (writer == Writer::Script) {
                jxaccess::JXaccess a;
                a.setOpenMode(jxaccess::FileUpdate);
                a.OpenFile(vb::Variant(Path(name)));
                a.GetRecord(vb::Variant(int32_t{7}));
                a.setValue(vb::Variant(int16_t{kTagVariable}), vb::Variant(77.0));
                std::ofstream(reading) << "read\n";
                try {
                    a.PutRecord(vb::Variant(int32_t{7}));
                } catch (const vb::Error& e) {
                    noted += e.Description();
                    return 1;
                }
                return 0;
            }
            Entry e(Path(name));
            return EntryRewrite(e, writer == Writer::EntryEdit, 7, reading, noted);
        });
        const int moved = HeldEndsOnceWaiting(move, rewrite, name, reading, go);
        const int seven = writer == Writer::EntryDelete ? -7 : 77;
        if (moved == 0) {
            EXPECT_EQ(WaitFor(rewrite), 1) << Said(rewrite);
            EXPECT_NE(Said(rewrite).find("nothing was written"), std::string::npos) << Said(rewrite);
            EXPECT_EQ(InOrder(name), std::vector<int>{});
            EXPECT_EQ(InOrder(archive), Range(1, 10));
        } else {
            EXPECT_EQ(WaitFor(rewrite), 0) << Said(rewrite);
            EXPECT_EQ(InOrder(name), (std::vector<int>{1, 2, 3, 4, 5, 6, seven, 8, 9, 10}));
        }
        if (HasFailure()) break;
    }
}

// A record marked deleted whose write waits for another writer's lock stays deleted: the entry's
// delete and a script's PutRecord of a deleted record, with the add program adding beside them.
TEST_F(StaleRecordWriteTest, ADeleteWaitingForTheLockStaysADelete) {
    for (int round = 1; round <= 4; ++round) {
        const bool byEntry = round % 2 == 1;
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + (byEntry ? ", entry" : ", script"));
        const std::string name = "D" + std::to_string(round), waiting = Path(name + ".waiting");
        CreateTen(name);
        AddRun deleter;
        AddRun add;
        {
            const HeldFile held(Path(name + ".jxd"), HeldFile::Hold::WriteLock);
            deleter = StartWriter(name + "-delete", [=, this](std::string& noted) {
                if (byEntry) {
                    Entry e(Path(name));
                    std::ofstream(waiting) << "deleting\n";
                    e.Display(jxupdate::jxAction_Delete, 6);
                    for (const std::string& m : Messages()) noted += m + "\n";
                    return e.Completed() ? 0 : 1;
                }
                jxaccess::JXaccess a;
                a.setOpenMode(jxaccess::FileUpdate);
                a.OpenFile(vb::Variant(Path(name)));
                a.GetRecord(vb::Variant(int32_t{6}));
                a.setDeleted(true);
                std::ofstream(waiting) << "deleting\n";
                a.PutRecord(vb::Variant(int32_t{6}));
                a.CloseFile();
                return 0;
            });
            EXPECT_TRUE(WaitForFile(waiting)) << Said(deleter);
            EXPECT_TRUE(WaitUntilWaitingForTheLock(deleter, name));
            add = Add(name, 50);
        }
        EXPECT_EQ(WaitFor(deleter), 0) << Said(deleter);
        EXPECT_EQ(WaitFor(add), 0) << Said(add);
        const std::vector<int> tags = InOrder(name);
        ASSERT_EQ(tags.size(), 11u);
        EXPECT_EQ(tags[5], -6) << "tag 6 deleted";
        EXPECT_EQ(Tags(name), Each(Joined({1, 2, 3, 4, 5, 7, 8, 9, 10}, {50})));
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace jxutil::testing
