// An export's target decides by the file it reaches: a file of the source's or another application's
// set (by its name, another letter case, a hard link, a link, a data file whose template lies
// elsewhere, the add note), a stored file of the system, a FIFO, a folder or a device is refused
// with the open's message naming it, and every file keeps its bytes and time; the source itself as
// an application target is refused too. No export waits on a FIFO.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testing/MemberFiles.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

class ExportTargetFileTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        for (const char* folder : {"app", "victim"}) std::filesystem::create_directories(temp / folder);
        source = CreateApplication("app/Line1", {{"Width", "N", 6, 2}},
                                   {{"2004-03-01", "08:15:00", {vb::Variant(10.25)}},
                                    {"2004-03-01", "08:16:00", {vb::Variant(11.5)}}});
        CreateApplication("victim/Real", {{"Width", "N", 6, 2}},
                          {{"2004-03-01", "09:00:00", {vb::Variant(3.0)}}});
        temp.Write("victim/Lone.jxd", std::string(40, ' '));
        temp.Write("app/Line1.jxp", "");
        std::filesystem::remove(temp / "app/Line1.jxp");
        temp.Write("registry.txt", "[HKEY_CURRENT_USER]\r\n");
        temp.Write("victim/tbl.ypd", std::string(40, '\x03'));
        std::filesystem::create_hard_link(temp / "app/Line1.jxd", temp / "app/hard.csv");
        std::filesystem::create_hard_link(temp / "victim/Real.jxd", temp / "app/other.csv");
        std::filesystem::create_symlink("../victim/Real.jxd", temp / "app/soft.csv");
        std::filesystem::create_directory_symlink("../victim", temp / "app/elsewhere");
        ASSERT_EQ(mkfifo(Path("app/pipe").c_str(), 0600), 0);
        std::filesystem::create_directory(temp / "app/folder");
    }
    std::map<std::string, std::string> Everything() const { return jxtest::FilesBelow(temp.path()); }

    std::string source;
};

TEST_F(ExportTargetFileTest, ATargetThatReachesAFileOfAnApplicationOrOfTheSystemIsRefused) {
    const std::vector<std::string> targets = {
        "app/Line1.jxd",   "app/LINE1.JXI",   "app/hard.csv", "app/soft.csv",  "app/elsewhere/Real.jxt",
        "victim/Real.jxd", "victim/Lone.jxd", "app/New.jxt",  "app/Line1.jxp", "app/$TEMP$Line1.jxd",
        "registry.txt",    "victim/tbl.ypd",  "app/pipe",     "app/folder",    "/dev/full",
    };
    alarm(120);
    for (const int32_t type : {kTargetCsv, kTargetWorkbook, kTargetDatabase, kTargetTransactions})
        for (const int32_t action : {0, 1})
            for (const std::string& name : targets) {
                const std::string target = name.front() == '/' ? name : Path(name);
                SCOPED_TRACE("DBtype=" + std::to_string(type) + " Action=" + std::to_string(action) + " " +
                             target);
                const auto before = Everything();
                ui::headless::Clear();
                Export(source, type, target, action);
                EXPECT_TRUE(exporter.StepFailed());
                ASSERT_FALSE(ui::headless::Log().empty());
                EXPECT_NE(ui::headless::Log().back().prompt.find(target), std::string::npos)
                    << ui::headless::Log().back().prompt;
                EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});
            }
    alarm(0);
}

// The program itself, as a scheduler runs a procedure file without a display: a target that is a
// FIFO (appended to, as text or as transaction lines) or another application's data file ends the
// run at once with a failure status and the target named, and no file changes. A run that waits is
// cut after a minute and fails.
TEST_F(ExportTargetFileTest, TheProgramRefusesSuchATargetAtOnce) {
    for (const auto& [type, name] : std::vector<std::pair<int32_t, std::string>>{
             {kTargetCsv, "app/pipe"}, {kTargetTransactions, "app/pipe"}, {kTargetCsv, "victim/Real.jxd"}}) {
        SCOPED_TRACE(name + " DBtype=" + std::to_string(type));
        exporter.Template = source;
        exporter.View = "ALL";
        exporter.DBtype = type;
        exporter.Database = Path(name);
        exporter.Action = 1;
        exporter.INIfilename = Path("x.EXP");
        exporter.SaveINIfile();
        const auto before = Everything();
        const std::string errors = Path("errors.txt");
        const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 '" +
                                        std::string(JX_UTILITIES_PROGRAM) + "' EXPORT '" + Path("x.EXP") +
                                        "' 2>'" + errors + "' </dev/null")
                                           .c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << files::ReadAllBytes(errors);
        EXPECT_NE(files::ReadAllBytes(errors).find(Path(name)), std::string::npos)
            << files::ReadAllBytes(errors);
        auto after = Everything();
        after.erase("errors.txt");
        auto was = before;
        was.erase("errors.txt");
        EXPECT_EQ(jxtest::ChangedFiles(was, after), std::vector<std::string>{});
    }
}

