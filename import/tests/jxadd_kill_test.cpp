// JXAdd killed at random points of its run, over and over, against one application: whatever the
// point, the data file, its index and the transaction file agree once the next run has been. The
// points are steps of the run's file changes, so that they fall all over it however busy the machine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <random>
#include <set>

#include "engine/JXaccess.h"
#include "import/AddRecord.h"
#include "platform/fs/File.h"
#include "testing/FileStepFaults.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

constexpr int kKilledRuns = 200;
constexpr int kTagField = 3;
constexpr int kIndexEntry = 17;

struct Outcome {
    bool exited = false;  // ended by itself (not killed)
    int status = -1;
};

class JXAddKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        files::createFolder(Path("app"));
        JXaccess a;
        a.setTitle("Line 1");
        a.setLogFile("audit.log");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Tag", "N", 6);
        fields->Add("Twice", "C", 8)->setCalculation("V3*2");
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("app/line1.jxt")));
        recordLen = a.RecordLen();
        a.CloseFile();
        // Each run tags its record with its own number.
        temp.Write(
            "app/line1.jxx",
            "Function JXADD_BeforeUpdate(a)\r\n  JXfile.Value(3) = CLng(Parms(1).Value)\r\nEnd Function\r\n");
    }

    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    // Adds one tagged record in a child process: the program itself, or (quicker, for the many
    // killed runs) the run it makes in a copy of this process, killed with `killAtStep` just before
    // that step of its file changes.
    Outcome Add(int tag, std::optional<int> killAtStep = std::nullopt, bool program = false) const {
        if (killAtStep) {
            const jxtest::ChildEnd end = jxtest::RunWithStepFault(*killAtStep, jxtest::StepFault::Kill, 0,
                                                                  [&] { return AddHere(tag); });
            // Ended by another signal, the run failed.
            if (end.killed) return {!end.reached, -1};
            return {true, end.result};
        }
        const std::string arguments = "app/line1," + std::to_string(tag);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!program) _exit(AddHere(tag));
            if (!EnterFolder()) _exit(120);
            execl(JXADD_PROGRAM, "JXAdd", arguments.c_str(), static_cast<char*>(nullptr));
            _exit(121);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    // The file steps of a run that adds `tag`, made in a copy of this process.
    int StepsOfARun(int tag) const {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 0;
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            int steps = 0;
            files::SetFileStepHookForTesting([&](files::FileStep, const std::string&) { return ++steps, 0; });
            const int result = AddHere(tag);
            files::SetFileStepHookForTesting({});
            (void)!write(pipeEnds[1], &steps, sizeof steps);
            _exit(result);
        }
        close(pipeEnds[1]);
        int steps = 0;
        if (read(pipeEnds[0], &steps, sizeof steps) != sizeof steps) steps = 0;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? steps : 0;
    }

    // In a child process: the run of the add program, from the test's folder.
    int AddHere(int tag) const {
        if (!EnterFolder()) return 7;
        return jxadd::AddRecord("app/line1", {std::to_string(tag)});
    }
    bool EnterFolder() const { return chdir(temp.path().c_str()) == 0 && freopen("/dev/null", "w", stderr); }

    jxtest::TempFolder temp;
    int32_t recordLen = 0;
};

TEST_F(JXAddKillTest, EveryRecordKeepsOneLineAndOneIndexEntryWhereverARunIsKilled) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A run's steps, so that the kills fall all over it, and about as many runs again end by
    // themselves (a run after a kill has more steps: it finishes or takes back what the killed one
    // left).
    std::set<int> added;  // tags of the runs that ended with success
    int steps = 0;
    for (int tag = -1; tag >= -4; --tag) {
        const int counted = StepsOfARun(tag);
        ASSERT_GT(counted, 0) << "run " << tag;
        added.insert(tag);
        steps = std::max(steps, counted);
    }
    std::mt19937 random(87);
    std::uniform_int_distribution<int> step(1, 2 * steps);
    int killed = 0;
    for (int tag = 1; tag <= kKilledRuns; ++tag) {
        const Outcome o = Add(tag, step(random));
        if (!o.exited) ++killed;
        if (o.exited && o.status == 0) added.insert(tag);
        EXPECT_TRUE(!o.exited || o.status == 0) << "run " << tag << " failed with " << o.status;
    }
    const int last = kKilledRuns + 1;
    ASSERT_EQ(Add(last, std::nullopt, true).status, 0);
    added.insert(last);
    EXPECT_GT(killed, kKilledRuns / 10) << "too few runs were killed to tell anything";

    // The records, each with its index entry and its recalculated field.
    const std::string data = files::ReadAllBytes(Path("app/line1.jxd"));
    const std::string index = files::ReadAllBytes(Path("app/line1.jxi"));
    ASSERT_EQ(data.size() % static_cast<size_t>(recordLen), 0u);
    const size_t count = data.size() / static_cast<size_t>(recordLen);
    ASSERT_EQ(index.size(), count * kIndexEntry);
    std::map<int, int> records;  // tag -> how many records hold it
    JXaccess a;
    a.OpenFile(vb::Variant(Path("app/line1")));
    for (size_t n = 1; n <= count; ++n) {
        EXPECT_EQ(index.substr((n - 1) * kIndexEntry, kIndexEntry),
                  data.substr((n - 1) * static_cast<size_t>(recordLen), kIndexEntry))
            << "index entry " << n;
        a.GetRecord(vb::Variant(static_cast<int32_t>(n)));
        const int tag = static_cast<int>(vb::CDbl(a.Value(vb::Variant(kTagField))));
        EXPECT_DOUBLE_EQ(vb::CDbl(a.Value(vb::Variant(kTagField + 1))), 2.0 * tag) << "record " << n;
        ++records[tag];
    }
    a.CloseFile();

    // One line per record, none for a record that is not there.
    std::map<int, int> lines;
    for (const std::string& line : files::SplitLines(files::ReadAllBytes(Path("app/audit.log")))) {
        // "date","time",tag,twice,...: the tag is the third column.
        const size_t tagAt = line.find(',', line.find(',') + 1) + 1;
        ASSERT_NE(tagAt, 0u) << line;
        ++lines[std::stoi(line.substr(tagAt))];
    }
    EXPECT_EQ(lines, records);
    for (const auto& [tag, n] : records) EXPECT_EQ(n, 1) << "tag " << tag;
    for (int tag : added)
        EXPECT_EQ(records.count(tag), 1u) << "run " << tag << " succeeded without its record";
    EXPECT_FALSE(files::exists(Path("app/line1.jxp")));
}

