// Rewrites beside other programs, each a program of its own: two moves in opposite directions
// whatever spelling names their archives, an add whose hook writes the application a move holds,
// and a reorganise beside a program that keeps the application open while adds go on. Nothing
// stands against the work of any of them for longer than it takes, so each ends as if it ran
// alone, or says which program kept it from running.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/FileInUse.h"
#include "platform/ui/Progress.h"
#include "platform/ui/WaitNotice.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

class LockWaitsTest : public WritersFixture {
protected:
    // A move of every record of the application named `source` into the one named `archive`, both
    // named as a procedure file names them, from the test's folder; exit status as StartMove's.
    AddRun StartMoveNamed(const std::string& label, const std::string& source, const std::string& archive,
                          const std::function<void()>& armed = {}) const {
        return StartWriter(label, [=, this](std::string&) {
            if (chdir(temp.path().c_str()) != 0) return 8;
            if (armed) armed();
            MoveClass move;
            move.Template = source;
            move.View = "ALL";
            move.Archive = archive;
            move.KeepSelected = false;
            move.Action = 1;
            move.Execute();
            return RewriteFixture::Ended(move.RecordsMoved() > 0);
        });
    }

    // In a forked writer: makes `marker` as soon as the writer begins to wait for anything.
    static std::function<void()> MarkWhenWaiting(const std::string& marker) {
        return [marker] {
            ui::InstallWaitNotice([marker](const std::string& what) {
                if (!what.empty() && !files::exists(marker)) std::ofstream(marker) << what << "\n";
            });
        };
    }

    TagCounts BothTags(const std::string& a, const std::string& b) const {
        TagCounts all = Tags(a);
        for (const auto& [tag, count] : Tags(b)) all[tag] += count;
        return all;
    }
};

