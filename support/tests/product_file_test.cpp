/*
 * Feeds product files written to a temporary folder through ProductFile and checks the two lists
 * it keeps: ProductFiles with the entries as listed, and LocalFiles with the same entries resolved
 * against this machine. Loading fills both lists, scanning then marks the local entries found on
 * disk, and CompareVersions sets one list against the other. A recording progress window,
 * installed for a scope, captures the captions in order. The last group of tests covers the
 * start-up path, including the choice of product file and the message when it is missing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <vector>

#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "support/ProductFile.h"
#include "testing/TempFolder.h"

namespace {

using support::ProductFile;
using support::VersionFolders;

class RecordedProgress : public ui::Progress {
public:
    // The base class still does its own work first; the text is then copied, since a string_view
    // does not own its characters.
    void SetCaption(std::string_view text) override {
        Progress::SetCaption(text);
        texts.emplace_back(text);
    }
    void Unload() override {
        Progress::Unload();
        // A marker in the same list as the captions, so that one comparison checks both the texts
        // and that closing comes last.
        texts.emplace_back("<close>");
    }
    std::vector<std::string> texts;
};

// Installs a RecordedProgress for the scope.
struct InstalledProgress {
    // Ownership is shared with the installed progress, so the recorded texts stay readable for as
    // long as this object lives.
    std::shared_ptr<RecordedProgress> recorded = std::make_shared<RecordedProgress>();
    InstalledProgress() { ui::InstallProgress(recorded); }
    ~InstalledProgress() { ui::InstallProgress(nullptr); }
    RecordedProgress* operator->() const { return recorded.get(); }
};

class ProductFileTest : public ::testing::Test {
protected:
    ProductFileTest() {
        std::filesystem::create_directories(temp / "sys");
        std::filesystem::create_directories(temp / "app");
        folders.system = (temp / "sys").string();
        folders.appPath = (temp / "app").string();
        // The dao folder is named but never created, which gives the tests a known token whose
        // folder does not exist.
        folders.dao = (temp / "dao").string();
    }
    std::string Sys() const { return (temp / "sys").string(); }
    std::string App() const { return (temp / "app").string(); }
    // Writes the text as a product file and loads it, which also leaves the loader's captions in
    // the recorded progress.
    ProductFile Load(const std::string& text) {
        temp.Write("jxversion.ijx", text);
        ProductFile product(folders);
        product.LoadProductFile((temp / "jxversion.ijx").string());
        return product;
    }

    jxtest::TempFolder temp;
    VersionFolders folders;
    InstalledProgress progress;
};

TEST_F(ProductFileTest, FolderTokensAndAlternatives) {
    ProductFile product(folders);
    struct Case {
        std::string value, expected;
    };
    // Alternatives are tried from left to right and the first existing folder wins; if none
    // exists, the last is returned, as with none|other. Tokens ignore case, and a result ends in a
    // single slash whether or not the value ended in a backslash. So "%DAO%|%APPPATH%\" skips the
    // absent dao folder and gives the app folder. An empty value stays empty.
    std::vector<Case> cases = {
        {"%WINSYS%\\|%APPPATH%", Sys() + "/"},
        {"%winsys%", Sys() + "/"},
        {"%Missing%|%APPPATH%", App() + "/"},
        {"%DAO%|%APPPATH%\\", App() + "/"},
        {App(), App() + "/"},
        {"", ""},
        {(temp / "none").string() + "|" + (temp / "other").string(), (temp / "other").string() + "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(product.ResolveFilePath(c.value), c.expected) << c.value;
    // The same value gave the system folder above; with that folder gone, the second alternative
    // must be taken.
    std::filesystem::remove(temp / "sys");
    EXPECT_EQ(product.ResolveFilePath("%WINSYS%\\|%APPPATH%"), App() + "/");
}

TEST_F(ProductFileTest, EntriesFillBothListsInFileOrder) {
    ProductFile product = Load(
        "[General]\r\n"
        "Product = Suite\r\n"
        "buildnumber=12\r\n"
        "[FILE]\r\n"
        "FILEVERSION=9.9.9.9\r\n"
        "filename = JX.exe\r\n"
        "FilePath = %winsys%\r\n"
        "FILEVERSION = 5.0.0.4\r\n"
        "VER1=5\r\nVER2=70000\r\nVER3=-3\r\nVER4=4.6\r\n"
        "DATETIME=2003-05-01 10:00:00\r\n"
        "[FOLDER]\r\n"
        "FILENAME=folder.dll\r\n"
        "[FILE]\r\n"
        "FILENAME=jx.EXE\r\n"
        "FILEVERSION=1.1.1.1\r\n"
        "FILENAME=second.dll\r\n"
        "VER1=abc\r\n"
        "FILENAME=unread.dll");
    EXPECT_EQ(product.Product, "Suite");
    EXPECT_EQ(product.Build, "12");
    ASSERT_EQ(product.LocalFiles.Count(), 2);
    ASSERT_EQ(product.ProductFiles.Count(), 2);
    const auto& listed = product.ProductFiles.Item("JX.EXE");
    EXPECT_EQ(listed.Filename, "JX.exe");
    EXPECT_EQ(listed.FilePath, "%winsys%");
    // Version parts are held to 0 through 65535: 70000 becomes 65535, -3 becomes 0 and 4.6 rounds
    // to 5. The text abc counts as 0, as the second entry shows.
    EXPECT_EQ(listed.FileVersion, "5.0.0.4");
    EXPECT_EQ(std::vector<int>({listed.Ver1, listed.Ver2, listed.Ver3, listed.Ver4}),
              std::vector<int>({5, 65535, 0, 5}));
    EXPECT_EQ(listed.Modified, "2003-05-01 10:00:00");
    // The local entry has its folder resolved, while the product entry above still holds the raw
    // %winsys%.
    EXPECT_EQ(product.LocalFiles.Item(1).FilePath, Sys() + "/");
    EXPECT_EQ(product.LocalFiles.Item(2).Filename, "second.dll");
    EXPECT_EQ(product.LocalFiles.Item(2).FilePath, "");
    EXPECT_EQ(product.ProductFiles.Item(2).Ver1, 0);
    EXPECT_EQ(progress->texts, (std::vector<std::string>{"Reading Product File", "<close>"}));
}

TEST_F(ProductFileTest, AMissingProductFileListsNothing) {
    ProductFile product(folders);
    product.LoadProductFile((temp / "none.ijx").string());
    EXPECT_EQ(product.LocalFiles.Count(), 0);
    EXPECT_EQ(product.Product, "");
    EXPECT_EQ(product.Build, "");
}

TEST_F(ProductFileTest, ScanFindsPlainFilesOnly) {
    temp.Write("app/Present.dll", "x");
    temp.Write("app/.hidden.dll", "x");
    std::filesystem::create_directories(temp / "app" / "folder.dll");
    temp.Write("local.txt", "x");
    auto before = std::filesystem::current_path();
    // local.txt has no folder and is looked up in the current directory, so that must be the
    // temporary folder during the scan. The setting belongs to the whole process and is put back
    // before any check can end the test early.
    std::filesystem::current_path(temp.path());
    ProductFile product = Load(
        "[FILE]\r\nFILENAME=present.DLL\r\nFILEPATH=%APPPATH%\r\n"
        "FILENAME=.hidden.dll\r\nFILEPATH=%APPPATH%\r\n"
        "FILENAME=folder.dll\r\nFILEPATH=%APPPATH%\r\n"
        "FILENAME=missing.dll\r\nFILEPATH=%APPPATH%\r\n"
        "FILENAME=local.txt\r\n");
    // Drops the captions recorded while loading, so that the indexes below count from the start of
    // the scan.
    progress->texts.clear();
    product.ScanLocalSystem();
    std::filesystem::current_path(before);
    std::vector<bool> found;
    for (const auto& file : product.LocalFiles) found.push_back(file.Found);
    // The first entry matches Present.dll despite its case. The hidden file, the folder and the
    // absent file are not found, and local.txt is.
    EXPECT_EQ(found, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(product.LocalFiles.Item(1).FileVersion, "0.0.0.0");
    EXPECT_EQ(product.LocalFiles.Item(1).Modified.size(), 19u);
    EXPECT_EQ(product.LocalFiles.Item(2).FileVersion, "");
    // One heading, five searches and the closing marker; files that are not found get a caption
    // too.
    ASSERT_EQ(progress->texts.size(), 7u);
    EXPECT_EQ(progress->texts[0], "Scanning Local System for Files");
    EXPECT_EQ(progress->texts[1], "Searching: " + App() + "/present.DLL");
    EXPECT_EQ(progress->texts[5], "Searching: local.txt");
    EXPECT_EQ(progress->texts[6], "<close>");
}

TEST_F(ProductFileTest, CompareVersions) {
    struct Case {
        std::string listedVersion;
        std::vector<std::uint16_t> listedParts;
        std::string listedTime;
        std::string installedVersion;
        std::string installedTime;
        int expected;
    };
    const std::vector<Case> cases = {
        {"9.9.9.9", {5, 0, 0, 4}, "", "5.0.0.12", "", -1},
        {"1.0.0.0", {5, 0, 0, 4}, "", "5.0.0.3", "", 1},
        {"", {5, 0, 0, 4}, "", "5.0.0.4", "", 0},
        {"5.0.0.4", {0, 0, 0, 0}, "", "0.0.0.1", "", -1},
        {"5.0.0.4", {5, 0, 0, 4}, "2003-05-01 10:00:00", "0.0.0.0", "2003-04-30 09:00:00", 1},
        {"5.0.0.4", {5, 0, 0, 4}, "", "0.0.0.0", "2003-04-30 09:00:00", -1},
        {" 0.0.0.0 ", {5, 0, 0, 4}, "2003-04-30 09:00:00", "5.0.0.4", "2003-04-30 09:00:00", 0},
    };
    for (const Case& c : cases) {
        ProductFile product(folders);
        // Held by reference so that the assignments below change the entries inside the lists and
        // not copies of them.
        auto& listed = product.ProductFiles.Add("f.dll", "f.dll");
        auto& installed = product.LocalFiles.Add("f.dll", "f.dll");
        listed.FileVersion = c.listedVersion;
        listed.Ver1 = c.listedParts[0], listed.Ver2 = c.listedParts[1];
        listed.Ver3 = c.listedParts[2], listed.Ver4 = c.listedParts[3];
        listed.Modified = c.listedTime;
        installed.FileVersion = installed.ExtractVersion(0, 0);
        if (c.installedVersion != "0.0.0.0") {
            unsigned a, b, d, e;
            std::sscanf(c.installedVersion.c_str(), "%u.%u.%u.%u", &a, &b, &d, &e);
            installed.FileVersion = installed.ExtractVersion((a << 16) | b, (d << 16) | e);
        }
        installed.Modified = c.installedTime;
        EXPECT_EQ(product.CompareVersions("F.DLL"), c.expected)
            << c.listedVersion << " " << c.installedVersion;
    }
}

TEST(VersionListing, StartUpReadsTheProductFileAndScans) {
    jxtest::TempFolder temp;
    // JX_SYSTEM_DIR must be set in the environment of the test run, because the path is built
    // straight from its value.
    std::filesystem::path system = std::getenv("JX_SYSTEM_DIR");
    std::filesystem::create_directories(system);
    // TempFolder writes to paths relative to itself, so the system folder is first expressed that
    // way. Global.dat is listed as global.DAT, which must still be found.
    temp.Write((std::filesystem::relative(system, temp.path()) / "Global.dat").string(), "x");
    temp.Write("jxversion.ijx",
               "[GENERAL]\r\nPRODUCT=Suite\r\n[FILE]\r\nFILENAME=global.DAT\r\nFILEPATH=%WINSYS%\\\r\n");
    InstalledProgress progress;
    ProductFile product = support::LoadVersionListing((temp / "jxversion.ijx").string());
    EXPECT_EQ(product.Product, "Suite");
    ASSERT_EQ(product.LocalFiles.Count(), 1);
    EXPECT_TRUE(product.LocalFiles.Item(1).Found);
    EXPECT_EQ(product.LocalFiles.Item(1).FilePath, system.string() + "/");
    EXPECT_EQ(progress->texts.front(), "Reading Product File");
}

// An installed lister reads the file shipped in the installation's shared files, whatever folder
// the per-program settings are in; one of the build tree reads the file beside it.
TEST(VersionListing, TheShippedProductFileListsTheInstalledPrograms) {
    jxtest::TempFolder temp;
    const std::filesystem::path bin = temp / "prefix" / "bin";
    // The macro holds the way from the program folder to the shared one. Normalising removes any
    // parent steps, so the path can be compared as text with the returned one.
    const std::filesystem::path shared = (bin / JX_DATA_FROM_PROGRAM).lexically_normal();
    std::filesystem::create_directories(shared);
    for (const char* program : {"JX", "JXVersion"}) temp.Write(("prefix/bin/" + std::string(program)), "x");
    temp.Write((std::filesystem::relative(shared, temp.path()) / "jxversion.ijx").string(),
               "[GENERAL]\r\nPRODUCT=Jexline\r\n[FILE]\r\nFILENAME=JX\r\nFILEPATH=%APPPATH%\r\n"
               "FILENAME=JXVersion\r\nFILEPATH=%APPPATH%\r\nFILENAME=jxMissing\r\nFILEPATH=%APPPATH%\r\n");
    const std::string shipped = support::ShippedProductFile(bin.string());
    EXPECT_EQ(shipped, (shared / "jxversion.ijx").string());
    // The build folder is never created here, so the path beside the program is returned even when
    // no file is there.
    EXPECT_EQ(support::ShippedProductFile((temp / "build").string()),
              (temp / "build" / "jxversion.ijx").string());

    InstalledProgress progress;
    // Only the program folder is given, as the listed entries use no other token.
    ProductFile product(VersionFolders{.system = "", .dao = "", .appPath = bin.string()});
    product.LoadProductFile(shipped);
    product.ScanLocalSystem();
    EXPECT_EQ(product.Product, "Jexline");
    ASSERT_EQ(product.LocalFiles.Count(), 3);
    // The programs have no extension, so their whole name is the key.
    EXPECT_TRUE(product.LocalFiles.Item("JX").Found);
    EXPECT_TRUE(product.LocalFiles.Item("JXVersion").Found);
    EXPECT_FALSE(product.LocalFiles.Item("jxMissing").Found);
}

TEST(VersionListing, AMissingProductFileIsNamed) {
    jxtest::TempFolder temp;
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    InstalledProgress progress;
    const std::string path = (temp / "jxversion.ijx").string();
    ProductFile product = support::LoadVersionListing(path);
    EXPECT_EQ(product.LocalFiles.Count(), 0);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log().back().prompt, std::string(support::kNoProductFile) + path);
    EXPECT_EQ(ui::headless::Log().back().title, "JXVersion");
    // Emptied so that the check below sees only what the second load shows; with the file present,
    // no message may appear.
    ui::headless::Clear();
    temp.Write("jxversion.ijx", "[GENERAL]\r\nPRODUCT=Suite\r\n");
    support::LoadVersionListing(path);
    EXPECT_TRUE(ui::headless::Log().empty());
}

}  // namespace
