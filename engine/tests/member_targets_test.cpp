// Which files a template may not name for its transaction or output files: those of an
// application's set, of any application whose template stands beside them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

#include "engine/MemberTargets.h"
#include "engine/PendingAdd.h"
#include "engine/TransactionPath.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PathLock.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"

namespace enginetest {
namespace {

class MemberTargetsTest : public RecordTest {
protected:
    // Three records added to `line`, its template naming `logFile` as its transaction file.
    void AddThree(const std::string& logFile) {
        jxaccess::JXaccess a;
        Open(a, jxaccess::FileUpdate, LineTemplate({"LOGFILE=" + logFile}));
        for (const char* time : {"08:00:00", "09:00:00", "10:00:00"}) Append(a, "24-05-01", time);
        a.CloseFile();
    }
    // The note of an add of the last two records cut short before `lineOfTheAdd` went to the
    // transaction file `transactionPath`.
    void NoteCutShortAdd(const std::string& transactionPath, const std::string& lineOfTheAdd) {
        jxaccess::PendingAdd note;
        note.application = "line";
        note.records = 2;
        note.recordLen = kLineRecordLen;
        note.stamp = "24-05-0110:00:00";
        note.transactionPath = transactionPath;
        note.lines = {lineOfTheAdd};
        jxaccess::WritePendingAdd(Path("app/line.jxp"), note);
    }
};

TEST_F(MemberTargetsTest, TheFilesOfASetBelongToItsApplication) {
    jxtest::WriteEveryMember(temp, "victim/Real");
    std::filesystem::create_directories(temp / "app");
    std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/audit.log");
    std::filesystem::create_directory_symlink("../victim", temp / "app/elsewhere");
    std::filesystem::create_symlink("../victim/Real.V9", temp / "app/later.log");
    std::filesystem::create_symlink("later.log", temp / "app/again.log");
    const std::string real = Path("victim/Real");
    for (const std::string& extension : jxtest::kEveryMemberExtension)
        EXPECT_EQ(jxaccess::ApplicationOfMember(real + extension), real) << extension;
    struct Row {
        const char* path;
        bool member;
    };
    const Row rows[] = {
        {"victim/REAL.JXD", true},         // letter case as opening finds the files
        {"VICTIM/real.v1", true},          //
        {"victim/Real.V12", true},         // a view file that does not exist yet
        {"victim/Real.jxd.log", false},    // a member's name with an extension behind it
        {"victim/Real.log", false},        // a plain file beside the set
        {"victim/Real.Vx", false},         // no view number
        {"victim/Lone.jxd", false},        // no template beside it
        {"victim", false},                 // a folder
        {"app/audit.log", true},           // a link to a member
        {"app/elsewhere/Real.jxi", true},  // through a linked folder
        {"app/elsewhere/Real.txt", false},
        {"app/later.log", true},  // a link to a member not made yet
        {"app/again.log", true},  // a link to that link
    };
    for (const Row& row : rows)
        EXPECT_EQ(!jxaccess::ApplicationOfMember(Path(row.path)).empty(), row.member) << row.path;
    EXPECT_EQ(jxaccess::ApplicationOfMember(""), "");
}

TEST_F(MemberTargetsTest, TheRefusalNamesTheKeyTheFileAndTheApplication) {
    jxtest::WriteEveryMember(temp, "victim/Real");
    try {
        jxaccess::RefuseApplicationMember(jxaccess::kTransactionFileKey, Path("victim/real.jxd"));
        FAIL() << "not refused";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
        EXPECT_EQ(e.Description(), "LOGFILE names " + Path("victim/real.jxd") +
                                       ", a file of the application " + Path("victim/real") +
                                       ": nothing is written to it");
    }
    jxaccess::RefuseApplicationMember(jxaccess::kOutputFileKey, Path("victim/out.txt"));
    jxaccess::RefuseApplicationMember(jxaccess::kOutputFileKey, "");
}

// The add of a record whose transaction file is its own data file fails before anything is written.
TEST_F(MemberTargetsTest, AnAddIntoAFileOfASetFailsBeforeItWrites) {
    jxaccess::JXaccess a;
    Open(a, jxaccess::FileUpdate, LineTemplate({"LOGFILE=line.jxd"}));
    Append(a, "24-01-01", "08:00:00", "A");
    const auto before = jxtest::FilesBelow(temp / "app");
    EXPECT_EQ(ErrorOf([&] {
                  a.BeginRecordAdd(jxaccess::TransactionFilePath(a.LogFile(), files::FolderOf(a.Filename())));
              }),
              vb::err::PathFileAccessError);
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp / "app")), std::vector<std::string>{});
    a.CloseFile();
}

