/*
 * Checks the bytes BitmapFileBytes makes of a picture and how SaveBitmap behaves when a save
 * cannot go through. The layout tests build a small picture in memory and read sizes, header
 * fields and pixels back from the returned string. The save tests write into a temporary folder
 * and read the messages from the headless UI log. That log, its quiet flag and the write fault are
 * shared state, so the save tests set them before the call and put the flag and the fault back
 * afterwards.
 */
#include "viewer/shell/Bitmap.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"

namespace viewer {
namespace {

// Starts at the highest of the four bytes, since the file stores the lowest first: 1A 0C 00 00
// gives 0x0C1A, or 3098. The cast keeps bytes from 0x80 up from being sign-extended.
uint32_t Read32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}
uint32_t Read16(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

Pixels Filled(int32_t width, int32_t height) {
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFF102030)};
}

TEST(Bitmap, SizesFollowTheRowPadding) {
    // A row of 100 pixels takes 300 bytes, already a multiple of four: 58 + 10 * 300 = 3058. With
    // 101 pixels, 303 bytes are padded to 304: 58 + 10 * 304 = 3098.
    EXPECT_EQ(BitmapFileBytes(Filled(100, 10)).size(), 3058u);
    EXPECT_EQ(BitmapFileBytes(Filled(101, 10)).size(), 3098u);
}

TEST(Bitmap, EveryHeaderFieldOfA101By10Picture) {
    const std::string b = BitmapFileBytes(Filled(101, 10));
    EXPECT_EQ(b.substr(0, 2), "BM");
    // Pairs of offset and value. The headers of 14 and 40 bytes end at 54, and four zero bytes
    // there move the pixels to 58, the value expected at offset 10.
    const std::pair<size_t, uint32_t> fields32[] = {{2, 3098}, {10, 58}, {14, 40}, {18, 101},
                                                    {22, 10},  {30, 0},  {34, 0},  {38, 0},
                                                    {42, 0},   {46, 0},  {50, 0},  {54, 0}};
    for (const auto& [at, value] : fields32) EXPECT_EQ(Read32(b, at), value) << at;
    const std::pair<size_t, uint32_t> fields16[] = {{6, 0}, {8, 0}, {26, 1}, {28, 24}};
    for (const auto& [at, value] : fields16) EXPECT_EQ(Read16(b, at), value) << at;
    // 303 pixel bytes and one filler byte per row.
    EXPECT_EQ(static_cast<unsigned char>(b[58 + 302]), 0x10);
    EXPECT_EQ(b[58 + 303], '\0');
    // The second row starts on the padded boundary, with the blue byte of 0xFF102030.
    EXPECT_EQ(static_cast<unsigned char>(b[58 + 304]), 0x30);
}

TEST(Bitmap, PixelsBottomUpInBlueGreenRed) {
    const Pixels p{2, 2, {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}};
    const std::string b = BitmapFileBytes(p);
    // Two pixels take 6 bytes, padded to 8, so two rows make 16.
    ASSERT_EQ(b.size(), 58u + 16u);
    auto pixel = [&](size_t at) { return b.substr(at, 3); };
    // Row length 8: the bottom row (third and fourth pixel) first.
    EXPECT_EQ(pixel(58), std::string("\x09\x08\x07", 3));
    EXPECT_EQ(pixel(61), std::string("\x0C\x0B\x0A", 3));
    EXPECT_EQ(pixel(66), std::string("\x03\x02\x01", 3));
    EXPECT_EQ(pixel(69), std::string("\x06\x05\x04", 3));
}

TEST(Bitmap, AFailedSaveSaysSoAndKeepsTheOldFile) {
    jxtest::TempFolder temp;
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    const std::string path = temp.Write("old.bmp", "old picture").string();
    files::SetWriteFaultForTesting(ENOSPC);
    SaveBitmap(Filled(3, 3), path);
    // The fault stays in force until it is set back to 0; the second save below needs it gone.
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(temp.Read("old.bmp"), "old picture");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    // rfind with position 0 tests only the start of the text. The length check after it demands
    // that a reason follows.
    EXPECT_EQ(ui::headless::Log()[0].prompt.rfind("An error occurred while saving bitmap.\r\n", 0), 0u);
    EXPECT_GT(ui::headless::Log()[0].prompt.size(),
              std::string("An error occurred while saving bitmap.\r\n").size());
    SaveBitmap(Filled(3, 3), path);
    EXPECT_EQ(temp.Read("old.bmp").size(), 58u + 3u * 12u);
    ui::headless::SetQuiet(false);
}

// A picture goes to no file of an application, whatever the name chosen: the data file keeps its
// records and the message says why.
TEST(Bitmap, AFileOfAnApplicationTakesNoPicture) {
    jxtest::TempFolder temp;
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    temp.Write("app/Line1.jxt", "[GENERAL]\r\nTITLE=Line\r\n");
    temp.Write("app/Line1.jxd", "records");
    // The existing data file, the same name in other case, and a data file that does not exist
    // yet: the refusal must not depend on spelling or on there being something to overwrite.
    for (const char* name : {"app/Line1.jxd", "app/LINE1.JXD", "app/Other.jxd"}) {
        SCOPED_TRACE(name);
        ui::headless::Clear();
        SaveBitmap(Filled(3, 3), (temp / name).string());
        EXPECT_EQ(temp.Read("app/Line1.jxd"), "records");
        EXPECT_FALSE(std::filesystem::exists(temp / "app/Other.jxd"));
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt.rfind("An error occurred while saving bitmap.\r\n", 0), 0u);
    }
    ui::headless::SetQuiet(false);
}

}  // namespace
}  // namespace viewer
