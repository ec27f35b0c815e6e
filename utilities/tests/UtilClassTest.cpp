// The entry object: operations created on first use, their wizards' Show and Quit with the menu,
// and Export and Move taking turns with the one selection engine state of the process.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "utilities/UtilClass.h"
#include "utilities/UtilityWindows.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

// Records every window call as "<call> <window>".
class RecordedWindows {
public:
    RecordedWindows() {
        const auto record = [this](const char* call) {
            return [this, call](UtilityWindow window) {
                calls.push_back(std::string(call) + " " + Name(window));
            };
        };
        InstallUtilityWindows({record("show"), record("hide"), record("unload"),
                               [](UtilityWindow window) { return window == UtilityWindow::Menu; }});
    }
    ~RecordedWindows() { InstallUtilityWindows({}); }
    std::vector<std::string> calls;

private:
    static const char* Name(UtilityWindow window) {
        switch (window) {
            case UtilityWindow::Menu: return "menu";
            case UtilityWindow::Export: return "export";
            case UtilityWindow::Move: return "move";
            default: return "reorg";
        }
    }
};

using Calls = std::vector<std::string>;

TEST(UtilClassTest, WizardsComeAndGoWithTheMenu) {
    RecordedWindows windows;
    {
        UtilClass util;
        ExportClass& exporter = util.Export();
        EXPECT_EQ(&util.Export(), &exporter) << "created once";
        util.Hide();
        exporter.Show();
        EXPECT_FALSE(exporter.Visible());
        exporter.Quit();
        EXPECT_EQ(windows.calls, (Calls{"hide menu", "show export", "unload export", "show menu"}));
        windows.calls.clear();
        util.Reorg().RunDirect = true;
        util.Reorg().Quit();
        EXPECT_EQ(windows.calls, (Calls{"unload reorg"})) << "no menu after a direct run";
        windows.calls.clear();
        util.Move();
    }
    EXPECT_EQ(windows.calls, (Calls{"unload export", "unload move", "unload reorg", "unload menu"}));
}

TEST(UtilClassTest, QuitReleasesTheProgramsEntryObject) {
    RecordedWindows windows;
    ProgramUtilities() = std::make_unique<UtilClass>();
    ProgramUtilities()->Show();
    ProgramUtilities()->Quit();
    EXPECT_EQ(ProgramUtilities(), nullptr);
    EXPECT_EQ(windows.calls, (Calls{"show menu", "unload menu"}));
}

class UtilClassRunTest : public ExportFixture {};

TEST_F(UtilClassRunTest, ExportMoveExportKeepTheirOwnSelections) {
    const std::string first = CreateApplication(
        "First", {{"Width", "N", 6, 2}},
        {{"2004-03-01", "08:00:00", {vb::Variant(1.5)}}, {"2004-03-01", "08:01:00", {vb::Variant(2.5)}}});
    const std::string second = CreateApplication("Second", {{"Width", "N", 6, 2}},
                                                 {{"2004-03-01", "09:00:00", {vb::Variant(7.0)}},
                                                  {"2004-03-01", "09:01:00", {vb::Variant(8.0)}},
                                                  {"2004-03-01", "09:02:00", {vb::Variant(9.0)}}});
    UtilClass util;
    ExportClass& exporter = util.Export();
    exporter.Template = first;
    exporter.View = "ALL";
    exporter.Database = Path("out.csv");
    exporter.Execute();
    const std::string exported = Read(Path("out.csv"));

    MoveClass& move = util.Move();
    move.Template = second;
    move.View = "ALL";
    move.Archive = Path("Archive.jxt");
    move.KeepSelected = true;
    move.Execute();
    EXPECT_EQ(move.RecordsMoved(), 0);
    EXPECT_EQ(move.RecordsKept(), 3);

    exporter.View.clear();  // the held engine, were it still held, would run as it is
    exporter.Execute();
    EXPECT_EQ(exporter.RecordsExported(), 2);
    EXPECT_EQ(Read(Path("out.csv")), exported);
    EXPECT_NE(exported.find("1.50"), std::string::npos);
    EXPECT_EQ(move.RecordsKept(), 3) << "the export raised no event of the move";
}

}  // namespace
}  // namespace jxutil::testing
