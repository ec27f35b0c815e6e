// The exchange of an application's file set, interrupted at each of its file steps (the process
// killed, or the step failing with a full disk or a device error), and the recovery that every open
// runs: afterwards the application opens and holds exactly its old or exactly its new files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/JournalNames.h"
#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "testing/FileStepFaults.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace enginetest {
namespace {

using Files = std::map<std::string, std::string>;

Files FilesIn(const std::filesystem::path& folder) {
    Files found;
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found[entry.path().filename().string()] = files::ReadAllBytes(entry.path().string());
    return found;
}

// The old set has an attribute file the new one lacks; the new one has a view file the old lacks.
const Files kOld = {{"line.jxt", "old template"},
                    {"line.jxd", "old data"},
                    {"line.jxi", "old index"},
                    {"line.jxa", "old attributes"},
                    {"line.yvm", "old views"}};
const Files kNew = {{"line.jxt", "new template"},
                    {"line.jxd", "new data"},
                    {"line.jxi", "new index"},
                    {"line.yvm", "new views"},
                    {"line.V1", "new view"}};

// The exchange as every writer runs it: under the write locks of its applications.
jxaccess::ExchangeResult ExchangeHeld(const jxaccess::ExchangePlan& plan) {
    jxaccess::RewriteLocks held;
    for (const std::string& application : plan.applications) held.Hold(application);
    return jxaccess::ExchangeFiles(plan, held);
}

class FileSetExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        Reset();
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    void Reset() {
        std::filesystem::remove_all(temp / "app");
        std::filesystem::remove_all(temp / "other");
        for (const auto& [name, bytes] : kOld) temp.Write("app/" + name, bytes);
        for (const auto& [name, bytes] : kNew) temp.Write("app/$" + name, bytes);
    }
    std::string Base() const { return (temp / "app" / "line").string(); }
    std::string Incoming() const { return (temp / "app" / "$line").string(); }

    Files Folder(const std::string& folder = "app") const { return FilesIn(temp / folder); }
    // A journal killed while it was written (nothing had moved) is left under a temporary name.
    static bool Temporary(const std::string& name) { return name.starts_with(files::kWholeFileTempPrefix); }
    // The application's files.
    Files Application(const std::string& folder = "app") const {
        Files set;
        for (const auto& [name, bytes] : Folder(folder))
            if (!name.starts_with("$") && !Temporary(name)) set[name] = bytes;
        return set;
    }
    size_t TemporaryCount() const {
        size_t n = 0;
        for (const auto& [name, bytes] : Folder()) n += Temporary(name);
        return n;
    }
    bool NothingLeftOfTheNewSet(const std::string& folder = "app") const {
        for (const auto& [name, bytes] : Folder(folder))
            if (name.starts_with("$")) return false;
        return true;
    }

    jxaccess::ExchangePlan Plan(jxaccess::ReplacedFiles replaced = jxaccess::ReplacedFiles::Deleted) const {
        jxaccess::ExchangePlan plan =
            jxaccess::PlanSetExchange(Base(), Incoming(), jxaccess::MemberScope::Whole);
        plan.replaced = replaced;
        return plan;
    }
    int Exchange() const { return ExchangeHeld(Plan()).done ? 0 : 1; }

    // What a user finds on the next open: exactly one of the two sets, and no file of the exchange.
    void ExpectWhole(int k, bool reportedDone) {
        jxaccess::RecoverFileSetExchange(Base());
        const Files set = Application();
        const bool isOld = set == kOld, isNew = set == kNew;
        std::string names;
        for (const auto& [name, bytes] : Folder()) names += name + "=" + bytes + " ";
        EXPECT_TRUE(isOld || isNew) << "step " << k << ": " << names;
        if (reportedDone) {
            EXPECT_TRUE(isNew) << "step " << k;
        }
        if (isNew) {
            EXPECT_TRUE(NothingLeftOfTheNewSet()) << "step " << k;
        }
        if (isOld) {
            EXPECT_EQ(set.size() + kNew.size(), Folder().size() - TemporaryCount()) << "step " << k;
        }
    }

