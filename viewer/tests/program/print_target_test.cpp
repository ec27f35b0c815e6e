// The file a print goes to, as users name it on the command line: never a file of an application,
// the settings store or what is no file, and never a page cut short; and an application whose data
// file is no file, refused with its name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "testing/FileSizeLimit.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"
#include "viewer/tests/program/ViewerRun.h"

namespace {

using viewer::testing::CopySample;
using viewer::testing::Registry;
using viewer::testing::StartViewer;
using viewer::testing::ViewerRun;

constexpr const char* kPdfMagic = "%PDF-";

bool IsWholePdf(const std::filesystem::path& path) {
    const std::string bytes = files::ReadAllBytes(path.string());
    return bytes.starts_with(kPdfMagic) && bytes.find("%%EOF") != std::string::npos;
}

// Beside the copy of the sample: another application, a popup table, a user's notes and the
// settings store with a key of the user's.
struct PrintFolders {
    jxtest::TempFolder temp;
    std::filesystem::path apps = CopySample(temp);
    PrintFolders() {
        std::filesystem::create_directories(temp / "victim");
        for (const char* extension : {".jxt", ".jxd"})
            std::filesystem::copy_file(apps / (std::string("Line1") + extension),
                                       temp / "victim" / (std::string("Real") + extension));
        temp.Write("victim/Parts.ypd", "a popup table");
        temp.Write("notes.txt", "my notes\r\n");
        temp.Write("registry.txt", "[HKLM\\SOFTWARE\\User]\nKey=kept\n");
        std::filesystem::create_directories(temp / "out");
    }
};

TEST(ViewerPrintTarget, ANameNoOutputMayTakeIsRefusedAtOnceWithNothingWritten) {
    const struct Case {
        const char* name;
        std::string print;  // the --print value, relative to the temp folder
        std::string named;  // what the message names; empty: the absolute print name
        std::function<void(const PrintFolders&)> place;
    } cases[] = {
        {"the open application's data file", "line apps/Line1.jxd", {}, {}},
        {"its template in another letter case", "line apps/LINE1.JXT", {}, {}},
        {"its index", "line apps/line1.jxi", {}, {}},
        {"another application's data file", "victim/Real.jxd", {}, {}},
        {"a new file named as a member", "out/Page.jxd", {}, {}},
        {"a popup table", "victim/Parts.ypd", {}, {}},
        {"a hard link to a data file",
         "out/hard.pdf",
         {},
         [](const PrintFolders& f) {
             std::filesystem::create_hard_link(f.temp / "victim/Real.jxd", f.temp / "out/hard.pdf");
         }},
        {"a link to a data file",
         "out/soft.pdf",
         {},
         [](const PrintFolders& f) {
             std::filesystem::create_symlink("../victim/Real.jxd", f.temp / "out/soft.pdf");
         }},
        {"the settings store", "registry.txt", {}, {}},
        {"a link to the settings store",
         "out/store.pdf",
         {},
         [](const PrintFolders& f) {
             std::filesystem::create_symlink("../registry.txt", f.temp / "out/store.pdf");
         }},
        {"a temporary set's name", "line apps/$TEMP$Line1.jxd", {}, {}},
        {"a FIFO",
         "out/pipe.pdf",
         {},
         [](const PrintFolders& f) { ASSERT_EQ(mkfifo((f.temp / "out/pipe.pdf").c_str(), 0600), 0); }},
        {"a device", "/dev/full", {}, {}},
        {"a link to a device",
         "out/zero.pdf",
         {},
         [](const PrintFolders& f) {
             std::filesystem::create_symlink("/dev/zero", f.temp / "out/zero.pdf");
         }},
        {"a folder",
         "out/folder.pdf",
         {},
         [](const PrintFolders& f) { std::filesystem::create_directory(f.temp / "out/folder.pdf"); }},
        {"an empty name", "", "--print names no file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintFolders f;
        if (c.place) c.place(f);
        const auto before = jxtest::FilesBelow(f.temp.path());
        const std::string notes = files::ReadAllBytes((f.temp / "notes.txt").string());
        const ViewerRun run = StartViewer(f.temp, f.temp.path(),
                                          {"--screen=Control", "--print=" + c.print, "line apps/Line1.jxt"});
        EXPECT_EQ(run.status, 1) << run.errors;
        const std::string named = !c.named.empty()           ? c.named
                                  : c.print.starts_with("/") ? c.print
                                                             : (f.temp / c.print).string();
        EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("nothing is"), std::string::npos) << run.errors;
        auto after = jxtest::FilesBelow(f.temp.path());
        after.erase("stdout.txt");
        after.erase("stderr.txt");
        EXPECT_EQ(jxtest::ChangedFiles(before, after), std::vector<std::string>{});
    }
}

TEST(ViewerPrintTarget, PrintWithoutAFileNameIsRefused) {
    const PrintFolders f;
    const ViewerRun run =
        StartViewer(f.temp, f.temp.path(), {"--screen=Control", "--print", "line apps/Line1.jxt"});
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("--print names no file"), std::string::npos) << run.errors;
}

