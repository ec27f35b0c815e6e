// What the rewrites leave in the user's folder when they end on the way: a run killed at any of its
// file steps leaves its temporary set and its files' replacements, which the next run of the same
// writer removes as it takes the lock; a run that fails on a full disk removes its temporary set
// itself before it reports the failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "testing/FileSizeLimit.h"
#include "testing/FileStepFaults.h"
#include "utilities/ReorgClass.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/KilledRunFixture.h"
#include "utilities/tests/MoveAll.h"

namespace jxutil::testing {
namespace {

using Snapshot = std::map<std::string, std::string>;

// The names a run's temporary files begin with: the sets of the reorganise and move, the move's
// staged archive, the export's new application, the merge's, and a file written whole.
constexpr const char* kTemporaryNames[] = {"$TEMP$", "$ARCHIVE$", "$JXE$",       "$JXM$",
                                           "JXE",    "JXM",       ".jx-replace-"};

class LeftoversTest : public KilledRunFixture {
protected:
    // Press1 with `records` records, every third deleted; Arch an application of two others.
    void Build(int records = 6) {
        std::vector<Row> rows;
        for (int i = 1; i <= records; ++i)
            rows.push_back(
                {"2004-03-01", "08:00:00", {vb::Variant(static_cast<double>(i)), vb::Variant::Null()}});
        const std::vector<Variable> variables{{"Width", "N", 8, 2}, {"Twice", "C", 8, 2, "V3*2"}};
        CreateApplication("Press1", variables, rows);
        CreateApplication("Arch", variables, {rows[0], rows[1]});
        std::vector<int32_t> deleted;
        for (int32_t i = 3; i <= records; i += 3) deleted.push_back(i);
        MarkDeleted("Press1", deleted);
    }

    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        for (const auto& [name, bytes] : Folder())
            for (const char* temporary : kTemporaryNames)
                if (name.starts_with(temporary)) left.push_back(name);
        return left;
    }

    int Reorganise() const {
        ReorgClass reorg;
        reorg.Template = Path("Press1.jxt");
        reorg.Execute();
        return ui::headless::Log().empty() ? 0 : 1;
    }
    int MoveIntoANewArchive() const {
        MoveAll(Path("Press1.jxt"), Path("Arch.jxt"), 0);
        return ui::headless::Log().empty() ? 0 : 1;
    }
    int ExportAsNew(const std::string& target) {
        Export(Path("Press1.jxt"), kTargetApplication, Path(target + ".jxt"));
        return ui::headless::Log().empty() ? 0 : 1;
    }

    // Each writer killed at each of its steps, then run again to its end in this process.
    struct Writer {
        const char* name;
        std::function<int()> run;
    };
    std::vector<Writer> Writers() {
        return {{"reorganise", [this] { return Reorganise(); }},
                {"move into a new archive", [this] { return MoveIntoANewArchive(); }},
                {"export, Create New over an existing application", [this] { return ExportAsNew("Arch"); }},
                {"export into an application not made yet", [this] { return ExportAsNew("Fresh"); }}};
    }
};

TEST_F(LeftoversTest, TheNextRunOfAKilledWriterLeavesNoTemporaryFile) {
    Build();
    const Snapshot start = Folder();
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        Restore(start);
        int killed = 0, left = 0;
        const int steps = jxtest::ForEachStep(
            jxtest::StepFault::Kill, 0, writer.run, [&](int k, const jxtest::ChildEnd& end) {
                SCOPED_TRACE("killed at step " + std::to_string(k));
                if (end.killed) {
                    ++killed;
                    left += !Leftovers().empty();
                    jxselect::ResetViewStateForTesting();
                    ui::headless::Clear();
                    EXPECT_EQ(writer.run(), 0)
                        << (ui::headless::Log().empty() ? "" : ui::headless::Log()[0].prompt);
                    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
                }
                Restore(start);
            });
        EXPECT_GT(steps, 5);
        EXPECT_GT(killed, 5);
        // The kills that left something are the ones this test is about.
        EXPECT_GT(left, 0);
    }
}

// A move killed at each of its steps: the add program adding to the source and to the archive next
// removes what the move left beside each, as the first writer holding its lock.
TEST_F(LeftoversTest, TheNextAddAfterAKilledMoveLeavesNoTemporaryFile) {
    Build();
    const Snapshot start = Folder();
    int left = 0;
    jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [this] { return MoveIntoANewArchive(); },
        [&](int k, const jxtest::ChildEnd& end) {
            SCOPED_TRACE("killed at step " + std::to_string(k));
            if (end.killed) {
                left += !Leftovers().empty();
                for (const char* name : {"Press1", "Arch"}) {
                    const AddRun add = StartAdd(Path(name) + ".jxt", Path("add.txt"));
                    EXPECT_EQ(WaitFor(add), 0) << name << ": " << Read(Path("add.txt"));
                }
                std::filesystem::remove(Path("add.txt"));
                EXPECT_EQ(Leftovers(), std::vector<std::string>{});
            }
            Restore(start);
        });
    // The kills that left something are the ones this test is about.
    EXPECT_GT(left, 0);
}

// A disk that fills while the temporary set is written: the run fails, and by the time it says so
// nothing of its set is left; the application is as it was.
TEST_F(LeftoversTest, ARewriteThatFailsOnAFullDiskRemovesItsTemporarySet) {
    Build(1500);
    const Snapshot start = Folder();
    const int64_t limit = static_cast<int64_t>(Read(Path("Press1.jxd")).size() / 3);
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"reorganise", [this] { Reorganise(); }},
        {"move into a new archive", [this] { MoveIntoANewArchive(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restore(start);
        // 0 done, 1 failed with nothing left, 2 failed with temporary files left.
        const int outcome = jxtest::RunWithFileSizeLimit(limit, [&] {
            bool failed = false;
            try {
                c.run();
            } catch (const std::exception&) {
                failed = true;
            }
            failed = failed || !ui::headless::Log().empty();
            return !failed ? 0 : Leftovers().empty() ? 1 : 2;
        });
        EXPECT_EQ(outcome, 1);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        EXPECT_TRUE(Folder() == start);
    }
}

}  // namespace
}  // namespace jxutil::testing
