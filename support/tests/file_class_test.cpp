/*
 * Checks how FileClass turns file facts into text: type, platform and attribute codes, sizes,
 * dates and version stamps. The table tests call its static functions with fixed values. The
 * others set FilePath and Filename on an object, call one of its Get methods and read the public
 * fields that it fills. Descriptions are read only after a version call on the same object. The
 * thousands separator is shared by all objects, so tests that compare sizes pin it through a
 * fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/FileClass.h"
#include "testing/TempFolder.h"

namespace {

using support::FileClass;

// Fixes the separator to a comma so that the expected sizes do not depend on the machine's
// settings. Being static it would reach other tests too, so the destructor takes the pin off with
// nullopt.
class SeparatorPinned : public ::testing::Test {
protected:
    SeparatorPinned() { FileClass::SetThousandsSeparator(","); }
    ~SeparatorPinned() override { FileClass::SetThousandsSeparator(std::nullopt); }
    jxtest::TempFolder temp;
};

TEST(FileClassTables, FileTypeNames) {
    // Code 0 has the name Unknown, while codes without an entry, such as the gap at 6 and all
    // beyond the table, give an empty text.
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "Unknown"},
                                                           {1, "Application"},
                                                           {2, "Dynamic Link Library"},
                                                           {3, "Driver"},
                                                           {4, "Font"},
                                                           {5, "Virtual Device Driver"},
                                                           {7, "Static Library"},
                                                           {6, ""},
                                                           {8, ""},
                                                           {0xffffffff, ""}};
    for (const auto& [code, name] : cases) EXPECT_EQ(FileClass::GetFileType(code), name) << code;
}

TEST(FileClassTables, PlatformNames) {
    // The code is matched as a whole, not by halves: 0x40001 is Unknown although 0x40000 and
    // 0x40004 have names, and a low half alone, 0x00004, is Unknown too.
    const std::pair<std::uint32_t, const char*> cases[] = {{0x10000, "DOS"},
                                                           {0x10001, "DOS/Win16"},
                                                           {0x10004, "DOS/Win32"},
                                                           {0x20000, "OS2 16 bit"},
                                                           {0x20002, "OS2 16 bit PM 16 bit"},
                                                           {0x30000, "OS2 32 bit"},
                                                           {0x30003, "OS2 32 PM 32 bit"},
                                                           {0x40000, "Win NT"},
                                                           {0x40004, "Win32/NT"},
                                                           {0, "Unknown"},
                                                           {0x40001, "Unknown"},
                                                           {0x00004, "Unknown"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(FileClass::GetPlatform(code), name) << code;
}

TEST(FileClassTables, AttributeWords) {
    // Each known bit adds one word in a fixed order, not in the order of the bits: 0x21 is 0x20
    // for Archive and 0x1 for Read Only. 0x937 sets seven bits and gives seven words, while 0x8
    // has none and adds nothing.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x21, "Archive Read Only"},
        {0x1, "Read Only"},
        {0, ""},
        {0x8, ""},
        {0x937, "Archive Read Only Hidden System Compressed Temporary Directory"}};
    for (const auto& [flags, words] : cases) EXPECT_EQ(FileClass::GetAttributeText(flags), words) << flags;
}

TEST_F(SeparatorPinned, SizeInKilobytes) {
    // Bytes are divided by 1024 and rounded, with halves going up: 511 gives 0, 512 gives 1 and
    // 1536, which is 1.5, gives 2. A result of 0 shows no digit at all, just KB. 1536000 is
    // exactly 1500 and shows the separator.
    const std::pair<std::int64_t, const char*> cases[] = {{1536000, "1,500KB"},
                                                          {100, "KB"},
                                                          {0, "KB"},
                                                          {511, "KB"},
                                                          {512, "1KB"},
                                                          {1536, "2KB"},
                                                          {1024 * 999, "999KB"},
                                                          {1024ll * 1234567, "1,234,567KB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FileClass::SizeText(bytes), text) << bytes;
}

TEST(FileClassTables, TrimNull) {
    using namespace std::string_literals;
    EXPECT_EQ(FileClass::TrimNull("ab"), "ab");
    // The s suffix keeps the characters behind the NUL in the string; a plain literal would end
    // there and leave nothing to trim.
    EXPECT_EQ(FileClass::TrimNull("\0ab"s), "");
    EXPECT_EQ(FileClass::TrimNull("a\0b"s), "a");
}

TEST(FileClassTables, ExtractVersionSetsTheFourParts) {
    FileClass file;
    // Each argument holds two 16-bit parts, the higher first: 0x0001FFFF is 1 and 65535, and
    // 0x00009C40 is 0 and 40000. Parts above 32767 must not turn negative.
    EXPECT_EQ(file.ExtractVersion(0x0001FFFF, 0x00009C40), "1.65535.0.40000");
    EXPECT_EQ(file.Ver1, 1);
    EXPECT_EQ(file.Ver2, 65535);
    EXPECT_EQ(file.Ver3, 0);
    EXPECT_EQ(file.Ver4, 40000);
}

TEST_F(SeparatorPinned, PropertiesOfAReadOnlyFileAndOfAHiddenOne) {
    // The file is written as Data.Bin and asked for as DATA.BIN, so it must be found regardless of
    // case and LongName must give the spelling on disk.
    auto readOnly = temp.Write("Data.Bin", std::string(1536000, 'x'));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    FileClass file;
    file.FilePath = temp.path().string() + "/";
    file.Filename = "DATA.BIN";
    file.GetProperties();
    EXPECT_EQ(file.LongName, "Data.Bin");
    EXPECT_EQ(file.ShortName, "");
    EXPECT_EQ(file.Attributes, "Read Only");
    EXPECT_EQ(file.Size, "1,500KB");

    // The leading dot alone makes the file Hidden. Its 3 bytes round to 0, hence KB without a
    // digit.
    temp.Write(".hidden", "abc");
    FileClass hidden;
    hidden.FilePath = temp.path().string() + "/";
    hidden.Filename = ".hidden";
    hidden.GetProperties();
    EXPECT_EQ(hidden.Attributes, "Hidden");
    EXPECT_EQ(hidden.Size, "KB");

    FileClass missing;
    missing.FilePath = temp.path().string() + "/";
    missing.Filename = "none";
    // A value set beforehand shows that GetProperties leaves the fields alone when the file does
    // not exist, instead of emptying them.
    missing.Size = "kept";
    missing.GetProperties();
    EXPECT_EQ(missing.Size, "kept");
    // Gives the owner write permission back before the temporary folder is removed.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(SeparatorPinned, ModifiedIsTheLocalLastWriteTime) {
    auto path = temp.Write("a.txt", "x");
    std::tm local{};
    // Months count from 0 in std::tm, so 4 is May. The -1 for tm_isdst lets mktime work out summer
    // time, which keeps the hour at 17 in whatever zone the test runs.
    local.tm_year = 2003 - 1900, local.tm_mon = 4, local.tm_mday = 1;
    local.tm_hour = 17, local.tm_min = 5, local.tm_sec = 9, local.tm_isdst = -1;
    utimbuf times{std::mktime(&local), std::mktime(&local)};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
    FileClass file;
    file.FilePath = temp.path().string() + "/";
    file.Filename = "a.txt";
    file.GetDateTime();
    EXPECT_EQ(file.Modified, "2003-05-01 17:05:09");
}

// Splits a full path into the two fields FileClass works from. The slash is added because
// parent_path drops it and FilePath is expected to end with one.
FileClass AtPath(const std::string& path) {
    std::filesystem::path p(path);
    FileClass file;
    file.FilePath = p.parent_path().string() + "/";
    file.Filename = p.filename().string();
    return file;
}

TEST(FileClassVersions, DefaultStampedProgram) {
    FileClass file = AtPath(JX_VERSION_DEFAULT_PROGRAM);
    // Fills the version fields first and the descriptions after them, in the order the other
    // version tests also keep.
    file.GetVersionFull();
    file.GetDescriptions();
    EXPECT_EQ(file.FileVersion, JX_BUILD_VERSION);
    EXPECT_EQ(file.ProductVersion, JX_BUILD_VERSION);
    EXPECT_EQ(file.FileType, "Application");
    EXPECT_EQ(file.Platform, "Unknown");
    EXPECT_EQ(file.CompanyName, "Tarvenic");
    EXPECT_EQ(file.ProductName, "Jexline");
    EXPECT_EQ(file.FileDescripttion, "Default stamp");
    EXPECT_EQ(file.Comments, "");
}

TEST(FileClassVersions, PartsAbove32767ReadAsTheyAre) {
    FileClass file = AtPath(JX_VERSION_HIGH_PROGRAM);
    // GetVersion is enough for the file version and its parts; the product version, type and
    // platform are checked only after GetVersionFull.
    file.GetVersion();
    EXPECT_EQ(file.FileVersion, "1.65535.0.40000");
    EXPECT_EQ(file.Ver2, 65535);
    file.GetVersionFull();
    EXPECT_EQ(file.ProductVersion, "2.1.3.4");
    EXPECT_EQ(file.FileType, "Dynamic Link Library");
    EXPECT_EQ(file.Platform, "Win32/NT");
}

TEST(FileClassVersions, StringsComeFromTheUsEnglishBlockElseTheLastPair) {
    // The program with two languages has to answer from its US English block. The German one has
    // no such block, so the text comes from the last pair it lists and not back empty.
    const std::pair<const char*, const char*> cases[] = {{JX_VERSION_TWO_LANGUAGES_PROGRAM, "English Ltd"},
                                                         {JX_VERSION_GERMAN_PROGRAM, "Deutsch GmbH"}};
    for (const auto& [program, company] : cases) {
        FileClass file = AtPath(program);
        file.GetVersion();
        EXPECT_EQ(file.GetDescription("CompanyName"), company) << program;
    }
}

// Reads a whole file in binary mode, so that the stamped program can be altered byte by byte and
// written out again.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileClassVersions, FilesWithoutStampReadAsTheZeroVersion) {
    jxtest::TempFolder temp;
    std::string image = Bytes(JX_VERSION_DEFAULT_PROGRAM);
    std::string pastEnd = image;
    // The length 8 takes in the NUL after the name, so a longer word that merely starts the same
    // way is not found. The check that follows matters because name - 8 would be meaningless
    // without a hit.
    std::size_t name = pastEnd.find(std::string("Jexline\0", 8));
    ASSERT_NE(name, std::string::npos);
    // Overwrites the four bytes that start 8 before the name. Read lowest byte first they make
    // 0x7FFFFFFF, about two billion, which reaches far past the end of the file.
    pastEnd.replace(name - 8, 4, "\xff\xff\xff\x7f");
    temp.Write("text.txt", "plain text\r\n");
    temp.Write("truncated", image.substr(0, 900));
    temp.Write("pastend", pastEnd);
    // Covers a program without a stamp, plain text, a program cut off after 900 bytes, the altered
    // one, a missing file and a folder. They all have to end in the same zero version, without an
    // exception.
    for (std::string path : {std::string(JX_VERSION_UNSTAMPED_PROGRAM), (temp / "text.txt").string(),
                             (temp / "truncated").string(), (temp / "pastend").string(),
                             (temp / "none").string(), temp.path().string()}) {
        FileClass file = AtPath(path);
        file.GetVersionFull();
        EXPECT_EQ(file.FileVersion, "0.0.0.0") << path;
        EXPECT_EQ(file.ProductVersion, "0.0.0.0") << path;
        EXPECT_EQ(file.FileType, "Unknown") << path;
        EXPECT_EQ(file.Platform, "Unknown") << path;
        EXPECT_EQ(file.GetDescription("CompanyName"), "") << path;
    }
}

}  // namespace
