/*
 * Checks the desktop entries written for a title, a program, its arguments and a folder. One test
 * compares a whole file byte for byte, another runs the system's own checker over entries with
 * awkward characters, a third looks at the Exec text without touching the disk, and the last makes
 * sure that unusable names leave nothing behind. The expected Exec texts carry two layers of
 * escaping, one for the quoted argument and one for the entry's string value, on top of the
 * escaping of the C++ literals.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/DesktopEntry.h"
#include "testing/TempFolder.h"

namespace {

TEST(DesktopEntryTest, ExecIsQuotedByTheEntryRules) {
    jxtest::TempFolder temp;
    const jxqt::DesktopEntry entry{
        "Plant 4 [Shift A]", "/opt/jexline/JX", {"C:\\Data\\Plant[Shift A]"}, "C:\\Data\\"};
    ASSERT_TRUE(jxqt::WriteDesktopEntry(temp.path().string(), entry));
    const std::filesystem::path file = temp / "Plant 4 [Shift A].desktop";
    // One backslash of the argument becomes four in the file: quoting doubles it, and the string
    // value doubles it again. The argument keeps its Windows form, while the Path line holds the
    // folder as NativePath gives it.
    EXPECT_EQ(temp.Read("Plant 4 [Shift A].desktop"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Plant 4 [Shift A]\n"
              "Exec=/opt/jexline/JX \"C:\\\\\\\\Data\\\\\\\\Plant[Shift A]\"\n"
              "Path=" +
                  files::NativePath("C:\\Data\\") + "\n");
    EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
}

// What the desktop's own checker says of a file: its output, and whether it passed.
struct Validation {
    bool passed = false;
    std::string output;
};
Validation Validate(const std::filesystem::path& file) {
    Validation v;
    // Checked under a plain name, so that no title reaches the shell.
    const std::filesystem::path plain = file.parent_path() / "checked" / "entry.desktop";
    std::filesystem::create_directories(plain.parent_path());
    // All cases share one plain name in the same folder, so from the second case on the copy has
    // to replace a file.
    std::filesystem::copy_file(file, plain, std::filesystem::copy_options::overwrite_existing);
    // Error output is joined to the normal output, so a remark on either stream is seen.
    const std::string command = "desktop-file-validate " + plain.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) v.output.append(buffer, n);
    // Zero means that the checker ended normally with exit code 0. The loop has read its output to
    // the end by then.
    v.passed = pclose(pipe) == 0;
    return v;
}

// Titles and paths in the system's text (Windows-1252) with accents, blanks, quotes and percent
// signs: every entry is valid UTF-8 that the desktop's checker accepts without a remark, and its
// Exec line gives back the program and the argument unchanged.
TEST(DesktopEntryTest, EveryEntryPassesTheDesktopsChecker) {
    // The shell's exit status tells whether the checker can be found; without it the test is
    // skipped and not failed.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Skipped: desktop-file-validate is not installed (Debian package desktop-file-utils)";
    jxtest::TempFolder temp;
    struct Case {
        std::string title, program, argument, folder;
        std::string execArgument;  // as the Exec line holds it
    } cases[] = {
        {"Ligne \xE9t\xE9", "/opt/jexline/JX", "C:\\SPC\\\xC9t\xE9\\LIGNE.JXT", "C:\\SPC\\\xC9t\xE9\\",
         "\"C:\\\\\\\\SPC\\\\\\\\\xC3\x89t\xC3\xA9\\\\\\\\LIGNE.JXT\""},
        {"Line 3 Shift A", "/opt/jexline/JX", "/srv/spc/line 3.jxt", "/srv/spc/", "\"/srv/spc/line 3.jxt\""},
        {"Say \"Go\" 'now'", "/opt/jex line/JX", "/srv/\"q\" 'p'.jxt", "/srv/",
         "\"/srv/\\\\\"q\\\\\" 'p'.jxt\""},
        {"Yield 100% \x80", "/opt/jexline/JX", "/srv/100%/a$b`c.jxt", "/srv/100%/",
         "\"/srv/100%%/a\\\\$b\\\\`c.jxt\""},
    };
    for (const Case& c : cases) {
        jxqt::DesktopEntry entry{c.title, c.program, {c.argument}, c.folder};
        entry.icon = "jx";
        entry.comment = c.title + " (Jexline)";
        ASSERT_TRUE(jxqt::WriteDesktopEntry(temp.path().string(), entry)) << c.title;
        // The file name is the title in UTF-8: the single byte E9 becomes the two bytes C3 A9.
        const std::filesystem::path file = temp / (files::Windows1252ToUtf8(c.title) + ".desktop");
        ASSERT_TRUE(std::filesystem::exists(file)) << c.title;
        const Validation v = Validate(file);
        EXPECT_TRUE(v.passed) << c.title << "\n" << v.output;
        // A remark fails the case even when the checker's exit code is 0.
        EXPECT_EQ(v.output, "") << c.title;
        const std::string text = files::ReadAllBytes(file.string());
        EXPECT_NE(text.find("\nName=" + files::Windows1252ToUtf8(c.title) + "\n"), std::string::npos) << text;
        // The blank before and the line end after make sure that the argument stands whole and
        // last on its line.
        EXPECT_NE(text.find(" " + c.execArgument + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nIcon=jx\n"), std::string::npos) << text;
    }
}

TEST(DesktopEntryTest, QuotesAndFieldCodesInArguments) {
    // Quote and dollar sign each get two backslashes inside a quoted argument, a percent sign is
    // doubled without quotes, and an empty argument is written as "" so that it is not lost.
    const std::string text = jxqt::DesktopEntryText({"x", "/bin/JX", {"a\"b$c", "100%", "plain", ""}, "/w"});
    EXPECT_NE(text.find("Exec=/bin/JX \"a\\\\\"b\\\\$c\" 100%% plain \"\"\n"), std::string::npos);
}

TEST(DesktopEntryTest, ANameThatLeavesTheFolderWritesNothing) {
    jxtest::TempFolder temp;
    for (const char* name : {"../x", "a/b", "a\\b", ".", "..", "", "tab\there"}) {
        EXPECT_FALSE(jxqt::WriteDesktopEntry((temp / "desk").string(), {name, "/bin/JX", {}, "/w"})) << name;
    }
    // Where "../x" would have landed, one level above the folder asked for.
    EXPECT_FALSE(std::filesystem::exists(temp / "x.desktop"));
    // Refusal comes before any folder is created.
    EXPECT_FALSE(std::filesystem::exists(temp / "desk"));
}

}  // namespace
