/*
 * Tests the loaders of the hub's section lists against small files written to a temporary folder.
 * Each test calls a loader, or LoadSection with a section number, and checks the SectionList that
 * comes back: row order, keys, cells, columns and selection. File sections are expected to begin
 * with a create-new row, so files start at index 1, while settings sections hold a single row and
 * don't depend on the folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini/tests/TraceCapture.h"
#include "setup/hub/SectionRows.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

using jxsetup::SectionList;

// Collects the row texts in list order, so that one comparison checks both the titles and the
// sorting.
std::vector<std::string> Texts(const SectionList& list) {
    std::vector<std::string> texts;
    for (const auto& row : list.rows) texts.push_back(row.text);
    return texts;
}

TEST(SectionRows, ApplicationsSortedByTitleUnderTheCreateNewRow) {
    jxtest::TempFolder temp;
    schedtest::TraceCapture traces(temp.path());
    hubtest::WriteApplication(temp, "LINE1", "zeta");
    // The data file's name is in lower case while its application is LINE1, so the count is found
    // only if letter case is ignored. Its 420 bytes must give the 42 expected in the second cell
    // of the zeta row.
    temp.Write("line1.jxd", std::string(420, ' '));
    hubtest::WriteApplication(temp, "b", "Alpha");
    hubtest::WriteApplication(temp, "c", "beta", 3);
    const SectionList list = jxsetup::LoadApplicationSection(hubtest::Folder(temp));

    EXPECT_EQ(Texts(list),
              (std::vector<std::string>{"...Create New Application           ", "Alpha", "beta", "zeta"}));
    const auto& created = list.rows[0];
    EXPECT_EQ(created.key, "NEW");
    // The visible text has 25 characters and is followed by 11 blanks. The padding belongs to the
    // expected value, so trimming the text would fail here.
    EXPECT_EQ(created.text.size(), 36u);
    EXPECT_TRUE(created.bold);
    EXPECT_EQ(created.image, jxsetup::NewImage);
    EXPECT_EQ(created.subItems.at(1), "0");
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(list.autoSize);

    EXPECT_EQ(list.rows[1].subItems, (std::vector<std::string>{"b.JXT", "0", ""}));  // no data file
    EXPECT_EQ(list.rows[3].subItems.at(0), "LINE1.JXT");
    EXPECT_EQ(list.rows[3].subItems.at(1), "42");
    // Only the length of the third cell is checked, as its content varies from run to run. For b,
    // which has no data file, the same cell is empty.
    EXPECT_EQ(list.rows[3].subItems.at(2).size(), 19u);
    EXPECT_EQ(list.rows[3].key, "File:4");  // listing order: b, c, LINE1
    ASSERT_EQ(list.columns.size(), 4u);
    EXPECT_EQ(list.columns[0].header, "Application Title");
    EXPECT_TRUE(list.columns[2].rightAligned);
    EXPECT_FALSE(list.columns[3].rightAligned);
    EXPECT_TRUE(traces.Contains("LoadApplicationSection"));
    EXPECT_TRUE(traces.Contains("Loading Applications List"));
}

TEST(SectionRows, CreateNewRowsOfTheFileSectionsOnAnEmptyFolder) {
    jxtest::TempFolder temp;
    struct Case {
        int section;
        size_t length;
        size_t columns;
    };
    for (const Case& c : {Case{jxsetup::Applications, 36, 4}, Case{jxsetup::Popups, 29, 4},
                          Case{jxsetup::DirectoryFiles, 38, 3}}) {
        const SectionList list = jxsetup::LoadSection(c.section, hubtest::Folder(temp));
        ASSERT_EQ(list.rows.size(), 1u);
        EXPECT_EQ(list.rows[0].text.size(), c.length);
        // A row's text fills the first column and the subitems fill the others, so three subitems
        // go with four columns.
        EXPECT_EQ(list.rows[0].subItems.size() + 1, c.columns);
        EXPECT_EQ(list.columns.size(), c.columns);
    }
}

TEST(SectionRows, DirectoryListsShowTheirCaptionAndCountTitlesInFileSections) {
    jxtest::TempFolder temp;
    // The expected count is 3: titles A, B and C stand in FILE sections, two of them in the same
    // one. The FILE section with only a Filename adds nothing, and D is left out because its
    // section is OTHER.
    temp.Write("one.DIR",
               "[DIRECTORY]\r\nCaption=Plant\r\n[FILE]\r\nTitle=A\r\n[FILE]\r\nFilename=x\r\n"
               "[FILE]\r\nTitle=B\r\nTitle=C\r\n[OTHER]\r\nTitle=D\r\n");
    temp.Write("two.dir", "[FILE]\r\nTitle=A\r\n");
    const SectionList list = jxsetup::LoadDIRSection(hubtest::Folder(temp));
    ASSERT_EQ(list.rows.size(), 3u);
    // A list without a caption gets an empty text, which sorts ahead of "Plant" although one.DIR
    // comes first by file name.
    EXPECT_EQ(list.rows[1].text, "");
    EXPECT_EQ(list.rows[1].subItems, (std::vector<std::string>{"two.dir", "1"}));
    EXPECT_EQ(list.rows[2].text, "Plant");
    EXPECT_EQ(list.rows[2].subItems, (std::vector<std::string>{"one.DIR", "3"}));
}

TEST(SectionRows, PopupsTakeTheFirstLineWithoutQuotes) {
    jxtest::TempFolder temp;
    temp.Write("codes.ypt", "\"Defect Codes\"\r\nmore\r\n");
    const SectionList list = jxsetup::LoadPopupsSection(hubtest::Folder(temp));
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].text, "Defect Codes");
    EXPECT_EQ(list.rows[1].subItems, (std::vector<std::string>{"codes.ypt", "0", ""}));
}

TEST(SectionRows, SettingsSectionsHaveOneRowAndNoSelection) {
    struct Case {
        int section;
        std::string key, text;
    };
    for (const Case& c : {Case{jxsetup::Rules, "RULES", "Edit Rules Settings"},
                          Case{jxsetup::Units, "UNITS", "Edit Units of Measure"},
                          Case{jxsetup::Security, "SECURITY", "Edit Security Settings"}}) {
        // The folder is a made-up path: these sections must deliver their row without finding
        // anything there.
        const SectionList list = jxsetup::LoadSection(c.section, "/nowhere/");
        ASSERT_EQ(list.rows.size(), 1u);
        EXPECT_EQ(list.rows[0].key, c.key);
        EXPECT_EQ(list.rows[0].text, c.text);
        EXPECT_EQ(list.rows[0].image, jxsetup::SettingsImage);
        EXPECT_EQ(list.selected, -1);
        EXPECT_TRUE(list.settingsWidth);
        EXPECT_FALSE(jxsetup::ListsFolderFiles(c.section));
    }
}

}  // namespace
