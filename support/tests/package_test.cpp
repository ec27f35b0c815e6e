/*
 * Packs applications from a temporary folder into zip files and reads the archives back with
 * libzip to check which entries they hold. The fixture creates the applications, fixes the clock,
 * silences the headless user interface and loads an inventory with every row marked. Tests then
 * change marks with Toggle and run the whole path through Build, which answers the save dialog in
 * advance. Dialogs and message boxes are checked through the headless log. Separate tests call the
 * naming functions and the zip writer directly.
 */
#include "support/Package.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "testing/TempFolder.h"

namespace {

using support::Inventory;

// The vector keeps archive order and repeated names, which the duplicate checks count; the map
// would fold repeats into one entry.
struct Archive {
    std::vector<std::string> names;
    std::map<std::string, std::string> contents;
};

// An archive that cannot be opened gives nullopt, which differs from an archive that opens with no
// entries.
std::optional<Archive> ReadArchive(const std::string& path) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!zip) return std::nullopt;
    Archive archive;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        std::string name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        zip_stat_t st;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer takes its size from the stat call above, so the stat must come before the
        // read.
        std::string bytes(st.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), st.size);
        zip_fclose(file);
        archive.names.push_back(name);
        archive.contents[name] = bytes;
    }
    zip_close(zip);
    return archive;
}

void MakeApplication(const std::filesystem::path& base, const std::string& popup, const std::string& input,
                     bool withViews) {
    jxaccess::JXaccess a;
    a.setTitle(base.filename().string());
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    fields->Add("Part", "P", 8)->setPopup(popup);
    fields->Add("Gauge", "N", 8, 2)->setInputFile(input);
    a.setPreProcess("batch.bat ~A");
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(base.string()));
    if (withViews) {
        a.Views()->Add("All", 1);
        a.Views()->Add("Shift A ", 3);
        a.SaveViewsDirectory();
    }
    a.CloseFile();
}

class PackageTest : public ::testing::Test {
protected:
    PackageTest() {
        apps = (temp / "Apps").string();
        std::filesystem::create_directories(apps);
        // LINE1 and LINE2 name the same popup as parts and PARTS, so with everything marked the
        // file is reached twice in two spellings. LINE2's input file lies outside the applications
        // folder, which tests how such paths are named in the archive.
        MakeApplication(temp / "Apps" / "LINE1", apps + "/parts", "", true);
        temp.Write("Apps/LINE1.V1", "view 1");
        temp.Write("Apps/LINE1.V3", "view 3");
        temp.Write("Apps/LINE1.JXA", "attributes");
        MakeApplication(temp / "Apps" / "LINE2", apps + "/PARTS", "../other/in.txt", false);
        temp.Write("other/in.txt", "42");
        for (const char* name : {"Apps/parts.ypt", "Apps/parts.ypi", "Apps/parts.ypd"})
            temp.Write(name, name);
        // The clock is fixed at noon, half a day past the date. It is shared by the whole process,
        // as is the headless log, so the destructor resets both.
        vb::SetClockForTesting(vb::DateSerial(2005, 8, 25) + 0.5);
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Comes last because the inventory lists what is on disk at this moment.
        inventory.Load_Grid(apps);
    }
    ~PackageTest() override {
        vb::ResetClockForTesting();
        ui::headless::Clear();
    }
    int Row(const std::string& id) const {
        for (std::size_t i = 0; i < inventory.Rows().size(); ++i)
            if (inventory.Rows()[i].id == id) return static_cast<int>(i);
        // Records the failure but returns row 0, the root, so that the caller still has a valid
        // index.
        ADD_FAILURE() << id;
        return 0;
    }
    // The answer is queued before the call because the save dialog takes it during Build_Package.
    // No answer stands for a cancelled dialog. The archive is looked up under the extended name,
    // so an answer of "pack" is read from pack.ZIP.
    std::optional<Archive> Build(const std::optional<std::string>& answer) {
        ui::headless::QueueAnswer(ui::Answer::Text(answer));
        support::Build_Package(inventory, "JXFilePack");
        return answer ? ReadArchive(support::WithZipExtension(*answer)) : std::nullopt;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> prompts;
        for (const auto& shown : ui::headless::Log())
            if (shown.kind == "MsgBox") prompts.push_back(shown.prompt);
        return prompts;
    }

