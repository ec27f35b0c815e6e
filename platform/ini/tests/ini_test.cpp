/*
 * Pins down the exact text a list is saved as, the lines a file is loaded into, and what remains
 * after a failed save. The layout tests compare strings from BuildText without touching the disk,
 * while the load and save tests work in a temporary folder of their own. Write failures are
 * produced by a process-wide fault switch in the file layer, which each test turns off again
 * before it checks results.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ini/INIfile.h"
#include "platform/ini/SectionKeys.h"
#include "platform/ini/tests/TraceCapture.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

namespace {

using Line = std::tuple<std::string, std::string, std::string>;

// Flattens the list into tuples, so one comparison covers content, count and order.
std::vector<Line> LinesOf(ini::INIfile& file) {
    std::vector<Line> out;
    for (const ini::INIline& line : file.getINIlines())
        out.emplace_back(line.Group, line.Section, line.Value);
    return out;
}

// Builds the text in memory only; apart from the key case the object keeps its default layout of 3
// blanks and "=" in column 17.
std::string SavedText(const std::vector<Line>& lines, bool upperKeys = false) {
    ini::INIfile file;
    file.setUcaseSecton(upperKeys);
    for (const auto& [group, section, value] : lines) file.getINIlines().Add(group, section, value);
    return file.BuildText();
}

TEST(IniSave, LineLayoutWithTheDefaults) {
    struct Case {
        Line line;
        std::string written;
    };
    // The long keys probe the edge of the 16-character field. With 3 blanks, 12 letters fill 15
    // and one blank remains before "="; 13 letters fill all 16 and "=" follows directly; 16
    // letters make 19, are not cut, and push "=" to column 20. The last case shows that a line
    // break inside a value is written as it stands, giving two lines in the file.
    const std::vector<Case> cases = {
        {{"[general]", "", ""}, "[GENERAL]\r\n"},
        {{"  [g] ", "", "ignored"}, "[G]\r\n"},
        {{"[G]", "Name", "x"}, "   Name         = x\r\n"},
        {{"[G]", "Name", ""}, "   Name         =\r\n"},
        {{"[G]", " Name ", "  x y  "}, "   Name         = x y\r\n"},
        {{"[G]", "ABCDEFGHIJKL", "v"}, "   ABCDEFGHIJKL = v\r\n"},
        {{"[G]", "ABCDEFGHIJKLM", "v"}, "   ABCDEFGHIJKLM= v\r\n"},
        {{"[G]", "ABCDEFGHIJKLMNOP", "v"}, "   ABCDEFGHIJKLMNOP= v\r\n"},
        {{"", "", ""}, "\r\n"},
        {{"[G]", "K", "a\r\nb"}, "   K            = a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedText({c.line}), c.written) << std::get<1>(c.line);
    }
}

TEST(IniSave, UpperCaseKeysAndWiderColumn) {
    EXPECT_EQ(SavedText({{"[G]", "Name", "x"}}, true), "   NAME         = x\r\n");
    ini::INIfile file;
    // Column 30 means a field of 29: 3 blanks, "Top" and 23 more blanks before "=".
    file.setEqualPos(30);
    file.getINIlines().Add("[GENERAL]", "Top", "1234");
    EXPECT_EQ(file.BuildText(), "   Top                       = 1234\r\n");
}

TEST(IniSave, ThreeLinesEachEnded) {
    EXPECT_EQ(SavedText({{"[A]", "", ""}, {"[A]", "k", "1"}, {"", "", ""}}),
              "[A]\r\n   k            = 1\r\n\r\n");
}

TEST(IniLoad, ParsesKeysHeadersAndDropsTheRest) {
    jxtest::TempFolder folder;
    // One file with a case for each parsing rule. "pre=1" stands above any header and gets an
    // empty group; text after "]" stays part of the header, so the group is "[GENERAL] X"; only
    // the first "=" splits, leaving "5 = 6" as value. "=abc" has no key and "comment" has no "=",
    // so both are dropped, and "last=9" is lost because no CR LF ends it.
    const auto path =
        folder.Write("a.ini",
                     "pre=1\r\n  [general] x \r\nTop = 5 = 6\r\n=abc\r\ncomment\r\nkey\t= v \r\n"
                     "[B]\r\nlast=9");
    ini::INIfile file;
    file.LoadFile(path.string());
    const std::vector<Line> expected = {{"", "PRE", "1"},
                                        {"[GENERAL] X", "[GENERAL] X", ""},
                                        {"[GENERAL] X", "TOP", "5 = 6"},
                                        {"[GENERAL] X", "KEY", "v"},
                                        {"[B]", "[B]", ""}};
    EXPECT_EQ(LinesOf(file), expected);
}

TEST(IniLoad, EmptyValueAndCommentWithEqualsStay) {
    jxtest::TempFolder folder;
    // Only an empty key drops a line, so "K=" is kept with an empty value. A leading ";" has no
    // meaning to the parser: ";note=1" becomes the key ";NOTE".
    const auto path = folder.Write("a.ini", "[x]\r\nK=\r\n;note=1\r\n");
    ini::INIfile file;
    file.LoadFile(path.string());
    const std::vector<Line> expected = {{"[X]", "[X]", ""}, {"[X]", "K", ""}, {"[X]", ";NOTE", "1"}};
    EXPECT_EQ(LinesOf(file), expected);
}

TEST(IniLoad, MissingFileGivesEmptyListAndCreatesNothing) {
    jxtest::TempFolder folder;
    ini::INIfile file;
    // A line from before the load, to show that a missing file still empties the list.
    file.getINIlines().Add("[OLD]", "[OLD]", "");
    const auto path = folder / "none.ini";
    file.LoadFile(path.string());
    EXPECT_EQ(file.getINIlines().Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(IniLoad, UnreadableFileRaises) {
    jxtest::TempFolder folder;
    // In standard mode a folder passes the existence check, so the load goes on to the read, and
    // that raises.
    std::filesystem::create_directory(folder / "dir.ini");
    ini::INIfile file;
    EXPECT_THROW(file.LoadFile((folder / "dir.ini").string()), vb::Error);
}

TEST(IniLoad, VersionListerModeTreatsFolderAsMissingAndTracesNothing) {
    jxtest::TempFolder folder;
    std::filesystem::create_directory(folder / "dir.ini");
    schedtest::TraceCapture trace(folder.path());
    ini::INIfile file(ini::FileAccess::VersionLister);
    file.LoadFile((folder / "dir.ini").string());
    EXPECT_EQ(file.getINIlines().Count(), 0);
    const auto path = folder.Write("v.ini", "[A]\r\nk=1\r\n");
    file.LoadFile(path.string());
    EXPECT_EQ(file.getINIlines().Count(), 2);
    // The name alone has 130 characters, so the path is over the limit of 128 wherever the
    // temporary folder lies.
    const std::string longName = (folder.path() / std::string(130, 'n')).string();
    EXPECT_TRUE(file.SaveFile(path.string()));
    file.LoadFile(longName);
    EXPECT_EQ(file.getINIlines().Count(), 0);
    // Covers the save as well as the loads, since all of them ran while the capture was alive.
    EXPECT_EQ(trace.Text(), "");
}

TEST(IniLoad, StandardModeTraces) {
    jxtest::TempFolder folder;
    schedtest::TraceCapture trace(folder.path());
    ini::INIfile file;
    const std::string path = (folder / "t.ini").string();
    // The file does not exist yet; the trace line is sent before that is looked at, so it is
    // expected all the same.
    file.LoadFile(path);
    file.SaveFile(path);
    // LoadFile joins "start" and the path without a blank, while SaveFile puts one after "Start".
    EXPECT_TRUE(trace.Contains("INIFile\tLoadFile\tstart" + path));
    EXPECT_TRUE(trace.Contains("INIFile\tSaveFile\tStart " + path));
}

TEST(IniSave, RoundTripAndWriteFaultKeepsOldBytes) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "s.ini").string();
    ini::INIfile file;
    // With an empty Section the line is written as the bare header "[A]"; reading it back puts the
    // header in Section too, hence the different tuple in the expected list.
    file.getINIlines().Add("[A]", "", "");
    file.getINIlines().Add("[A]", "Key", "Value");
    ASSERT_TRUE(file.SaveFile(path));
    const std::string before = files::ReadAllBytes(path);
    ini::INIfile reread;
    reread.LoadFile(path);
    const std::vector<Line> expected = {{"[A]", "[A]", ""}, {"[A]", "KEY", "Value"}};
    EXPECT_EQ(LinesOf(reread), expected);

    // Makes the new text differ from the saved one, so unchanged bytes prove that the old file
    // survived.
    file.getINIlines().Add("[A]", "More", "1");
    files::SetWriteFaultForTesting(ENOSPC);
    const bool saved = file.SaveFile(path);
    // Switched off before the checks, so the fault cannot reach the read below or a later test.
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(files::ReadAllBytes(path), before);
}

TEST(IniSave, NewFileModeOnlyForNewFiles) {
    jxtest::TempFolder folder;
    namespace fs = std::filesystem;
    const std::string path = (folder / "p.ini").string();
    ini::INIfile file;
    file.getINIlines().Add("[A]", "k", "secret");
    ASSERT_TRUE(file.SaveFile(path, 0600));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Changes the bits to 0740, so the second save, again asked for 0600, would show if it applied
    // the mode to an existing file.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read, fs::perm_options::replace);
    ASSERT_TRUE(file.SaveFile(path, 0600));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all | fs::perms::group_read);
}

TEST(IniSave, FailedNewFileLeavesNothing) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "n.ini").string();
    ini::INIfile file;
    file.getINIlines().Add("[A]", "k", "v");
    files::SetWriteFaultForTesting(EIO);
    // Passing a mode makes SaveFile create the empty file before writing the text, so there is
    // something to remove when the write fails.
    const bool saved = file.SaveFile(path, 0600);
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(IniLines, ItemOutsideRangeRaisesAndRemoveShifts) {
    ini::INIlines lines;
    lines.Add("a", "1", "");
    lines.Add("b", "2", "");
    lines.Add("c", "3", "");
    // 0 and 4 are the nearest positions outside a list of three.
    EXPECT_THROW(lines.Item(0), vb::Error);
    EXPECT_THROW(lines.Item(4), vb::Error);
    // Removing "b" moves "c" from position 3 to 2, which makes 3 the first position out of range.
    lines.Remove(2);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(2).Group, "c");
    try {
        lines.Item(3);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

}  // namespace

// Settings, merge and procedure files larger than any the system writes (sparse: nothing is
// written) are refused by name before anything of them is read.
TEST(IniFiles, AHugeFileIsRefusedByName) {
    jxtest::TempFolder temp;
    const std::string path = (temp / "huge.mrg").string();
    temp.Write("huge.mrg", "");
    // 6 GiB; the 64-bit type is needed because 6 shifted by 30 does not fit in a 32-bit int.
    std::filesystem::resize_file(path, int64_t{6} << 30);
    // The two readers reach the file layer through different calls, ReadWholeTextBytes and
    // ReadText, so each is tried.
    for (const auto& read :
         std::vector<std::function<void()>>{[&] {
                                                ini::INIfile file;
                                                file.LoadFile(path);
                                            },
                                            [&] { ini::ReadSectionKeys(path, "[JXEXPORT]"); }}) {
        try {
            read();
            // Records the failure without leaving the test, so the second reader is still tried.
            ADD_FAILURE() << "read";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::OutOfMemory);
            EXPECT_NE(e.Description().find(path + " is too large to read"), std::string::npos)
                << e.Description();
        }
    }
}