// The page is written whole beside its name before it takes it: a disk that fills on the way leaves
// the old page (or none) and nothing else, and says so; a page that fits replaces the old one.
TEST(ViewerPrintTarget, AFullDiskLeavesTheOldPageAsItWasAndNothingBeside) {
    constexpr int64_t kRoomForAPage = 40 * 1024;  // the Control screen's page is several times larger
    for (const bool oldPage : {false, true}) {
        SCOPED_TRACE(oldPage ? "over an old page" : "a new page");
        const PrintFolders f;
        const std::filesystem::path pdf = f.temp / "out" / "control.pdf";
        if (oldPage) f.temp.Write("out/control.pdf", "the old page");
        const auto before = jxtest::FilesBelow(f.temp / "out");
        const int status = jxtest::RunWithFileSizeLimit(kRoomForAPage, [&] {
            return StartViewer(f.temp, f.temp.path(),
                               {"--screen=Control", "--print=" + pdf.string(), "line apps/Line1.jxt"})
                .status;
        });
        const std::string errors = f.temp.Read("stderr.txt");
        EXPECT_EQ(status, 1) << errors;
        EXPECT_NE(errors.find("Nothing could be printed to " + pdf.string() + ": Disk full."),
                  std::string::npos)
            << errors;
        EXPECT_EQ(jxtest::FilesBelow(f.temp / "out"), before);

        const ViewerRun printed = StartViewer(
            f.temp, f.temp.path(), {"--screen=Control", "--print=" + pdf.string(), "line apps/Line1.jxt"});
        EXPECT_EQ(printed.status, 0) << printed.errors;
        EXPECT_TRUE(IsWholePdf(pdf));
        EXPECT_EQ(std::filesystem::directory_iterator(f.temp / "out")->path(), pdf);
    }
}

// A link to a user's file is a name like any other: the page takes the name, and the file the link
// led to stays as it was.
TEST(ViewerPrintTarget, APrintOntoALinkToAUsersFileLeavesThatFile) {
    const PrintFolders f;
    std::filesystem::create_symlink("../notes.txt", f.temp / "out/notes.pdf");
    const ViewerRun run = StartViewer(f.temp, f.temp.path(),
                                      {"--screen=Control", "--print=out/notes.pdf", "line apps/Line1.jxt"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(f.temp.Read("notes.txt"), "my notes\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(f.temp / "out/notes.pdf"));
    EXPECT_TRUE(IsWholePdf(f.temp / "out/notes.pdf"));
}

// Every screen's printer (the log sheet's grid, the report, the pictures) writes beside the name.
TEST(ViewerPrintTarget, EveryScreenOnAFullDiskReportsIt) {
    constexpr int64_t kRoomForNoPage = 2 * 1024;
    for (const char* screen : {"Log", "Report", "Summary", "Trieto", "Add"}) {
        SCOPED_TRACE(screen);
        const PrintFolders f;
        const std::filesystem::path pdf = f.temp / "out" / "page.pdf";
        const int status = jxtest::RunWithFileSizeLimit(kRoomForNoPage, [&] {
            return StartViewer(
                       f.temp, f.temp.path(),
                       {std::string("--screen=") + screen, "--print=" + pdf.string(), "line apps/Line1.jxt"})
                .status;
        });
        const std::string errors = f.temp.Read("stderr.txt");
        EXPECT_EQ(status, 1) << errors;
        EXPECT_NE(errors.find("Disk full"), std::string::npos) << errors;
        EXPECT_TRUE(std::filesystem::is_empty(f.temp / "out"));
    }
}

// A data file that is no file holds no records: the open is refused naming it and what it is, at
// once, with or without a print.
TEST(ViewerOpen, ADataFileThatIsNoFileIsRefusedNamingIt) {
    const struct Case {
        const char* name;
        const char* kind;
        std::function<void(const std::filesystem::path& data)> place;
    } cases[] = {
        {"a FIFO", "a FIFO",
         [](const std::filesystem::path& data) { ASSERT_EQ(mkfifo(data.c_str(), 0600), 0); }},
        {"a folder", "a folder",
         [](const std::filesystem::path& data) { std::filesystem::create_directory(data); }},
        {"a link to /dev/zero", "a device",
         [](const std::filesystem::path& data) { std::filesystem::create_symlink("/dev/zero", data); }},
    };
    for (const Case& c : cases) {
        for (const bool print : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (print ? ", printed" : ", opened"));
            const PrintFolders f;
            const std::filesystem::path data = f.apps / "Line1.jxd";
            std::filesystem::remove(data);
            c.place(data);
            std::vector<std::string> arguments = {"line apps/Line1.jxt"};
            if (print) arguments.insert(arguments.begin(), {"--screen=Control", "--print=out/x.pdf"});
            const ViewerRun run = StartViewer(f.temp, f.temp.path(), arguments);
            EXPECT_EQ(run.status, 1) << run.errors;
            EXPECT_NE(run.errors.find(data.string() + " is " + c.kind + ", not a file"), std::string::npos)
                << run.errors;
            EXPECT_TRUE(std::filesystem::is_empty(f.temp / "out"));
        }
    }
}

}  // namespace
