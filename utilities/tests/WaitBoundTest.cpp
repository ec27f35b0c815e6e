// A move and an add meeting, one after the other, the locks of other programs (the exchange journal
// and the write lock of the source, then those of the archive), each let go within the bound of
// one wait: however many it meets, the operation waits one bound in all, counted from its first
// wait, and then either has got through or ends with a message naming what it waited for. Every
// case runs at once in a folder of its own, so the test takes one bound (about twenty seconds).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFileLock.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/ExportFixture.h"
#include "utilities/tests/HeldFile.h"
#include "utilities/tests/MoveAll.h"

namespace jxutil::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// What another program holds, and until when, counted from the start of the operation.
enum class HeldLock { SourceJournal, SourceWriteLock, ArchiveJournal, ArchiveWriteLock };
struct Holding {
    HeldLock what;
    seconds until;
};

struct WaitCase {
    const char* name;
    bool add;  // the add program adds a record to the source; else every record moves to the archive
    std::vector<Holding> held;
    const char* named;  // in the message of an operation that waited its bound; null: it gets through
};

// The operation's one bound, and what the end of a wait may take beyond it.
constexpr auto kOneBound = std::chrono::duration_cast<seconds>(jxaccess::kWriteLockWait);
constexpr auto kEndMargin = std::chrono::milliseconds(2500);

const WaitCase kWaitCases[] = {
    {"move, the source's journal then its write lock, then the archive's",
     false,
     {{HeldLock::SourceJournal, seconds(15)},
      {HeldLock::SourceWriteLock, seconds(30)},
      {HeldLock::ArchiveJournal, seconds(45)},
      {HeldLock::ArchiveWriteLock, seconds(60)}},
     // Once the source's journal is gone the run takes both locks, Arch's first in the one order
     // of all locks, and meets its journal.
     "Arch: an exchange of the application's files does not end"},
    {"move, the source's write lock then the archive's journal",
     false,
     {{HeldLock::SourceWriteLock, seconds(15)}, {HeldLock::ArchiveJournal, seconds(30)}},
     "Arch: an exchange of the application's files does not end"},
    {"move, the archive's journal then its write lock",
     false,
     {{HeldLock::ArchiveJournal, seconds(15)}, {HeldLock::ArchiveWriteLock, seconds(30)}},
     "Arch.jxd: the data file is held for writing"},
    {"move, all four let go within the bound",
     false,
     {{HeldLock::SourceJournal, seconds(4)},
      {HeldLock::SourceWriteLock, seconds(8)},
      {HeldLock::ArchiveJournal, seconds(12)},
      {HeldLock::ArchiveWriteLock, seconds(16)}},
     nullptr},
    {"add, the journal then the write lock",
     true,
     {{HeldLock::SourceJournal, seconds(15)}, {HeldLock::SourceWriteLock, seconds(30)}},
     "Press1.jxd: the data file is held for writing"},
    {"add, both let go within the bound",
     true,
     {{HeldLock::SourceJournal, seconds(8)}, {HeldLock::SourceWriteLock, seconds(16)}},
     nullptr},
};

// One case under way: the holders still holding, the operation's process and when it ended.
struct WaitRun {
    const WaitCase* c = nullptr;
    std::string folder;
    std::vector<std::pair<Holding, std::unique_ptr<HeldFile>>> holders;
    pid_t operation = -1;
    std::string said;  // the file its messages go to
    int status = -1;
    std::optional<Clock::duration> took;
};

