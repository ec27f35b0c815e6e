#include <gtest/gtest.h>

#include "engine/UnitsFile.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

using namespace jxaccess;

TEST(UnitsFileTest, WrittenBytesAreWindows1252LinesOfDescriptionCommaUnit) {
    jxtest::TempFolder temp;
    const std::vector<UnitOfMeasure> units = {{"\xB0"
                                               "C",
                                               "Degrees Celsius"},
                                              {"m\xB2", ""}};
    WriteUnitsFile(UnitsFilePath(), units);
    EXPECT_EQ(temp.Read("system/JXUNITS.SYS"),
              "Degrees Celsius,\xB0"
              "C\r\n,m\xB2\r\n");
    EXPECT_EQ(ReadUnitsFile(UnitsFilePath()), units);

    WriteUnitsFile(UnitsFilePath(), {});
    EXPECT_EQ(files::fileSize(UnitsFilePath()), 0);
    EXPECT_TRUE(ReadUnitsFile(UnitsFilePath()).empty());
}

TEST(UnitsFileTest, ReadingTakesCompleteLinesSplitByTabOrComma) {
    const struct {
        const char* text;
        std::vector<UnitOfMeasure> units;
    } cases[] = {
        {"  Deg  \t C \r\n", {{"C", "Deg"}}},
        {"Metres,m\r\nlast,x", {{"m", "Metres"}}},
        {"only\r\n\"Quoted\",\"in\"\r\n", {{"", "only"}, {"in", "Quoted"}}},
        {"a,b,c\r\n", {{"b", "a"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseUnits(c.text), c.units) << c.text;
}

TEST(UnitsFileTest, MissingFileIsAnEmptyListAndAFailedWriteKeepsTheOldFile) {
    jxtest::TempFolder temp;
    EXPECT_TRUE(ReadUnitsFile(UnitsFilePath()).empty());
    temp.Write("system/JXUNITS.SYS", "Old,o\r\n");
    files::FailOneWriteForTesting(ENOSPC);
    EXPECT_THROW(WriteUnitsFile(UnitsFilePath(), {{"n", "New"}}), vb::Error);
    EXPECT_EQ(temp.Read("system/JXUNITS.SYS"), "Old,o\r\n");
}