// The source as an application target, by any name that reaches it, takes nothing: neither a second
// copy of its records nor a rewrite of its template.
TEST_F(ExportTargetFileTest, TheSourceItselfIsNoApplicationTarget) {
    alarm(120);
    for (const std::string name :
         {"app/Line1", "app/LINE1", "app/Line1.jxt", "app/elsewhere/../Line1", "app/Line1.jxt.old"})
        for (const int32_t action : {0, 1}) {
            SCOPED_TRACE(name + " Action=" + std::to_string(action));
            const auto before = Everything();
            ui::headless::Clear();
            Export(source, kTargetApplication, Path(name), action);
            EXPECT_TRUE(exporter.StepFailed());
            EXPECT_EQ(jxtest::ChangedFiles(before, Everything()), std::vector<std::string>{});
        }
    alarm(0);
}

// Files that are no application's keep taking an export.
TEST_F(ExportTargetFileTest, AnyOtherTargetIsWritten) {
    for (const int32_t action : {0, 1}) {
        Export(source, kTargetCsv, Path("app/out.csv"), action);
        EXPECT_FALSE(exporter.StepFailed());
    }
    EXPECT_NE(Read(Path("app/out.csv")).find("10.25"), std::string::npos);
    std::filesystem::create_directories(temp / "copy");
    Export(source, kTargetApplication, Path("copy/Line1"), 0);
    EXPECT_FALSE(exporter.StepFailed());
    // A folder named like one of the source's files holds an application of its own.
    std::filesystem::create_directories(temp / "app/Line1.jxt.d");
    const auto sourceBefore = Read(Path("app/Line1.jxd"));
    Export(source, kTargetApplication, Path("app/Line1.jxt.d/Line1"), 0);
    EXPECT_FALSE(exporter.StepFailed());
    EXPECT_EQ(Read(Path("app/Line1.jxt.d/Line1.jxd")), sourceBefore);
    EXPECT_EQ(Read(Path("app/Line1.jxd")), sourceBefore);
}

// The program itself: a new application named as a temporary set of another ("$Line1" is the
// editor's set of Line1, "$TEMP$Line1" the reorganise's, "$JXE$Line1" the export's) is refused by a
// Create New or an Append into a missing application, naming it, and nothing is written.
TEST_F(ExportTargetFileTest, NoApplicationIsMadeUnderTheNameOfAnotherOnesTemporarySet) {
    alarm(120);
    for (const std::string name : {"$Line1", "$TEMP$Line1", "$JXE$Line1", "$JXM$Line1", "$sort$Line1"})
        for (const int32_t action : {0, 1}) {
            SCOPED_TRACE(name + " Action=" + std::to_string(action));
            exporter.Template = source;
            exporter.View = "ALL";
            exporter.DBtype = kTargetApplication;
            exporter.Database = Path("app/" + name + ".jxt");
            exporter.Action = action;
            exporter.INIfilename = Path("x.EXP");
            exporter.SaveINIfile();
            const auto before = Everything();
            const std::string errors = Path("errors.txt");
            const int status =
                std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 '" +
                             std::string(JX_UTILITIES_PROGRAM) + "' EXPORT '" + Path("x.EXP") + "' 2>'" +
                             errors + "' </dev/null")
                                .c_str());
            ASSERT_TRUE(WIFEXITED(status));
            const std::string said = files::ReadAllBytes(errors);
            EXPECT_EQ(WEXITSTATUS(status), 1) << said;
            EXPECT_NE(said.find("The name " + name + " is that of a temporary set of the application Line1"),
                      std::string::npos)
                << said;
            auto after = Everything();
            after.erase("errors.txt");
            auto was = before;
            was.erase("errors.txt");
            EXPECT_EQ(jxtest::ChangedFiles(was, after), std::vector<std::string>{});
        }
    alarm(0);
}

}  // namespace
}  // namespace jxutil::testing