// Killed at each step of its file changes, with a transaction file and without one: a reader right
// after sees the record whole (stamp and index entry as written) or not at all, and the next add
// leaves every record with one index entry and, with a transaction file, one line.
TEST_F(JXAddKillTest, AReaderAfterAKillAtEachStepSeesTheRecordWholeOrNotAtAll) {
    for (const bool withLines : {true, false}) {
        SCOPED_TRACE(withLines ? "with a transaction file" : "without a transaction file");
        if (!withLines) {
            JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(Path("app/line1")));
            a.setLogFile("");
            a.UpdateJXT();
        }
        ASSERT_EQ(Add(1).status, 0);
        const std::string data = files::ReadAllBytes(Path("app/line1.jxd"));
        const std::string index = files::ReadAllBytes(Path("app/line1.jxi"));
        const std::string log =
            files::exists(Path("app/audit.log")) ? files::ReadAllBytes(Path("app/audit.log")) : "";
        const int32_t before = static_cast<int32_t>(data.size() / static_cast<size_t>(recordLen));
        const auto restore = [&] {
            files::WriteAllBytes(Path("app/line1.jxd"), data);
            files::WriteAllBytes(Path("app/line1.jxi"), index);
            if (withLines) files::WriteAllBytes(Path("app/audit.log"), log);
            std::filesystem::remove(Path("app/line1.jxp"));
        };
        const auto check = [&](int k, const jxtest::ChildEnd&) {
            const std::string what = "step " + std::to_string(k);
            JXaccess reader;
            reader.OpenFile(vb::Variant(Path("app/line1")));
            const int32_t seen = reader.RecordCount();
            EXPECT_TRUE(seen == before || seen == before + 1) << what;
            if (seen == before + 1) {
                reader.GetRecord(vb::Variant(seen));
                EXPECT_DOUBLE_EQ(vb::CDbl(reader.Value(vb::Variant(kTagField))), 7) << what;
                EXPECT_FALSE(reader.Deleted()) << what;
                const std::string nowIndex = files::ReadAllBytes(Path("app/line1.jxi"));
                const std::string nowData = files::ReadAllBytes(Path("app/line1.jxd"));
                const size_t at = static_cast<size_t>(before);
                ASSERT_GE(nowIndex.size(), (at + 1) * kIndexEntry) << what;
                EXPECT_EQ(nowIndex.substr(at * kIndexEntry, kIndexEntry),
                          nowData.substr(at * static_cast<size_t>(recordLen), kIndexEntry))
                    << what;
            }
            reader.CloseFile();
            ASSERT_EQ(Add(8).status, 0) << what;
            const size_t records =
                files::ReadAllBytes(Path("app/line1.jxd")).size() / static_cast<size_t>(recordLen);
            EXPECT_EQ(files::ReadAllBytes(Path("app/line1.jxi")).size(), records * kIndexEntry) << what;
            if (withLines) {
                EXPECT_EQ(files::SplitLines(files::ReadAllBytes(Path("app/audit.log"))).size(), records)
                    << what;
            }
            restore();
        };
        const int steps = jxtest::ForEachStep(
            jxtest::StepFault::Kill, 0, [&] { return jxadd::AddRecord(Path("app/line1"), {"7"}); }, check);
        EXPECT_GT(steps, 2);
    }
}

}  // namespace