// A noted add whose lines would go to a file of a set (a template that names one since): the next
// open finishes the add without them, and that file keeps its bytes.
TEST_F(MemberTargetsTest, ANotedAddsLinesNeverGoIntoAFileOfASet) {
    jxtest::WriteEveryMember(temp, "app/other");
    AddThree("audit.log");
    NoteCutShortAdd(Path("app/other.jxd"), "the line of the add");
    temp.Write("app/line.jxt", LineTemplate({"LOGFILE=other.jxd"}));
    const auto before = jxtest::FilesBelow(temp / "app");
    jxaccess::JXaccess a;
    Open(a);
    a.CloseFile();
    // The note is done with; the records stay as they were.
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp / "app")),
              std::vector<std::string>{"line.jxp"});
    EXPECT_FALSE(files::exists(Path("app/line.jxp")));
}

// Beside the application: another application, a data file without its template, a popup table,
// the settings store and a user's notes, for the writers' tables below.
class ReachedTargetsTest : public MemberTargetsTest {
protected:
    void SetUp() override {
        jxtest::WriteEveryMember(temp, "victim/Real");
        temp.Write("victim/Lone.jxd", std::string(kLineRecordLen, ' '));
        temp.Write("victim/tbl.ypd", std::string(40, '\x03'));
        temp.Write("notes.txt", "my notes\r\n");
        store = registry::StoreFile();
        temp.Write(std::filesystem::relative(store, temp.path()).string(), "[HKEY_CURRENT_USER]\r\n");
        std::filesystem::create_directories(temp / "app");
        ASSERT_EQ(mkfifo(Path("app/pipe").c_str(), 0600), 0);
        std::filesystem::create_directory(temp / "app/folder");
    }
    // Every file below the folder, links as what they point to.
    std::map<std::string, std::string> Everything() const { return jxtest::FilesBelow(temp.path()); }

    std::string store;
};

// A transaction file is appended to only where the name reaches a new file or one that reads as
// transaction lines: never a file of this or another application (by any name, another letter case,
// a hard link or a link), a file of another kind, a stored file of the system, a FIFO, a folder or
// a device. A refused add changes no file and waits for nothing.
TEST_F(ReachedTargetsTest, ATransactionFileIsAppendedToOnlyWhereItReachesOneOfItsKind) {
    const struct Case {
        std::string logFile;
        std::function<void()> setUp;
        bool refused;
    } cases[] = {
        {"line.jxd", [] {}, true},
        {"LINE.JXI", [] {}, true},
        {"../victim/Real.jxd", [] {}, true},
        {"../VICTIM/real.jxn", [] {}, true},
        {"../victim/Lone.jxd", [] {}, true},
        // A data file left without its template whose records read as lines of text.
        {"../victim/Lines.jxd",
         [&] { temp.Write("victim/Lines.jxd", "\"2024-05-01\",\"08:00:00\",\"Lines\"\r\n"); }, true},
        {"$TEMP$line.jxd", [] {}, true},
        {"../victim/tbl.ypd", [] {}, true},
        {"hard.log",
         [&] { std::filesystem::create_hard_link(temp / "victim/Real.jxd", temp / "app/hard.log"); }, true},
        {"own.log", [&] { std::filesystem::create_hard_link(temp / "app/line.jxd", temp / "app/own.log"); },
         true},
        {"soft.log", [&] { std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/soft.log"); },
         true},
        {"store.log", [&] { std::filesystem::create_symlink(store, temp / "app/store.log"); }, true},
        {store, [] {}, true},
        {"pipe", [] {}, true},
        {"folder", [] {}, true},
        {"/dev/full", [] {}, true},
        {"audit.log", [] {}, false},
        {"old.log", [&] { temp.Write("app/old.log", "\"2024-05-01\",\"08:00:00\",\"line\",\"A\"\r\n"); },
         false},
    };
    alarm(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logFile);
        jxaccess::JXaccess a;
        Open(a, jxaccess::FileUpdate, LineTemplate({"LOGFILE=" + c.logFile}));
        Append(a, "24-01-01", "08:00:00", "A");
        c.setUp();
        const auto before = Everything();
        const std::string path = jxaccess::TransactionFilePath(a.LogFile(), files::FolderOf(a.Filename()));
        try {
            a.BeginRecordAdd(path);
            EXPECT_FALSE(c.refused);
            Append(a, "24-01-01", "09:00:00", "B");
            EXPECT_TRUE(a.CommitRecordAdd({"\"2024-01-01\",\"09:00:00\",\"line\",\"A\""}));
        } catch (const vb::Error& e) {
            EXPECT_TRUE(c.refused) << e.Description();
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
            EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
            EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});
        }
        a.CloseFile();
        for (const char* name : {"hard.log", "own.log", "soft.log", "store.log", "audit.log", "old.log"})
            std::filesystem::remove(temp / "app" / name);
    }
    alarm(0);
}

