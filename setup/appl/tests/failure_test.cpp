#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/FileSetExchange.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "setup/appl/SaveCommit.h"
#include "setup/appl/tests/SaveFixture.h"
#include "testing/FileSizeLimit.h"

namespace jxappl::test {
namespace {

enum class Kind { NewApplication, Plain, LayoutChange, SaveAsElsewhere };

class FailureTest : public SaveFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        locks.held = true;  // every commit failure reaches the dialog, which cancels
        std::filesystem::create_directories(temp / "new");
        if (GetParam() == Kind::NewApplication) {
            engine.Create_New_JXT();
            state.ApplicationFolder = folder;
            state.ApplicationFile = folder + "LINE1.JXT";
            state.objJXaccess->setTitle("Edited");
            state.StructureChanged = true;
            return;
        }
        CreateLine1(kThreeRows, 2);
        files::WriteAllBytes(folder + "LINE1.YVM", "[VIEWS]\r\n   VIEW         = 1,Daily\r\n");
        files::WriteAllBytes(folder + "line1.V1", "[GENERAL]\r\nVERSION=5.0\r\nTITLE=Daily\r\n");
        files::WriteAllBytes(folder + "LINE1.jxx", "old script\r\n");
        files::WriteAllBytes(folder + "LINE1.jxn", "7");
        Open();
        window.script = "new script";
        state.objJXaccess->setTitle("Edited");
        if (GetParam() == Kind::LayoutChange) MoveVariable(3, 4);
        if (GetParam() == Kind::SaveAsElsewhere) {
            Variable(3).setInputFile(folder + "in.txt");
            state.LoadedApplicationFile = state.ApplicationFile;
            state.ApplicationFolder = (temp / "new").string() + "/";
            state.ApplicationFile = state.ApplicationFolder + "LINE2.JXT";
        }
    }

    bool Run() {
        state.SaveDataWithTemplate = GetParam() != Kind::NewApplication;
        try {
            return engine.Write_JXT(state.ApplicationFile);
        } catch (const vb::Error&) {
            return false;
        }
    }

    // After a failed run: the application as it was, readable, no temporary file, the edits kept.
    void ExpectUntouched(const std::map<std::string, std::string>& before, const std::string& what) {
        EXPECT_EQ(FolderFiles(temp / "apps"), before) << what;
        EXPECT_TRUE(DollarFiles(temp / "apps").empty()) << what;
        EXPECT_TRUE(DollarFiles(temp / "new").empty()) << what;
        EXPECT_TRUE(FolderFiles(temp / "new").empty()) << what;
        if (GetParam() != Kind::NewApplication) {
            EXPECT_EQ(Records(folder + "line1.jxt").size(), 3u) << what;
        }
        EXPECT_EQ(state.objJXaccess->Title(), "Edited") << what;
        if (GetParam() == Kind::SaveAsElsewhere) {
            EXPECT_EQ(Variable(3).InputFile(), folder + "in.txt")
                << what;  // only the new template's copy moves
            EXPECT_EQ(state.ApplicationFile, (temp / "new").string() + "/LINE2.JXT") << what;
        }
        EXPECT_EQ(state.StructureChanged, GetParam() != Kind::Plain && GetParam() != Kind::SaveAsElsewhere)
            << what;
    }

    // Fails the k-th step for every k until the save goes through.
    void FailEachStep(const std::function<void(int)>& arm, const std::function<void()>& disarm,
                      const std::string& name) {
        const auto before = FolderFiles(temp / "apps");
        const bool changed = state.StructureChanged;
        int k = 0;
        for (; k < 400; ++k) {
            arm(k);
            const bool saved = Run();
            disarm();
            if (saved) break;
            state.StructureChanged = changed;  // the check of the layout may find the change itself
            ExpectUntouched(before, name + " " + std::to_string(k));
            if (HasFailure()) return;
        }
        // A new application's save copies, moves and deletes nothing before its commit.
        if (name != "operation" || GetParam() != Kind::NewApplication) {
            EXPECT_GT(k, 0) << name;
        }
        EXPECT_LT(k, 400) << name;
        EXPECT_TRUE(DollarFiles(temp / "apps").empty())
            << ::testing::PrintToString(DollarFiles(temp / "apps"));
    }
};

