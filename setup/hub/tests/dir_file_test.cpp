#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/hub/DirFile.h"
#include "testing/TempFolder.h"

namespace {

using jxsetup::DirFileContent;
using jxsetup::DirRow;

struct Entry {
    std::string title, filename, access;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const DirFileContent& content) {
    std::vector<Entry> out;
    for (const jxsetup::DirEntry& e : content.entries) out.push_back({e.Title, e.Filename, e.AccessRights});
    return out;
}

TEST(DirFileWrite, CaptionAndOneReadOnlyRowGiveTheSevenLines) {
    const std::string text = jxsetup::DirFileText("Line A", {{"T1", "R (Read Only)", "C:\\SPC\\X1.JXT"}});
    EXPECT_EQ(text,
              "[DIRECTORY]\r\n"
              "     Caption      = Line A\r\n"
              "\r\n"
              "[FILE]\r\n"
              "     Title        = T1\r\n"
              "     Filename     = C:\\SPC\\X1.JXT\r\n"
              "     Access       = R\r\n");
}

TEST(DirFileWrite, ValuesAreTrimmedAndTheAccessLetterComesFromTheCell) {
    struct Case {
        DirRow row;
        std::string titleLine, accessLine;
    };
    const std::vector<Case> cases = {
        {{"", "R (Read Only)", "a"}, "     Title        =\r\n", "     Access       = R\r\n"},
        {{"  T  ", "r (read only)", "a"}, "     Title        = T\r\n", "     Access       = W\r\n"},
        {{"T", "W (Read/Write)", "a"}, "     Title        = T\r\n", "     Access       = W\r\n"},
        {{"T", "", "a"}, "     Title        = T\r\n", "     Access       = W\r\n"},
    };
    for (const Case& c : cases) {
        const std::string text = jxsetup::DirFileText(" ", {c.row});
        EXPECT_NE(text.find("     Caption      =\r\n"), std::string::npos);
        EXPECT_NE(text.find(c.titleLine), std::string::npos) << c.row.title;
        EXPECT_NE(text.find(c.accessLine), std::string::npos) << c.row.access;
    }
}

TEST(DirFileRead, KeysAndSectionsInAnyCaseAndAnUnterminatedLastLineIsNotRead) {
    jxtest::TempFolder temp;
    const std::string path = temp.Write("plant.dir",
                                        "[directory]\r\ncaption=Plant 1\r\n[file]\r\n title = A \r\n"
                                        "filename=C:\\a.jxt\r\naccess=R\r\n[FILE]\r\nTITLE=B\r\nACCESS=R")
                                 .string();
    DirFileContent content;
    jxsetup::ReadDirFile(path, "C:\\L\\", content);
    EXPECT_EQ(content.caption, "Plant 1");
    EXPECT_EQ(EntriesOf(content), (std::vector<Entry>{{"A", "C:\\a.jxt", "R"}, {"B", "", ""}}));
    EXPECT_EQ(jxsetup::AccessText(content.entries.Item(2).AccessRights), "W (Read/Write)");
    EXPECT_EQ(jxsetup::AccessText("R"), "R (Read Only)");
    EXPECT_EQ(jxsetup::AccessText("r"), "W (Read/Write)");
}

TEST(DirFileRead, OlderLineFormat) {
    jxtest::TempFolder temp;
    const std::string path =
        temp.Write("old.dir", "PART1,JXT,Line 1\r\n123\r\n\"PART2\"\tJXT\tLine 2\r\nA,B\r\nA,B,C,D\r\n\r\n")
            .string();
    DirFileContent content;
    jxsetup::ReadDirFile(path, "C:\\L\\", content);
    EXPECT_EQ(content.caption, "");
    EXPECT_EQ(EntriesOf(content),
              (std::vector<Entry>{{"Line 1", "C:\\L\\PART1.JXT", "W"}, {"Line 2", "C:\\L\\PART2.JXT", "W"}}));
}

TEST(DirFileRead, OneLineHoldingAnEqualsSignMakesTheFileNewFormat) {
    jxtest::TempFolder temp;
    const std::string path = temp.Write("mixed.dir", "PART1,JXT,Line 1\r\nx=1\r\n").string();
    DirFileContent content;
    jxsetup::ReadDirFile(path, "C:\\L\\", content);
    EXPECT_EQ(content.entries.Count(), 0);
}

TEST(DirFileRead, MissingFileIsAnEmptyList) {
    jxtest::TempFolder temp;
    DirFileContent content;
    jxsetup::ReadDirFile((temp / "none.dir").string(), "C:\\L\\", content);
    EXPECT_EQ(content.caption, "");
    EXPECT_EQ(content.entries.Count(), 0);
}

TEST(DirFileRead, WrittenFileReadsBack) {
    jxtest::TempFolder temp;
    const std::vector<DirRow> rows = {{"T1", "R (Read Only)", "C:\\x.jxt"}, {"", "W (Read/Write)", ""}};
    const std::string path = temp.Write("round.dir", jxsetup::DirFileText("Cap", rows)).string();
    DirFileContent content;
    jxsetup::ReadDirFile(path, "", content);
    EXPECT_EQ(content.caption, "Cap");
    EXPECT_EQ(EntriesOf(content), (std::vector<Entry>{{"T1", "C:\\x.jxt", "R"}, {"", "", "W"}}));
}

}  // namespace
