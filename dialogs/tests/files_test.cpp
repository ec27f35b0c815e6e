/*
 * Pins down the parts of the dialogs that work without a window: splitting paths, reading .dir
 * listings and expanding their patterns, gathering facts from template and data files, and laying
 * out list columns and field items. Most tests run a table of inputs and print the input on
 * failure, so a new case is one more row. Tests that touch the disk derive from DialogTest and
 * build their files in its temporary folder; the others work on plain values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/DirFile.h"
#include "dialogs/FileColumns.h"
#include "dialogs/FileFacts.h"
#include "dialogs/tests/DialogTestSupport.h"

namespace {

using dlgtest::WriteApplication;

// The folder keeps its trailing separator, and both slash kinds count. A path without a separator
// comes back whole, so "plant.jxt" gives "plant.jxt" and not an empty text.
TEST(GetFolderPart, UpToTheLastSeparator) {
    const std::pair<const char*, const char*> cases[] = {{"C:\\Apps\\line1.jxt", "C:\\Apps\\"},
                                                         {"plant.jxt", "plant.jxt"},
                                                         {"C:\\Apps\\", "C:\\Apps\\"},
                                                         {"/data/apps/line1.jxt", "/data/apps/"},
                                                         {"", ""}};
    for (const auto& [path, folder] : cases) EXPECT_EQ(jxdlg::GetFolderPart(path), folder) << path;
}

// A section line replaces the section and empties key and value; other lines leave the section
// alone. The text splits at the first equals sign, so "caption =  a = b " gives "a = b". Spaces
// are trimmed but a tab is not, as the key "\tkey" shows.
TEST(ParseDirLine, SectionsKeysAndValues) {
    const struct {
        const char* line;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"  [File]  ", "[File]", "", ""},
        {"Title = Line 1", "[before]", "Title", "Line 1"},
        {"   FILENAME=C:\\A\\x.jxt", "[before]", "FILENAME", "C:\\A\\x.jxt"},
        {"caption =  a = b ", "[before]", "caption", "a = b"},
        {"\tkey = v", "[before]", "\tkey", "v"},
        {"no equals here", "[before]", "", ""},
    };
    for (const auto& c : cases) {
        // Starting from "x" shows that key and value are really emptied by lines that carry none.
        std::string section = "[before]", key = "x", value = "x";
        jxdlg::ParseDirLine(c.line, section, key, value);
        EXPECT_EQ(section, c.section) << c.line;
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

class DirFileTest : public dlgtest::DialogTest {};

// Within a section a repeated key overwrites the earlier one, so the second CAPTION and the second
// TITLE win. Keys count only in their own section: the title under [directory] and the one under
// [OTHER] produce nothing. Bare line feeds work as well as CR LF.
TEST_F(DirFileTest, ReadsEntriesAndTheLastCaptionInAnyCase) {
    std::string path =
        temp_
            .Write("plant.dir",
                   "[directory]\r\n caption = First\r\ntitle = ignored\r\n   CAPTION=Plant Lines\r\n"
                   "\r\n  [file]\r\n  title = Line One\r\n filename = C:\\Apps\\Line1.jxt\r\n"
                   " access = r\r\nstray line\r\n[OTHER]\r\nTITLE = not an entry\r\n"
                   "[FILE]\nFILENAME=C:\\Apps\\x?.jxt\nTITLE=Q\nTITLE=Second title\n")
            .string();
    jxdlg::DirListing listing = jxdlg::ReadDirListing(path);
    EXPECT_EQ(listing.caption, "Plant Lines");
    ASSERT_EQ(listing.entries.size(), 2u);
    EXPECT_EQ(listing.entries[0].title, "Line One");
    EXPECT_EQ(listing.entries[0].fileName, "C:\\Apps\\Line1.jxt");
    // The listing has no key for the folder; it is derived from the file name.
    EXPECT_EQ(listing.entries[0].pathName, "C:\\Apps\\");
    EXPECT_EQ(listing.entries[0].accessFlags, "r");
    EXPECT_EQ(listing.entries[1].title, "Second title");
    // Reading keeps wildcards as they stand; expanding them is the separate step of
    // ExpandDirListing.
    EXPECT_EQ(listing.entries[1].fileName, "C:\\Apps\\x?.jxt");
}

// A missing file is no error. It reads as an empty listing whose caption is unset, which callers
// can tell from a caption that was given.
TEST_F(DirFileTest, WithoutFileSectionsOrFileNothingIsListed) {
    EXPECT_TRUE(jxdlg::ReadDirListing(temp_.Write("e.dir", "[DIRECTORY]\r\nCAPTION=Empty\r\n").string())
                    .entries.empty());
    jxdlg::DirListing missing = jxdlg::ReadDirListing(Folder("missing.dir"));
    EXPECT_TRUE(missing.entries.empty());
    EXPECT_FALSE(missing.caption);
}

// The list is refilled, so the stale entry goes. Each match of the pattern takes its title from
// its own template and its folder and access flags from the listing entry, so "Pattern title"
// appears nowhere. An entry that yields no matches of its own is kept as given.
TEST_F(DirFileTest, APatternListsEveryMatchTitledFromItsTemplate) {
    WriteApplication(temp_, "apps/Beta", "Beta line");
    WriteApplication(temp_, "apps/alpha", "Alpha line");
    temp_.Write("apps/notes.txt", "");
    jxdlg::DirListing listing;
    listing.entries.push_back({"Pattern title", Folder("apps/*.jxt"), Folder("apps/"), "R"});
    listing.entries.push_back({"Plain", "C:\\Apps\\x?.jxt", "C:\\Apps\\", "W"});
    jxdlg::RecentFiles dirFiles;
    dirFiles.Add("stale");
    jxdlg::ExpandDirListing(listing, dirFiles);
    ASSERT_EQ(dirFiles.Count(), 3);
    // Positions in the list start at 1.
    auto entry = [&](int i) { return dirFiles.Item(vb::Variant(int32_t{i})); };
    // The matches are sorted without regard to case: in plain byte order "Beta" would come before
    // "alpha".
    EXPECT_EQ(entry(1)->FileName(), Folder("apps/") + "alpha.jxt");
    EXPECT_EQ(entry(1)->Title(), "Alpha line");
    EXPECT_EQ(entry(1)->PathName(), Folder("apps/"));
    EXPECT_EQ(entry(1)->AccessFlags(), "R");
    EXPECT_EQ(entry(2)->Title(), "Beta line");
    EXPECT_EQ(entry(3)->FileName(), "C:\\Apps\\x?.jxt");
    EXPECT_EQ(entry(3)->Title(), "Plain");
    EXPECT_EQ(entry(3)->AccessFlags(), "W");
}

class FileFactsTest : public dlgtest::DialogTest {};

// The code tells the reasons apart: 2 for a missing file in an existing folder, 3 when the folder
// is missing too, 5 when the name belongs to a folder, 53 for a share that cannot be reached. A
// name in another case still finds the file.
TEST_F(FileFactsTest, ExistenceCodes) {
    temp_.Write("here.jxt", "x");
    std::filesystem::create_directories(temp_ / "folder.jxt");
    const std::pair<std::string, int> cases[] = {
        {Folder("here.jxt"), 0},          {Folder("HERE.JXT"), 0},   {Folder("gone.jxt"), 2},
        {Folder("nofolder/gone.jxt"), 3}, {Folder("folder.jxt"), 5}, {"\\\\nosuchserver\\share\\x.jxt", 53},
    };
    for (const auto& [path, code] : cases) EXPECT_EQ(jxdlg::GetFileError(path), code) << path;
}

// The name may have the template's extension, the data file's or none, and a trailing space is
// ignored; the .jxd beside it is what gets measured. Sizes are whole KB rounded down: 1023 bytes
// give 0, and 5,000,000,000 / 1024 = 4882812.5 gives 4882812.
TEST_F(FileFactsTest, SizeAndTimeComeFromTheDataFile) {
    temp_.Write("line1.jxd", std::string(1023, 'x'));
    temp_.Write("big.jxd", "");
    // Extending the file makes a size beyond 32 bits without writing the bytes out.
    std::filesystem::resize_file(temp_ / "big.jxd", 5'000'000'000ull);
    temp_.Write("kb.jxd", std::string(2048, 'x'));
    const std::pair<std::string, int64_t> cases[] = {
        {Folder("line1"), 0},  {Folder("line1.jxt") + " ", 0}, {Folder("big.JXT"), 4882812},
        {Folder("kb.jxt"), 2}, {Folder("kb.jxd"), 2},          {Folder("none.jxt"), 0},
    };
    for (const auto& [name, size] : cases) {
        // Neither start value is a valid result, so an output left untouched shows up, even for
        // the missing file, which must give 0 and an empty time.
        int64_t kb = -1;
        std::string time = "x";
        jxdlg::GetFileFacts(name, kb, time);
        EXPECT_EQ(kb, size) << name;
        bool found = name.find("none") == std::string::npos;
        EXPECT_EQ(time.size(), found ? 19u : 0u) << name << " " << time;
    }
    int64_t kb = 0;
    std::string time;
    jxdlg::GetFileFacts(Folder("kb.jxt"), kb, time);
    // Checks only the separators of the "2003-07-15 14:05:09" form, because the digits depend on
    // when the test runs.
    EXPECT_EQ(time.substr(4, 1) + time.substr(7, 1) + time.substr(10, 1) + time.substr(13, 1), "-- :");
}

// The record count follows from the data file: 7 records of 10 bytes are 70 bytes, and 70 /
// RECORDLEN 10 = 7. A missing template resets title and count instead of raising an error, and an
// empty path leaves the time as it was.
TEST_F(FileFactsTest, TemplateFactsNeverFail) {
    std::string path = WriteApplication(temp_, "line1", "Line 1", {{"A", "N"}}, 7);
    std::string title = "x", time;
    int32_t records = -1;
    jxdlg::GetTemplateFacts(path, title, records, time);
    EXPECT_EQ(title, "Line 1");
    EXPECT_EQ(records, 7);
    EXPECT_EQ(time.size(), 19u);
    jxdlg::GetTemplateFacts(Folder("missing.jxt"), title, records, time);
    EXPECT_EQ(title, "");
    EXPECT_EQ(records, 0);
    time = "kept";
    jxdlg::GetTemplateFacts("", title, records, time);
    EXPECT_EQ(time, "kept");
}

// With details on, the tab makes no difference. With details off, the DIR tab shows titles while
// the other two show size and time instead.
TEST(ListColumns, SetsByDetailsAndTab) {
    auto keys = [](bool details, const char* tab) {
        std::string joined;
        for (const auto& c : jxdlg::ListColumnsFor(details, tab)) joined += std::string(c.caption) + ",";
        return joined;
    };
    const std::string all = "Title,Name,Records,Size,Data Last Modified,Location,";
    EXPECT_EQ(keys(true, "DIR"), all);
    EXPECT_EQ(keys(true, "RECENT"), all);
    EXPECT_EQ(keys(false, "dir"), "Title,Name,Location,");
    EXPECT_EQ(keys(false, "RECENT"), "Name,Size,Data Last Modified,Location,");
    EXPECT_EQ(keys(false, "EXISTING"), "Name,Size,Data Last Modified,Location,");
    for (const auto& c : jxdlg::ListColumnsFor(true, "DIR"))
        EXPECT_EQ(c.rightAligned, c.key == "Records" || c.key == "Size") << c.key;
}

// Keys match in any case and an unknown key gives an empty text.
TEST(ListColumns, EntryTexts) {
    jxdlg::RecentFile entry;
    entry.setFileName("C:\\Apps\\line1.jxt");
    entry.setPathName("C:\\Apps\\");
    entry.setTitle("Line 1");
    entry.setRecordCount(12);
    entry.setFileSize(9);
    entry.setDateTime("2003-07-15 14:05:09");
    const std::pair<const char*, const char*> cases[] = {{"TITLE", "Line 1"},
                                                         {"Name", "line1.jxt"},
                                                         {"records", "12"},
                                                         {"Size", "9 KB"},
                                                         {"Modified", "2003-07-15 14:05:09"},
                                                         {"Location", "C:\\Apps\\"},
                                                         {"Other", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(jxdlg::ColumnText(entry, key), text) << key;
    // A name without a separator counts entirely as folder, as in GetFolderPart, which leaves
    // nothing for the Name column.
    entry.setFileName("plant.jxt");
    EXPECT_EQ(jxdlg::ColumnText(entry, "Name"), "");
}

// The list sorts by text, where "100" < "12" < "5". Padding on the left to the widest text of the
// column makes text order equal number order: "5" becomes "  5" beside "100", and "9 KB" becomes "
// 9 KB" beside "10 KB". Rows are changed in place, and text columns stay as they are.
TEST(ListColumns, NumberColumnsArePaddedToSortByValue) {
    const auto& columns = jxdlg::ListColumnsFor(true, "EXISTING");
    std::vector<std::vector<std::string>> rows = {{"t", "n", "5", "9 KB", "", ""},
                                                  {"t", "n", "100", "10 KB", "", ""},
                                                  {"t", "n", "12", "9 KB", "", ""}};
    jxdlg::PadNumericColumns(columns, rows);
    EXPECT_EQ(rows[0][2], "  5");
    EXPECT_EQ(rows[1][2], "100");
    EXPECT_EQ(rows[2][2], " 12");
    EXPECT_EQ(rows[0][3], " 9 KB");
    EXPECT_EQ(rows[1][3], "10 KB");
    EXPECT_EQ(rows[0][1], "n");
    EXPECT_LT(rows[0][2], rows[2][2]);
    EXPECT_LT(rows[2][2], rows[1][2]);
}

// The number is padded to at least three digits and underscores become spaces, so the field name
// cannot be recovered exactly from the item. The number can: FieldNumberOf drops the leading
// zeros, and gives an empty text when there is no number.
TEST(FieldItems, TextAndNumberBack) {
    EXPECT_EQ(jxdlg::FieldItemText(7, "N", "Fill_Weight"), "007. N. Fill Weight");
    EXPECT_EQ(jxdlg::FieldItemText(1234, "T", "a_b_c"), "1234. T. a b c");
    const std::pair<const char*, const char*> cases[] = {
        {"012. T. Batch No", "12"}, {"007. N. Part Length", "7"}, {"100. N. x.y", "100"}, {"abc", ""}};
    for (const auto& [text, number] : cases) EXPECT_EQ(jxdlg::FieldNumberOf(text), number) << text;
}

}  // namespace