    std::string Archive() const { return (temp / "other" / "arch").string(); }
    std::string ArchiveText() const { return files::ReadAllBytes(Archive() + ".jxt"); }
    // The exchange of this application with an archive in another folder, as a move makes it.
    jxaccess::ExchangePlan PlanWithArchive() {
        temp.Write("other/arch.jxt", "old archive");
        temp.Write("other/$arch.jxt", "new archive");
        jxaccess::ExchangePlan plan = Plan();
        const jxaccess::ExchangePlan archive = jxaccess::PlanSetExchange(
            Archive(), (temp / "other" / "$arch").string(), jxaccess::MemberScope::Whole);
        plan.applications.push_back(archive.applications.front());
        plan.files.insert(plan.files.end(), archive.files.begin(), archive.files.end());
        return plan;
    }
    // The exchange killed at its `renames`-th rename of an application's file, every journal written.
    static void KillMidExchange(const jxaccess::ExchangePlan& plan, int renames) {
        int seen = 0;
        const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                if (step == files::FileStep::Rename && !Temporary(files::FileNameOf(path)) &&
                    ++seen == renames)
                    kill(getpid(), SIGKILL);
                return 0;
            });
            return ExchangeHeld(plan).done ? 0 : 1;
        });
        ASSERT_TRUE(end.killed);
    }
    void CopyFolder(const std::string& from, const std::string& to) const {
        std::filesystem::remove_all(temp / to);
        std::filesystem::copy(temp / from, temp / to, std::filesystem::copy_options::recursive);
    }

    jxtest::TempFolder temp;
};

TEST_F(FileSetExchangeTest, CompletesWithTheNewSetAndNoBackupOrJournal) {
    ASSERT_EQ(Exchange(), 0);
    EXPECT_EQ(Application(), kNew);
    EXPECT_TRUE(NothingLeftOfTheNewSet());
}

TEST_F(FileSetExchangeTest, KilledAtEachStepOpensWhollyOldOrWhollyNew) {
    int killedNew = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return Exchange(); },
        [&](int k, const jxtest::ChildEnd& end) {
            ExpectWhole(k, !end.reached && end.result == 0);
            killedNew += end.reached && Application() == kNew;
            Reset();
        });
    EXPECT_GT(steps, 10);
    EXPECT_GT(killedNew, 0);  // a kill after the journal finishes the exchange on the next open
}

// Whatever a kill left, the next exchange of the application goes through: nothing of the killed one
// stands in its way.
TEST_F(FileSetExchangeTest, AfterAKillAtEachStepTheNextExchangeGoesThrough) {
    jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return Exchange(); },
        [&](int k, const jxtest::ChildEnd&) {
            jxaccess::RecoverFileSetExchange(Base());  // what the next program's open does first
            for (const auto& [name, bytes] : Folder())
                if (name.starts_with("$")) std::filesystem::remove(temp / "app" / name);
            for (const auto& [name, bytes] : kNew) temp.Write("app/$" + name, bytes);
            EXPECT_EQ(Exchange(), 0) << "step " << k;
            EXPECT_EQ(Application(), kNew) << "step " << k;
            EXPECT_FALSE(jxaccess::ExchangePending(Base())) << "step " << k;
            Reset();
        });
}

TEST_F(FileSetExchangeTest, EachFailingStepUndoesOrCompletes) {
    for (const int error : {ENOSPC, EIO}) {
        int undone = 0;
        jxtest::ForEachStep(
            jxtest::StepFault::Fail, error, [&] { return Exchange(); },
            [&](int k, const jxtest::ChildEnd& end) {
                ASSERT_FALSE(end.killed) << k;
                if (end.result == 1) {
                    ++undone;
                    // An undone exchange leaves both sets whole as they were.
                    EXPECT_EQ(Application(), kOld) << k;
                }
                ExpectWhole(k, end.result == 0);
                Reset();
            });
        EXPECT_GT(undone, 5) << error;
    }
}

TEST_F(FileSetExchangeTest, RetryGoesOnFromTheFailedStep) {
    jxaccess::ExchangePlan plan = Plan();
    int asked = 0, renames = 0;
    files::SetFileStepHookForTesting([&](files::FileStep step, const std::string&) {
        return step == files::FileStep::Rename && ++renames == 3 ? EACCES : 0;
    });
    plan.retry = [&](const jxaccess::ExchangeFailure& failure) {
        ++asked;
        EXPECT_EQ(failure.number, 70);
        return true;
    };
    const bool done = ExchangeHeld(plan).done;
    files::SetFileStepHookForTesting({});
    EXPECT_TRUE(done);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Application(), kNew);
}

