/*
 * Pins how the start mode is read from a command line and how the window placement goes to and
 * from the registry. The placement tests store raw texts under kWindowKey to try the reader alone,
 * then go through WriteRegWindowInfo and check both the stored texts and the numbers read back.
 */
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "setup/global/StartMode.h"
#include "testing/TempFolder.h"

namespace jxglobal {
namespace {

TEST(StartModeTest, CommandLineIsComparedWholeInAnyCase) {
    const struct {
        const char* line;
        Mode mode;
    } cases[] = {{"@units", Mode::Units}, {"@Rules", Mode::Rules},  {"@SECURITY", Mode::Security},
                 {"@UNITS ", Mode::None}, {"@UNITS x", Mode::None}, {"", Mode::None},
                 {"UNITS", Mode::None}};
    for (const auto& c : cases) EXPECT_EQ(ModeFromCommandLine(c.line), c.mode) << c.line;
}

TEST(StartModeTest, PlacementValuesAreSixteenBitDecimalTexts) {
    jxtest::TempFolder temp;
    EXPECT_FALSE(ReadRegWindowInfo().keyFound);
    const registry::Key key = registry::CreateKey(kWindowKey);
    // The length 6 keeps the NUL and the 99 behind it in the stored value; left must still be 120,
    // so reading stops at the NUL.
    key.SetString("Left", std::string("120\0"
                                      "99",
                                      6));
    key.SetString("Top", "x");
    key.SetString("Width", "9000twips");
    key.SetString("Height", "70000");
    // Text with no leading digits reads as 0, digits before other text count, and 70000 stops at
    // 32767. State was not stored and reads as 0.
    const WindowInfo info = ReadRegWindowInfo();
    EXPECT_TRUE(info.keyFound);
    EXPECT_EQ(info.left, 120);
    EXPECT_EQ(info.top, 0);
    EXPECT_EQ(info.width, 9000);
    EXPECT_EQ(info.height, 32767);
    EXPECT_EQ(info.state, 0);

    WriteRegWindowInfo({15, 30, 9900, 8800, 2, true});
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("State"), "2");
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("Width"), "9900");
    const WindowInfo back = ReadRegWindowInfo();
    EXPECT_EQ(back.left, 15);
    EXPECT_EQ(back.height, 8800);
    EXPECT_EQ(back.state, 2);
}

TEST(StartModeTest, PlacementBeyondSixteenBitsIsKeptAtTheNearestEnd) {
    jxtest::TempFolder temp;
    WriteRegWindowInfo({33000, -40000, 9900, 8800, 0, true});
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("Left"), "32767");
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("Top"), "-32768");
    // Stored directly, past the writer's own limit, so that the reader's limit is what gives
    // -32768.
    registry::CreateKey(kWindowKey).SetString("Left", "-99999");
    EXPECT_EQ(ReadRegWindowInfo().left, -32768);
}

}  // namespace
}  // namespace jxglobal