// Each copy, move and delete of the save in turn is refused as a file another program protects.
TEST_P(FailureTest, EveryFileOperationThatFailsLeavesTheApplicationWhole) {
    FailEachStep(
        [](int k) {
            files::SetFileStepHookForTesting([k, done = 0](files::FileStep step, const std::string&) mutable {
                return step != files::FileStep::Flush && done++ == k ? EACCES : 0;
            });
        },
        [] { files::SetFileStepHookForTesting({}); }, "operation");
}

// Each write, flush, rename and delete of the save in turn fails, with a full disk or a device error.
TEST_P(FailureTest, EveryFileStepThatFailsLeavesTheApplicationWhole) {
    FailEachStep(
        [](int k) {
            const int error = k % 2 ? EIO : ENOSPC;
            files::SetFileStepHookForTesting(
                [error, k, done = 0](files::FileStep, const std::string&) mutable {
                    return done++ == k ? error : 0;
                });
        },
        [] { files::SetFileStepHookForTesting({}); }, "file step");
}

TEST_P(FailureTest, EveryWriteThatFailsLeavesTheApplicationWhole) {
    FailEachStep([](int k) { files::FailOneWriteForTesting(EIO, k); },
                 [] { files::FailOneWriteForTesting(0, 0); }, "write");
}

INSTANTIATE_TEST_SUITE_P(SaveKinds, FailureTest,
                         ::testing::Values(Kind::NewApplication, Kind::Plain, Kind::LayoutChange,
                                           Kind::SaveAsElsewhere));

class CrashTest : public SaveFixture {};

// The saved application is whole when its template's records fill its data file exactly and each
// record's index entry is its stamp. Opened read-only, as a viewer opens it.
void ExpectConsistent(const std::string& folder, const std::string& what) {
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(folder + "line1.jxt"));
    ASSERT_TRUE(a.FileExists()) << what;
    const std::string data = files::ReadAllBytes(folder + "LINE1.JXD");
    const std::string index = files::ReadAllBytes(folder + "LINE1.JXI");
    ASSERT_EQ(data.size(), 3u * a.RecordLen()) << what;
    ASSERT_EQ(index.size(), 3u * 17) << what;
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(index.substr(r * 17, 17), data.substr(r * a.RecordLen(), 17))
            << what << " record " << r + 1;
    a.GetRecord(vb::Variant(1));
    int aField = a.Fields()->Item(3)->Name() == "A" ? 3 : 4;
    EXPECT_EQ(vb::CStr(a.Value(vb::Variant(aField))), "1.5") << what;
}

bool Temporary(const std::string& name) {
    return name.starts_with("$") || name.starts_with(".jx-replace");
}

// The application's own files, without the temporary files of a save.
std::map<std::string, std::string> OwnFiles(const std::map<std::string, std::string>& all) {
    std::map<std::string, std::string> own;
    for (const auto& [name, bytes] : all)
        if (!Temporary(name)) own[name] = bytes;
    return own;
}