// A member another program holds stops the exchange before any file is set aside: while the
// program is asked whether to try again, readers still find the whole old set.
TEST_F(FileSetExchangeTest, AHeldMemberStopsTheExchangeBeforeAnythingIsSetAside) {
    jxaccess::ExchangePlan plan = Plan();
    plan.inUse = [](const std::string& path) { return path.ends_with("line.jxd"); };
    int asked = 0;
    plan.retry = [&](const jxaccess::ExchangeFailure& failure) {
        ++asked;
        EXPECT_TRUE(failure.path.ends_with("line.jxd")) << failure.path;
        Files members = Application();
        members.erase("line.jxj");
        EXPECT_EQ(members, kOld) << "a file was set aside while the exchange waited";
        return asked < 2;
    };
    EXPECT_FALSE(ExchangeHeld(plan).done);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Application(), kOld);
    EXPECT_FALSE(jxaccess::ExchangePending(Base()));
}

// A new file that went away after the exchange began (another run took it) is never taken for one
// already in place: the exchange undoes itself and the old set stays.
TEST_F(FileSetExchangeTest, AnIncomingFileMissingInTheExchangesOwnRunUndoesIt) {
    jxaccess::ExchangePlan plan = Plan();
    plan.inUse = [&](const std::string&) {
        std::filesystem::remove(Incoming() + ".jxd");
        return false;
    };
    const jxaccess::ExchangeResult result = ExchangeHeld(plan);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.failure.number, 53);
    EXPECT_EQ(Application(), kOld);
    EXPECT_FALSE(jxaccess::ExchangePending(Base()));
}

// An application named without a folder (a program run in the application's folder) gets a
// journal that names its files relative to that folder, as any other.
TEST_F(FileSetExchangeTest, AJournalForABareNameIsRelative) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(temp / "app");
    jxaccess::ExchangeJournal journal;
    journal.id = "1";
    journal.applications = {files::resolve("line")};
    journal.entries = {
        {true, files::resolve("line.jxd"), files::resolve("line.bwd"), files::resolve("$line.jxd")}};
    const std::string text = jxaccess::JournalText(journal, files::FolderOf("line.jxj"));
    std::filesystem::current_path(started);
    EXPECT_NE(text.find("APP=line\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FILE=1\tline.jxd\tline.bwd\t$line.jxd\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(temp.path().string()), std::string::npos) << text;
}

TEST_F(FileSetExchangeTest, ReplacedFilesGoToTheBinUnderTheirOwnNames) {
    ASSERT_TRUE(ExchangeHeld(Plan(jxaccess::ReplacedFiles::Recycled)).done);
    const std::filesystem::path bin = temp / "data" / "Trash";
    for (const auto& [name, bytes] : kOld) {
        EXPECT_EQ(files::ReadAllBytes((bin / "files" / name).string()), bytes) << name;
        const std::string info = files::ReadAllBytes((bin / "info" / (name + ".trashinfo")).string());
        EXPECT_NE(info.find("Path=" + (temp / "app" / name).string() + "\n"), std::string::npos) << info;
    }
    EXPECT_EQ(Application(), kNew);
}

// Files beside an application that are no journal of its own stay as they are, whatever the open.
TEST_F(FileSetExchangeTest, StrayFilesUnderTheExchangeNamesStayAtEveryOpen) {
    const std::string rows = StoredRecord(' ', "2024-01-01", "08:00:00", "A", "   1.50", 1.5, "  1", 1);
    const struct {
        const char* name;
        std::string bytes;
    } strays[] = {
        {"line.jxj", "not a journal"},
        {"line.jxw", "JXEXCHANGE\r\nSTATE=F\r\n"},
        {"line.bwd", rows},  // a backup made by hand, with no data file beside it
        {"line.jxj", "JXEXCHANGE\r\nSTATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\r\nEND\r\n"},
    };
    for (const auto& stray : strays) {
        for (const jxaccess::OpenModes mode : {jxaccess::FileReadOnly, jxaccess::FileUpdate}) {
            std::filesystem::remove_all(temp / "lone");
            temp.Write("lone/line.jxt", LineTemplate());
            temp.Write(std::string("lone/") + stray.name, stray.bytes);
            const Files before = Folder("lone");
            jxaccess::JXaccess a;
            a.setOpenMode(mode);
            a.OpenFile(vb::Variant((temp / "lone" / "line").string()));
            EXPECT_EQ(a.RecordCount(), 0) << stray.name;
            a.CloseFile();
            Files after = Folder("lone");
            after.erase("line.jxd"),
                after.erase("line.jxi");  // an open for writing makes the empty record files
            EXPECT_EQ(after, before) << stray.name << " mode " << mode;
        }
    }
}

// Files that are not the run's own stay as they are: a backup made by hand under an aside name
// (the old file waits under another name), and a file under the journal's name, which stops the
// exchange with its name instead of going to the recycle bin.
TEST_F(FileSetExchangeTest, FilesInTheWayOfTheExchangeStay) {
    temp.Write("app/line.bwd", "left by an earlier run");
    temp.Write("app/LINE.BWI", "made by hand");
    ASSERT_EQ(Exchange(), 0);
    Files expected = kNew;
    expected["line.bwd"] = "left by an earlier run";
    expected["LINE.BWI"] = "made by hand";
    EXPECT_EQ(Application(), expected);
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "Trash"));

    Reset();
    temp.Write("app/line.jxj", "a file of another program");
    const jxaccess::ExchangeResult result = ExchangeHeld(Plan());
    EXPECT_FALSE(result.done);
    EXPECT_NE(result.failure.description.find("line.jxj"), std::string::npos) << result.failure.description;
    Files old = kOld;
    old["line.jxj"] = "a file of another program";
    EXPECT_EQ(Application(), old);
}

