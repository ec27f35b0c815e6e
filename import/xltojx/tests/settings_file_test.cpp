/*
 * Writes and reads the importer's settings file in a temporary folder and checks the exact bytes
 * and the values that come back. Saving takes the choices from the m fields and reading puts them
 * into the ini fields, so a round trip compares the two sets.
 */
#include <gtest/gtest.h>

#include "engine/TextConventions.h"
#include "import/xltojx/Importer.h"
#include "testing/TempFolder.h"

namespace {

using xltojx::Importer;

TEST(SettingsFile, WritesExactlyTheSectionAndThreeKeys) {
    jxtest::TempFolder folder;
    Importer importer;
    importer.mHeaderRow = 1;
    importer.mDateCol = 1;
    importer.mTimeCol = 2;
    // Old content has to be replaced as a whole, not added to.
    folder.Write("JXXLTOJX.ini", "old");
    importer.SaveINIfile((folder / "JXXLTOJX.ini").string());
    EXPECT_EQ(folder.Read("JXXLTOJX.ini"),
              "[JXXLTOJX]\r\n   HEADERROW    = 1\r\n   DATECOL      = 1\r\n   TIMECOL      = 2\r\n");
    Importer again;
    again.ReadINIfile((folder / "JXXLTOJX.ini").string());
    EXPECT_EQ(again.iniHeaderRow, 1);
    EXPECT_EQ(again.iniDateCol, 1);
    EXPECT_EQ(again.iniTimeCol, 2);
}

TEST(SettingsFile, KeyLinesArePaddedOrCutToTheirColumn) {
    EXPECT_EQ(ini::FormatIniLine("timecol", "  2 "), "   TIMECOL      = 2\r\n");
    // The key column is 13 characters wide: TIMECOL gets six blanks, and the longer name loses its
    // last three letters.
    EXPECT_EQ(ini::FormatIniLine("AVERYLONGKEYNAME", "x"), "   AVERYLONGKEYN= x\r\n");
    EXPECT_EQ(ini::FormatIniLine("EMPTY", "   "), "   EMPTY        =\r\n");
}

TEST(SettingsFile, AnUnwritableFileIsNotReported) {
    jxtest::TempFolder folder;
    Importer importer;
    importer.SaveINIfile((folder / "missing" / "JXXLTOJX.ini").string());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(SettingsFile, ReadsOnlyCompleteLinesOfItsSection) {
    // A last line without CR LF is ignored, as is a file with bare LF. Keys before the section do
    // not count, and of two equal keys the later wins. 2.6 rounds to 3; negative, non-numeric and
    // overflowing values give 0.
    const struct {
        std::string text;
        int header, date, time;
    } cases[] = {
        {"[JXXLTOJX]\r\nHEADERROW=3\r\nDATECOL=1\r\nTIMECOL=2", 3, 1, 0},
        {"[jxxltojx]\r\n   headerrow = 2\r\ndatecol=4\r\n", 2, 4, 0},
        {"TIMECOL=5\r\n[JXXLTOJX]\r\nDATECOL=2\r\n", 0, 2, 0},
        {"[OTHER]\r\nHEADERROW=9\r\n[JXXLTOJX]\r\nHEADERROW=1\r\nHEADERROW=6\r\n", 6, 0, 0},
        {"[JXXLTOJX]\r\nHEADERROW=2.6 rows\r\nDATECOL=-3\r\nTIMECOL=x\r\n", 3, 0, 0},
        {"[JXXLTOJX]\r\nHEADERROW=99999999999\r\n", 0, 0, 0},
        {"[JXXLTOJX]\nHEADERROW=4\n", 0, 0, 0},
    };
    for (const auto& c : cases) {
        jxtest::TempFolder folder;
        folder.Write("s.ini", c.text);
        Importer importer;
        // Preset to 7 to show that reading resets a key the file lacks.
        importer.iniTimeCol = 7;
        importer.ReadINIfile((folder / "s.ini").string());
        EXPECT_EQ(importer.iniHeaderRow, c.header) << c.text;
        EXPECT_EQ(importer.iniDateCol, c.date) << c.text;
        EXPECT_EQ(importer.iniTimeCol, c.time) << c.text;
    }
    Importer absent;
    absent.iniHeaderRow = 5;
    absent.ReadINIfile("/nonexistent/JXXLTOJX.ini");
    EXPECT_EQ(absent.iniHeaderRow, 0);
}

}  // namespace
