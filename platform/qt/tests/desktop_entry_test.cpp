#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt/DesktopEntry.h"
#include "testing/TempFolder.h"

namespace {

TEST(DesktopEntryTest, ExecIsQuotedByTheEntryRules) {
    jxtest::TempFolder temp;
    const jxqt::DesktopEntry entry{
        "Plant 4 [Shift A]", "/opt/jexline/JX", {"C:\\Data\\Plant[Shift A]"}, "C:\\Data\\"};
    ASSERT_TRUE(jxqt::WriteDesktopEntry(temp.path().string(), entry));
    const std::filesystem::path file = temp / "Plant 4 [Shift A].desktop";
    EXPECT_EQ(temp.Read("Plant 4 [Shift A].desktop"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Plant 4 [Shift A]\n"
              "Comment=Plant 4 [Shift A]\n"
              "Exec=/opt/jexline/JX \"C:\\\\\\\\Data\\\\\\\\Plant[Shift A]\"\n"
              "Path=C:\\\\Data\\\\\n");
    EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
}

TEST(DesktopEntryTest, QuotesAndFieldCodesInArguments) {
    const std::string text = jxqt::DesktopEntryText({"x", "/bin/JX", {"a\"b$c", "100%", "plain", ""}, "/w"});
    EXPECT_NE(text.find("Exec=/bin/JX \"a\\\\\"b\\\\$c\" 100%% plain \"\"\n"), std::string::npos);
}

TEST(DesktopEntryTest, ANameThatLeavesTheFolderWritesNothing) {
    jxtest::TempFolder temp;
    for (const char* name : {"../x", "a/b", "a\\b", ".", "..", "", "tab\there"}) {
        EXPECT_FALSE(jxqt::WriteDesktopEntry((temp / "desk").string(), {name, "/bin/JX", {}, "/w"})) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "x.desktop"));
    EXPECT_FALSE(std::filesystem::exists(temp / "desk"));
}

}  // namespace