TEST_F(FileSetExchangeTest, AnExchangeOfTwoApplicationsIsFinishedByOpeningEither) {
    temp.Write("other/arch.jxt", "old archive");
    temp.Write("other/$arch.jxt", "new archive");
    jxaccess::ExchangePlan plan = Plan();
    const jxaccess::ExchangePlan archive =
        jxaccess::PlanSetExchange((temp / "other" / "arch").string(), (temp / "other" / "$arch").string(),
                                  jxaccess::MemberScope::Whole);
    plan.applications.push_back(archive.applications.front());
    plan.files.insert(plan.files.end(), archive.files.begin(), archive.files.end());
    int journalWrites = 0;
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        // Killed at the first rename after both journals are written.
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            const bool journal = Temporary(files::FileNameOf(path));
            if (step == files::FileStep::Rename && journal) ++journalWrites;
            if (step == files::FileStep::Rename && journalWrites == 2 && !journal) kill(getpid(), SIGKILL);
            return 0;
        });
        return ExchangeHeld(plan).done ? 0 : 1;
    });
    ASSERT_TRUE(end.killed);
    EXPECT_TRUE(jxaccess::ExchangePending((temp / "other" / "arch").string()));
    jxaccess::RecoverFileSetExchange((temp / "other" / "arch").string());
    EXPECT_EQ(files::ReadAllBytes((temp / "other" / "arch.jxt").string()), "new archive");
    EXPECT_EQ(Application(), kNew);
    EXPECT_FALSE(jxaccess::ExchangePending(Base()));
    EXPECT_FALSE(jxaccess::ExchangePending((temp / "other" / "arch").string()));
}

