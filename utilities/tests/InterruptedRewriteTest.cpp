// Reorganise, move into a new archive and the export to a new application, each run in a child
// process that is killed at one step of its file changes (each write, flush, rename and delete) or
// whose step fails with a full disk or a device error, for every step in turn. Afterwards the
// applications open with exactly their old or exactly their new files, no run reported success
// while records were lost, and a run to its end leaves no backup, aside or journal behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "engine/JXaccess.h"
#include "platform/ui/WaitNotice.h"
#include "testing/FileStepFaults.h"
#include "utilities/MoveClass.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/KilledRunFixture.h"
#include "utilities/tests/MoveAll.h"

namespace jxutil::testing {
namespace {

using Snapshot = std::map<std::string, std::string>;

// What interrupting an operation at each step must show.
struct Expected {
    int leastSteps = 11;
    int leastNew = 2;
    bool rerun = false;
};

class InterruptedRewriteTest : public KilledRunFixture {
protected:
    // Press1 with five records, the second and fourth deleted; Arch an archive of two other records.
    void Build() {
        std::vector<Row> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back({"2004-03-01",
                            "08:1" + std::to_string(i) + ":00",
                            {vb::Variant(static_cast<double>(i)), vb::Variant::Null()}});
        const std::vector<Variable> variables{{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2"}};
        CreateApplication("Press1", variables, rows);
        std::filesystem::create_directories(temp / "other");
        CreateApplication(archive, variables, {rows[0], rows[2]});
        MarkDeleted("Press1", {2, 4});
    }

    // Every file of the test's folders (the archive's own folder included), by relative path.
    Snapshot Folder() const override {
        Snapshot all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path()))
            if (entry.is_regular_file() && !entry.path().string().starts_with((temp / "trash").string()))
                all[std::filesystem::relative(entry.path(), temp.path()).string()] =
                    Read(entry.path().string());
        return all;
    }

    // What a reader right after an interruption sees of each application (opened read-only, as the
    // viewer does): its records as stored, deleted ones marked. The application must be found.
    Snapshot Seen(const std::vector<std::string>& names) const {
        Snapshot seen;
        for (const std::string& name : names) {
            jxaccess::JXaccess a;
            try {
                a.OpenFile(vb::Variant(Path(name)));
            } catch (const vb::Error& e) {
                ADD_FAILURE() << name << ": " << e.Description();
                continue;
            }
            EXPECT_TRUE(a.FileExists()) << name << " not found";
            std::string records;
            for (int32_t n = 1; n <= a.RecordCount(); ++n) {
                a.GetRecord(vb::Variant(n));
                const std::vector<uint8_t> bytes = a.RecBuffer();
                records.append(bytes.begin(), bytes.end()).append("\n");
            }
            seen[name] = records;
        }
        return seen;
    }

    // The record files of the applications as the next open for writing leaves them (opening mends
    // an exchange cut short and takes back an append run that did not end).
    Snapshot Applications(const std::vector<std::string>& names) const {
        Snapshot sets;
        for (const std::string& name : names) EXPECT_TRUE(AddRecordSet(sets, name)) << name;
        return sets;
    }

    // No file of an exchange is left: backups, aside names, journals. A journal killed while it was
    // written (nothing had moved) is no journal yet: it stays for the next exchange to clear.
    std::vector<std::string> ExchangeLeftovers() const {
        std::vector<std::string> left;
        for (const auto& [name, bytes] : Folder()) {
            const std::string extension = std::filesystem::path(name).extension().string();
            if (extension.starts_with(".bw") || extension == ".jxj" || extension == ".jxp")
                left.push_back(name);
        }
        return left;
    }

    // The view of Press1 exported into Arch, made anew (0) or appended (1): the records exported.
    int32_t ExportAll(int16_t action) const {
        ExportClass exporter;
        exporter.Template = Path("Press1.jxt");
        exporter.View = "ALL";
        exporter.DBtype = kTargetApplication;
        exporter.Database = Path(archive + ".jxt");
        exporter.Action = action;
        exporter.Execute();
        return exporter.RecordsExported();
    }

    // For every step k: killed there, and failing there with each error. `run` answers 0 when the
    // operation reported success. With `rerun`, a run after one that left the old files gives what
    // one clean run gives. An operation that only appends has few steps, and its last one (the
    // note's removal) is the one that makes the new files hold.
    void InterruptEachStep(const std::vector<std::string>& names, const std::function<int()>& run,
                           Expected expected = {}) {
        Build();
        const Snapshot start = Folder();
        const Snapshot seenBefore = Seen(names);
        const Snapshot before = Applications(names);
        ASSERT_EQ(run(), 0);
        const Snapshot seenAfter = Seen(names);
        const Snapshot after = Applications(names);
        ASSERT_NE(before, after);
        EXPECT_TRUE(ExchangeLeftovers().empty());
        Restore(start);

        struct Mode {
            jxtest::StepFault fault;
            int error;
        };
        // A device error takes the same paths as a full disk (the engine's own test tries both).
        for (const Mode mode : {Mode{jxtest::StepFault::Kill, 0}, Mode{jxtest::StepFault::Fail, ENOSPC}}) {
            int stayedOld = 0, becameNew = 0;
            const int steps =
                jxtest::ForEachStep(mode.fault, mode.error, run, [&](int k, const jxtest::ChildEnd& end) {
                    const std::string what =
                        "step " + std::to_string(k) + " error " + std::to_string(mode.error);
                    // A reader first: every application found, all old or all new.
                    const Snapshot seen = Seen(names);
                    EXPECT_TRUE(seen == seenBefore || seen == seenAfter) << what << ": seen by a reader";
                    const Snapshot found = Applications(names);
                    EXPECT_TRUE(found == before || found == after) << what;
                    if (end.result == 0) {
                        EXPECT_TRUE(found == after) << what << ": success reported";
                    }
                    stayedOld += found == before;
                    becameNew += found == after;
                    EXPECT_TRUE(ExchangeLeftovers().empty())
                        << what << ": " << (ExchangeLeftovers().empty() ? "" : ExchangeLeftovers().front());
                    if (expected.rerun && found == before) {
                        jxselect::ResetViewStateForTesting();
                        EXPECT_EQ(run(), 0) << what << ": run again";
                        EXPECT_TRUE(Applications(names) == after) << what << ": run again";
                    }
                    Restore(start);
                });
            EXPECT_GE(steps, expected.leastSteps);
            EXPECT_GT(stayedOld, 0);
            EXPECT_GE(becameNew, expected.leastNew);
        }
    }