    jxtest::TempFolder temp;
    std::string apps;
    Inventory inventory;
};

TEST(PackageNames, ProposedNameAndExtension) {
    vb::SetClockForTesting(vb::DateSerial(2005, 8, 25));
    EXPECT_EQ(support::ProposedPackageName(), "JXFilePackage[2005_08_25].zip");
    vb::ResetClockForTesting();
    // An extension in any case is kept as typed, and otherwise .ZIP is added. The plain name "zip"
    // has no dot, so it becomes zip.ZIP.
    const std::pair<const char*, const char*> cases[] = {
        {"PACK", "PACK.ZIP"}, {"pack.zip", "pack.zip"}, {"a.Zip", "a.Zip"}, {"zip", "zip.ZIP"}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(support::WithZipExtension(name), expected);
}

TEST(PackageNames, EntryNamesStayInsideTheArchive) {
    // Paths under the folder become relative to it; others keep their folders but lose the leading
    // slash or drive. Parent steps are resolved first, so /a/Apps/../other/in.txt gives
    // a/other/in.txt, and those that climb above the root are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/Apps/LINE1.jxt", "LINE1.jxt"},    {"/a/Apps/sub/x.ypt", "sub/x.ypt"},
        {"/a/other/in.txt", "a/other/in.txt"}, {"/a/Apps/../other/in.txt", "a/other/in.txt"},
        {"/../../etc/passwd", "etc/passwd"},   {"C:\\data\\x.txt", "data/x.txt"}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(support::ArchiveEntryName(path, "/a/Apps/"), expected);
}

TEST_F(PackageTest, OneViewPacksAReducedViewsDirectoryAndLeavesTheOwnOneAlone) {
    std::string own = apps + "/LINE1.yvm";
    ASSERT_TRUE(std::filesystem::exists(own));
    std::string ownBytes = temp.Read("Apps/LINE1.yvm");
    // The inode is kept along with the bytes: a file replaced by an identical copy would pass the
    // content check but get another inode.
    struct stat before {};
    ::stat(own.c_str(), &before);

    inventory.Toggle(0);  // nothing
    // With everything cleared by the root toggle, only the data file and view 3 are marked. The
    // template still goes in, and the JXA and jxi files come along with the data file.
    inventory.Toggle(Row("1-JXD"));
    inventory.Toggle(Row("1-LINE1.V3"));
    auto archive = Build((temp / "pack").string());
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->names, (std::vector<std::string>{"LINE1.jxt", "LINE1.jxd", "LINE1.JXA", "LINE1.jxi",
                                                        "LINE1.V3", "LINE1.yvm"}));
    // The packed directory is written anew with view 3 alone, and the trailing space of "Shift A "
    // is gone.
    EXPECT_EQ(archive->contents["LINE1.yvm"],
              "[VIEWS]\r\n   DEFAULT         = 0\r\n   VIEW            = 3,Shift A\r\n");
    EXPECT_EQ(temp.Read("Apps/LINE1.yvm"), ownBytes);
    struct stat after {};
    ::stat(own.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    for (const auto& entry : std::filesystem::directory_iterator(apps))
        EXPECT_EQ(entry.path().filename().string().find('$'), std::string::npos) << entry.path();
    EXPECT_EQ(Messages(), std::vector<std::string>{"JxFilePack Has Succesfully Created the '" +
                                                   (temp / "pack").string() + ".ZIP' Zip Package."});
}

TEST_F(PackageTest, EverythingMarkedPacksEachFileOnce) {
    auto archive = Build((temp / "all.zip").string());
    ASSERT_TRUE(archive);
    const auto& n = archive->names;
    EXPECT_EQ(std::count(n.begin(), n.end(), "parts.ypt"), 1);
    EXPECT_EQ(std::count(n.begin(), n.end(), "parts.ypd"), 1);
    EXPECT_EQ(std::count(n.begin(), n.end(), "LINE2.jxt"), 1);
    for (const std::string& name : n) {
        // A result of 0 means that the name starts with batch.bat. The batch command is listed and
        // marked, yet must not become an entry.
        EXPECT_NE(name.find("batch.bat"), 0u) << name;
        EXPECT_NE(name.front(), '/') << name;
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
    }
    // The entry carries the temporary folder's own path in front, which differs between runs, so
    // only its end is compared.
    auto input =
        std::find_if(n.begin(), n.end(), [](const std::string& e) { return e.ends_with("other/in.txt"); });
    ASSERT_NE(input, n.end());
    EXPECT_EQ(archive->contents[*input], "42");
}

TEST_F(PackageTest, AnUnmarkedDataFileLeavesOutItsCompanions) {
    // Everything starts marked, so one toggle clears LINE1's data file; LINE2's data file must
    // still be packed.
    inventory.Toggle(Row("1-JXD"));
    auto archive = Build((temp / "nodata.zip").string());
    ASSERT_TRUE(archive);
    for (const char* name : {"LINE1.jxd", "LINE1.JXA", "LINE1.jxi"})
        EXPECT_EQ(std::count(archive->names.begin(), archive->names.end(), name), 0) << name;
    EXPECT_EQ(std::count(archive->names.begin(), archive->names.end(), "LINE2.jxd"), 1);
}

TEST_F(PackageTest, CancelWritesNothing) {
    Build(std::nullopt);
    EXPECT_TRUE(Messages().empty());
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_NE(entry.path().extension(), ".zip") << entry.path();
}

TEST_F(PackageTest, NothingMarkedWritesAValidEmptyArchive) {
    inventory.Toggle(0);
    auto archive = Build((temp / "empty.zip").string());
    // libzip itself leaves no file behind when an archive without entries is closed, so opening
    // this one shows that an empty package really was written.
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->names.empty());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(PackageTest, AnUnwritableTargetShowsTheErrorAndNoSuccess) {
    // The first pass fails with entries to pack. The second clears the root mark and fails with
    // none, so both kinds of package must report the error.
    for (bool empty : {false, true}) {
        ui::headless::Clear();
        if (empty) inventory.Toggle(0);
        Build((temp / "no" / "such" / "pack.zip").string());
        auto log = ui::headless::Log();
        ASSERT_EQ(log.size(), 2u) << empty;  // the dialog, then the error
        EXPECT_EQ(log[1].style & ui::vbCritical, ui::vbCritical);
        EXPECT_EQ(log[1].title, "JXFilePack");
        EXPECT_EQ(log[1].prompt.find("Succesfully"), std::string::npos);
    }
}

// A package goes to no file of an application, and a FIFO among the files to pack is refused at
// once instead of read: the error names it and nothing is written.
TEST(PackageWrite, NoApplicationFileTakesAPackageAndNoFifoIsPacked) {
    jxtest::TempFolder temp;
    temp.Write("app/Line1.jxt", "[GENERAL]\r\n");
    temp.Write("app/Line1.jxd", "records");
    const std::string data = (temp / "app/Line1.jxd").string();
    // The target differs from the data file only in case and must still be refused. WriteZip
    // reports a refusal as text, so an empty result would mean success.
    EXPECT_NE(support::WriteZip((temp / "app/LINE1.JXD").string(), {{data, "Line1.jxd"}}), "");
    EXPECT_EQ(temp.Read("app/Line1.jxd"), "records");
    ASSERT_EQ(mkfifo((temp / "app/pipe").c_str(), 0600), 0);
    // Opening a FIFO for reading blocks until a writer appears. If the packer tried that, the
    // alarm's signal would end the process after a minute instead of hanging the test run.
    alarm(60);
    const std::string refused = support::WriteZip(
        (temp / "pack.zip").string(), {{data, "Line1.jxd"}, {(temp / "app/pipe").string(), "pipe"}});
    alarm(0);
    EXPECT_NE(refused.find("pipe"), std::string::npos) << refused;
    // The data file ahead of the pipe could be packed, so this also shows that no partial archive
    // remains.
    EXPECT_FALSE(std::filesystem::exists(temp / "pack.zip"));
}

}  // namespace
