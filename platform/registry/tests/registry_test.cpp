/*
 * Checks the registry store through its public calls, with a text file in a temporary folder
 * behind it. The fixture selects that file before a test body runs, and tests that care about the
 * saved text select it again to make the store drop its memory and read from disk. Forked child
 * processes play the part of other programs that share the file. Several tests therefore depend on
 * the order of steps: load, change from outside, then read or write from this process.
 */
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace registry {
namespace {

constexpr std::string_view Options = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JX50\\Options";

// Every test keeps its settings in a file of its own temporary folder.
class Registry : public ::testing::Test {
protected:
    // dir_ is a member, so it is already built when this body runs and File() has a folder to
    // name.
    Registry() { UseStoreFile(File()); }
    // This body runs before dir_ is destroyed, so the store has let go of the file by the time the
    // folder goes.
    ~Registry() override { UseStoreFile(""); }

    std::string File() const { return dir_ / "config/registry.txt"; }
    std::string FileText() const { return files::ReadAllBytes(File()); }

    fstest::TempFolder dir_;
};

// Runs `work` in a child process, as another program using the same store would.
void InOtherProcess(const std::function<void()>& work) {
    // The child gets a copy of this process's memory, including the store file chosen by the
    // fixture, so `work` needs no setup. The ASSERT macros return from this helper only; the
    // calling test goes on after a failure.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            work();
        } catch (...) {
            // The child must end here. An exception or a plain return would carry on inside a
            // second copy of the test runner and run the fixture's destructor there. _exit also
            // skips exit handlers and static destructors.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    // Waiting here means the child's changes are finished before the caller's next line.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Registry, KeysAndValueNamesIgnoreCaseAndKeepTheirSpelling) {
    CreateKey(Options).SetString("DateFormat", "YYYY-MM-DD");
    // Other letter case and a closing backslash still find the key, and Path() gives back the
    // spelling used at creation, without that backslash.
    const auto key = OpenKey("hkey_local_machine\\software\\TARVENIC\\products\\jx50\\options\\");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Path(), Options);
    EXPECT_EQ(key->QueryString("DATEFORMAT"), "YYYY-MM-DD");
    CreateKey("HKEY_LOCAL_MACHINE\\software\\tarvenic\\PRODUCTS\\JxDlg").SetDWord("x", 1);
    // The creation above spelled the parents differently, yet both children sit under one Products
    // key, so existing parents were reused.
    EXPECT_EQ(OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products")->EnumKeys(),
              (std::vector<std::string>{"JX50", "JxDlg"}));
    key->SetString("dateformat", "DD.MM.YYYY");  // the same value, renamed by nobody
    EXPECT_EQ(key->EnumValues().at(0).name, "DateFormat");
    EXPECT_EQ(key->QueryString("DateFormat"), "DD.MM.YYYY");
}

TEST_F(Registry, OpenFailsWhenMissingCreateMakesParents) {
    EXPECT_FALSE(OpenKey(Options));
    const Key key = CreateKey(Options);
    EXPECT_TRUE(OpenKey(Options));
    EXPECT_TRUE(OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic"));
    EXPECT_TRUE(OpenKey("HKEY_LOCAL_MACHINE"));
    // An empty key has no values, and asking for an unknown one gives an empty result instead of
    // an error.
    EXPECT_EQ(key.CountValues(), 0u);
    EXPECT_FALSE(key.QueryValue("Font"));
    // An empty key is kept by the file too.
    UseStoreFile(File());
    EXPECT_TRUE(OpenKey(Options));
}

TEST_F(Registry, ValueTypes) {
    Key key = CreateKey(Options);
    key.SetString("Name", "Arial");
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so it would come back
    // negative if it passed through a signed type.
    key.SetDWord("RefreshRate", 4000000000u);
    key.SetValue("Empty", Value::String(""));
    EXPECT_EQ(key.QueryValue("Name"), Value::String("Arial"));
    EXPECT_EQ(key.QueryValue("RefreshRate"), Value::DWord(4000000000u));
    // A stored empty string is a value and differs from std::nullopt, the answer for a missing
    // value or one of another type.
    EXPECT_EQ(key.QueryString("Empty"), "");
    EXPECT_EQ(key.QueryDWord("Name"), std::nullopt);  // a string is no number
    EXPECT_EQ(key.QueryString("RefreshRate"), std::nullopt);
    key.SetDWord("Name", 7);  // a value may change its type
    EXPECT_EQ(key.QueryDWord("Name"), 7u);
}

TEST_F(Registry, EnumerationCountAndDeletion) {
    Key key = CreateKey(Options);
    key.SetString("b", "2");
    key.SetString("A", "1");
    key.SetDWord("c", 3);
    // This replaces "b" instead of adding a fourth value: the entry keeps its first place and its
    // lower-case name and takes the text "two".
    key.SetString("B", "two");
    const auto values = key.EnumValues();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, "b");
    EXPECT_EQ(values[0].value, Value::String("two"));
    EXPECT_EQ(values[1].name, "A");
    EXPECT_EQ(values[2].name, "c");
    EXPECT_EQ(key.CountValues(), 3u);

    EXPECT_TRUE(key.DeleteValue("B"));
    EXPECT_FALSE(key.DeleteValue("B"));
    EXPECT_EQ(key.CountValues(), 2u);

    const Key recent = CreateKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\recentfiles");
    recent.CreateSubKey("templates").SetString("1", "c:\\apps\\line1.jxt");
    recent.CreateSubKey("Datafiles\\Deeper");
    recent.CreateSubKey("popupfiles");
    // Subkeys are listed by name, not by creation: they were made as templates, Datafiles,
    // popupfiles. Values, in contrast, came back above in the order they were first set.
    EXPECT_EQ(recent.EnumKeys(), (std::vector<std::string>{"Datafiles", "popupfiles", "templates"}));

    EXPECT_TRUE(recent.DeleteSubKey("DATAFILES"));  // with everything below it
    EXPECT_FALSE(OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\recentfiles\\Datafiles\\Deeper"));
    EXPECT_FALSE(recent.DeleteSubKey("Datafiles"));
    EXPECT_TRUE(DeleteKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\recentfiles"));
    // `recent` outlives the key it names. Reading through it then finds nothing and raises no
    // error.
    EXPECT_FALSE(recent.OpenSubKey("templates"));
    EXPECT_EQ(recent.EnumKeys(), std::vector<std::string>{});
    EXPECT_TRUE(OpenKey(Options));  // a neighbour whose name begins the same stays
}

TEST_F(Registry, InvalidPathsRaiseError5) {
    // In order: no path, a separator alone, a path without a root, an unknown root, and a line
    // feed inside a name, which would split the key's header line in the file.
    const std::string_view bad[] = {"", "\\", "SOFTWARE\\Tarvenic", "HKEY_NOWHERE\\x",
                                    "HKEY_CURRENT_USER\\a\nb"};
    for (const auto path : bad) {
        try {
            CreateKey(path);
            ADD_FAILURE() << path << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::InvalidProcedureCall) << path;
        }
    }
    // A root key can be opened but not deleted.
    EXPECT_THROW(DeleteKey("HKEY_LOCAL_MACHINE"), vb::Error);
}

TEST_F(Registry, TextsSurviveTheFile) {
    // Each text could be mistaken for part of the file's syntax: a backslash just before the
    // closing quote, quotes, line ends, bytes above 0x7F, a header, an equals sign between quotes,
    // and nothing at all. Each nonempty one serves as value name and as value, so both sides of
    // the equals sign are tried.
    const std::string texts[] = {
        "c:\\Tarvenic\\JX50\\",
        "say \"hi\"",
        "two\r\nlines\ttab",
        "\xE9t\xE9 \x80",
        "[not a key]",
        "=\"=",
        "",
    };
    Key key = CreateKey("HKEY_CURRENT_USER\\Odd \"names\" [x]");
    for (size_t i = 0; i < std::size(texts); ++i)
        key.SetString(texts[i].empty() ? "empty" : texts[i], texts[i]);

    UseStoreFile(File());  // forget the memory: read the file
    const auto reread = OpenKey("HKEY_CURRENT_USER\\Odd \"names\" [x]");
    ASSERT_TRUE(reread);
    for (const auto& text : texts)
        EXPECT_EQ(reread->QueryString(text.empty() ? "empty" : text), text) << text;
    // CR, LF and TAB are written as \x0D, \x0A and \x09, which keeps one value on one line.
    EXPECT_NE(FileText().find("\"two\\x0D\\x0Alines\\x09tab\"=\"two\\x0D\\x0Alines\\x09tab\""),
              std::string::npos);
}

TEST_F(Registry, TheFileIsReadable) {
    Key key = CreateKey(Options);
    key.SetString("DateFormat", "YYYY-MM-DD");
    key.SetDWord("RefreshRate", 10);
    const std::string text = FileText();
    // The joined text fixes the order of the lines as well as their form. The number 10 is written
    // as eight lower-case hex digits, 0000000a.
    EXPECT_NE(text.find("\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JX50\\Options]\n"
                        "\"DateFormat\"=\"YYYY-MM-DD\"\n"
                        "\"RefreshRate\"=dword:0000000a\n"),
              std::string::npos)
        << text;
}

TEST_F(Registry, DamagedLinesCostOnlyThemselves) {
    dir_.Add("config/registry.txt",
             "junk before any key\n"
             "\"orphan\"=\"x\"\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\r\n"
             "\"good\"=\"1\"\r\n"
             "\"cut\"=\"no end\n"
             "\"badnum\"=dword:xyz\n"
             "\"toolong\"=dword:123456789\n"
             "\"num\"=dword:FF\n"
             "[NOT_A_ROOT\\B]\n"
             "\"lost\"=\"x\"\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\C]\n"
             "\"c\"=\"3\"");
    const auto a = OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\A");
    ASSERT_TRUE(a);
    // Two values remain, "good" and "num". "cut" has no closing quote, "badnum" has no hex digits
    // and "toolong" has nine. "lost" follows a header with an unknown root and must not fall back
    // to the key before it.
    EXPECT_EQ(a->CountValues(), 2u);
    EXPECT_EQ(a->QueryString("good"), "1");
    // Fewer than eight digits and capital letters are accepted: FF is 255.
    EXPECT_EQ(a->QueryDWord("num"), 255u);
    // The last line has no line end and is still read.
    EXPECT_EQ(OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\C")->QueryString("c"), "3");
    EXPECT_EQ(OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE")->EnumKeys(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(Registry, ProcessesChangingDifferentValuesKeepBoth) {
    Key key = CreateKey(Options);
    key.SetString("Mine", "before");
    EXPECT_EQ(key.QueryString("Mine"), "before");  // this process has the file in memory now

    InOtherProcess([] { CreateKey(Options).SetString("Theirs", "from the other"); });
    // This process loaded the file before "Theirs" was added. Writing its remembered content as it
    // stood would erase the other program's value.
    key.SetString("Mine", "after");

    // Exit status 3 marks a wrong value and makes the status check in InOtherProcess fail. As the
    // child starts with a copy of this process's memory, the reload further down is what checks
    // the file itself.
    InOtherProcess([] {
        const auto other = OpenKey(Options);
        if (!other || other->QueryString("Mine") != "after" ||
            other->QueryString("Theirs") != "from the other") {
            _exit(3);
        }
    });
    UseStoreFile(File());
    EXPECT_EQ(key.QueryString("Mine"), "after");
    EXPECT_EQ(key.QueryString("Theirs"), "from the other");
}

TEST_F(Registry, ReadsSeeAnotherProcessesChange) {
    Key key = CreateKey(Options);
    key.SetDWord("Summary", 0);
    InOtherProcess([] { CreateKey(Options).SetDWord("Summary", 1); });
    // The same Key object sees the new value without being opened again.
    EXPECT_EQ(key.QueryDWord("Summary"), 1u);
    InOtherProcess([] { DeleteKey(Options); });
    EXPECT_FALSE(OpenKey(Options));
    key.SetDWord("Summary", 2);  // the open key creates itself again
    EXPECT_EQ(OpenKey(Options)->QueryDWord("Summary"), 2u);
}

TEST_F(Registry, AFailedWriteKeepsTheStoreAsItWas) {
    Key key = CreateKey(Options);
    key.SetString("Kept", "yes");
    const std::string before = FileText();
    // From here on file writes fail with ENOSPC, which has to surface as the DiskFull error
    // number.
    files::SetWriteFaultForTesting(ENOSPC);
    try {
        key.SetString("Lost", "no");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::DiskFull);
    }
    // The fault is global, so it is cleared before anything else needs to write.
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(FileText(), before);
    // The refused value must be missing from memory too, not just from the file.
    EXPECT_FALSE(key.QueryValue("Lost"));
    EXPECT_EQ(key.QueryString("Kept"), "yes");
}

TEST_F(Registry, StoreFileFromTheEnvironment) {
    // Drops the fixture's choice, so that the environment decides where the store lies.
    UseStoreFile("");
    fstest::ScopedEnv named("JX_REGISTRY", dir_ / "named.txt");
    EXPECT_EQ(StoreFile(), dir_ / "named.txt");
    CreateKey(Options).SetDWord("ClassicColor", 1);
    EXPECT_TRUE(files::exists(dir_ / "named.txt"));

    fstest::ScopedEnv none("JX_REGISTRY", std::nullopt);
    fstest::ScopedEnv config("XDG_CONFIG_HOME", dir_ / "xdg");
    EXPECT_EQ(StoreFile(), dir_ / "xdg/jexline/registry.txt");
}

TEST_F(Registry, DrivesAndFoldersComeFromTheStore) {
    // These variables could supply the same folders, so they are taken away to leave the store as
    // the source.
    fstest::ScopedEnv noDriveEnv("JX_DRIVE_Q", std::nullopt);
    fstest::ScopedEnv noSystemEnv("JX_SYSTEM_DIR", std::nullopt);
    fstest::ScopedEnv noProgramEnv("JX_PROGRAM_DIR", std::nullopt);
    const std::string file = dir_.Add("drive-q/data/line1.jxd", "x");
    CreateKey(DrivesKey).SetString("Q", dir_ / "drive-q");
    Key platform = CreateKey(PlatformKey);
    platform.SetString("SystemDirectory", dir_ / "system");
    platform.SetString("ProgramDirectory", dir_ / "program");

    // Drive letter, folders and file name are matched without regard to case: Q maps to drive-q,
    // and DATA\Line1.JXD finds data/line1.jxd below it.
    EXPECT_EQ(files::resolve("q:\\DATA\\Line1.JXD"), file);
    EXPECT_TRUE(files::exists("Q:\\data\\line1.jxd"));
    EXPECT_EQ(files::SystemDirectory(), dir_ / "system");
    EXPECT_EQ(files::ProgramDirectory(), dir_ / "program");
    // R has no entry in the store and falls back to the root folder.
    EXPECT_EQ(files::DriveFolder("R"), "/");
}

TEST_F(Registry, AStoreBehindADriveLetterDoesNotLoop) {
    fstest::ScopedEnv noDriveEnv("JX_DRIVE_Q", std::nullopt);
    // The store names its own file through drive Q, which the store itself would map.
    UseStoreFile("Q:" + File());
    CreateKey(Options).SetDWord("x", 1);
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(OpenKey(Options)->QueryDWord("x"), 1u);
}

}  // namespace
}  // namespace registry
