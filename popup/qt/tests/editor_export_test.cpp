// The editor's Export To Excel on the offscreen platform, onto the names a user may choose: a file
// of an application or of the system, a read-only file, what is no file, or one it cannot replace
// gets a message naming it and keeps its bytes, and the editor goes on; a new name gets the workbook.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/QtDialogs.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Conversions.h"
#include "platform/xlsx/Workbook.h"
#include "popup/qt/tests/EditorFixture.h"
#include "testing/MemberFiles.h"
#include "testing/QtTesting.h"

namespace popup::qt::testing {
namespace {

namespace fs = std::filesystem;

class EditorExport : public EditorTest {
protected:
    // Clicks the button with `path` chosen in the save dialog; what the user was shown.
    std::vector<ui::Shown> ExportTo(const std::string& path) {
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Text(path));
        control->cmdExport->click();
        QApplication::processEvents();
        return ui::headless::Log();
    }
    // The message shown as the user sees it, saved beside the test program.
    static void Shot(const ui::Shown& shown, const char* name) {
        const auto box = jxqt::MakeMessageBox(shown.prompt, shown.style, shown.title);
        box->show();
        jxtesting::Screenshot(*box, name);
        box->close();
    }
};

TEST_F(EditorExport, AWorkbookGoesOnlyWhereItMayAndAFailureIsShown) {
    WriteSet("DEFECTS", {"Area", "Defect"}, {{"01", {"Paint", "P"}}, {"0101", {"Runs", "R"}}});
    Open("DEFECTS");
    jxtest::WriteEveryMember(folder, "apps/Line1");
    const std::string store = registry::StoreFile();
    folder.Write(fs::relative(store, folder.path()).string(), "[HKEY_CURRENT_USER]\r\n");
    folder.Write("home/kept.xlsx", "a workbook of the user's");
    fs::permissions(folder / "home/kept.xlsx", fs::perms(0444), fs::perm_options::replace);
    folder.Write("home/fixed.xlsx", "a workbook that cannot be replaced");
    const bool immutable =
        std::system(("chattr +i '" + (folder / "home/fixed.xlsx").string() + "' 2>/dev/null").c_str()) == 0;
    ASSERT_EQ(mkfifo((folder / "home/pipe.xlsx").c_str(), 0600), 0);
    fs::create_directory(folder / "home/folder.xlsx");
    struct Case {
        std::string path, shown;
    };
    std::vector<Case> cases = {
        {Folder() + "apps/Line1.jxd", "a file of the application " + Folder() + "apps/Line1"},
        {Folder() + "apps/Line1.jxt", "a file of the application"},
        {Folder() + "apps/LINE1.JXI", "a file of the application"},
        {Folder() + "DEFECTS.ypd", "a popup table"},
        {store, "the settings store"},
        {Folder() + "home/kept.xlsx", "a read-only file"},
        {Folder() + "home/pipe.xlsx", "a FIFO, not a file"},
        {Folder() + "home/folder.xlsx", "a folder, not a file"},
    };
    if (immutable) cases.push_back({Folder() + "home/fixed.xlsx", "could not be written: Permission denied"});
    const auto before = jxtest::FilesBelow(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<ui::Shown> shown = ExportTo(c.path);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].kind, "SaveFile");
        EXPECT_EQ(shown[1].kind, "MsgBox");
        EXPECT_NE(shown[1].prompt.find(c.path), std::string::npos) << shown[1].prompt;
        EXPECT_NE(shown[1].prompt.find(c.shown), std::string::npos) << shown[1].prompt;
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder.path())), std::vector<std::string>{});
    Shot(ExportTo(Folder() + "apps/Line1.jxd").back(), "popup_export_refused.png");
    if (immutable) {
        Shot(ExportTo(Folder() + "home/fixed.xlsx").back(), "popup_export_failed.png");
        std::system(("chattr -i '" + (folder / "home/fixed.xlsx").string() + "'").c_str());
    }

    // The editor goes on: a new name takes the workbook, which is opened for the user.
    const std::vector<ui::Shown> done = ExportTo(Folder() + "home/book.xlsx");
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1].kind, "ShellOpen");
    const xlsx::Workbook book = xlsx::ReadWorkbook(Folder() + "home/book.xlsx");
    ASSERT_EQ(book.sheets.size(), 1u);
    const auto& cells = book.sheets[0].cells;
    ASSERT_GE(cells.size(), 2u);
    ASSERT_GE(cells[1].size(), 3u);
    EXPECT_EQ(vb::CStr(cells[1][0]), "0101");
    EXPECT_EQ(vb::CStr(cells[1][2]), "Runs");
}

}  // namespace
}  // namespace popup::qt::testing