// Each move takes both applications' locks in the one order of every program, whichever spelling
// names the archive: the second waits for the first, holding nothing, and then moves what the first
// left in its source.
TEST_F(LockWaitsTest, OppositeMovesNamedRelativelyAndAbsolutelyBothRun) {
    struct Case {
        const char* name;
        std::string outIntoArc, arcIntoOut;  // the archive of each move, as its procedure file names it
    };
    CreateTagged("Out", {});
    CreateTagged("Arc", {});
    const Case cases[] = {
        {"relative and absolute", "Arc", Path("Out.jxt")},
        {"absolute and relative", Path("Arc.jxt"), "Out"},
        {"through . and other letters", "./arc.JXT", Path("Out")},
        {"through ..", "sub/../Arc.jxt", "./Out.jxt"},
    };
    std::filesystem::create_directory(temp / "sub");
    TagCounts all;
    int round = 0;
    for (int pass = 0; pass < 12; ++pass) {
        const Case& c = cases[pass % 4];
        SCOPED_TRACE(c.name);
        ++round;
        const int out = 100 * round, arc = 100 * round + 50;
        Append("Out", {out, out + 1});
        Append("Arc", {arc});
        for (int tag : {out, out + 1, arc}) all[tag] = 1;
        // Both go at one moment, once the test closes the pipe.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const auto atTheSignal = [start] {
            close(start[1]);
            char go = 0;
            (void)!read(start[0], &go, 1);
        };
        const AddRun intoArc =
            StartMoveNamed("into-arc-" + std::to_string(round), Path("Out.jxt"), c.outIntoArc, atTheSignal);
        const AddRun intoOut =
            StartMoveNamed("into-out-" + std::to_string(round), Path("Arc.jxt"), c.arcIntoOut, atTheSignal);
        close(start[0]);
        close(start[1]);
        EXPECT_EQ(WaitFor(intoArc), 0) << Said(intoArc);
        EXPECT_EQ(WaitFor(intoOut), 0) << Said(intoOut);
        EXPECT_EQ(BothTags("Out", "Arc"), all);
        EXPECT_TRUE(Tags("Out").empty() || Tags("Arc").empty());
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

// The add's hook writes a record into Arc while the add holds Line's lock; a move from Arc into
// Line, whose order takes Arc first, meets Line held: it lets Arc go and waits for Line holding
// nothing, so the hook's record goes in, the add ends, and the move runs after it.
TEST_F(LockWaitsTest, AnAddWhoseHookWritesTheApplicationAMoveHoldsAndTheMoveBothEnd) {
    CreateTagged("Arc", {2, 3});
    CreateTagged("Line", {1});
    files::WriteAllBytes(Path("Line.jxx"),
                         "Function JXADD_BeforeUpdate(a)\r\n"
                         "  JXfile.Value(3) = CLng(Parms(1).Value)\r\n"
                         "End Function\r\n"
                         "Function JXADD_DuringUpdate(a)\r\n"
                         "  Dim io, t, arc\r\n"
                         "  Set io = CreateObject(\"jxCOMsrv.jxCOMsrvClass\")\r\n"
                         "  io.WriteOutputFile \"" +
                             Path("hook.ready") +
                             "\", \"ready\"\r\n"
                             "  t = Timer\r\n"
                             "  Do While io.ReadInputFile(\"" +
                             Path("hook.go") +
                             "\") = \"\" And Timer - t < 60\r\n"
                             "  Loop\r\n"
                             "  Set arc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
                             "  arc.OpenMode = 2\r\n"
                             "  arc.OpenFile \"" +
                             Path("Arc") +
                             "\"\r\n"
                             "  arc.InitRecord\r\n"
                             "  arc.Value(1) = \"2004-03-01\"\r\n"
                             "  arc.Value(2) = \"08:00:00\"\r\n"
                             "  arc.Value(3) = 900\r\n"
                             "  arc.PutRecord 0\r\n"
                             "  arc.CloseFile\r\n"
                             "End Function\r\n");
    const AddRun add = Add("Line", 10);
    ASSERT_TRUE(WaitForFileOf(add, Path("hook.ready"))) << WaitFor(add) << " " << Said(add);
    const AddRun move =
        StartMoveNamed("move", Path("Arc.jxt"), Path("Line.jxt"), MarkWhenWaiting(Path("move.waits")));
    EXPECT_TRUE(WaitForFileOf(move, Path("move.waits"))) << "the move did not wait for the add";
    files::WriteAllBytes(Path("hook.go"), "go");
    EXPECT_EQ(WaitFor(add), 0) << Said(add);
    EXPECT_EQ(WaitFor(move), 0) << Said(move);
    EXPECT_EQ(BothTags("Line", "Arc"), Each({1, 2, 3, 10, 900}));
    EXPECT_TRUE(Tags("Arc").empty()) << "the move ran after the hook's record was in";
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// Stops the reorganise's copy at its first progress until the test has opened the application as a
// reader: made `copying` there, it goes on once `opened` is there.
class CopyHeldUntilOpened : public ui::Progress {
public:
    CopyHeldUntilOpened(std::string copying, std::string opened)
        : copying_(std::move(copying)), opened_(std::move(opened)) {}
    void SetValue(int32_t value) override {
        Progress::SetValue(value);
        if (files::exists(copying_)) return;
        std::ofstream(copying_) << "copying\n";
        for (int i = 0; i < 10000 && !files::exists(opened_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::string copying_, opened_;
};

// A program has the data file open (a viewer showing the application) when a reorganise begins, or
// opens it while the reorganise copies the records: the reorganise waits for it without the write
// lock, so that every add started meanwhile goes in while it waits; once the program lets go the
// reorganise runs with the added records, and when it keeps the file past the reorganise's bound the
// warning names it.
TEST_F(LockWaitsTest, AReorganiseBesideAReaderLetsEveryAddThroughAndRunsOrNamesTheReader_TakesTwentySeconds) {
    struct Case {
        const char* name;
        bool duringTheCopy;  // else before the run
        bool letsGo;
    };
    for (const Case& c :
         {Case{"Before", false, true}, Case{"During", true, true}, Case{"Stays", false, false}}) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        CreateTagged(name, {1, 2, 3});
        Delete(name, 1);
        std::unique_ptr<HeldFile> reader;
        if (!c.duringTheCopy) reader = std::make_unique<HeldFile>(Path(name + ".jxd"));
        const std::string waits = Path(name + ".waits"), copying = Path(name + ".copying"),
                          opened = Path(name + ".opened");
        const AddRun reorganise = StartReorganise(name, [=] {
            MarkWhenWaiting(waits)();
            if (c.duringTheCopy) ui::InstallProgress(std::make_shared<CopyHeldUntilOpened>(copying, opened));
        });
        if (c.duringTheCopy) {
            ASSERT_TRUE(WaitForFileOf(reorganise, copying)) << WaitFor(reorganise) << " " << Said(reorganise);
            reader = std::make_unique<HeldFile>(Path(name + ".jxd"));
            files::WriteAllBytes(opened, "opened");
        }
        const std::string readerLabel = files::ProcessLabel(reader->Process());
        ASSERT_TRUE(WaitForFileOf(reorganise, waits)) << WaitFor(reorganise) << " " << Said(reorganise);
        std::vector<int> kept{2, 3};
        for (int tag = 10; tag < 16; ++tag) {
            const AddRun add = Add(name, tag);
            EXPECT_EQ(WaitFor(add), 0) << Said(add);
            kept.push_back(tag);
        }
        // The adds went in while the reorganise waited for the reader, not after it gave up.
        if (c.letsGo) {
            EXPECT_FALSE(Ended(reorganise.pid)) << Said(reorganise);
            reader.reset();
        }
        const int ended = WaitFor(reorganise);
        reader.reset();
        EXPECT_EQ(Tags(name), Each(kept));
        if (c.letsGo) {
            EXPECT_EQ(ended, 0) << Said(reorganise);
            int all = 0;
            Tags(name, &all);
            EXPECT_EQ(all, static_cast<int>(kept.size())) << "the deleted record is gone";
        } else {
            EXPECT_EQ(ended, 1);
            const std::string said = Said(reorganise);
            EXPECT_NE(said.find("Template seems to be locked ... Try again later."), std::string::npos)
                << said;
            EXPECT_NE(said.find("held open by " + readerLabel), std::string::npos) << said;
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    }
}

// Adds one after another beside reorganises and moves run back to back: no add fails for them, and
// each rewrite gets its turn between the adds.
TEST_F(LockWaitsTest, RewritesBackToBackBesideAnAddLoopLetEveryAddThrough) {
    CreateTagged("Loop", {1, 2, 3});
    CreateTagged("Kept", {});
    std::vector<AddRun> adds;
    std::vector<int> tags{1, 2, 3};
    std::vector<AddRun> rewrites{StartReorganise("Loop"), StartReorganise("Loop"), StartMove("Loop", "Kept"),
                                 StartReorganise("Loop")};
    for (int tag = 10; tag < 34; ++tag) {
        adds.push_back(Add("Loop", tag));
        tags.push_back(tag);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const AddRun& add : adds) EXPECT_EQ(WaitFor(add), 0) << Said(add);
    for (const AddRun& rewrite : rewrites) {
        const int ended = WaitFor(rewrite);
        // A reorganise of an application the move emptied has nothing to do, and says so.
        const bool empty = Said(rewrite).find("Template is empty ... Nothing to Reorg.") != std::string::npos;
        EXPECT_TRUE(ended == 0 || empty) << ended << ": " << Said(rewrite);
    }
    EXPECT_EQ(BothTags("Loop", "Kept"), Each(tags));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

}  // namespace
}  // namespace jxutil::testing
