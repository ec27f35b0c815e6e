// Journals whose names reach past their own applications (damaged, or written by someone else),
// beside an application with a neighbour in its folder, a user's note and an application of
// another folder: the open moves, removes and recycles none of their files, leaves the journal as
// it is and names it when a write is refused; the journals every writer leaves are still finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/JournalNames.h"
#include "engine/Leftovers.h"
#include "engine/PendingAdd.h"
#include "engine/RewriteLocks.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "testing/FileStepFaults.h"
#include "testing/TempFolder.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// Every file below the folder: its bytes and its time of change, to the nanosecond.
using Snapshot = std::map<std::string, std::pair<std::string, int64_t>>;

// The applications' folders and the recycle bin below `folder`.
Snapshot Take(const fs::path& folder) {
    Snapshot taken;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        if (!entry.is_regular_file() || !(relative.starts_with("app/") || relative.starts_with("victim/") ||
                                          relative.starts_with("data/")))
            continue;
        struct stat st {};
        stat(entry.path().c_str(), &st);
        taken[relative] = {files::ReadAllBytes(entry.path().string()),
                           int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    }
    return taken;
}

class JournalNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        for (const char* name : {"line.jxt", "line.jxd", "line.jxi", "line.jxa"})
            temp.Write(std::string("app/") + name, std::string("old ") + name);
        for (const char* name : {"$line.jxt", "$line.jxd", "$line.jxi"})
            temp.Write(std::string("app/") + name, std::string("new ") + name);
        for (const char* name :
             {"other.jxt", "other.jxd", "other.jxi", "$other.jxd", "other.jxp", "notes.txt"})
            temp.Write(std::string("app/") + name, std::string("someone else's ") + name);
        for (const char* name : {"victim.jxt", "victim.jxd", "victim.jxd.bw", "victim.bwt", "$victim.jxd"})
            temp.Write(std::string("victim/") + name, std::string("the victim's ") + name);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    std::string Base() const { return (temp / "app" / "line").string(); }
    std::string Victim() const { return (temp / "victim").string() + "/"; }
    void WriteJournal(const std::string& body) const {
        temp.Write("app/line.jxj", "JXEXCHANGE\r\n" + body + "END\r\n");
    }
    // Everything but the application's own set, its runs' temporary files and the recycle bin.
    Snapshot Neighbours() const {
        Snapshot all = Take(temp.path());
        std::erase_if(all, [](const auto& file) {
            const std::string name = fs::path(file.first).filename().string();
            const bool own = name.starts_with("line.") ||
                             (name.starts_with("$") && name.find("line.") != std::string::npos);
            return file.first.starts_with("data/") || (file.first.starts_with("app/") && own);
        });
        return all;
    }

    jxtest::TempFolder temp;
};

