/*
 * Checks the importer's helpers around files and other programs: column letters, the workbook path
 * from the command line, temporary base names and running a program to its end. The file tests
 * work on real files, and the last two replace or silence parts of the user interface, which they
 * restore before they finish.
 */
#include "import/xltojx/Programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "import/xltojx/ColumnLetters.h"
#include "import/xltojx/WorkbookArgument.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"

namespace {

// The letters have no zero, so Z (26) is followed by AA (27) and ZZ (702) by AAA. XFD is 24*676 +
// 6*26 + 4 = 16384. Lower case is accepted; text that is not all letters gives 0, and column 0
// gives an empty text.
TEST(ColumnLetters, CoverEverySheetColumnBothWays) {
    const struct {
        int32_t column;
        std::string letters;
    } cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},   {52, "AZ"},    {53, "BA"},
                 {702, "ZZ"}, {703, "AAA"}, {728, "AAZ"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(xltojx::ColumnLetters(c.column), c.letters);
        EXPECT_EQ(xltojx::ColumnNumber(c.letters), c.column);
    }
    EXPECT_EQ(xltojx::ColumnNumber("aa"), 27);
    EXPECT_EQ(xltojx::ColumnNumber("A1"), 0);
    EXPECT_EQ(xltojx::ColumnLetters(0), "");
    EXPECT_EQ(xltojx::MaxOf(-1, 3), 3);
}

// Arguments are joined with one blank, then trimmed, then lose one outer pair of quotes; with
// doubled quotes the inner pair stays.
TEST(WorkbookArgument, JoinsTrimsAndUnquotes) {
    const struct {
        std::vector<std::string> arguments;
        std::string path;
    } cases[] = {
        {{}, ""},
        {{"\"/data/my", "book.xlsx\""}, "/data/my book.xlsx"},
        {{"  /data/a.xlsx "}, "/data/a.xlsx"},
        {{"\"\"/q.xlsx\"\""}, "\"/q.xlsx\""},
        {{"a;b", "c"}, "a;b c"},
    };
    for (const auto& c : cases) EXPECT_EQ(xltojx::WorkbookArgument(c.arguments), c.path);
}

TEST(TempBaseName, NamesNoFileAndDeletingTakesOnlyItsOwnFiles) {
    const std::string base = xltojx::GetTempBaseName("JX");
    EXPECT_FALSE(std::filesystem::exists(base + ".tmp"));
    const std::filesystem::path folder = std::filesystem::path(base).parent_path();
    EXPECT_EQ(folder.string() + "/", files::PrivateTempFolder());
    const std::string name = std::filesystem::path(base).filename().string();
    EXPECT_TRUE(name.starts_with("JX"));
    // The first three names are the base plus a single extension, whatever its case, and must go.
    // The last two have a second extension or a longer base and must stay.
    for (const std::string& other :
         {base + ".jxt", base + ".JXD", base + ".v1", base + ".jxt.keep", base + "x.jxt"})
        std::ofstream(other) << "x";
    xltojx::DeleteTempBaseFiles(base);
    EXPECT_FALSE(std::filesystem::exists(base + ".jxt"));
    EXPECT_FALSE(std::filesystem::exists(base + ".JXD"));
    EXPECT_FALSE(std::filesystem::exists(base + ".v1"));
    EXPECT_TRUE(std::filesystem::exists(base + ".jxt.keep"));
    EXPECT_TRUE(std::filesystem::exists(base + "x.jxt"));
    // These two lie in the program's temporary folder and not in a TempFolder, so the test removes
    // them itself.
    std::filesystem::remove(base + ".jxt.keep");
    std::filesystem::remove(base + "x.jxt");
}

TEST(TempBaseName, NothingIsDeletedOutsideTheTemporaryFolderOrForAnEmptyBase) {
    jxtest::TempFolder folder;
    folder.Write("app.jxt", "x");
    // The base matches app.jxt, so only its place outside the temporary folder protects the file.
    xltojx::DeleteTempBaseFiles((folder / "app").string());
    xltojx::DeleteTempBaseFiles("");
    EXPECT_TRUE(std::filesystem::exists(folder / "app.jxt"));
}

TEST(ExecuteAndWait, WaitsForTheProgramAndPassesEachArgumentWhole) {
    jxtest::TempFolder folder;
    // The stub writes its arguments after the pause, so finding JX.args shows that the call
    // waited. The brackets show where each argument begins and ends. The file is JX but the call
    // asks for jx, so the program must be found despite the different case.
    const auto stub = folder.Write(
        "JX", "#!/bin/sh\nsleep 0.3\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$0.args\"\n");
    chmod(stub.c_str(), 0755);
    int loops = 0;
    ui::Hooks hooks;
    hooks.doEvents = [&] { ++loops; };
    ui::InstallHooks(hooks);
    EXPECT_TRUE(xltojx::ExecuteAndWait((folder / "jx").string(), {"@/a b;c/\"q\".jxt"}));
    // The hook refers to the local loops, so it is removed before that variable goes away.
    ui::RemoveHooks();
    EXPECT_EQ(folder.Read("JX.args"), "[@/a b;c/\"q\".jxt]");
    EXPECT_GE(loops, 1);
}

TEST(ExecuteAndWait, AProgramThatCannotStartShowsTheCommand) {
    // The log is shared between tests; clearing it makes the single entry below the one from this
    // call.
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    EXPECT_FALSE(xltojx::ExecuteAndWait("/nonexistent/jxAppl", {"@/tmp/a b.jxt"}));
    ui::headless::SetQuiet(false);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Error Executing the Following Statement:\r\n\r\n/nonexistent/jxAppl @/tmp/a b.jxt");
    EXPECT_EQ(ui::headless::Log()[0].title, "Jexline");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
}

}  // namespace
