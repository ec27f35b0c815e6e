#pragma once
// Files a print may never go to, for the tests of every window that prints onto the process
// printer's file: a file of an application (by name, in another letter case, a new one named as a
// member), the settings store (also through a link), a FIFO, a folder, and a disk that fills on the
// way. Each print must tell the user why, naming the file, and change no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/qt/Printer.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "testing/FileSizeLimit.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace jxtest {

// The messages the print showed since the log was last cleared.
inline std::string PrintMessagesShown() {
    std::string shown;
    for (const ui::Shown& box : ui::headless::Log())
        if (box.kind == "MsgBox") shown += box.prompt + "\n";
    return shown;
}

// A folder for one case; the settings and system folders of the test's own, when it has them, are
// kept.
inline std::unique_ptr<TempFolder> CaseFolder() {
    return std::make_unique<TempFolder>(std::getenv("JX_REGISTRY") == nullptr);
}

// Runs `print` (a window's print onto the process printer's file) with the printer set up to print
// onto each file a print may never go to, and onto a disk that fills on the way.
inline void ExpectPrintsOntoNoFileOutputMayTake(const std::function<void()>& print) {
    struct Case {
        const char* name;
        std::string target;  // relative to the folder
        std::function<void(const TempFolder&)> place;
    };
    const std::vector<Case> cases = {
        {"an application's data file", "app/Line1.jxd", {}},
        {"its template in another letter case", "app/LINE1.JXT", {}},
        {"a new file named as a member", "out/Page.jxd", {}},
        {"the settings store", "", {}},
        {"a link to the settings store", "out/store.pdf",
         [](const TempFolder& temp) {
             std::filesystem::create_symlink(registry::StoreFile(), temp / "out/store.pdf");
         }},
        {"a FIFO", "out/pipe.pdf",
         [](const TempFolder& temp) { ASSERT_EQ(mkfifo((temp / "out/pipe.pdf").c_str(), 0600), 0); }},
        {"a folder", "out/folder.pdf",
         [](const TempFolder& temp) { std::filesystem::create_directory(temp / "out/folder.pdf"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = CaseFolder();
        const TempFolder& temp = *folder;
        WriteEveryMember(temp, "app/Line1");
        const std::string store = registry::StoreFile();
        const bool storeMade = !std::filesystem::exists(store);
        if (storeMade) {
            std::filesystem::create_directories(std::filesystem::path(store).parent_path());
            files::WriteAllBytes(store, "[HKEY_CURRENT_USER]\r\n");
        }
        const std::string storeBytes = files::ReadAllBytes(store);
        std::filesystem::create_directories(temp / "out");
        if (c.place) c.place(temp);
        const std::string target = c.target.empty() ? store : (temp / c.target).string();
        const auto before = FilesBelow(temp.path());
        ui::headless::Clear();
        jxqt::Printer::Current().setOutputFile(target);
        print();
        jxqt::Printer::Current().Reset();
        const std::string shown = PrintMessagesShown();
        EXPECT_NE(shown.find(target), std::string::npos) << shown;
        EXPECT_NE(shown.find("nothing is"), std::string::npos) << shown;
        EXPECT_EQ(ChangedFiles(before, FilesBelow(temp.path())), std::vector<std::string>{});
        EXPECT_EQ(files::ReadAllBytes(store), storeBytes);
        if (storeMade) std::filesystem::remove(store);
    }
    // A page of any window is larger than this.
    constexpr int64_t kRoomForAPage = 1024;
    SCOPED_TRACE("a full disk");
    const auto folder = CaseFolder();
    const TempFolder& temp = *folder;
    const std::string target = temp.Write("out/page.pdf", "the old page").string();
    const auto before = FilesBelow(temp.path());
    ui::headless::Clear();
    jxqt::Printer::Current().setOutputFile(target);
    {
        const FileSizeLimited full(kRoomForAPage);
        print();
    }
    jxqt::Printer::Current().Reset();
    const std::string shown = PrintMessagesShown();
    EXPECT_NE(shown.find("Nothing could be printed to " + target + ": Disk full."), std::string::npos)
        << shown;
    EXPECT_EQ(ChangedFiles(before, FilesBelow(temp.path())), std::vector<std::string>{});
}

}  // namespace jxtest