// A journal that names any file that is none of its applications' is acted on nowhere: every file,
// the journal included, stays as it was, and the message names the journal and the file.
TEST_F(JournalNamesTest, AJournalNamingAFileNoneOfItsOwnChangesNothingAndIsNamed) {
    const std::string v = Victim();
    const struct Case {
        const char* name;
        std::string body;
        const char* named;
    } cases[] = {
        {"another application's template as the incoming index, its data file and a note to go",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxi\tline.bwi\tother.jxt\r\n"
         "DROP=other.jxd\r\nDROP=notes.txt\r\n",
         "other.jxt"},
        {"a user's note to go", "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nDROP=notes.txt\r\n",
         "notes.txt"},
        {"a neighbour's add note to go",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nDROP=other.jxp\r\n", "other.jxp"},
        {"a neighbour's member as a target",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tother.jxd\tother.bwd\t\r\n", "other.jxd"},
        {"a file that is no member as a target",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tnotes.txt\tline.bwd\t\r\n", "notes.txt"},
        {"a neighbour's file as the aside",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxd\tother.jxd\t$line.jxd\r\n",
         "other.jxd"},
        {"a neighbour's temporary file as the incoming",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxd\tline.bwd\t$other.jxd\r\n",
         "$other.jxd"},
        {"another member's temporary file as the incoming",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxi\tline.bwi\t$line.jxd\r\n",
         "$line.jxd"},
        {"an aside file of another folder",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxd\t../victim/"
         "victim.jxd\t$line.jxd\r\n",
         "victim.jxd"},
        {"an incoming file of another folder",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxd\tline.bwd\t../victim/"
         "victim.jxd\r\n",
         "victim.jxd"},
        {"the earlier form: another folder's application, its files and its aside to go",
         "STATE=D\r\nREPLACED=RECYCLE\r\nAPP=" + Base() + "\r\nAPP=" + v + "victim\r\nFILE=1\t" + v +
             "victim.jxt\t" + v + "victim.bwt\t\r\nDROP=" + v + "victim.jxd.bw\r\n",
         "victim.jxd.bw"},
        {"the earlier form: another folder's files under this application's name",
         "STATE=F\r\nREPLACED=DELETE\r\nAPP=" + Base() + "\r\nFILE=1\t" + v + "victim.jxt\t" + v +
             "victim.bwt\t\r\n",
         "victim.jxt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteJournal(c.body);
        const Snapshot before = Take(temp.path());
        EXPECT_FALSE(jxaccess::RecoverFileSetExchange(Base()));
        EXPECT_EQ(Take(temp.path()), before);
        const std::string message = jxaccess::ForeignJournalMessage(Base());
        EXPECT_NE(message.find("line.jxj"), std::string::npos) << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_FALSE(jxaccess::ExchangeCommitted(Base()));
    }
}

// An open for writing beside such a journal reads the application as it is; the write it then
// tries is refused with the message, and nothing of any file changes.
TEST_F(JournalNamesTest, AWriteBesideAForeignJournalIsRefusedNamingIt) {
    for (const char* name : {"line.jxd", "line.jxi", "line.jxa"}) fs::remove(temp / "app" / name);
    temp.Write("app/line.jxt", LineTemplate());
    WriteJournal(
        "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nFILE=1\tline.jxi\tline.bwi\tother.jxt\r\n"
        "DROP=other.jxd\r\nDROP=notes.txt\r\n");
    {
        jxaccess::JXaccess made;
        made.setOpenMode(jxaccess::FileUpdate);
        made.OpenFile(vb::Variant(Base()));
        made.CloseFile();
    }
    const Snapshot before = Take(temp.path());
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(Base()));
    EXPECT_TRUE(a.FileExists());
    std::string refusal;
    try {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant("24-05-01"));
        a.PutRecord(vb::Variant(0));
    } catch (const vb::Error& e) {
        refusal = e.Description();
    }
    a.CloseFile();
    EXPECT_NE(refusal.find("line.jxj is no exchange journal"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("other.jxt"), std::string::npos) << refusal;
    EXPECT_EQ(Take(temp.path()), before);
}

// A journal that names another application, of this folder or another, whose own journal does not
// name the same exchange finishes or undoes only this application's part: the other's files stay,
// also when the journal is of the earlier form and would recycle them.
TEST_F(JournalNamesTest, AnotherApplicationWithoutItsOwnJournalIsNotTouched) {
    const std::string v = Victim(), app = (temp / "app").string() + "/";
    const struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"a neighbour, going forward",
         "STATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nAPP=other\r\n"
         "FILE=1\tother.jxd\tother.bwd\t$other.jxd\r\nFILE=1\tline.jxd\tline.bwd\t$line.jxd\r\n"},
        {"another folder's application, done",
         "STATE=D\r\nREPLACED=DELETE\r\nID=1\r\nAPP=line\r\nAPP=../victim/victim\r\n"
         "FILE=1\t../victim/victim.jxd\t../victim/victim.bwd\t../victim/$victim.jxd\r\n"},
        {"the earlier form, another folder's application going to the bin",
         "STATE=D\r\nREPLACED=RECYCLE\r\nAPP=" + app + "line\r\nAPP=" + v + "victim\r\nFILE=1\t" + v +
             "victim.jxt\t" + v + "victim.bwt\t\r\nFILE=1\t" + v + "victim.jxd\t" + v + "victim.bwd\t\r\n"},
        {"the earlier form, going forward", "STATE=F\r\nREPLACED=DELETE\r\nAPP=" + app + "line\r\nAPP=" + v +
                                                "victim\r\nFILE=1\t" + v + "victim.jxd\t" + v +
                                                "victim.bwd\t" + v + "$victim.jxd\r\nFILE=1\t" + app +
                                                "line.jxd\t" + app + "line.bwd\t" + app + "$line.jxd\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteJournal(c.body);
        const Snapshot neighbours = Neighbours();
        EXPECT_TRUE(jxaccess::ForeignJournalMessage(Base()).empty());
        jxaccess::RecoverFileSetExchange(Base());
        EXPECT_EQ(Neighbours(), neighbours);
        // Without the other's journal nothing had moved: this application goes back as it was.
        EXPECT_EQ(temp.Read("app/line.jxd"), "old line.jxd");
        EXPECT_FALSE(jxaccess::ExchangePending(Base()));
    }
}

// A run noted as kept once another application's exchange is done, where that exchange's journal
// does not name this application: it is none of the run's, and is not finished from here. While it
// is unfinished the run stays undecided: readers see the records before it, and no write goes on
// after it, so that a later record is never taken back with it.
TEST_F(JournalNamesTest, ARunNoteNamingAnExchangeThatIsNotItsOwnFinishesNothingThere) {
    for (const char* name : {"line.jxd", "line.jxi", "line.jxa"}) fs::remove(temp / "app" / name);
    temp.Write("app/line.jxt", LineTemplate());
    int32_t recordLen = 0;
    {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        for (const char* time : {"08:00:00", "09:00:00"}) {
            a.InitRecord();
            a.setValue(vb::Variant(2), vb::Variant(std::string(time)));
            a.PutRecord(vb::Variant(0));
        }
        recordLen = a.RecordLen();
        a.CloseFile();
    }
    jxaccess::PendingAdd note;
    note.application = "line";
    note.records = 1;
    note.recordLen = recordLen;
    note.run = true;
    note.exchange = (temp / "app" / "other").string();
    jxaccess::WritePendingAdd(Base() + ".jxp", note);
    temp.Write("app/other.jxj",
               "JXEXCHANGE\r\nSTATE=F\r\nREPLACED=DELETE\r\nID=1\r\nAPP=other\r\n"
               "FILE=1\tother.jxd\tother.bwd\t$other.jxd\r\nEND\r\n");
    const Snapshot before = Take(temp.path());
    jxaccess::JXaccess reader;
    reader.setOpenMode(jxaccess::FileReadOnly);
    reader.OpenFile(vb::Variant(Base()));
    EXPECT_EQ(reader.RecordCount(), 1);
    reader.CloseFile();
    jxaccess::JXaccess writer;
    writer.setOpenMode(jxaccess::FileUpdate);
    writer.OpenFile(vb::Variant(Base()));
    std::string refusal;
    try {
        writer.InitRecord();
        writer.PutRecord(vb::Variant(0));
    } catch (const vb::Error& e) {
        refusal = e.Description();
    }
    writer.CloseFile();
    EXPECT_NE(refusal.find("line.jxp"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("waits for the exchange"), std::string::npos) << refusal;
    EXPECT_EQ(Take(temp.path()), before);
}

// The exchange as each writer runs it, with the temporary set that writer uses, killed right after
// its journal is written: the next open finishes it, and nothing but the application's set and the
// run's files changes.
TEST_F(JournalNamesTest, EveryWritersJournalIsStillFinished) {
    for (const char* prefix : {jxaccess::kRewrittenSetPrefix, jxaccess::kStagedArchivePrefix,
                               jxaccess::kMergedSetPrefix, jxaccess::kExportedSetPrefix, "$"}) {
        SCOPED_TRACE(prefix);
        const std::string incoming = jxaccess::TemporarySetOf(Base(), prefix);
        for (const char* e : {".jxt", ".jxd", ".jxi", ".jxa", ".V1"})
            temp.Write(std::string("app/line") + e, std::string("old ") + e);
        temp.Write("app/line.jxp", "a run's note");
        const Snapshot neighbours = Neighbours();
        const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
            // The run writes its set under the lock, whose taking clears what earlier runs left.
            jxaccess::RewriteLocks held;
            held.Hold(Base());
            for (const char* e : {".jxt", ".jxd", ".jxi", ".V2", ".yvm"})
                temp.Write("app/" + fs::path(incoming + e).filename().string(), std::string("new ") + e);
            jxaccess::ExchangePlan plan =
                jxaccess::PlanSetExchange(Base(), incoming, jxaccess::MemberScope::RecordFiles);
            plan.files.push_back({Base() + ".V2", incoming + ".V2"});
            plan.files.push_back({Base() + ".V1", ""});
            plan.replaced = jxaccess::ReplacedFiles::Recycled;
            plan.discardWhenDone = {Base() + ".jxp", incoming + ".yvm"};
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                if (step == files::FileStep::Rename &&
                    !files::FileNameOf(path).starts_with(files::kWholeFileTempPrefix))
                    kill(getpid(), SIGKILL);
                return 0;
            });
            return jxaccess::ExchangeFiles(plan, held).done ? 0 : 1;
        });
        ASSERT_TRUE(end.killed) << end.result;
        ASSERT_TRUE(jxaccess::ExchangePending(Base()));
        EXPECT_TRUE(jxaccess::ForeignJournalMessage(Base()).empty());
        EXPECT_TRUE(jxaccess::RecoverFileSetExchange(Base()));
        EXPECT_FALSE(jxaccess::ExchangePending(Base()));
        for (const char* e : {".jxt", ".jxd", ".jxi", ".V2"})
            EXPECT_EQ(temp.Read(std::string("app/line") + e), std::string("new ") + e);
        for (const char* e : {".jxa", ".V1", ".jxp"})
            EXPECT_FALSE(fs::exists(temp / ("app/line" + std::string(e)))) << e;
        EXPECT_FALSE(fs::exists(incoming + ".yvm"));
        EXPECT_EQ(Neighbours(), neighbours);
    }
}