// A file named for a program's output (a report, a picture, a log, a page, a procedure) may hold
// anything, but is never a file of an application, new or existing, by any name or link, nor a
// stored file of the system, nor a file with other names, nor what is no regular file.
TEST_F(ReachedTargetsTest, AnOutputFileIsNoFileOfAnApplicationNorOfTheSystem) {
    temp.Write("app/line.jxt", "[GENERAL]\r\n");
    temp.Write("app/line.jxd", "records");
    std::filesystem::create_hard_link(temp / "victim/Real.jxd", temp / "app/hard.csv");
    std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/soft.csv");
    std::filesystem::create_symlink(store, temp / "app/store.ini");
    const std::pair<std::string, bool> cases[] = {
        {"app/line.jxd", true},    {"app/LINE.JXT", true},  {"victim/Real.jxa", true},
        {"victim/Lone.jxd", true}, {"app/new.jxd", true},   {"victim/tbl.ypd", true},
        {"app/hard.csv", true},    {"app/soft.csv", true},  {"app/store.ini", true},
        {"app/pipe", true},        {"app/folder", true},    {"notes.txt", false},
        {"app/new.csv", false},    {"app/line.csv", false},
    };
    alarm(60);
    for (const auto& [name, refused] : cases) {
        SCOPED_TRACE(name);
        try {
            jxaccess::RefuseOutputFile("Report file", Path(name));
            EXPECT_FALSE(refused);
        } catch (const vb::Error& e) {
            EXPECT_TRUE(refused) << e.Description();
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
            EXPECT_NE(e.Description().find("Report file"), std::string::npos) << e.Description();
        }
    }
    alarm(0);
}

// The counter is read and written only as a counter: a link in its place to a file of another
// application or to the settings store, a FIFO or a file of another kind stops the open for writing,
// naming the counter and what it reaches, and every file keeps its bytes.
TEST_F(ReachedTargetsTest, TheCounterIsWrittenOnlyAsACounter) {
    const struct Case {
        const char* name;
        std::function<void()> place;
        bool refused;
    } cases[] = {
        {"a link to another application's data file",
         [&] { std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/line.jxn"); }, true},
        {"a link to the settings store",
         [&] { std::filesystem::create_symlink(store, temp / "app/line.jxn"); }, true},
        {"a hard link to a data file without template",
         [&] { std::filesystem::create_hard_link(temp / "victim/Lone.jxd", temp / "app/line.jxn"); }, true},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(Path("app/line.jxn").c_str(), 0600), 0); }, true},
        {"a link to a counter",
         [&] {
             temp.Write("shared.jxn", "      25,\"2024-01-01\",\"08:00:00\"\r\n\x1A");
             std::filesystem::create_symlink("../shared.jxn", temp / "app/line.jxn");
         },
         false},
    };
    alarm(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.Write("app/line.jxt", LineTemplate({"AUTONUMBER=3"}));
        c.place();
        const auto before = Everything();
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        try {
            a.OpenFile(vb::Variant(Path("app/line")));
            EXPECT_FALSE(c.refused);
            Append(a, "24-01-01", "08:00:00");
            EXPECT_EQ(temp.Read("shared.jxn").substr(0, 8), "      26");
        } catch (const vb::Error& e) {
            EXPECT_TRUE(c.refused) << e.Description();
            EXPECT_NE(e.Description().find(Path("app/line.jxn")), std::string::npos) << e.Description();
            EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});
        }
        a.CloseFile();
        std::filesystem::remove(temp / "app/line.jxn");
    }
    alarm(0);
}

// An index or attribute file in the set that is a link: one to a file of another application stops
// the open for writing, naming both; one to any other file is never written through, by the repair
// at the open or by an add.
TEST_F(ReachedTargetsTest, NoEntryIsWrittenThroughALinkInTheSet) {
    {
        jxaccess::JXaccess a;
        Open(a, jxaccess::FileUpdate, LineTemplate());
        for (const char* time : {"08:00:00", "09:00:00"}) Append(a, "24-01-01", time);
        a.CloseFile();
    }
    std::filesystem::remove(temp / "app/line.jxi");
    std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/line.jxi");
    auto before = Everything();
    jxaccess::JXaccess refused;
    refused.setOpenMode(jxaccess::FileUpdate);
    try {
        refused.OpenFile(vb::Variant(Path("app/line")));
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_NE(e.Description().find(Path("app/line.jxi")), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find("Real.jxd"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});

    std::filesystem::remove(temp / "app/line.jxi");
    std::filesystem::create_symlink("../notes.txt", temp / "app/line.jxi");
    before = Everything();
    jxaccess::JXaccess a;
    Open(a);
    Append(a, "24-01-01", "10:00:00");
    a.CloseFile();
    EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{"app/line.jxd"});
}

