/*
 * Tests the small services against the headless user interface, so no real dialog or printer is
 * involved. Dialog tests install hooks that record the request and supply the answer, while the
 * printing test reads the headless log. The fixture resets both around each test, because hooks
 * and log are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture/core/basFunctions.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxcapture {
namespace {

// Starts each test with an empty log and in quiet mode, and undoes both afterwards.
class CaptureFunctionsTest : public ::testing::Test {
protected:
    CaptureFunctionsTest() {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    ~CaptureFunctionsTest() override {
        // A test's hooks capture its local variables by reference, and those are gone by now; a
        // hook left installed would write into dead objects.
        ui::RemoveHooks();
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
};

TEST_F(CaptureFunctionsTest, TheDialogsAskForConfigurationFiles) {
    ui::FileDialogRequest open;
    ui::FileDialogRequest save;
    ui::Hooks hooks;
    hooks.openFile = [&](const ui::FileDialogRequest& r) -> std::optional<std::string> {
        open = r;
        // The length is given because a plain literal would stop at the NUL: 14 characters of
        // path, the NUL and 4 of junk make 19. StripNulls must cut it back to the path.
        return std::string("/cfg/Scale.INI\0junk", 19);
    };
    hooks.saveFile = [&](const ui::FileDialogRequest& r) -> std::optional<std::string> {
        save = r;
        // No value stands for a cancelled dialog, which ShowSaveDialog turns into "".
        return std::nullopt;
    };
    ui::InstallHooks(hooks);
    EXPECT_EQ(ShowOpenDialog(7, "Open Configuration File", "/prog/"), "/cfg/Scale.INI");
    EXPECT_EQ(ShowSaveDialog(7, "Save File As...", "/prog/"), "");
    EXPECT_EQ(open.title, "Open Configuration File");
    EXPECT_EQ(open.filter, "JXRS232 Configuration File (*.INI)|*.INI");
    EXPECT_EQ(open.defaultExt, "INI");
    EXPECT_EQ(open.initialDir, "/prog/");
    EXPECT_EQ(open.owner, 7u);
    EXPECT_TRUE(open.mustExist);
    EXPECT_EQ(save.title, "Save File As...");
    EXPECT_EQ(save.filter, open.filter);
    EXPECT_EQ(save.defaultExt, "INI");
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_FALSE(save.mustExist);
}

TEST_F(CaptureFunctionsTest, PrintingHandsTheFileToTheShellHidden) {
    // No print action is installed in these tests, so the call takes the shell branch.
    PrintFile(0, "/cfg/Scale.INI");
    // ASSERT stops the test here if the log is empty, before the lines below index into it.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "/cfg/Scale.INI");
    EXPECT_EQ(ui::headless::Log()[0].title, "PRINT");
    // Style 0 is the hidden window that PrintFile asks for.
    EXPECT_EQ(ui::headless::Log()[0].style, 0);
}

TEST_F(CaptureFunctionsTest, TheTemporaryFileIsFixedInThePrivateFolder) {
    const std::string name = TemporaryFileName();
    EXPECT_EQ(name, files::PrivateTempFolder() + "JXFFFF.TMP");
    EXPECT_EQ(TemporaryFileName(), name);
}

TEST_F(CaptureFunctionsTest, PortSettingsSplitIntoTheirFourParts) {
    struct Case {
        const char* text;
        PortSettingParts parts;
    };
    // The parts stay texts, so "1.5" stop bits come through unchanged. The last case has a fifth
    // item, which is dropped.
    const Case cases[] = {{"9600,N,8,1", {"9600", "N", "8", "1"}},
                          {"19200,E,7,2", {"19200", "E", "7", "2"}},
                          {"115200,N,8,1.5", {"115200", "N", "8", "1.5"}},
                          {"1,2,3,4,5", {"1", "2", "3", "4"}}};
    for (const Case& c : cases) {
        const PortSettingParts parts = SplitPortSettings(c.text);
        EXPECT_EQ(parts.baudRate, c.parts.baudRate) << c.text;
        EXPECT_EQ(parts.parity, c.parts.parity) << c.text;
        EXPECT_EQ(parts.dataBits, c.parts.dataBits) << c.text;
        EXPECT_EQ(parts.stopBits, c.parts.stopBits) << c.text;
    }
    EXPECT_THROW(SplitPortSettings("9600,N,8"), vb::Error);
    EXPECT_THROW(SplitPortSettings(""), vb::Error);
}

TEST_F(CaptureFunctionsTest, TheNumericKeyFilter) {
    // "\b" is character 8, the Backspace code the filter lets through.
    for (char c : std::string("0123456789.\b")) EXPECT_TRUE(IsNumericKey(c)) << int(c);
    // A sign, a comma and the "e" of an exponent are refused, so a negative number cannot be
    // typed.
    for (char c : std::string("aZ -,+e")) EXPECT_FALSE(IsNumericKey(c)) << c;
}

TEST_F(CaptureFunctionsTest, StripNullsCutsAtTheFirstNul) {
    // The length 5 keeps the NUL and "cd" in the input.
    EXPECT_EQ(StripNulls(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(StripNulls("abc"), "abc");
    EXPECT_EQ(StripNulls(""), "");
}

}  // namespace
}  // namespace jxcapture
