/*
 * Checks the text JXRS232 saves and what it accepts when loading, down to spaces and line ends
 * where the layout matters. Saved stores a configuration in a temporary cfg folder and returns the
 * file's text; Loaded and LoadError go the other way, from a text to a configuration. The later
 * tests look at the empty sample files made beside the settings file, at failures that must leave
 * existing files unchanged, and at the anchor positions a load works out from the device buffer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "capture/core/JXRS232.h"
#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace jxcapture {
namespace {

// Compared byte for byte, so padding counts: an empty value still leaves one space after the
// equals sign, and Timeout has two because the number keeps a place for its sign. The text also
// serves as the start of the expected file once fields are added.
constexpr const char* kDefaultFile =
    "[JXRS232]\r\n"
    "  Device        = \r\n"
    "  Port          = 1\r\n"
    "  PortSettings  = 9600,N,8,1\r\n"
    "  Timeout       =  .2\r\n"
    "  InitString    = \r\n"
    "  SendString    = \r\n"
    "  ResetString   = \r\n"
    "  AutoSend      = FALSE\r\n"
    "  AutoAccept    = FALSE\r\n"
    "  Advanced      = FALSE\r\n"
    "  MinSamples    = 0\r\n"
    "  MaxSamples    = 1\r\n"
    "  Notes         = \r\n"
    "  DeviceBuffer  = \r\n";

// The test framework builds a new fixture for each test, so each one starts with an empty cfg
// folder.
class CaptureSettingsFileTest : public ::testing::Test {
protected:
    CaptureSettingsFileTest() { std::filesystem::create_directory(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    // FileName stays set on the caller's object, so a test can call SaveConfiguration again and
    // hit the same file.
    std::string Saved(JXRS232& config, const std::string& name = "Scale.INI") const {
        config.FileName = PathOf(name);
        config.SaveConfiguration();
        return folder_.Read("cfg/" + name);
    }
    // Each call overwrites In.INI, so several loads in one test do not mix. A load that throws is
    // not caught here and fails the test.
    JXRS232 Loaded(const std::string& text) const {
        folder_.Write("cfg/In.INI", text);
        JXRS232 config;
        config.FileName = PathOf("In.INI");
        config.LoadConfiguration();
        return config;
    }
    // The load's error number, 0 when it succeeds; `config` keeps what was read.
    int LoadError(const std::string& text, JXRS232& config) const {
        folder_.Write("cfg/In.INI", text);
        config.FileName = PathOf("In.INI");
        try {
            // Only vb::Error becomes a number; an exception of another type escapes and fails the
            // test.
            config.LoadConfiguration();
        } catch (const vb::Error& e) {
            return e.Number();
        }
        return 0;
    }
    // Counts the direct entries of cfg, subfolders included, without descending into them.
    size_t FilesInFolder() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++n;
        return n;
    }

    jxtest::TempFolder folder_;
    // Must stay declared after folder_, since members are initialised in declaration order and
    // this path is built from it. The constructor body then finds both ready.
    std::filesystem::path dir_ = folder_ / "cfg";
};

TEST_F(CaptureSettingsFileTest, ANewObjectIsWrittenAsTheFifteenLines) {
    JXRS232 config;
    EXPECT_EQ(Saved(config), kDefaultFile);
    // The default MaxSamples is 1, but with no field there is no sample file to make, so the
    // settings file stands alone.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(CaptureSettingsFileTest, EveryFieldIsWrittenAfterAnEmptyLine) {
    JXRS232 config;
    // After the anchor text come count, required, start, length, minimum and maximum, in the order
    // the file lists them.
    config.DeviceFields()->Add("", "Weight", "Numeric", "WT:", 1, true, 4, 6, -10, 300);
    config.DeviceFields()->Add("", "Unit", "Text", "", 0, false, 11, 2, 0, 0);
    const std::string expected = std::string(kDefaultFile) +
                                 "\r\n[FIELD]\r\n"
                                 "  Name          = Weight\r\n"
                                 "  FieldType     = Numeric\r\n"
                                 "  FindText      = WT:\r\n"
                                 "  FindCount     = 1\r\n"
                                 "  Required      = TRUE\r\n"
                                 "  Start         = 4\r\n"
                                 "  Length        = 6\r\n"
                                 "  MinValue      = -10\r\n"
                                 "  MaxValue      = 300\r\n"
                                 "\r\n[FIELD]\r\n"
                                 "  Name          = Unit\r\n"
                                 "  FieldType     = Text\r\n"
                                 "  FindText      = \r\n"
                                 "  FindCount     = 0\r\n"
                                 "  Required      = FALSE\r\n"
                                 "  Start         = 11\r\n"
                                 "  Length        = 2\r\n"
                                 "  MinValue      = 0\r\n"
                                 "  MaxValue      = 0\r\n";
    EXPECT_EQ(Saved(config), expected);

    JXRS232 back = Loaded(expected);
    // An assertion rather than an expectation, because the lines below dereference the items. Item
    // counts from 1.
    ASSERT_EQ(back.DeviceFields()->Count(), 2);
    const DeviceField& weight = *back.DeviceFields()->Item(1);
    EXPECT_EQ(weight.Name, "Weight");
    EXPECT_EQ(weight.FieldType, "Numeric");
    EXPECT_EQ(weight.FindText, "WT:");
    EXPECT_EQ(weight.FindCount, 1);
    EXPECT_TRUE(weight.Required);
    EXPECT_EQ(weight.Start, 4);
    EXPECT_EQ(weight.Length, 6);
    EXPECT_EQ(weight.MinValue, -10);
    EXPECT_EQ(weight.MaxValue, 300);
    EXPECT_EQ(back.DeviceFields()->Item(2)->Name, "Unit");
    EXPECT_EQ(back.DeviceFields()->Item(2)->Start, 11);
}

TEST_F(CaptureSettingsFileTest, TheDeviceSettingsRoundTrip) {
    JXRS232 config;
    config.Device = "Scale \"A\"";
    config.Port = 3;
    config.PortSettings = "19200,E,7,2";
    config.InitString = "I$0D";
    config.SendString = "P$0D$0A";
    config.AutoSend = true;
    config.Advanced = true;
    config.MinSamples = 2;
    // Zero differs from the default of 1, so reading it back proves that the load assigned it.
    config.MaxSamples = 0;
    config.Notes = "line one|line two";
    config.DeviceBuffer = "WT:  12.5 kg\r\n";
    const std::string text = Saved(config);
    // SendString is held in dollar notation and written as it stands, while DeviceBuffer holds raw
    // bytes: its CR and LF become $0D$0A on saving and turn back into bytes on loading.
    EXPECT_NE(text.find("  SendString    = P$0D$0A\r\n"), std::string::npos);
    EXPECT_NE(text.find("  DeviceBuffer  = WT:  12.5 kg$0D$0A\r\n"), std::string::npos);
    EXPECT_NE(text.find("  AutoSend      = TRUE\r\n"), std::string::npos);

    JXRS232 back = Loaded(text);
    EXPECT_EQ(back.Device, config.Device);
    EXPECT_EQ(back.Port, 3);
    EXPECT_EQ(back.PortSettings, config.PortSettings);
    EXPECT_EQ(back.InitString, "I$0D");
    EXPECT_EQ(back.SendString, "P$0D$0A");
    EXPECT_TRUE(back.AutoSend);
    EXPECT_FALSE(back.AutoAccept);
    EXPECT_TRUE(back.Advanced);
    EXPECT_EQ(back.MinSamples, 2);
    EXPECT_EQ(back.MaxSamples, 0);
    EXPECT_EQ(back.Notes, config.Notes);
    EXPECT_EQ(back.DeviceBuffer, "WT:  12.5 kg\r\n");
}

TEST_F(CaptureSettingsFileTest, TheTimeoutIsWrittenInItsShortForm) {
    struct Case {
        float timeout;
        const char* line;
    };
    // No zero is written before the decimal point, and a minus sign takes the place that is blank
    // for a positive number: 0.2 gives two spaces and .2, -0.5 gives one space and -.5.
    const Case cases[] = {{0.2f, "  Timeout       =  .2\r\n"},
                          {1.5f, "  Timeout       =  1.5\r\n"},
                          {10.0f, "  Timeout       =  10\r\n"},
                          {0.1f, "  Timeout       =  .1\r\n"},
                          {-0.5f, "  Timeout       = -.5\r\n"}};
    for (const Case& c : cases) {
        JXRS232 config;
        config.Timeout = c.timeout;
        EXPECT_NE(Saved(config).find(c.line), std::string::npos) << c.timeout;
    }
}

TEST_F(CaptureSettingsFileTest, SampleFilesAreMadeBesideTheFileForValidNames) {
    JXRS232 config;
    config.MaxSamples = 3;
    config.DeviceFields()->Add("", "Weight", "Numeric", "", 0, false, 1, 4, 0, 0);
    // Names with a backslash are kept in the settings file but get no sample files, since such a
    // name could lead out of the folder.
    config.DeviceFields()->Add("", "a\\b", "Text", "", 0, false, 1, 4, 0, 0);
    config.DeviceFields()->Add("", "..\\..\\x", "Text", "", 0, false, 1, 4, 0, 0);
    const std::string text = Saved(config);
    for (const char* name : {"Weight.1", "Weight.2", "Weight.3"}) {
        ASSERT_TRUE(std::filesystem::exists(dir_ / name)) << name;
        EXPECT_EQ(std::filesystem::file_size(dir_ / name), 0u);
    }
    // Scale.INI and Weight.1 to Weight.3 make four.
    EXPECT_EQ(FilesInFolder(), 4u);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "x.1"));
    EXPECT_NE(text.find("  Name          = a\\b\r\n"), std::string::npos);
}

TEST_F(CaptureSettingsFileTest, AnEmptyFileNameReadsAndWritesNothing) {
    JXRS232 config;
    config.Device = "kept";
    config.DeviceFields()->Add("", "Weight", "", "", 0, false, 0, 0, 0, 0);
    // Without a file name both calls return without an error, and the load does not clear the
    // fields already there.
    config.LoadConfiguration();
    config.SaveConfiguration();
    EXPECT_EQ(config.Device, "kept");
    EXPECT_EQ(config.DeviceFields()->Count(), 1);
}

TEST_F(CaptureSettingsFileTest, WhatLoadingAccepts) {
    // Section names are case-sensitive: the lines below this header are skipped and the defaults
    // stay.
    JXRS232 lower = Loaded("[jxrs232]\r\nPort = 5\r\nDevice = x\r\n");
    EXPECT_EQ(lower.Port, 1);
    EXPECT_EQ(lower.Device, "");

    // Keys, unlike section names, match in either case. Port = 7 stands before a section and is
    // ignored, the value starts after the first equals sign so a=b survives, and lines without a
    // key or in another section are skipped.
    JXRS232 keys = Loaded(
        "Port = 7\r\n[JXRS232]\r\nport = 4\r\n  DEVICE=a=b  \r\nno key here\r\n = 9\r\n"
        "[OTHER]\r\nSpeed = 1\r\n");
    EXPECT_EQ(keys.Port, 4);
    EXPECT_EQ(keys.Device, "a=b");

    // The header alone adds a field, which keeps its default name and count.
    JXRS232 oneField = Loaded("[FIELD]\r\n\r\n");
    ASSERT_EQ(oneField.DeviceFields()->Count(), 1);
    EXPECT_EQ(oneField.DeviceFields()->Item(1)->Name, "New Field");
    EXPECT_EQ(oneField.DeviceFields()->Item(1)->FindCount, 0);

    JXRS232 blanks = Loaded("[FIELD]\r\nFindText =  ,X \r\n");
    EXPECT_EQ(blanks.DeviceFields()->Item(1)->FindText, ",X");

    JXRS232 switches = Loaded("[JXRS232]\r\nAutoSend = true\r\nAutoAccept = -1\r\nAdvanced = 0\r\n");
    EXPECT_TRUE(switches.AutoSend);
    EXPECT_TRUE(switches.AutoAccept);
    EXPECT_FALSE(switches.Advanced);
}

TEST_F(CaptureSettingsFileTest, TheTimeoutIsReadAsALeadingNumber) {
    struct Case {
        const char* value;
        float expected;
    };
    // Reading stops at the first character that cannot belong to the number, so .2s gives 0.2 and
    // x gives 0 instead of an error.
    const Case cases[] = {{".2", 0.2f}, {"0.2", 0.2f}, {".2s", 0.2f}, {"x", 0.0f}, {"1.5", 1.5f}};
    for (const Case& c : cases) {
        JXRS232 config = Loaded(std::string("[JXRS232]\r\nTimeout = ") + c.value + "\r\n");
        EXPECT_FLOAT_EQ(config.Timeout, c.expected) << c.value;
    }
}

TEST_F(CaptureSettingsFileTest, ABadLineFailsTheLoadKeepingWhatWasRead) {
    struct Case {
        const char* line;
        int error;
    };
    // These are Visual Basic's error numbers: 5 for an unknown key, 13 for a value of the wrong
    // type, 6 for 40000, which is above the 16-bit maximum of 32767.
    const Case cases[] = {
        {"Speed = 9", 5}, {"Port = abc", 13}, {"Port = 40000", 6}, {"AutoSend = maybe", 13}};
    for (const Case& c : cases) {
        JXRS232 config;
        // The bad line sits between good ones: Device and the decoded DeviceBuffer must be there
        // afterwards, and Notes must still be empty.
        const std::string text = std::string("[JXRS232]\r\nDevice = Scale\r\nDeviceBuffer = A$0D\r\n") +
                                 c.line + "\r\nNotes = late\r\n";
        EXPECT_EQ(LoadError(text, config), c.error) << c.line;
        EXPECT_EQ(config.Device, "Scale") << c.line;
        EXPECT_EQ(config.DeviceBuffer, "A\r") << c.line;
        EXPECT_EQ(config.Notes, "") << c.line;
    }
    JXRS232 config;
    // -32769 is one below the 16-bit minimum. The field is added when its header is read, so it
    // remains after the error.
    EXPECT_EQ(LoadError("[FIELD]\r\nMinValue = -32769\r\n", config), 6);
    EXPECT_EQ(config.DeviceFields()->Count(), 1);
}

TEST_F(CaptureSettingsFileTest, AMissingFileFailsWithItsReason) {
    JXRS232 config;
    config.FileName = PathOf("Missing.INI");
    try {
        config.LoadConfiguration();
        FAIL() << "loaded a missing file";
    } catch (const vb::Error& e) {
        // Visual Basic's number for a file not found.
        EXPECT_EQ(e.Number(), 53);
    }
}

TEST_F(CaptureSettingsFileTest, AFailedSaveKeepsTheOldFile) {
    JXRS232 config;
    // The folder Missing does not exist, and a save is expected to fail rather than create it.
    config.FileName = PathOf("Missing/Scale.INI");
    EXPECT_THROW(config.SaveConfiguration(), vb::Error);
    const std::string before = Saved(config);
    // Without a change, a save that wrongly went through would leave the same bytes and the last
    // comparison would prove nothing.
    config.Device = "changed";
    files::SetWriteFaultForTesting(ENOSPC);
    EXPECT_THROW(config.SaveConfiguration(), vb::Error);
    // The fault is not tied to this object, so it is cleared before other writes. EXPECT_THROW
    // does not end the test on failure, so this line is still reached.
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(folder_.Read("cfg/Scale.INI"), before);
}

TEST_F(CaptureSettingsFileTest, ASampleFileThatCannotBeMadeFailsTheSave) {
    JXRS232 config;
    config.DeviceFields()->Add("", "Weight", "", "", 0, false, 0, 0, 0, 0);
    // A folder takes the only sample name, as MaxSamples is 1 by default.
    std::filesystem::create_directory(dir_ / "Weight.1");
    config.FileName = PathOf("Scale.INI");
    EXPECT_THROW(config.SaveConfiguration(), vb::Error);
}

// A sample file's name that reaches a file of an application or of the system, a user's file through
// a link, or what is no file stops the save before anything is written: the settings file is not
// made and every file keeps its bytes.
TEST_F(CaptureSettingsFileTest, ASampleFileOfAnApplicationOrOfTheSystemIsNeverEmptied) {
    // The files that the cases link to must exist first; a hard link cannot be made to a missing
    // file.
    jxtest::WriteEveryMember(folder_, "apps/Line1");
    folder_.Write("apps/tbl.ypd", std::string(40, '\x03'));
    folder_.Write("home/notes.txt", "my notes\r\n");
    const std::string store = registry::StoreFile();
    // Write takes names relative to the temporary folder, so the store's path is converted first.
    folder_.Write(std::filesystem::relative(store, folder_.path()).string(), "[HKEY_CURRENT_USER]\r\n");
    const struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> place;
        const char* why;
    } cases[] = {
        {"a link to an application's data file",
         [&](const auto& at) { std::filesystem::create_symlink(folder_ / "apps/Line1.jxd", at); },
         "a file of the application"},
        {"a hard link to an application's template",
         [&](const auto& at) { std::filesystem::create_hard_link(folder_ / "apps/Line1.jxt", at); },
         "a file that has other names"},
        {"a link to the settings store", [&](const auto& at) { std::filesystem::create_symlink(store, at); },
         "the settings store"},
        {"a link to a popup table",
         [&](const auto& at) { std::filesystem::create_symlink(folder_ / "apps/tbl.ypd", at); },
         "a popup table"},
        {"a link to a user's file",
         [&](const auto& at) { std::filesystem::create_symlink(folder_ / "home/notes.txt", at); },
         "a symbolic link"},
        {"a FIFO", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "a FIFO, not a file"},
    };
    JXRS232 config;
    // Two samples leave Weight.1 free while Weight.2 is blocked. A save that checked each name
    // only just before making its file would leave a Weight.1 behind, and the comparison below
    // would show it.
    config.MaxSamples = 2;
    config.DeviceFields()->Add("", "Weight", "", "", 0, false, 0, 0, 0, 0);
    config.FileName = PathOf("Scale.INI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place(dir_ / "Weight.2");
        // Taken after the obstacle is placed, so the obstacle itself does not count as a change.
        const auto before = jxtest::FilesBelow(folder_.path());
        try {
            config.SaveConfiguration();
            ADD_FAILURE() << "saved";
        } catch (const vb::Error& e) {
            // rfind with position 0 tests only whether the description begins with this text; what
            // follows the reason is left open.
            EXPECT_EQ(e.Description().rfind("Sample file names " + PathOf("Weight.2") + ", " + c.why, 0), 0u)
                << e.Description();
        }
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder_.path())),
                  std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Scale.INI"));
        // Removes the link or FIFO, not the link's target, and frees the name for the next case.
        std::filesystem::remove(dir_ / "Weight.2");
    }
    // The same object now saves, which shows that the refusals came from what stood at Weight.2
    // and not from the configuration.
    config.SaveConfiguration();
    EXPECT_EQ(folder_.Read("cfg/Weight.2"), "");
}

TEST_F(CaptureSettingsFileTest, LoadingLocatesEachAnchorInTheBuffer) {
    JXRS232 config = Loaded(
        "[JXRS232]\r\nDeviceBuffer = ST,1,ST,2\r\n"
        "[FIELD]\r\nFindText = ST\r\nFindCount = 2\r\nStart = 3\r\n"
        "[FIELD]\r\nFindText = $0D\r\nFindCount = 1\r\nStart = 3\r\n"
        "[FIELD]\r\nStart = 3\r\n");
    const DeviceField& st = *config.DeviceFields()->Item(1);
    // In ST,1,ST,2 the second ST begins at position 6, counted from 1. Start 3 is added to that,
    // so the value is at 9, the final 2.
    EXPECT_EQ(st.FindOffset, 6);
    EXPECT_EQ(st.FindLength, 2);
    EXPECT_EQ(st.StartAbsolute, 9);
    const DeviceField& cr = *config.DeviceFields()->Item(2);
    EXPECT_EQ(cr.FindText, "\r");
    // An anchor that is not in the buffer gets offset 0, and the absolute start is then Start
    // itself: 0 + 3.
    EXPECT_EQ(cr.FindOffset, 0);
    EXPECT_EQ(cr.StartAbsolute, 3);
    const DeviceField& absolute = *config.DeviceFields()->Item(3);
    EXPECT_EQ(absolute.FindOffset, 0);
    // Without an anchor text the load leaves StartAbsolute at 0, although Start is 3.
    EXPECT_EQ(absolute.StartAbsolute, 0);
}

TEST_F(CaptureSettingsFileTest, ALoadedAnchorIsFoundAsTheCaptureFindsIt) {
    // The capture skips over a match and ignores case: the second "aa" of "aaaa" is at 3, and the
    // first "wt" is the "WT" at 5.
    JXRS232 config = Loaded(
        "[JXRS232]\r\nDeviceBuffer = aaaaWT wt\r\n"
        "[FIELD]\r\nFindText = aa\r\nFindCount = 2\r\n"
        "[FIELD]\r\nFindText = wt\r\nFindCount = 1\r\n");
    // Counting overlapping matches would give 2 here, and a case-sensitive search would put the
    // next anchor at 8.
    EXPECT_EQ(config.DeviceFields()->Item(1)->FindOffset, 3);
    EXPECT_EQ(config.DeviceFields()->Item(2)->FindOffset, 5);
}

TEST_F(CaptureSettingsFileTest, ASelectedAnchorInDollarNotationIsSavedOnceEncoded) {
    JXRS232 config;
    // Field A already holds dollar notation and field B the raw character; both must come out as
    // $0D, so A is not encoded twice.
    config.DeviceFields()->Add("", "A", "", "$0D", 1, false, 1, 1, 0, 0);
    config.DeviceFields()->Add("", "B", "", "\r", 1, false, 1, 1, 0, 0);
    const std::string text = Saved(config);
    EXPECT_EQ(text.find("  FindText      = $0D\r\n", text.find("Name          = A")),
              text.find("  FindText      = $0D\r\n"));
    // The search starts at B's name, so A's line cannot satisfy it.
    EXPECT_NE(text.find("  FindText      = $0D\r\n", text.find("Name          = B")), std::string::npos);
}

}  // namespace
}  // namespace jxcapture