// An add cut short before its line went to a transaction file that is a FIFO: the next open finishes
// it without waiting, writes no line and keeps the record, and every other file keeps its bytes.
TEST_F(ReachedTargetsTest, ANoteWhoseTransactionFileIsAFifoNeverHoldsTheOpen) {
    AddThree("pipe");
    NoteCutShortAdd(Path("app/pipe"), "\"2024-05-01\",\"10:00:00\",\"line\",\"A\"");
    const auto before = Everything();
    alarm(20);
    jxaccess::JXaccess a;
    Open(a);
    EXPECT_EQ(a.RecordCount(), 3);
    a.CloseFile();
    alarm(0);
    EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{"app/line.jxp"});
    EXPECT_EQ(std::filesystem::status(temp / "app/pipe").type(), std::filesystem::file_type::fifo);
}

// The add note's transaction file is compared by the file it reaches: with LINE.LOG and line.log two
// files, a note that names the other one is left alone, and neither gets its lines.
TEST_F(ReachedTargetsTest, ANoteNamingAnotherCaseOfItsTransactionFileIsAnotherFile) {
    AddThree("line.log");
    temp.Write("app/line.log", "\"2024-05-01\",\"08:00:00\",\"line\",\"A\"\r\n");
    temp.Write("app/LINE.LOG", "a user's file\r\n");
    NoteCutShortAdd(Path("app/LINE.LOG"), "the line of the add");
    const auto before = Everything();
    jxaccess::JXaccess a;
    Open(a);
    a.CloseFile();
    EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});
}

// The kind of a transaction file is read whole: a line another program is appending under the
// file's lock (the first line or one after others, its CR LF still to come) is waited for, and the
// file passes once the line is whole; a file of another kind is refused once its writer let go.
TEST_F(ReachedTargetsTest, TheKindOfATransactionFileIsReadOnlyWithNoLineHalfWritten) {
    const struct Case {
        const char* before;
        const char* firstPart;
        const char* rest;
        bool refused;
    } cases[] = {
        {"", "\"2024-05-01\",\"08:0", "0:00\",\"line\",\"A\"\r\n", false},
        {"\"2024-05-01\",\"08:00:00\",\"line\",\"A\"\r\n", "\"2024-05-01\",\"09:00:00\",\"li",
         "ne\",\"B\"\r\n", false},
        {"", "PK\x03\x04", "\x14\r\n", true},
    };
    alarm(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstPart) + c.rest);
        const std::string path = Path("app/audit.log");
        temp.Write("app/audit.log", c.before);
        files::LockedFile writer = files::LockedFile::Hold(path);
        writer.Append(c.firstPart);
        std::future<std::string> refusal = std::async(std::launch::async, [&] {
            try {
                jxaccess::RefuseTransactionFileTarget(path, Path("app/line"));
            } catch (const vb::Error& e) {
                return e.Description();
            }
            return std::string();
        });
        // The check waits for the writer as long as it holds the lock.
        EXPECT_EQ(refusal.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        writer.Append(c.rest);
        writer.Release();
        const std::string refused = refusal.get();
        EXPECT_EQ(!refused.empty(), c.refused) << refused;
        std::filesystem::remove(path);
    }
    alarm(0);
}

// A run a killed holder left half written (an export's Append) is taken back before the kind is
// judged: the file is a transaction file again, not one "of another kind" until some writer comes.
TEST_F(ReachedTargetsTest, ARunAKilledHolderLeftIsTakenBackBeforeTheKindIsJudged) {
    const std::string whole = "\"2024-05-01\",\"08:00:00\",\"line\",\"A\"\r\n";
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "a file the run made" : "a file the run appended to");
        const std::string path = Path("app/audit.log");
        if (!made) temp.Write("app/audit.log", whole);
        const pid_t child = fork();
        if (child == 0) {
            files::LockedFile run = files::LockedFile::Hold(path);
            run.BeginNotedRun();
            run.Append("\"2024-05-01\",\"09:0");
            _exit(0);  // ended as a kill ends it: the run's note stays
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NO_THROW(jxaccess::RefuseTransactionFileTarget(path, Path("app/line")));
        if (made) {
            EXPECT_FALSE(std::filesystem::exists(path));
        } else {
            EXPECT_EQ(temp.Read("app/audit.log"), whole);
        }
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace enginetest
