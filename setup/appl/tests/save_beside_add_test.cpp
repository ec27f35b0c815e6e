// A save with the records, run while the add program adds a record to the same application as a
// process of its own, and while another process holds the data file open: the added record is in
// the application afterwards, or the program that could not go on says so; never a record gone
// while the add program ends with success.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/WaitNotice.h"
#include "platform/vb/Strings.h"
#include "setup/appl/tests/SaveFixture.h"

extern char** environ;

namespace jxappl::test {
namespace {

using namespace std::chrono_literals;

// The add's record stays pending (its lock held) this long: long enough for a save to meet it.
constexpr const char* kSlowAddScript =
    "Function JXADD_DuringUpdate(a)\r\n"
    "  Dim t\r\n"
    "  t = Timer\r\n"
    "  Do While Timer - t < 1.5\r\n"
    "  Loop\r\n"
    "End Function\r\n";
constexpr const char* kPlainScript = "' Line 1\r\n";

struct Process {
    pid_t pid = -1;
    std::string errors;
};

Process Spawn(const std::vector<std::string>& arguments, const std::string& errors,
              const std::string& heldOpen = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!heldOpen.empty()) posix_spawn_file_actions_addopen(&actions, 3, heldOpen.c_str(), O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Process p;
    p.errors = errors;
    if (posix_spawnp(&p.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) p.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return p;
}

// The exit status; -1 for a process killed or never started.
int WaitFor(const Process& p) {
    int status = 0;
    if (p.pid <= 0 || waitpid(p.pid, &status, 0) != p.pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Exited(const Process& p) {
    int status = 0;
    return waitpid(p.pid, &status, WNOHANG) == p.pid;
}

bool EndsWith(const std::string& path, const std::string& end) {
    return path.size() >= end.size() && files::EqualsIgnoreCase(path.substr(path.size() - end.size()), end);
}

// Where in the save the add program starts.
struct Moment {
    const char* name;
    const char* script;
    // The file step at which it starts; none: it starts first and the save begins while its record is
    // pending.
    std::function<bool(files::FileStep, const std::string&)> at;
};

const Moment kMoments[] = {
    {"pending when the save starts", kSlowAddScript, {}},
    // The save's first file step writes its new template.
    {"before the conversion reads", kPlainScript, [](files::FileStep, const std::string&) { return true; }},
    {"during the conversion", kPlainScript,
     [](files::FileStep step, const std::string& path) {
         return step == files::FileStep::Write && EndsWith(path, "/$line1.jxd");
     }},
    {"between the conversion and the commit", kPlainScript,
     [](files::FileStep step, const std::string& path) {
         return step == files::FileStep::Write && EndsWith(path, "/$line1.jxx");
     }},
    {"during the exchange", kPlainScript,
     [](files::FileStep step, const std::string& path) {
         return step == files::FileStep::Rename && EndsWith(path, "/LINE1.JXD");
     }},
};

class SaveBesideAddTest : public SaveFixture, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        CreateLine1(kThreeRows);
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(folder + "line1.jxt"));
        a.setLogFile("audit.log");
        a.UpdateJXT();
        a.CloseFile();
        files::WriteAllBytes(folder + "line1.jxx", GetParam().script);
    }

    Process StartAdd() {
        return Spawn({JXADD_PROGRAM, folder + "line1.jxt"}, (temp / "add-errors.txt").string());
    }

    // The records of today: the add program's.
    int AddedRecords() {
        int added = 0;
        for (const std::vector<std::string>& row : Records(folder + "line1.jxt"))
            added += !row[0].starts_with("2024-03-0");
        return added;
    }
    int AuditLines() {
        const std::string path = folder + "audit.log";
        return files::exists(path) ? static_cast<int>(files::SplitLines(files::ReadAllBytes(path)).size())
                                   : 0;
    }
};

TEST_P(SaveBesideAddTest, TheAddedRecordIsKeptOrAProgramSaysWhyNot) {
    const Moment& moment = GetParam();
    Open();
    MoveVariable(3, 4);
    Process add;
    if (!moment.at) {
        add = StartAdd();
        // Its record is pending once it holds the data file's lock.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!files::lockedByAnother(files::resolve(folder + "LINE1.JXD")) && !Exited(add) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
    } else {
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (add.pid < 0 && moment.at(step, path)) {
                add = StartAdd();
                std::this_thread::sleep_for(1500ms);
            }
            return 0;
        });
    }
    const bool saved = Save();
    files::SetFileStepHookForTesting({});
    ASSERT_GT(add.pid, 0);
    const int status = WaitFor(add);
    const std::string errors = files::ReadAllBytes(add.errors);