// A copy of the folder taken mid-exchange finishes (or undoes) its own exchange; the original,
// finished before or after, is never touched by it.
TEST_F(FileSetExchangeTest, ACopyTakenMidExchangeRecoversItselfAndLeavesTheOriginal) {
    const struct {
        bool undoing, originalFirst;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    const std::string copy = (temp / "copy" / "line").string();
    for (const auto& c : cases) {
        const std::string what =
            std::string(c.undoing ? "undoing" : "forward") + (c.originalFirst ? " after" : "");
        Reset();
        KillMidExchange(Plan(), 3);
        CopyFolder("app", "copy");
        if (c.undoing) {
            files::File journal = files::File::Open(copy + ".jxj", files::OpenMode::ReadWrite);
            journal.WriteAt(18, "B");
            journal.Close();
        }
        if (c.originalFirst) jxaccess::RecoverFileSetExchange(Base());
        const Files original = Folder();
        jxaccess::RecoverFileSetExchange(copy);
        EXPECT_EQ(Folder(), original) << what;
        EXPECT_EQ(Application("copy"), c.undoing ? kOld : kNew) << what;
        EXPECT_FALSE(jxaccess::ExchangePending(copy)) << what;
        jxaccess::RecoverFileSetExchange(Base());
        EXPECT_EQ(Application(), kNew) << what;
    }
}

// A journal as earlier versions wrote it names its files by absolute paths: it is still finished
// beside the application it names, and a copy of it elsewhere changes nothing.
TEST_F(FileSetExchangeTest, AnAbsoluteJournalActsOnlyBesideTheApplicationItNames) {
    const std::string folder = (temp / "app").string() + "/";
    std::string text = "JXEXCHANGE\r\nSTATE=F\r\nREPLACED=DELETE\r\nAPP=" + Base() + "\r\n";
    for (const std::string name : {"line.jxt", "line.V1", "line.yvm", "line.jxd", "line.jxi", "line.jxa"}) {
        const std::string incoming = kNew.contains(name) ? folder + "$" + name : "";
        text += std::string("FILE=") + (kOld.contains(name) ? "1" : "0") + "\t" + folder + name + "\t" +
                jxaccess::AsideNameOf(folder + name) + "\t" + incoming + "\r\n";
    }
    text += "END\r\n";
    temp.Write("app/line.jxj", text);
    CopyFolder("app", "copy");
    const Files original = Folder(), copied = Folder("copy");
    jxaccess::RecoverFileSetExchange((temp / "copy" / "line").string());
    EXPECT_EQ(Folder("copy"), copied);
    EXPECT_EQ(Folder(), original);
    jxaccess::RecoverFileSetExchange(Base());
    EXPECT_EQ(Application(), kNew);
    EXPECT_TRUE(NothingLeftOfTheNewSet());
}

// Every file of an application renamed by hand mid-exchange: its journal names the old name, so
// opening the new name neither finishes it nor brings the old name's files back.
TEST_F(FileSetExchangeTest, AnApplicationRenamedMidExchangeKeepsItsFiles) {
    KillMidExchange(Plan(), 3);
    for (const auto& [name, bytes] : Folder())
        if (name.starts_with("line."))
            std::filesystem::rename(temp / "app" / name, temp / "app" / ("renamed" + name.substr(4)));
    const Files renamed = Folder();
    jxaccess::RecoverFileSetExchange((temp / "app" / "renamed").string());
    EXPECT_EQ(Folder(), renamed);
    jxaccess::RecoverFileSetExchange(Base());
    EXPECT_EQ(Folder(), renamed);
}

// A reader right after a kill at any step sees one whole set: in a folder it can write, its open
// finishes or undoes the exchange as a writer's would; in one it cannot write, it changes nothing
// and opens the set in place, or is told of the interrupted rewrite (never that nothing is there).
// A journal naming files of another folder for what it sets aside or brings in (damaged, or written
// by someone else) moves and removes nothing there, and stays itself.
TEST_F(FileSetExchangeTest, AJournalNamingFilesOfAnotherFolderTouchesNothingThere) {
    const struct Case {
        const char* name;
        std::string entry;
    } cases[] = {
        {"an aside file of another folder, done",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\n"
         "FILE=1\tline.jxd\t../other/victim.jxd\t$line.jxd\r\n"},
        {"an incoming file of another folder",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\n"
         "FILE=1\tline.jxd\tline.bwd\t../other/victim.jxd\r\n"},
    };
    for (const Case& c : cases) {
        Reset();
        temp.Write("other/victim.jxd", "someone else's");
        const std::string journal = "JXEXCHANGE\r\n" + c.entry + "END\r\n";
        temp.Write("app/line.jxj", journal);
        jxaccess::RecoverFileSetExchange(Base());
        EXPECT_EQ(temp.Read("other/victim.jxd"), "someone else's") << c.name;
        Files old = kOld;
        old["line.jxj"] = journal;
        EXPECT_EQ(Application(), old) << c.name;
    }
}

// A journal that names only the application's own files, with a link (or a FIFO) under the name of
// the file waiting aside or of the new one coming in: the recovery moves nothing, so no link takes a member's
// place and the file waiting aside stays.
TEST_F(FileSetExchangeTest, ARecoveryNeverPutsALinkInPlaceOfAMember) {
    const struct Case {
        const char* name;
        const char* state;
        const char* link;  // the name the link takes in the folder
        bool fifo;         // a FIFO there instead
    } cases[] = {
        {"the waiting file a link, going back", "B", "line.bwd", false},
        {"the waiting file a link, going forward", "F", "line.bwd", false},
        {"the incoming file a link, going forward", "F", "$line.jxd", false},
        {"the incoming file a link, going back", "B", "$line.jxd", false},
        {"the incoming file a FIFO, going forward", "F", "$line.jxd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        temp.Write("victim/Real.jxt", "victim template");
        temp.Write("victim/Real.jxd", "victim data");
        std::filesystem::remove(temp / "app" / c.link);
        if (c.fifo)
            ASSERT_EQ(mkfifo((temp / "app" / c.link).c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("../victim/Real.jxd", temp / "app" / c.link);
        // Midway: the old data file waits aside, or (under the link) is gone from its place.
        if (std::string(c.link) == "$line.jxd")
            std::filesystem::rename(temp / "app/line.jxd", temp / "app/line.bwd");
        else
            std::filesystem::remove(temp / "app/line.jxd");
        temp.Write("app/line.jxj", std::string("JXEXCHANGE\r\nSTATE=") + c.state +
                                       "\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\n"
                                       "FILE=1\tline.jxd\tline.bwd\t$line.jxd\r\nEND\r\n");
        const auto before = jxtest::FilesBelow(temp.path());
        jxaccess::RecoverFileSetExchange(Base());
        EXPECT_EQ(jxtest::FilesBelow(temp.path()), before);
        EXPECT_FALSE(std::filesystem::is_symlink(temp / "app/line.jxd"));
        // An open for writing after it, whatever it finds, writes nothing through the link.
        const auto victim = jxtest::FilesBelow(temp / "victim");
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        try {
            a.OpenFile(vb::Variant(Base()));
        } catch (const vb::Error&) {
        }
        a.CloseFile();
        EXPECT_EQ(jxtest::FilesBelow(temp / "victim"), victim);
        std::filesystem::remove_all(temp / "victim");
    }
}

TEST_F(FileSetExchangeTest, AReaderAfterAKillSeesOneWholeSetOrIsToldOfTheRewrite) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "folder that can be written" : "folder that cannot be written");
        int refused = 0;
        for (int k = 1;; ++k) {
            Reset();
            const jxtest::ChildEnd end =
                jxtest::RunWithStepFault(k, jxtest::StepFault::Kill, 0, [&] { return Exchange(); });
            if (!end.reached) break;
            const Files pending = Folder();
            if (!writable)
                files::SetFileStepHookForTesting([](files::FileStep, const std::string&) { return EROFS; });
            jxaccess::JXaccess a;
            bool told = false;
            try {
                a.OpenFile(vb::Variant(Base()));
                EXPECT_TRUE(a.FileExists()) << "step " << k;
            } catch (const vb::Error& e) {
                told = e.Description().find("interrupted") != std::string::npos;
                EXPECT_TRUE(told) << "step " << k << ": " << e.Description();
            }
            a.CloseFile();
            files::SetFileStepHookForTesting({});
            Files set = Application();
            if (writable) {
                EXPECT_FALSE(told) << "step " << k;
                EXPECT_TRUE(set == kOld || set == kNew) << "step " << k;
                continue;
            }
            refused += told;
            EXPECT_EQ(Folder(), pending) << "step " << k;
            // The files at the application's names; the journal and the files set aside wait there.
            std::erase_if(set, [](const auto& file) {
                return !kOld.contains(file.first) && !kNew.contains(file.first);
            });
            if (!told) {
                EXPECT_TRUE(set == kOld || set == kNew) << "step " << k;
            }
        }
        if (!writable) {
            EXPECT_GT(refused, 0);
        }
    }
}

// Killed at every step, an exchange of two applications in two folders leaves both old or both
// new, whichever of them is opened first.
TEST_F(FileSetExchangeTest, TwoApplicationsKilledAtEachStepAreBothOldOrBothNew) {
    const jxaccess::ExchangePlan plan = PlanWithArchive();
    int becameNew = 0;
    const int steps = jxtest::ForEachStep(
        jxtest::StepFault::Kill, 0, [&] { return ExchangeHeld(plan).done ? 0 : 1; },
        [&](int k, const jxtest::ChildEnd& end) {
            const std::string first = k % 2 ? Base() : Archive(), second = k % 2 ? Archive() : Base();
            jxaccess::RecoverFileSetExchange(first);
            jxaccess::RecoverFileSetExchange(second);
            const bool isOld = Application() == kOld && ArchiveText() == "old archive";
            const bool isNew = Application() == kNew && ArchiveText() == "new archive";
            EXPECT_TRUE(isOld || isNew) << "step " << k;
            if (!end.reached) {
                EXPECT_TRUE(isNew) << "step " << k;
            }
            EXPECT_FALSE(jxaccess::ExchangePending(Base()) || jxaccess::ExchangePending(Archive())) << k;
            becameNew += isNew;
            Reset();
            PlanWithArchive();
        });
    EXPECT_GT(steps, 15);
    EXPECT_GT(becameNew, 1);
}

// A copy of one folder of a two-folder exchange leaves the other folder to the original exchange.
TEST_F(FileSetExchangeTest, ACopyOfOneFolderOfATwoFolderExchangeLeavesTheOtherFolder) {
    KillMidExchange(PlanWithArchive(), 3);
    CopyFolder("app", "copy");
    const Files other = Folder("other"), original = Folder();
    jxaccess::RecoverFileSetExchange((temp / "copy" / "line").string());
    EXPECT_EQ(Folder("other"), other);
    EXPECT_EQ(Folder(), original);
    EXPECT_EQ(Application("copy"), kOld);  // its archive is not in the copy: the copy goes back
    jxaccess::RecoverFileSetExchange(Archive());
    EXPECT_EQ(Application(), kNew);
    EXPECT_EQ(ArchiveText(), "new archive");
}

// A program that held the lock made for a missing application puts its new set in place only while
// the application is still missing: one that is there by then (whole, or with its template set aside
// by an exchange of its own) keeps every file, and the new set stays where it was written.
TEST_F(FileSetExchangeTest, ASetMadeForAMissingApplicationGoesNotOverOneThereNow) {
    const struct Case {
        const char* name;
        Files there;
    } cases[] = {
        {"whole", kOld},
        {"its template aside", {{"line.jxd", "old data"}, {"line.jxi", "old index"}, {"line.bwt", "old"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        for (const auto& [name, bytes] : kOld) std::filesystem::remove(temp / "app" / name);
        jxaccess::RewriteLocks held;
        held.Hold(Base());
        ASSERT_TRUE(held.HoldsMissing(Base()));
        for (const auto& [name, bytes] : c.there) temp.Write("app/" + name, bytes);
        const Files before = Folder();
        const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(Plan(), held);
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.failure.number, vb::err::FileAlreadyExists) << result.failure.description;
        EXPECT_EQ(Folder(), before);
    }
}

// A set made where no application is takes nothing that lies under the name: a script, a counter,
// a views directory and a view file that a removal cut short left go to the trash first.
TEST_F(FileSetExchangeTest, ASetMadeWhereNoneIsTakesNothingLeftUnderTheName) {
    const Files left = {
        {"made.jxx", "old script"}, {"made.jxn", "7"}, {"made.yvm", "old views"}, {"made.V2", "old"}};
    for (const auto& [name, bytes] : left) temp.Write("app/" + name, bytes);
    temp.Write("app/$made.jxt", "new template");
    temp.Write("app/$made.jxd", "new data");
    const std::string made = (temp / "app" / "made").string();
    ASSERT_TRUE(ExchangeHeld(jxaccess::PlanSetExchange(made, (temp / "app" / "$made").string(),
                                                       jxaccess::MemberScope::RecordFiles))
                    .done);
    Files set;
    for (const auto& [name, bytes] : Folder())
        if (name.starts_with("made.")) set[name] = bytes;
    EXPECT_EQ(set, (Files{{"made.jxd", "new data"}, {"made.jxt", "new template"}}));
    for (const auto& [name, bytes] : left)
        EXPECT_EQ(files::ReadAllBytes((temp / "data" / "Trash" / "files" / name).string()), bytes) << name;
}

// A rename of a set as one exchange, killed at each step: opening either name finds the set whole
// under one of them, and nothing of it under the other.
TEST_F(FileSetExchangeTest, ARenameKilledAtEachStepIsWholeUnderOneNameWhicheverIsOpened) {
    const std::string renamed = (temp / "app" / "renamed").string();
    const auto rename = [&] {
        jxaccess::RewriteLocks held;
        held.HoldAll({Base(), renamed});
        return jxaccess::ExchangeFiles(jxaccess::PlanSetRename(Base(), renamed, jxaccess::ViewFiles::OnDisk),
                                       held)
                       .done
                   ? 0
                   : 1;
    };
    for (const bool openOld : {true, false}) {
        Reset();
        int killed = 0;
        const int steps =
            jxtest::ForEachStep(jxtest::StepFault::Kill, 0, rename, [&](int k, const jxtest::ChildEnd& end) {
                killed += end.killed;
                try {
                    jxaccess::JXaccess reader;
                    reader.OpenFile(vb::Variant(openOld ? Base() : renamed));
                } catch (const vb::Error&) {
                    // The sets' files are no real application's: what matters is what the open mended.
                }
                Files oldName, newName;
                for (const auto& [name, bytes] : Folder()) {
                    // The lock made for a name, which a killed run leaves, belongs to no set, nor
                    // does a journal beside the name not opened (the next open of it removes that).
                    if (name.ends_with(jxaccess::kMakingLockExtension) ||
                        name.ends_with(jxaccess::kJournalExtension))
                        continue;
                    if (name.starts_with("line.")) oldName[name.substr(4)] = bytes;
                    if (name.starts_with("renamed.")) newName[name.substr(7)] = bytes;
                }
                Files whole;
                for (const auto& [name, bytes] : kOld) whole[name.substr(4)] = bytes;
                const std::string what =
                    "step " + std::to_string(k) + (openOld ? ", old name opened" : ", new name opened");
                EXPECT_TRUE((oldName == whole && newName.empty()) || (newName == whole && oldName.empty()))
                    << what << ": " << ::testing::PrintToString(oldName) << " / "
                    << ::testing::PrintToString(newName);
                if (!end.killed) {
                    EXPECT_EQ(newName, whole) << what;
                }
                Reset();
            });
        EXPECT_GT(steps, 8);
        EXPECT_GT(killed, 8);
    }
}

// What a rename's or a conversion's journal may bring in: the same member of another set it names,
// a replacement of the member, an older-form view file beside a view file; nothing else.
TEST(JournalNameRules, WhatARenameOrAConversionMayBringIn) {
    const std::string k = "/apps/K", k2 = "/apps/K2";
    struct Case {
        std::string target, incoming;
        bool own;
    } cases[] = {
        {k2 + ".jxd", k + ".JXD", true},
        {k2 + ".V3", k + ".V3", true},
        {k2 + ".jxt", k + ".jxd", false},
        {k2 + ".jxd", "/apps/Other.jxd", false},
        {k + ".yvm", "/apps/.jx-replace-K.yvm-abc123", true},
        {k + ".yvm", "/apps/.jx-replace-K.jxt-abc123", false},
        {k + ".V1", "/apps/ALL.yvt", true},
        {k + ".V1", "/elsewhere/ALL.yvt", false},
        {k + ".jxd", "/apps/ALL.yvt", false},
    };
    for (const Case& c : cases) {
        jxaccess::ExchangeJournal journal;
        journal.applications = {k, k2};
        journal.entries = {{false, c.target, jxaccess::WaitingNameOf(c.target), c.incoming}};
        EXPECT_EQ(jxaccess::ForeignNameIn(journal).empty(), c.own) << c.target << " from " << c.incoming;
    }
}

}  // namespace
}  // namespace enginetest