// A popup's table set, exchanged with its working files beside no application.
TEST_F(JournalNamesTest, APopupSavesJournalIsStillFinished) {
    const std::string popup = (temp / "app" / "MATL").string();
    const struct {
        const char* final;
        const char* working;
    } set[] = {{".YPT", ".bpt"}, {".YPD", ".bpd"}, {".YPI", ".BPI"}, {".INF", ".BNF"}};
    jxaccess::ExchangePlan plan;
    plan.applications = {popup};
    plan.replaced = jxaccess::ReplacedFiles::Recycled;
    for (const auto& f : set) {
        temp.Write(std::string("app/MATL") + f.final, "old");
        temp.Write(std::string("app/MATL") + f.working, "new");
        plan.files.push_back({popup + f.final, popup + f.working});
    }
    const jxtest::ChildEnd end = jxtest::RunWithStepFault(0, jxtest::StepFault::Kill, 0, [&] {
        int renames = 0;
        files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
            if (step == files::FileStep::Rename &&
                !files::FileNameOf(path).starts_with(files::kWholeFileTempPrefix) && ++renames == 2)
                kill(getpid(), SIGKILL);
            return 0;
        });
        return jxaccess::ExchangeFiles(plan, jxaccess::RewriteLocks()).done ? 0 : 1;
    });
    ASSERT_TRUE(end.killed);
    EXPECT_TRUE(jxaccess::ForeignJournalMessage(popup).empty());
    EXPECT_TRUE(jxaccess::RecoverFileSetExchange(popup));
    for (const auto& f : set) EXPECT_EQ(temp.Read(std::string("app/MATL") + f.final), "new") << f.final;
    EXPECT_FALSE(jxaccess::ExchangePending(popup));
}

}  // namespace
}  // namespace enginetest