    void MoveAppended() {
        InterruptEachStep({"Press1", archive},
                          [&] {
                              return MoveAll(Path("Press1.jxt"), Path(archive + ".jxt"), 1) ==
                                             std::pair<int32_t, int32_t>{3, 0}
                                         ? 0
                                         : 1;
                          },
                          {.rerun = true});
    }

    std::string archive = "Arch";  // the archive or export target, relative to the test's folder
};

TEST_F(InterruptedRewriteTest, Reorganise) {
    InterruptEachStep({"Press1"}, [&] {
        ReorgClass reorg;
        reorg.Template = Path("Press1.jxt");
        reorg.Execute();
        return reorg.RecordsReorgedOut() == 3 && reorg.RecordsReorgedIn() == 5 ? 0 : 1;
    });
}

// Killed just as the data file was set aside: the next run finds the exchange finished by its open,
// and reorganises the three kept records again.
TEST_F(InterruptedRewriteTest, ReorganiseAgainAfterAKillFindsItsRecords) {
    Build();
    const auto reorganise = [&] {
        ReorgClass reorg;
        reorg.Template = Path("Press1.jxt");
        reorg.Execute();
        return std::pair{reorg.RecordsReorgedIn(), reorg.RecordsReorgedOut()};
    };
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Rename && path.ends_with("/Press1.jxd")) kill(getpid(), SIGKILL);
            return 0;
        });
        reorganise();
        return 0;
    });
    ASSERT_TRUE(end.killed);
    EXPECT_EQ(reorganise(), (std::pair<int32_t, int32_t>{3, 3}));
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_TRUE(ExchangeLeftovers().empty());
    EXPECT_FALSE(files::exists(Path("$TEMP$Press1.jxd")));
}

TEST_F(InterruptedRewriteTest, MoveIntoANewArchive) {
    InterruptEachStep({"Press1", archive}, [&] {
        return MoveAll(Path("Press1.jxt"), Path(archive + ".jxt"), 0) == std::pair<int32_t, int32_t>{3, 0}
                   ? 0
                   : 1;
    });
}

TEST_F(InterruptedRewriteTest, MoveAppendedToAnExistingArchive) {
    MoveAppended();
}

TEST_F(InterruptedRewriteTest, MoveAppendedToAnArchiveInAnotherFolder) {
    archive = "other/Arch";
    MoveAppended();
}

TEST_F(InterruptedRewriteTest, MoveIntoANewArchiveInAnotherFolder) {
    archive = "other/Arch";
    InterruptEachStep({"Press1", archive}, [&] {
        return MoveAll(Path("Press1.jxt"), Path(archive + ".jxt"), 0) == std::pair<int32_t, int32_t>{3, 0}
                   ? 0
                   : 1;
    });
}

TEST_F(InterruptedRewriteTest, ExportAppendedToAnExistingApplication) {
    InterruptEachStep({archive}, [&] { return ExportAll(1) == 3 ? 0 : 1; },
                      {.leastSteps = 4, .leastNew = 0, .rerun = true});
}

// A move killed while it removes the journal beside its new archive: the next move finishes that
// exchange first and ends with its result, without waiting for the dead move.
TEST_F(InterruptedRewriteTest, AMoveAfterOneKilledAtItsJournalsRemovalEnds) {
    Build();
    const auto moveAll = [&] { return MoveAll(Path("Press1.jxt"), Path("Arch.jxt"), 0).first; };
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Delete && path.ends_with("/Arch.jxj")) kill(getpid(), SIGKILL);
            return 0;
        });
        moveAll();
        return 0;
    });
    ASSERT_TRUE(end.killed);
    ASSERT_TRUE(files::exists(Path("Arch.jxj")));
    jxselect::ResetViewStateForTesting();
    const jxtest::ChildEnd again = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        // A wait would be shown (what it waits for): 2 when it waited at all.
        bool waited = false;
        ui::InstallWaitNotice([&](const std::string& what) { waited = waited || !what.empty(); });
        alarm(60);
        const bool moved = moveAll() == 0;
        return moved ? (waited ? 2 : 0) : 1;
    });
    EXPECT_FALSE(again.killed);
    EXPECT_EQ(again.result, 0);
    EXPECT_TRUE(ExchangeLeftovers().empty());
}

TEST_F(InterruptedRewriteTest, ExportToANewApplicationOverAnOldOne) {
    InterruptEachStep({archive}, [&] { return ExportAll(0) == 3 ? 0 : 1; });
}

}  // namespace
}  // namespace jxutil::testing
