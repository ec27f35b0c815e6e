// Which files a template may not name for its transaction or output files: those of an
// application's set, of any application whose template stands beside them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/MemberTargets.h"
#include "engine/PendingAdd.h"
#include "engine/TransactionPath.h"
#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"

namespace enginetest {
namespace {

class MemberTargetsTest : public RecordTest {};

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
    {
        jxaccess::JXaccess a;
        Open(a, jxaccess::FileUpdate, LineTemplate({"LOGFILE=audit.log"}));
        for (const char* time : {"08:00:00", "09:00:00", "10:00:00"}) Append(a, "24-05-01", time);
        a.CloseFile();
    }
    jxaccess::PendingAdd note;
    note.application = "line";
    note.records = 2;
    note.recordLen = kLineRecordLen;
    note.stamp = "24-05-0110:00:00";
    note.transactionPath = Path("app/other.jxd");
    note.lines = {"the line of the add"};
    jxaccess::WritePendingAdd(Path("app/line.jxp"), note);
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

}  // namespace
}  // namespace enginetest