    EXPECT_EQ(AddedRecords(), status == 0 ? 1 : 0)
        << "save " << saved << ", add " << status << ": " << errors;
    EXPECT_EQ(AuditLines(), AddedRecords()) << errors;
    if (status != 0) {
        EXPECT_FALSE(errors.empty());
    }
    // The three records of before are there whichever set is in place, the new or the old.
    EXPECT_EQ(Records(folder + "line1.jxt").size(), 3u + AddedRecords());
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(folder + "line1.jxt"));
    EXPECT_EQ(a.Fields()->Item(3)->Name(), saved ? "B" : "A");
    EXPECT_TRUE(DollarFiles(temp / "apps").empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveBesideAddTest, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

class HeldDataFileTest : public SaveFixture {};

// Another process holding the data file open keeps the data step of a save with a changed layout
// from replacing it: the save waits for it within its one bound and goes through, every record
// kept, once it lets go; one that holds it past the bound fails the save at that step with nothing
// of the application changed. A save that leaves the data file in place goes through at once.
TEST_F(HeldDataFileTest, AHeldDataFileIsWaitedForWithinTheBound_TakesTwentySeconds) {
    struct Case {
        const char* name;
        bool layoutChange;
        bool letsGo;  // the holder ends once the save waits for it
    };
    for (const Case& c :
         {Case{"changed layout, let go while the save waits", true, true},
          Case{"changed layout, held past the bound", true, false}, Case{"same layout", false, false}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(temp / "apps");
        std::filesystem::create_directories(temp / "apps");
        CreateLine1(kThreeRows);
        Open();
        state.StructureChanged = false;
        if (c.layoutChange) MoveVariable(3, 4);
        const auto before = FolderFiles(temp / "apps");
        const auto recordsBefore = Records(folder + "line1.jxt");
        // Longer than any save with its bound: the holder ends only when the test ends it.
        Process holder = Spawn({"sleep", "300"}, (temp / "holder-errors.txt").string(), folder + "LINE1.JXD");
        ASSERT_GT(holder.pid, 0);
        const auto release = [&holder] {
            if (holder.pid <= 0) return;
            kill(holder.pid, SIGKILL);
            WaitFor(holder);
            holder.pid = -1;
        };
        // The holder has the file open once its descriptor is there.
        const std::string fd = "/proc/" + std::to_string(holder.pid) + "/fd/3";
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(fd) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        std::string waitedFor;
        ui::InstallWaitNotice([&](const std::string& what) {
            if (what.empty() || !waitedFor.empty()) return;
            waitedFor = what;
            if (c.letsGo) release();
        });
        window.forms.clear();
        const bool saved = Save();
        ui::InstallWaitNotice(nullptr);
        release();
        const bool refused = c.layoutChange && !c.letsGo;
        EXPECT_EQ(saved, !refused);
        EXPECT_EQ(waitedFor.find("line1.jxd") != std::string::npos, c.layoutChange) << waitedFor;
        if (refused) {
            EXPECT_EQ(FolderFiles(temp / "apps"), before);
            EXPECT_EQ(state.CommitFileName, folder + "line1.jxd");
            ASSERT_EQ(window.forms.size(), 1u);
            EXPECT_FALSE(window.forms[0].ClosesItself);
        } else {
            EXPECT_TRUE(window.forms.empty());
            EXPECT_EQ(Records(folder + "line1.jxt").size(), recordsBefore.size());
        }
        if (!c.layoutChange) {
            EXPECT_EQ(files::ReadAllBytes(folder + "LINE1.JXD"), before.at("LINE1.JXD"));
        }
        EXPECT_TRUE(DollarFiles(temp / "apps").empty());
    }
}

}  // namespace
}  // namespace jxappl::test