class OneWaitBoundTest : public ExportFixture {
protected:
    int32_t Records(const std::string& base) const {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(base));
        return a.FileExists() ? a.RecordCount() : -1;
    }

    // The case's applications in a folder of its own, and its holders holding.
    WaitRun Prepare(const WaitCase& c, size_t i) {
        WaitRun run;
        run.c = &c;
        run.folder = "case" + std::to_string(i);
        std::filesystem::create_directories(temp / run.folder);
        const std::vector<Variable> variables{{"Width", "N", 8, 2}};
        CreateApplication(
            run.folder + "/Press1", variables,
            {{"2004-03-01", "08:00:00", {vb::Variant(1.0)}}, {"2004-03-01", "09:00:00", {vb::Variant(2.0)}}});
        CreateApplication(run.folder + "/Arch", variables, {});
        for (const Holding& h : c.held) {
            const std::string base =
                Path(run.folder + (h.what == HeldLock::SourceJournal || h.what == HeldLock::SourceWriteLock
                                       ? "/Press1"
                                       : "/Arch"));
            const bool journal = h.what == HeldLock::SourceJournal || h.what == HeldLock::ArchiveJournal;
            // An exchange holds its journal's lock until the journal is gone.
            if (journal) files::WriteAllBytes(base + ".jxj", "");
            run.holders.emplace_back(
                h, std::make_unique<HeldFile>(base + (journal ? ".jxj" : ".jxd"), HeldFile::Hold::WriteLock));
        }
        return run;
    }

    void Start(WaitRun& run) const {
        run.said = Path(run.folder + "/said.txt");
        const std::string source = Path(run.folder + "/Press1.jxt");
        if (run.c->add) {
            const AddRun add = StartAdd(source, run.said);
            run.operation = add.pid;
            return;
        }
        run.operation = StartForked([&] {
            MoveAll(source, Path(run.folder + "/Arch.jxt"), 1);
            std::string said;
            for (const ui::Shown& shown : ui::headless::Log()) said += shown.prompt + "\n";
            files::WriteAllBytes(run.said, said);
            return ui::headless::Log().empty() ? 0 : 1;
        });
    }

    // Lets each holder go at its time (a journal goes first, then its lock), until every operation
    // has ended; the holders left go then.
    void Follow(std::vector<WaitRun>& runs, Clock::time_point started) const {
        for (size_t ended = 0; ended < runs.size();) {
            const Clock::time_point now = Clock::now();
            for (WaitRun& run : runs) {
                for (auto& [holding, holder] : run.holders) {
                    if (!holder || now < started + holding.until) continue;
                    const std::string journal = Path(
                        run.folder + (holding.what == HeldLock::SourceJournal ? "/Press1.jxj" : "/Arch.jxj"));
                    if (holding.what == HeldLock::SourceJournal || holding.what == HeldLock::ArchiveJournal)
                        std::filesystem::remove(journal);
                    holder.reset();
                }
                int status = 0;
                if (run.took || waitpid(run.operation, &status, WNOHANG) != run.operation) continue;
                run.took = now - started;
                run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                ++ended;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (WaitRun& run : runs) run.holders.clear();
    }
};

TEST_F(OneWaitBoundTest, AMoveOrAnAddMeetingLocksInTurnWaitsOneBoundInAll_TakesTwentySeconds) {
    std::vector<WaitRun> runs;
    for (const WaitCase& c : kWaitCases) runs.push_back(Prepare(c, runs.size()));
    const Clock::time_point started = Clock::now();
    for (WaitRun& run : runs) Start(run);
    Follow(runs, started);

    for (const WaitRun& run : runs) {
        SCOPED_TRACE(run.c->name);
        const double took = std::chrono::duration<double>(*run.took).count();
        const std::string said = files::ReadAllBytes(run.said);
        const std::string source = Path(run.folder + "/Press1"), archive = Path(run.folder + "/Arch");
        std::cout << run.c->name << ": " << (run.status == 0 ? "through" : "ended") << " after " << took
                  << " s\n"
                  << said;
        EXPECT_LE(*run.took, kOneBound + kEndMargin) << said;
        if (!run.c->named) {
            EXPECT_EQ(run.status, 0) << said;
            EXPECT_GE(*run.took, run.c->held.back().until) << said;
            EXPECT_EQ(Records(source), run.c->add ? 3 : 0);
            EXPECT_EQ(Records(archive), run.c->add ? 0 : 2);
            continue;
        }
        // The bound counts from the first wait, at the start.
        EXPECT_GE(*run.took, kOneBound - seconds(1)) << said;
        EXPECT_NE(run.status, 0) << said;
        EXPECT_NE(said.find(run.c->named), std::string::npos) << said;
        EXPECT_EQ(Records(source), 2) << "nothing changed";
        EXPECT_EQ(Records(archive), 0) << "nothing changed";
    }
}

}  // namespace
}  // namespace jxutil::testing
