/*
 * Checks the small helpers of the application setup: path splitting, delimited lines, help texts,
 * the start command, the file dialogs and the trash. The string helpers run as plain input and
 * output tables. The dialog test talks to a scripted user interface: answers are queued before
 * each call, and the log of what was shown is read afterwards. The trash tests redirect the user's
 * data folder into a temporary one, so the real trash is not touched.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/TextConventions.h"
#include "platform/fs/RecycleBin.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/appl/FileDialogs.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SettingsHelp.h"
#include "setup/appl/StartCommand.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

TEST(PathUtilities, BaseNameAndFolder) {
    struct Case {
        std::string path, base, folder;
    };
    // The base name ends at the last dot, so "report.2024.log" keeps "report.2024" and ".x" leaves
    // nothing. The folder keeps its final separator, and a name without a folder gives an empty
    // one. Both slash styles are recognised.
    const std::vector<Case> cases = {
        {"C:\\a\\report.2024.log", "report.2024", "C:\\a\\"},
        {"C:\\a\\.x", "", "C:\\a\\"},
        {"C:\\a\\", "", "C:\\a\\"},
        {"line1.JXT", "line1", ""},
        {"/tmp/apps/line1.JXT", "line1", "/tmp/apps/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetBaseFileName(c.path), c.base) << c.path;
        EXPECT_EQ(GetFilePath(c.path), c.folder) << c.path;
    }
}

TEST(PathUtilities, NetworkPathsAndDrives) {
    EXPECT_TRUE(IsUNCPath("\\\\server\\share\\a.jxt"));
    EXPECT_TRUE(IsNetworkPath("//server/share"));
    EXPECT_FALSE(IsUNCPath("C:\\a.jxt"));
    // A local path yields an empty string here rather than an error.
    EXPECT_EQ(GetUNCPath("C:\\apps\\a.jxt"), "");
    EXPECT_EQ(GetPathDrive("C:\\apps\\a.jxt"), "C:");
}

TEST(PathUtilities, ReadFileStringKeepsBytesAndStopsAtTheEnd) {
    // The explicit length of 12 counts the byte E9 as one character. After seeking to 2, ten bytes
    // remain, so the request for 100 must return just those ten, with E9 unchanged.
    std::istringstream file(std::string("caf\xE9 au lait", 12));
    file.seekg(2);
    EXPECT_EQ(ReadFileString(file, 100), std::string("f\xE9 au lait", 10));
    EXPECT_EQ(ReadFileString(file, 0), "");
}

TEST(DelimitedLines, SplitAndUnquote) {
    // The comma stays inside the first field here because the tab does the splitting. An empty
    // line still gives one empty field, not an empty list.
    EXPECT_EQ(jxaccess::SplitDelimitedLine("a,b\tc"), (std::vector<std::string>{"a,b", "c"}));
    EXPECT_EQ(jxaccess::SplitDelimitedLine(""), (std::vector<std::string>{""}));
    // Order matters: quotes come off only when they are the outermost characters, and blanks are
    // trimmed afterwards. With blanks outside the quotes, the blanks go and the quotes stay.
    EXPECT_EQ(jxaccess::UnquoteField(" \"x\" "), "\"x\"");
    EXPECT_EQ(jxaccess::UnquoteField("\" x \""), "x");
}

TEST(SettingHelp, TextsByCode) {
    // Help codes run from 1 to 26; 0, 27 and -1 lie just outside and give an empty text instead of
    // failing.
    for (int code : {0, 27, -1}) EXPECT_EQ(SettingHelpText(code), "") << code;
    EXPECT_TRUE(SettingHelpText(13).starts_with("Up to a nine-character description"));
    EXPECT_NE(SettingHelpText(9).find("executeafter"), std::string_view::npos);
    EXPECT_NE(SettingHelpText(4).find("Control  Chart Screens.    It is also"), std::string_view::npos);
    EXPECT_NE(SettingHelpText(8).find("then enters"), std::string_view::npos);
    for (int code = 1; code <= 26; ++code) EXPECT_FALSE(SettingHelpText(code).empty()) << code;
}

TEST(StartCommand, Table) {
    struct Case {
        std::string line;
        StartCommand::Kind kind;
        std::string folder, file;
    };
    // Without a leading "@" the line is refused, even when it names a file. A lone "@" opens an
    // empty window, a path ending in a backslash starts a new application there, and anything
    // longer is a file to open. Outer blanks are ignored.
    const std::vector<Case> cases = {
        {"", StartCommand::Refused, "", ""},
        {"C:\\x.JXT", StartCommand::Refused, "", ""},
        {"  @  ", StartCommand::EmptyWindow, "", ""},
        {"@C:\\apps\\", StartCommand::NewApplication, "C:\\apps\\", "C:\\apps\\"},
        {" @C:\\apps\\line1.JXT ", StartCommand::OpenApplication, "C:\\apps\\", "C:\\apps\\line1.JXT"},
        {"@line1.JXT", StartCommand::OpenApplication, "", "line1.JXT"},
    };
    for (const Case& c : cases) {
        StartCommand command = ParseStartCommand(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        // For a refused line just the kind is checked; folder and file are left out of the
        // comparison.
        if (c.kind == StartCommand::Refused) continue;
        EXPECT_EQ(command.folder, c.folder) << c.line;
        EXPECT_EQ(command.file, c.file) << c.line;
    }
}

}  // namespace
}  // namespace jxappl

namespace jxappl {
namespace {

TEST(FileDialogs, ResultsAndTheNameOfferedNext) {
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    ui::headless::QueueAnswer(
        ui::Answer::Files({"/data/logs/a.log", "/data/logs/b.log", "/data/logs/c.log"}));
    FileDialogResult three = ShowOpen(0, "Pick", "/data", "Log Files(*.Log)|*.log", "", true);
    EXPECT_FALSE(three.Cancelled);
    EXPECT_EQ(three.Count, 3);
    EXPECT_EQ(three.Path, "/data/logs/");
    // Names start at index 1 and slot 0 stays empty, so three chosen files give a Count of 3 but a
    // vector of four.
    EXPECT_EQ(three.FileNames, (std::vector<std::string>{"", "a.log", "b.log", "c.log"}));

    ui::headless::QueueAnswer(ui::Answer::Text("C:\\apps\\line1.JXT"));
    FileDialogResult one = ShowSave(0, "Line 7", "Save", "C:\\apps\\", "", "", false);
    EXPECT_EQ(one.Path, "C:\\apps\\");
    EXPECT_EQ(one.FileNames, (std::vector<std::string>{"", "line1.JXT"}));

    // No answer is queued for this third dialog, which counts as a cancel.
    FileDialogResult cancelled = ShowOpen(0, "Pick", "/data", "", "", false);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_EQ(cancelled.Path, "");
    EXPECT_EQ(cancelled.Count, 0);
    ASSERT_EQ(ui::headless::Log().size(), 3u);
    EXPECT_EQ(ui::headless::Log()[1].prompt, "Line 7");
    // The save dialog's result is remembered between calls: this open dialog was given no name,
    // yet it offers the path chosen just before. The order of the calls in this test therefore
    // matters.
    EXPECT_EQ(ui::headless::Log()[2].prompt, "C:\\apps\\line1.JXT");
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

}  // namespace
}  // namespace jxappl

namespace jxappl {
namespace {

class RecycleTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so temp already exists here although it
    // is declared below.
    RecycleTest() { setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1); }
    ~RecycleTest() override { unsetenv("XDG_DATA_HOME"); }
    jxtest::TempFolder temp;
};

TEST_F(RecycleTest, ReplacedFilesGoToTheTrashWithNumberedNames) {
    for (const char* bytes : {"first", "second"}) {
        std::string file = temp.Write("apps/line1.JXT", bytes).string();
        files::RecycleFile(file);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The second file of the same name must not overwrite the first in the trash; its number goes
    // before the extension, giving line1.2.JXT.
    EXPECT_EQ(temp.Read("data/Trash/files/line1.JXT"), "first");
    EXPECT_EQ(temp.Read("data/Trash/files/line1.2.JXT"), "second");
    EXPECT_NE(temp.Read("data/Trash/info/line1.JXT.trashinfo").find("Path="), std::string::npos);
}

TEST_F(RecycleTest, DeletedWhenTheTrashCannotBeWrittenAndRaisedWhenNeitherWorks) {
    // A plain file at this path keeps the trash folder from being created, so RecycleFile has to
    // fall back to deleting.
    temp.Write("data/Trash", "a file where the trash folder would be");
    std::string file = temp.Write("apps/line1.JXT", "old").string();
    files::RecycleFile(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    // A missing file can be neither moved nor deleted, so the failure reaches the caller as
    // vb::Error.
    EXPECT_THROW(files::RecycleFile((temp / "apps/none.JXT").string()), vb::Error);
}

}  // namespace
}  // namespace jxappl