TEST_F(CrashTest, ProcessKilledAtEachStepLeavesOldOrNewSet) {
    CreateLine1(kThreeRows);
    int killed = 0, finishedByTheLoad = 0;
    for (int k = 0; k < 200; ++k) {
        const auto start = FolderFiles(temp / "apps");
        // Killed at file step `step` of the save (never for -1); true when the save went through.
        // The save runs in a child of its own, so that no other process holds the application open.
        const auto saveKilledAt = [&](int step) {
            const pid_t child = fork();
            if (child == 0) {
                Open();
                MoveVariable(3, 4);
                files::SetFileStepHookForTesting(
                    [step, done = 0](files::FileStep, const std::string&) mutable {
                        if (done++ == step) kill(getpid(), SIGKILL);
                        return 0;
                    });
                state.SaveDataWithTemplate = true;
                _exit(engine.Write_JXT(state.ApplicationFile) ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        };
        // The set a kill may leave instead of the old one: the same save run to its end.
        ASSERT_TRUE(saveKilledAt(-1)) << k;
        const auto saved = OwnFiles(FolderFiles(temp / "apps"));
        EXPECT_TRUE(DollarFiles(temp / "apps").empty()) << k;
        std::filesystem::remove_all(temp / "apps");
        for (const auto& [name, bytes] : start) temp.Write("apps/" + name, bytes);

        const bool finished = saveKilledAt(k);
        // A reader right after the kill, able to write the folder, finishes what the save left and
        // sees the old set or the new one, whole.
        jxaccess::RecoverFileSetExchange(folder + "line1");
        ExpectConsistent(folder, "read after a kill at step " + std::to_string(k));
        const auto read = OwnFiles(FolderFiles(temp / "apps"));
        EXPECT_TRUE(read == saved || read == OwnFiles(start)) << k;
        jxselect::ResetViewStateForTesting();
        EditorState fresh;
        RecordingWindow freshWindow{fresh};
        RecordingPages freshPages{fresh};
        mJXT_Engine next{fresh, freshPages, freshWindow, &locks};
        fresh.ApplicationFile = folder + "line1.jxt";
        fresh.ApplicationFolder = folder;
        next.Load_JXT();
        ExpectConsistent(folder, "killed at step " + std::to_string(k));
        const auto found = OwnFiles(FolderFiles(temp / "apps"));
        EXPECT_TRUE(found == saved || found == OwnFiles(start)) << k;
        // What a killed save had written under temporary names is no file of the application.
        for (const auto& [name, bytes] : FolderFiles(temp / "apps"))
            if (Temporary(name)) std::filesystem::remove(temp / "apps" / name);
        // The old set left: the same save again gives what one clean run gives. The editor of this
        // process lets the application go first, as a second editor would.
        fresh.objJXaccess->CloseFile();
        if (found != saved) {
            EXPECT_TRUE(saveKilledAt(-1)) << k;
            EXPECT_TRUE(OwnFiles(FolderFiles(temp / "apps")) == saved) << k;
        }
        if (finished) break;
        ++killed;
        finishedByTheLoad += found == saved;
    }
    EXPECT_GE(killed, 8);
    EXPECT_GT(finishedByTheLoad, 0);  // killed after its journal: the load finishes the commit
}

TEST_F(CrashTest, FileSizeLimitFailsTheConversionAndKeepsTheApplication) {
    std::vector<Row> rows;
    for (int i = 0; i < 3000; ++i) rows.push_back({"2024-03-01", "08:00:00", (i % 100) * 0.5, 1, "n"});
    CreateLine1(rows);
    const auto before = FolderFiles(temp / "apps");
    const int64_t dataSize = files::fileSize(folder + "LINE1.JXD");
    Open();
    MoveVariable(3, 4);
    signal(SIGXFSZ, SIG_IGN);
    const int result = jxtest::RunWithFileSizeLimit(dataSize / 2, [&] {
        state.SaveDataWithTemplate = true;
        try {
            if (engine.Write_JXT(state.ApplicationFile)) return 1;
        } catch (const vb::Error&) {
            return 2;
        }
        // Not saved, and the user told why.
        const std::vector<ui::Shown>& shown = ui::headless::Log();
        return shown.size() == 1 && shown[0].prompt.starts_with("The disk is full") ? 0 : 3;
    });
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(FolderFiles(temp / "apps"), before);
}

}  // namespace
}  // namespace jxappl::test
