/*
 * Drives a real main window with an Application attached to it, then checks the widgets, the
 * shared viewer state, the registry and the written files. The fixture makes the window from
 * TheViewerState() and the Application from the window, and takes them down in that same order.
 * Tests find widgets by object name, trigger actions or send mouse and key events, and read the
 * outcome back from the widgets or from the headless log. Tests that need data open the sample
 * first, where a false result from OpenApplication means success. Hooks, the modal driver and the
 * current printer outlive a window, so the tests that set them also put them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/navigation/qt/Navigation.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/grid/Grid.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "repository/basRegistry.h"
#include "select/JXselect.h"
#include "testing/QtTesting.h"
#include "viewer/launch/LaunchList.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/MainLayout.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ToolbarButtons.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/ToolbarImages.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/shell/qt/frmVarInfo.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

class MainWindowTest : public testing::SampleFixture {
protected:
    // Qt needs its QApplication before the first widget, so it is fetched here, ahead of the
    // window that SetUp creates.
    MainWindowTest() : app_(jxtesting::App()) {}
    void SetUp() override {
        SampleFixture::SetUp();
        // The size is in twips, not pixels: at 15 twips per pixel, 12000 is 800 pixels wide.
        // Setting it for every test keeps a placement read by Reopen in an earlier test from
        // leaking in.
        TheViewerState().windowWidth = 12000;
        TheViewerState().windowHeight = 8000;
        window = new qt::frmMain(TheViewerState());
        // The Application is made from the window, so the window has to exist first.
        application = Application::Create(*window);
    }
    void TearDown() override {
        // Closing comes before the delete because the close handling, which stores the placement,
        // needs a living window and its Application. Some tests have closed the window already, so
        // this may be a second close.
        window->close();
        delete window;
        application.reset();
        SampleFixture::TearDown();
    }
    // findChild gives null for an unknown name and the callers use the result at once, so the
    // names passed to these finders must match the object names that the window sets.
    QToolButton* Button(const char* key) { return window->findChild<QToolButton*>(key); }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QTabBar* Tabs() { return window->findChild<QTabBar*>("tabMain"); }
    jxgrid::Grid* LogSheet() { return window->findChild<jxgrid::Grid*>("VSFlexGrid1"); }
    // The number completes the object name: 3 finds ControlChart3. The tests use 1 to 4.
    jxcharts::qt::ControlChart* Chart(int n) {
        return window->findChild<jxcharts::qt::ControlChart*>(QString("ControlChart%1").arg(n));
    }
    // Closes the window as the user does and opens a new one from the stored placement.
    void Reopen() {
        // The close writes the placement to the registry and ReadWindowPlacement brings it back
        // into the viewer state, from which the new window is built. Pointers to widgets fetched
        // before this call dangle afterwards and must be looked up again.
        window->close();
        delete window;
        application.reset();
        ViewerState& g = TheViewerState();
        ReadWindowPlacement({30000, 20000}, g.windowLeft, g.windowTop, g.windowWidth, g.windowHeight,
                            g.windowState);
        window = new qt::frmMain(TheViewerState());
        application = Application::Create(*window);
        // Gives the event loop time to apply the window's state and geometry before a test reads
        // them.
        QTest::qWait(20);
    }
    // A maximised window reports the maximised area as its geometry, so the rectangle it would
    // return to is taken from normalGeometry().
    QRect NormalRect() const { return window->isMaximized() ? window->normalGeometry() : window->geometry(); }

    QApplication& app_;
    // Owned by the fixture: TearDown and Reopen delete it, so a test may close the window but not
    // delete it.
    qt::frmMain* window = nullptr;
    std::shared_ptr<Application> application;
};

TEST_F(MainWindowTest, EmptyWindowOffersOnlyOpenAndHelp) {
    EXPECT_EQ(window->windowTitle(), "JX 5");
    std::vector<std::string> on;
    // The loop follows the order of kToolbarButtons, so the expected list depends on that order as
    // well as on the enabled states.
    for (const ToolbarButton& button : kToolbarButtons)
        if (Button(button.key)->isEnabled()) on.push_back(button.key);
    EXPECT_EQ(on, (std::vector<std::string>{"Open", "Help"}));
    EXPECT_EQ(Button("Range")->text(), "Range On");
    EXPECT_EQ(Button("Views")->toolTip(), "Select Views");
    EXPECT_FALSE(Tabs()->isEnabled());
    // Tab indexes count from 0, so the last of the nine is 8. An assertion stops here because the
    // caption check below needs that tab.
    ASSERT_EQ(Tabs()->count(), 9);
    EXPECT_EQ(Tabs()->tabText(8), "&Add");
    EXPECT_FALSE(Action("mnuEdit")->isVisible());
    EXPECT_EQ(Action("mnuAbout")->text(), "About JX 5");
    EXPECT_TRUE(Action("mnuTrietoShowInterval")->isChecked());
    // The real controls are in place of their stand-ins.
    const jxgrid::GridModel& grid = LogSheet()->Model();
    EXPECT_FALSE(LogSheet()->isEnabled());
    EXPECT_EQ(grid.TextMatrix(0, 0), "Date");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Time");
    for (int col = 0; col < grid.Cols(); ++col) {
        EXPECT_EQ(grid.Format(0, col).backColor, 0xD2D2A5u);
        EXPECT_EQ(grid.EffectiveAlignment(0, col), 3);
    }
    EXPECT_TRUE(Chart(1)->KeptShowNavigationControl());
    EXPECT_TRUE(Chart(2)->KeptShowNavigationControl());
    // isHidden() tells whether the chart itself was hidden. A test with isVisible() would also be
    // false merely because a parent was not shown.
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Chart(n)->isHidden()) << n;
    // The style and width checks follow ControlChart1 as it was made.
    EXPECT_EQ(Chart(1)->ControlChartStyle(), 1);
    EXPECT_TRUE(Action("mnuControlChartLines")->isChecked());
    EXPECT_TRUE(Action("mnuRangeChartLines")->isChecked());
    EXPECT_FALSE(Action("mnuControlChartPoints")->isChecked());
    EXPECT_TRUE(Action("mnuLineWidthNum(0)")->isChecked());
    EXPECT_TRUE(window->findChild<jxcharts::qt::Navigation*>("Navigation1")->isHidden());
    QTest::qWait(50);
    jxtesting::Screenshot(*window, "viewer_main_empty.png");
}

TEST_F(MainWindowTest, TheToolbarShowsTheThemesPicturesAndNotTheLetterTiles) {
    // scripts/setup.sh installs the icon theme, so every image of the list is a picture.
    for (const char* key : kToolbarImages) {
        // Compared as images, pixel by pixel: a key without a picture in the theme would come out
        // equal to its letter tile and fail here.
        const QImage image = qt::ToolbarImage(key).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16)) << key;
        EXPECT_NE(image, qt::ToolbarTile(key).toImage()) << key;
    }
    for (const char* key : {"Zoom", "Filter"})
        EXPECT_NE(qt::ToolbarImage(key, true).toImage(), qt::ToolbarTile(key, true).toImage()) << key;
    // The buttons show them.
    const QImage open = Button("Open")->icon().pixmap(16, 16).toImage();
    // Both sides are converted to one format because QImage treats images of different formats as
    // unequal even when their pixels look alike.
    EXPECT_EQ(open.convertToFormat(QImage::Format_ARGB32),
              qt::ToolbarImage("Open").toImage().convertToFormat(QImage::Format_ARGB32));
    auto* toolbar = window->findChild<QToolBar*>();
    ASSERT_TRUE(toolbar);
    QTest::qWait(20);
    jxtesting::Screenshot(*toolbar, "viewer_main_toolbar.png");
}

TEST_F(MainWindowTest, TheOpenSampleFillsTheWindowAndATabClickSwitches) {
    // A false result means the sample opened; everything below depends on it, hence the assertion.
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    EXPECT_EQ(window->windowTitle(), "JX 5 - Line 1 - Shaft machining");
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(Button("Views")->isEnabled());
    EXPECT_TRUE(Action("mnuEdit")->isVisible());
    const QLabel* panel1 = window->findChild<QLabel*>("panel1");
    EXPECT_EQ(panel1->text().toStdString(), TheViewerState().appFile);
    auto* navigation = window->findChild<jxcharts::qt::Navigation*>("Navigation1");
    EXPECT_FALSE(navigation->isHidden());
    EXPECT_TRUE(LogSheet()->isEnabled());
    // The bar takes half the width and the tab strip starts below it.
    EXPECT_NEAR(navigation->width(), window->centralWidget()->width() / 2, 1);
    EXPECT_GE(Tabs()->y(), navigation->geometry().bottom());
    QTest::qWait(50);
    jxtesting::Screenshot(*window, "viewer_main_open.png");
    // A real click at the centre of the tab goes through the tab bar's own mouse handling; index 7
    // is the Report screen.
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(7).center());
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrReport);
    EXPECT_EQ(Tabs()->currentIndex(), 7);
    // Single letters typed into the window switch screens too. C leads to Control, where the
    // navigation bar is hidden, and two presses of O from there end on Report; the stop after the
    // first O is not checked.
    QTest::keyClick(window, Qt::Key_C);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrControl);
    EXPECT_TRUE(navigation->isHidden());
    QTest::keyClick(window, Qt::Key_O);
    QTest::keyClick(window, Qt::Key_O);
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrReport);
    application->CloseApplication();
    EXPECT_EQ(window->windowTitle(), "JX 5");
    EXPECT_FALSE(Tabs()->isEnabled());
    // After a close the grid has no rows or columns at all, unlike the grid of a new window, which
    // has its header row with Date and Time.
    EXPECT_EQ(LogSheet()->Model().Rows(), 0);
    EXPECT_EQ(LogSheet()->Model().Cols(), 0);
    EXPECT_FALSE(LogSheet()->isEnabled());
}

// The window on each of its screens, and the variable information window over it, show their
// texts whole.
TEST_F(MainWindowTest, EveryScreenShowsItsTextsWhole) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    for (int tab = 0; tab < Tabs()->count(); ++tab) {
        // Each screen is reached by a click, as a user reaches it. The picture names count from 1,
        // so tab 0 gives viewer_screen_1.
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(tab).center());
        jxtesting::ExpectLegible(*window, "viewer_screen_" + std::to_string(tab + 1));
    }
    // Built while the sample is open, since the window shows the variables of the open
    // application.
    qt::frmVarInfo info(TheViewerState(), window);
    jxtesting::ExpectLegible(info, "viewer_variable_information");
}

TEST_F(MainWindowTest, HelpItemsAndTheHelpButtonAskTheHelpHook) {
    Action("mnuHelpContents")->trigger();
    Action("mnuHelpIndex")->trigger();
    Button("Help")->click();
    std::vector<std::string> asked;
    // Each help request is folded into "style|prompt": the contents item and the button both give
    // "0|", while the index item gives style 1 with its keyword prompt.
    for (const ui::Shown& shown : ui::headless::Log())
        if (shown.kind == "Help") asked.push_back(std::to_string(shown.style) + "|" + shown.prompt);
    EXPECT_EQ(asked, (std::vector<std::string>{"0|", "1|[Enter a keyword]", "0|"}));
    std::vector<std::string> shown;
    // The driver is handed each modal dialog in place of a user, so the About dialog cannot block
    // the test, and it notes which dialog came up.
    jxqt::SetModalDriverForTesting(
        [&shown](QDialog& dialog) { shown.push_back(dialog.objectName().toStdString()); });
    Action("mnuAbout")->trigger();
    Button("Help")->menu()->findChild<QAction*>("bmHelpAbout")->trigger();
    // The driver holds a reference to the local vector, so it must be gone before this test
    // returns.
    jxqt::SetModalDriverForTesting({});
    EXPECT_EQ(shown, (std::vector<std::string>{"frmAbout", "frmAbout"}));
}

TEST_F(MainWindowTest, AnExecutableHelpDocumentIsNotOpened) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    // The script lies in the sample's folder and has its execute bit set, so the refusal below
    // comes from what the file is and not from a missing file.
    const std::filesystem::path program = temp / "apps" / "help.sh";
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // The qInfo button asks for the help of the current field, so field 4 is made current and
    // given the script as its help file.
    TheViewerState().currentField = 4;
    TheViewerState().repository->Fields()->Item(4)->setHelpFile("help.sh");
    ui::Hooks hooks;
    // The real desktop opener is installed here, since its own refusal is what is being tested.
    hooks.shellOpen = jxqt::OpenWithDesktop;
    ui::InstallHooks(hooks);
    // Drops what was logged while opening, so that the expected list holds just the message from
    // the click.
    ui::headless::Clear();
    Button("qInfo")->click();
    ui::RemoveHooks();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"User Help|The system could not find an associated application "
                                       "for filename 'help.sh'."});
}

TEST_F(MainWindowTest, ALauncherEntryRecordsTheRunningProgramAndTheWindowState) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    // The maximised state is the one recorded below as 2; the wait lets it take effect before the
    // entry is written.
    window->showMaximized();
    QTest::qWait(20);
    Action("mnuShortcutInJXLaunch")->trigger();
    // A separate list object reads the entry back from the file, which proves that it was stored
    // and not just held in memory.
    jxlaunch::LaunchList list;
    list.setListFile((temp / "program" / "jxlaunch.ijx").string());
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].windowState, 2);
    EXPECT_EQ(list.Entries()[0].program, QCoreApplication::applicationFilePath().toStdString());
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(MainWindowTest, SaveImageAsWritesABitmapOrAJpegOfTheScreenArea) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    QTest::qWait(20);
    // The saved picture must have exactly the size of this widget, so it is measured after the
    // window is shown and laid out.
    const QSize area = window->findChild<QWidget*>("ssSplit")->size();
    // The upper-case name checks that the extension is recognised whatever its case: y.BMP must
    // come out as a bitmap, like x.bmp.
    for (const char* name : {"x.bmp", "y.BMP", "z.jpg"}) {
        ui::headless::Clear();
        const std::string path = (temp / name).string();
        // The queued answer stands for the path a user would pick, and has to be queued before the
        // action asks for it.
        ui::headless::QueueAnswer(ui::Answer::Text(path));
        Action("mnuSaveAsBitmap")->trigger();
        ASSERT_FALSE(ui::headless::Log().empty());
        EXPECT_EQ(ui::headless::Log()[0].title, "Save Image As...");
        EXPECT_EQ(ui::headless::Log()[0].prompt,
                  TheViewerState().select->JXaccess()->Filename() + " - Log Sheet");
        const std::string bytes = temp.Read(name);
        const bool bitmap = std::string(name).find(".jpg") == std::string::npos;
        // The format is proved by the leading bytes and not by the name: a bitmap starts with BM,
        // a JPEG with FF D8.
        EXPECT_EQ(bytes.substr(0, 2), bitmap ? "BM" : "\xFF\xD8") << name;
        QImage read;
        // Naming the decoder makes a file with the wrong contents fail to load.
        ASSERT_TRUE(read.load(QString::fromStdString(path), bitmap ? "BMP" : "JPG")) << name;
        EXPECT_EQ(read.size(), area) << name;
    }
    // With no answer queued no name is chosen, and nothing may be written under the proposed name
    // either.
    ui::headless::Clear();
    Action("mnuSaveAsBitmap")->trigger();
    EXPECT_FALSE(std::filesystem::exists(temp / "apps" / "Line1 - Log Sheet"));
}

// A picture of the screen goes to no file of the open application nor to a FIFO, whatever the name
// chosen: the file keeps its bytes, nothing waits, and a failed JPEG says so.
TEST_F(MainWindowTest, SaveImageAsTakesNoFileOfAnApplicationAndSaysSo) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    QTest::qWait(20);
    // Opening a FIFO for writing waits until some reader opens it, so a save that went ahead would
    // hang here.
    ASSERT_EQ(mkfifo((temp / "pipe.jpg").c_str(), 0600), 0);
    // The bytes are kept before the first attempt and compared after each one.
    const std::string records = temp.Read("apps/Line1.jxd");
    // If a save does wait on the FIFO, the alarm signal ends the process after 60 seconds instead
    // of leaving the run stuck.
    alarm(60);
    for (const std::string& path : {AppPath(".jxd"), AppPath(".jxi"), (temp / "pipe.jpg").string()}) {
        SCOPED_TRACE(path);
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Text(path));
        Action("mnuSaveAsBitmap")->trigger();
        EXPECT_EQ(temp.Read("apps/Line1.jxd"), records);
        // Exactly one message is expected per path. The .jxd and .jxi names also bring the JPEG
        // message, so a name that is no bitmap name is handled as a JPEG.
        ASSERT_EQ(Prompts().size(), 1u);
        EXPECT_NE(Prompts()[0].find("An error occurred while saving the JPEG picture."), std::string::npos)
            << Prompts()[0];
    }
    alarm(0);
}

TEST_F(MainWindowTest, CopyScreenPutsTheTabsAndTheirScreenOnTheClipboard) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    QTest::qWait(20);
    // Emptied first, so that a picture left from earlier cannot satisfy the size check.
    jxqt::ClearClipboard();
    Action("mnuCopyScreen")->trigger();
    // The union is the smallest rectangle around both widgets. It is meaningful because both
    // geometries are measured in the same parent.
    const QRect tabs = Tabs()->geometry().united(window->findChild<QWidget*>("ssSplit")->geometry());
    EXPECT_EQ(jxqt::ClipboardImage().size(), tabs.size());
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Copy Report|Screen successfully copied to the clipboard."});
}

TEST_F(MainWindowTest, MenuItemsRunTheirCommands) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    Action("mnuEditRecord")->trigger();
    // Editing a record turns the caption of the last tab from "&Add" into "Edit" and makes that
    // tab current.
    EXPECT_EQ(Tabs()->tabText(8), "Edit");
    EXPECT_EQ(Tabs()->currentIndex(), 8);
    bool closedOpen = false;
    // The signal carries a flag that must be true here, as the sample is still open when Exit is
    // triggered.
    QObject::connect(window, &qt::frmMain::closing, [&closedOpen](bool open) { closedOpen = open; });
    Action("mnuExit")->trigger();
    EXPECT_TRUE(closedOpen);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(registry::OpenKey(std::string(jxrep::ProductKey) + "\\Window"));
}

TEST_F(MainWindowTest, PrintWritesTheScreenIntoThePrintersFile) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    // The current printer is shared by the whole process, so settings from an earlier test are
    // cleared before printing.
    jxqt::Printer::Current().Reset();
    struct Case {
        const char* tab;
        const char* file;
    };
    for (const Case& c : {Case{"Log", "log.pdf"}, Case{"Control", "control.pdf"}}) {
        window->Frame().SelectTab(*TabIndexOfKey(c.tab));
        // Printing may move through the records, but it has to leave the chart on the record where
        // it stood; 7 is checked again after the print.
        Chart(1)->setCurrentRecord(7);
        const std::string pdf = (temp / c.file).string();
        // With an output file set, the print job ends up as a PDF that can be inspected. Each
        // screen gets its own file, so the second case cannot pass on the result of the first.
        jxqt::Printer::Current().setOutputFile(pdf);
        Action("mnuPrint")->trigger();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << c.tab;
        const std::string bytes = temp.Read(c.file);
        EXPECT_EQ(bytes.substr(0, 4), "%PDF") << c.tab;
        EXPECT_EQ(Chart(1)->CurrentRecord(), 7) << c.tab;
    }
    // Cancelled in the dialog: nothing prints.
    const std::string cancelled = (temp / "cancelled.pdf").string();
    jxqt::Printer::Current().setOutputFile(cancelled);
    // This cancel answers the print dialog; in the loop above no answer was queued and the print
    // went ahead.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    Action("mnuPrint")->trigger();
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    jxqt::Printer::Current().Reset();
}

TEST_F(MainWindowTest, TheReportAndAHiddenIntervalTrietoPrintThroughTheirControls) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    std::vector<std::string> printed;
    const auto record = [&printed](const char* control) {
        return [&printed, control](bool setup, int16_t orientation, const std::string& name) {
            printed.push_back(std::string(control) + "|" + (setup ? "setup" : "direct") + "|" +
                              std::to_string(orientation) + "|" + name.substr(0, name.size() - 19));
            return true;
        };
    };
    window->Frame().screens.printReport = record("report");
    window->Frame().screens.printTrieto = record("trieto");
    jxqt::Printer::Current().Reset();
    ui::Hooks hooks;
    // The dialog hook answers at once with orientation 2, which must reach both print functions
    // unchanged, as the "|2|" in the expected lines.
    hooks.printerDialog = [](const ui::PrinterDialogRequest&) {
        return std::optional<ui::PrinterSettings>(ui::PrinterSettings{2, ""});
    };
    ui::InstallHooks(hooks);
    window->Frame().SelectTab(*TabIndexOfKey("Report"));
    Action("mnuPrint")->trigger();
    window->Frame().SelectTab(*TabIndexOfKey("Trieto"));
    // With the interval hidden, the Trieto screen prints through its own control, so the replaced
    // function is called.
    TheViewerState().hideTrietoInterval = 1;
    Action("mnuPrint")->trigger();
    ui::RemoveHooks();
    EXPECT_EQ(printed, (std::vector<std::string>{"report|direct|2|Line 1 - Shaft machining   ",
                                                 "trieto|direct|2|Line 1 - Shaft machining   "}));
    jxqt::Printer::Current().Reset();
}

TEST_F(MainWindowTest, TheVariableInformationWindowStepsThroughTheVariables) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    const int32_t fields = TheViewerState().repository->Fields()->Count();
    // Starting on the last variable sets up the wrap to the first one further down.
    TheViewerState().currentField = fields;
    // Marked invalid on purpose: building the window has to bring these statistics up to date,
    // which is checked after it is made.
    TheViewerState().repository->Fields()->Item(fields)->Selections()->Item(2)->Statistics()->setStatsInvalid(
        true);
    {
        qt::frmVarInfo info(TheViewerState(), window);
        EXPECT_EQ(info.windowTitle(), "Variable Information");
        jxcharts::NavigationItems& items = *info.Navigation1().NavigationItems();
        ASSERT_EQ(items.Count(), fields);
        EXPECT_EQ(items.Item(vb::Variant(4))->Caption(), "Diameter");
        // The keys are the letter v and the number of the variable, so variable 4 has the key v4.
        EXPECT_EQ(items.Item(vb::Variant(4))->Key(), "v4");
        EXPECT_EQ(info.Navigation1().SelectedItem()->RelativeIndex(), fields);
        EXPECT_FALSE(info.ucVarInfo1().PopupDirectory().empty());
        ASSERT_TRUE(info.ucVarInfo1().SourceField());
        EXPECT_EQ(info.ucVarInfo1().SourceField()->Name(), "Ratio");
        EXPECT_FALSE(TheViewerState()
                         .repository->Fields()
                         ->Item(fields)
                         ->Selections()
                         ->Item(2)
                         ->Statistics()
                         ->StatsInvalid());
        info.show();
        QTest::qWait(30);
        jxtesting::Screenshot(info, "viewer_variable_info.png");
        // Right from the last variable wraps to the first, which becomes the current one.
        info.Navigation1().ClickRight();
        EXPECT_EQ(TheViewerState().currentField, 1);
        EXPECT_EQ(info.ucVarInfo1().SourceField()->Name(), "Date");
        // From here the log collects what the help button asks for and what the window does while
        // it is destroyed at the end of the block.
        ui::headless::Clear();
        info.cmdHelp().click();
    }
    std::vector<int> help;
    // Style and leading number of the prompt are packed into one integer: style 2 with 102 gives
    // 2102, and style 3 with a prompt that has no number gives 3000.
    for (const ui::Shown& shown : ui::headless::Log())
        if (shown.kind == "Help") help.push_back(shown.style * 1000 + std::atoi(shown.prompt.c_str()));
    EXPECT_EQ(help, (std::vector<int>{2102, 3000}));
}

TEST_F(MainWindowTest, TheHatChartModeSwapsTheChartPaneAndTheOthersSwapItBack) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->Frame().SelectTab(*TabIndexOfKey("Prioritize"));
    auto* split = window->findChild<jxqt::Splitter*>("ssSplit");
    // The Prioritize screen's panes as its set-up lays them: the list, then the chart.
    split->Split(0, jxqt::SplitRight);
    split->setControl(1, Chart(3));
    QWidget* hat = window->findChild<QWidget*>("HatChart1");
    Action("mnuHatChart")->trigger();
    EXPECT_EQ(split->Control(1), hat);
    EXPECT_FALSE(hat->isHidden());
    // Choosing the mode a second time must keep the hat chart in place; the item is no toggle.
    Action("mnuHatChart")->trigger();
    EXPECT_EQ(split->Control(1), hat);
    Action("mnuMaxAvgMin")->trigger();
    EXPECT_EQ(split->Control(1), Chart(3));
    EXPECT_TRUE(hat->isHidden());
}

TEST_F(MainWindowTest, OptionsItemsReachTheWindowsChartsAndLogSheet) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    window->show();
    // The index is one less than the width: item 4 sets a line width of 5, and item 0 stands for
    // width 1.
    Action("mnuLineWidthNum(4)")->trigger();
    Action("mnuControlChartBars")->trigger();
    Action("mnuRangeChartPoints")->trigger();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Chart(n)->LineWidth(), 5) << n;
        EXPECT_EQ(Chart(n)->ControlChartStyle(), jxcharts::CSC_BARS) << n;
        EXPECT_EQ(Chart(n)->RangeChartStyle(), jxcharts::CSC_POINTS) << n;
    }
    EXPECT_TRUE(Action("mnuLineWidthNum(4)")->isChecked());
    EXPECT_FALSE(Action("mnuLineWidthNum(0)")->isChecked());
    EXPECT_TRUE(Action("mnuControlChartBars")->isChecked());
    // This item is a toggle: the first trigger turns ChartColors on for the three charts, the
    // second turns it off again.
    Action("mnuGreyScale")->trigger();
    EXPECT_TRUE(Action("mnuGreyScale")->isChecked());
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Chart(n)->ChartColors()) << n;
    Action("mnuGreyScale")->trigger();
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Chart(n)->ChartColors()) << n;
    // The log sheet's own set-up is still to come: a grid of its shape stands in.
    LogSheet()->Model().SetRows(6);
    LogSheet()->Model().SetCols(5);
    // The target row starts out shown, so one trigger hides row 1 and clears the check mark.
    Action("mnuLogShowTarget")->trigger();
    EXPECT_TRUE(LogSheet()->Model().RowHidden(1));
    EXPECT_FALSE(Action("mnuLogShowTarget")->isChecked());
    // Selects columns 2 to 3 of row 1. Freezing goes up to and including the last selected column,
    // so columns 0 to 3 are frozen, four in all.
    LogSheet()->Select(1, 2, 1, 3, false);
    Action("mnuFreezeCol")->trigger();
    EXPECT_EQ(LogSheet()->Model().FrozenCols(), 4);
    // Item 4 sets an interval of 60. Choosing Never afterwards must take the check mark off it, as
    // the refresh items exclude each other.
    Action("mnuRefreshRate(4)")->trigger();
    EXPECT_EQ(window->Frame().refreshWatch->Interval(), 60);
    EXPECT_TRUE(Action("mnuRefreshRate(4)")->isChecked());
    Action("mnuRefreshNever")->trigger();
    EXPECT_TRUE(Action("mnuRefreshNever")->isChecked());
    EXPECT_FALSE(Action("mnuRefreshRate(4)")->isChecked());
    QTest::qWait(20);
    jxtesting::Screenshot(*window, "options_applied.png");
}

TEST_F(MainWindowTest, AWindowShrunkBelowItsBarsTakesTheResetSize) {
    window->show();
    // The first pass lets the window finish showing, so that the resize below is handled as a
    // separate change.
    QApplication::processEvents();
    window->resize(200, 40);
    QApplication::processEvents();
    // The reset size is kept in twips and cut down to whole pixels here, so a fraction of a pixel
    // is dropped and not rounded.
    EXPECT_EQ(window->width(), static_cast<int>(kResetWidthTwips / window->TwipsPerPixelX()));
    EXPECT_EQ(window->height(), static_cast<int>(kResetHeightTwips / window->TwipsPerPixelY()));
}

TEST_F(MainWindowTest, AReopenedWindowComesBackMaximisedOrNormalOverItsNormalRectangle) {
    struct Case {
        bool maximise;
        const char* state;
    };
    // A maximised window is stored as state 2. A minimised one is stored as 0, so that the next
    // start does not bring up a window the user cannot see.
    for (const Case& c : {Case{true, "2"}, Case{false, "0"}}) {
        window->showNormal();
        window->setGeometry(120, 90, 720, 520);
        QTest::qWait(20);
        // A copy taken before the state changes; Reopen replaces the window, so the old one cannot
        // be asked later.
        const QRect normal = window->geometry();
        if (c.maximise)
            window->showMaximized();
        else
            window->showMinimized();
        QTest::qWait(20);
        Reopen();
        const auto key = registry::OpenKey(std::string(jxrep::ProductKey) + "\\Window");
        ASSERT_TRUE(key);
        for (const char* name : {"Left", "Top", "Width", "Height", "State"})
            EXPECT_TRUE(key->QueryString(name)) << name;
        EXPECT_EQ(key->QueryString("State"), c.state);
        EXPECT_EQ(window->isMaximized(), c.maximise);
        EXPECT_FALSE(window->isMinimized());
        // Just the size is compared here; the position is covered by the cycle test below.
        EXPECT_EQ(NormalRect().size(), normal.size()) << c.state;
    }
}

TEST_F(MainWindowTest, ClosingSavesTheNormalRectangleAndTheState) {
    window->showNormal();
    window->setGeometry(100, 80, 700, 500);
    QTest::qWait(20);
    // The outer frame, as the next start places it.
    const QRect normal = window->frameGeometry();
    // Maximising before the close makes the two rectangles differ, so saving the maximised one
    // would show up in the width.
    window->showMaximized();
    QTest::qWait(20);
    window->close();
    const auto key = registry::OpenKey(std::string(jxrep::ProductKey) + "\\Window");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->QueryString("State"), "2");
    // Pixels become twips by multiplying and rounding: at 15 twips per pixel, a frame 700 pixels
    // wide is stored as 10500.
    EXPECT_EQ(key->QueryString("Width"),
              std::to_string(static_cast<int>(std::lround(normal.width() * window->TwipsPerPixelX()))));
}

TEST_F(MainWindowTest, StartAndCloseCyclesKeepThePlacement) {
    // Reads the stored placement as text in the order left, top, width, height. A missing key or
    // value becomes an empty string, so the list has four entries in any case.
    auto stored = [] {
        std::vector<std::string> values;
        const auto key = registry::OpenKey(std::string(jxrep::ProductKey) + "\\Window");
        for (const char* name : {"Left", "Top", "Width", "Height"})
            values.push_back(key ? key->QueryString(name).value_or("") : "");
        return values;
    };
    window->showNormal();
    window->setGeometry(150, 120, 700, 500);
    QTest::qWait(20);
    // The outer frame is what gets stored, while the inner rectangle is what must come back on
    // screen, so both are kept.
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    Reopen();
    const std::vector<std::string> first = stored();
    EXPECT_EQ(first[0],
              std::to_string(static_cast<int>(std::lround(frame.left() * window->TwipsPerPixelX()))));
    EXPECT_EQ(first[3],
              std::to_string(static_cast<int>(std::lround(frame.height() * window->TwipsPerPixelY()))));
    // Mixing up the inner and the outer rectangle would shift or grow the window by its frame on
    // each start. Several cycles let such a drift add up.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        Reopen();
        EXPECT_EQ(stored(), first) << "cycle " << cycle;
        EXPECT_EQ(window->geometry(), inner) << "cycle " << cycle;
    }
}

}  // namespace
}  // namespace viewer
