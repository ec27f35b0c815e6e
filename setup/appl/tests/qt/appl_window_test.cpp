#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <cerrno>

#include "engine/Fields.h"
#include "platform/fs/File.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/grid/Grid.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "setup/appl/qt/ApplStart.h"
#include "setup/appl/qt/InterimCalls.h"
#include "setup/appl/qt/SettingsPage.h"
#include "setup/appl/tests/qt/WindowTestSupport.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

using test::App;
using test::Screenshot;

// Pages whose checks a test can make fail.
class CheckedPages : public qt::InterimPages {
public:
    bool Save_Grid() override { return gridSaves; }
    bool HoldsSourceField() const override { return holdsField; }
    bool Validate() override { return valid; }
    void SelectVariableRow(int row) override { reselected.push_back(row); }
    bool gridSaves = true;
    bool holdsField = false;
    bool valid = true;
    std::vector<int> reselected;
};

class ApplWindowTest : public ::testing::Test {
protected:
    ApplWindowTest() {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        window = std::make_unique<qt::frmJXApplications>(state, engine, pages);
        pages.SetWindow(*window);
        saveWindows.SetWindow(*window);
        folder = (temp / "apps").string() + "/";
        std::filesystem::create_directories(folder);
    }
    ~ApplWindowTest() override {
        state.IsDirty = false;
        window.reset();
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }

    void Start(const std::string& line) {
        qt::OpenFromCommand(*window, pages, engine, ParseStartCommand(line));
    }
    // A new application with variables of several kinds and some stored settings.
    void StartFixture() {
        Start("@" + folder);
        jxaccess::JXaccess& access = *state.objJXaccess;
        access.setTitle("Line 7");
        for (auto [name, type] : std::vector<std::pair<const char*, const char*>>{
                 {"Operator", "T"}, {"Diameter", "N"}, {"Width", "C"}, {"Spread", "R"}}) {
            access.Fields()->Add(name, type, 8, 2);
        }
        access.setHistory(-1);
        access.setSecLevel("TED");
        access.setLimitMin(20);
        access.setLimitMax(30);
        pages.Load_Array();
        window->Settings().Load_App_Settings();
        Row(2);
    }
    void Row(int row) {
        window->Settings().SetCurrentRow(row);
        window->Settings().Load_settings();
    }
    std::vector<ui::Shown> Shown(const std::string& kind) const {
        std::vector<ui::Shown> shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == kind) shown.push_back(s);
        return shown;
    }
    std::string Stored(const char* name) const {
        auto key = registry::OpenKey(qt::kWindowKey);
        return key ? key->QueryString(name).value_or("?") : "no key";
    }
    int TwipsWide() const {
        return static_cast<int>(vb::RoundHalfEven(jxqt::PixelsToTwips(window->normalGeometry().width())));
    }
    // A size in twips as the window gets it: in pixels, at most the screen's working area.
    QSize PixelSize(int width, int height) const {
        QSize pixels(jxqt::TwipsToPixels(width), jxqt::TwipsToPixels(height));
        return pixels.boundedTo(window->screen()->availableGeometry().size());
    }

    jxtest::TempFolder temp;
    std::string folder;
    EditorState state;
    CheckedPages pages;
    qt::SaveWindows saveWindows;
    LocalFileLocks locks;
    mJXT_Engine engine{state, pages, saveWindows, &locks};
    std::unique_ptr<qt::frmJXApplications> window;
};

TEST(ApplProgram, RefusedCommandLinesEndAtOnceWritingNothing) {
    jxtest::TempFolder temp;
    for (const QString& line : {QString(), QStringLiteral("C:\\x.JXT")}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(JX_APPL_PROGRAM, line.isEmpty() ? QStringList() : QStringList{line});
        ASSERT_TRUE(program.waitForFinished(20000)) << line.toStdString();
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray said = program.readAllStandardError();
        EXPECT_TRUE(said.contains("Please start the program by using JXSetup")) << said.toStdString();
        EXPECT_FALSE(said.contains(".exe")) << "names a program of another platform: " << said.toStdString();
        EXPECT_FALSE(std::filesystem::exists(std::getenv("JX_REGISTRY"))) << line.toStdString();
    }
}

// Without a display nobody could close the window: every start ends once it has run.
TEST(ApplProgram, WithoutADisplayEveryStartEndsOnceRun) {
    jxtest::TempFolder temp;
    const std::string folder = (temp / "apps").string() + "/";
    std::filesystem::create_directories(folder);
    jxaccess::JXaccess created;
    created.setOpenMode(jxaccess::FileCreate);
    created.Fields()->Add("Date", "T", 8, 0);
    created.Fields()->Add("Time", "T", 8, 0);
    created.Fields()->Add("Width", "N", 8, 2);
    created.OpenFile(vb::Variant(folder + "LINE1"));
    created.CloseFile();
    for (const std::string& line : {"@" + folder + "LINE1.JXT", "@" + folder, std::string("@")}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(JX_APPL_PROGRAM, {QString::fromStdString(line)});
        const bool ended = program.waitForFinished(60000);
        if (!ended) program.kill();
        ASSERT_TRUE(ended) << line;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << line;
        const std::string said = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << line << ": " << said;
        EXPECT_EQ(said.find("does not exist"), std::string::npos) << line << ": " << said;
    }
}

TEST_F(ApplWindowTest, StartTable) {
    Start("@");
    EXPECT_TRUE(state.ControlsHidden);
    EXPECT_FALSE(window->tbsMode().isVisible());
    EXPECT_FALSE(window->toolButton(1).isEnabled());
    EXPECT_TRUE(window->toolButton(5).isEnabled());
    EXPECT_EQ(window->windowTitle(), "JX Setup - Applications");

    Start("@" + folder + "missing.JXT");
    ASSERT_EQ(Shown("MsgBox").size(), 1u);
    EXPECT_EQ(Shown("MsgBox")[0].prompt, "File: " + folder + "missing.JXT does not exist");
    EXPECT_TRUE(state.ControlsHidden);

    Start("@" + folder);
    EXPECT_FALSE(state.ControlsHidden);
    EXPECT_TRUE(state.IsNewApplication);
    EXPECT_TRUE(window->mnuSave().isEnabled());
    EXPECT_TRUE(window->toolButton(3).isEnabled());
    EXPECT_EQ(state.ApplicationFolder, folder);
    EXPECT_EQ(state.PopupFolder, folder);
    ASSERT_EQ(UBound(state.arrVariables), 2);
    EXPECT_EQ(state.arrVariables[1]->Name(), "Date");
    EXPECT_EQ(window->CurrentPage(), kSettingsPage);
    EXPECT_EQ(window->Settings().CurrentSettingRow(), 2);
}

// The messages of a save that cannot be done, as the user sees them: a disk that is full, and a
// FIFO chosen as the new template.
TEST_F(ApplWindowTest, ASaveOntoAFullDiskOrAFifoSaysWhatIsWrong) {
    StartFixture();
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "LINE7"));
    files::SetWriteFaultForTesting(ENOSPC);
    const bool saved = window->Commands().SaveApplication();
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(saved);
    ASSERT_EQ(Shown("MsgBox").size(), 1u);
    const ui::Shown full = Shown("MsgBox")[0];
    EXPECT_EQ(full.prompt,
              "The disk is full: the application was not saved. Free some space and save again.");
    EXPECT_FALSE(std::filesystem::exists(folder + "LINE7.JXT"));
    const auto fullBox = jxqt::MakeMessageBox(full.prompt, full.style, full.title);
    fullBox->show();
    Screenshot(*fullBox, "appl_save_disk_full.png");

    ASSERT_EQ(mkfifo((folder + "PIPE.JXT").c_str(), 0600), 0);
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "PIPE"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(window->Commands().SaveApplication());
    ASSERT_EQ(Shown("MsgBox").size(), 1u);
    const ui::Shown fifo = Shown("MsgBox")[0];
    EXPECT_EQ(fifo.prompt,
              folder + "PIPE.JXT is a FIFO, not a file: nothing is read from it or written to it");
    const auto fifoBox = jxqt::MakeMessageBox(fifo.prompt, fifo.style, fifo.title);
    fifoBox->show();
    Screenshot(*fifoBox, "appl_save_as_fifo.png");
    EXPECT_TRUE(state.IsDirty);
}

TEST_F(ApplWindowTest, PlacementTable) {
    window->ReadRegWindowInfo();
    EXPECT_EQ(window->size(), PixelSize(15000, 9684));
    window->show();
    window->showMaximized();
    QApplication::processEvents();
    window->WriteRegWindowInfo();
    EXPECT_EQ(Stored("State"), "2");
    for (const char* name : {"Height", "Left", "Top", "Width"}) {
        EXPECT_TRUE(vb::IsNumeric(vb::Variant(Stored(name)))) << name;
    }
    EXPECT_EQ(Stored("Width"), std::to_string(TwipsWide()));
    window->showMinimized();
    QApplication::processEvents();
    window->WriteRegWindowInfo();
    EXPECT_EQ(Stored("State"), "0");

    std::vector<std::string> names;
    for (const registry::NamedValue& value : registry::OpenKey(qt::kWindowKey)->EnumValues())
        names.push_back(value.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Height", "Left", "Top", "Width", "State"}));
    jxqt::WriteWindowPlacement(qt::kWindowKey, {-40000, 40000, 15000, 9684, jxqt::vbNormal},
                               qt::kWindowStateValue);
    EXPECT_EQ(Stored("Left"), "-32768");
    EXPECT_EQ(Stored("Top"), "32767");

    registry::DeleteKey(qt::kWindowKey);
    registry::CreateKey(qt::kWindowKey);
    qt::frmJXApplications fresh(state, engine, pages);
    fresh.ReadRegWindowInfo();
    EXPECT_EQ(fresh.size(), PixelSize(8800, 8400));
}

TEST_F(ApplWindowTest, ClosingAsksAboutChanges) {
    StartFixture();
    window->show();
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    EXPECT_FALSE(window->close());

    pages.gridSaves = false;
    window->SelectTab(kGridPage);
    pages.gridSaves = true;
    window->SelectTab(kGridPage);
    pages.gridSaves = false;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(state.IsDirty);
    EXPECT_EQ(Shown("SaveFile").size(), 0u);

    pages.gridSaves = true;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(state.IsDirty);

    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(state.IsDirty);
    EXPECT_EQ(Stored("State"), "0");
}

TEST_F(ApplWindowTest, PagesPrintScriptAndChecks) {
    StartFixture();
    window->show();
    Row(21);
    window->Settings().txtInput().setText("abc");
    window->SelectTab(kVariablePage);
    EXPECT_EQ(window->CurrentPage(), kSettingsPage);
    EXPECT_EQ(window->tbsMode().currentIndex(), 0);
    EXPECT_EQ(Shown("MsgBox").back().prompt, "Maximum number of Points to use must be numeric");
    window->Settings().Undo();

    for (int page : {kVariablePage, kGridPage, kScriptPage, kSettingsPage}) {
        window->SelectTab(page);
        EXPECT_EQ(window->CurrentPage(), page);
        EXPECT_EQ(window->mnuPrint().isEnabled(), page == kGridPage) << page;
        EXPECT_EQ(window->toolButton(4).isEnabled(), page == kGridPage) << page;
        EXPECT_EQ(window->mnuScript().menuAction()->isVisible(), page == kScriptPage) << page;
        if (page == kVariablePage) Screenshot(*window, "appl_variable_view.png");
        if (page == kGridPage) Screenshot(*window, "appl_grid_view.png");
    }

    window->SelectTab(kVariablePage);
    pages.holdsField = true;
    pages.valid = false;
    state.CurrentVariable = 3;
    window->SelectTab(kScriptPage);
    EXPECT_EQ(window->CurrentPage(), kVariablePage);
    EXPECT_EQ(pages.reselected, std::vector<int>{2});
    pages.valid = true;
    window->SelectTab(kScriptPage);
    EXPECT_EQ(window->CurrentPage(), kScriptPage);

    window->SetDirty(false);
    state.LoadingScript = true;
    window->txtScript().setPlainText("Sub Loaded\r\nEnd Sub");
    EXPECT_FALSE(state.IsDirty);
    state.LoadingScript = false;
    QTest::keyClicks(&window->txtScript(), "x");
    EXPECT_TRUE(state.IsDirty);
    EXPECT_EQ(window->txtScript().font().family(), "Courier New");
    Screenshot(*window, "appl_script.png");
}

TEST_F(ApplWindowTest, SettingsListRowsAndEditors) {
    StartFixture();
    window->show();
    qt::SettingsPage& page = window->Settings();
    jxgrid::GridModel& list = page.Grid().Model();
    ASSERT_EQ(list.Rows(), 38);
    EXPECT_EQ(list.TextMatrix(1, 0), "General Information");
    EXPECT_EQ(list.TextMatrix(1, 2), "-1");
    EXPECT_TRUE(list.Format(1, 0).bold);
    EXPECT_EQ(list.Format(1, 1).backColor, 0xC0C0C0u);
    EXPECT_EQ(list.Format(5, 0).backColor, 0xE0E0E0u);
    EXPECT_EQ(list.RowOutlineLevel(22), 0);
    EXPECT_EQ(list.RowOutlineLevel(23), 1);
    EXPECT_EQ(list.TextMatrix(20, 0), "Mininum Number of Points");
    EXPECT_EQ(list.TextMatrix(4, 1), "ALL");
    EXPECT_EQ(list.TextMatrix(3, 1), "V2 - Time");

    struct Move {
        int from;
        QPushButton* button;
        int to;
    };
    for (const Move& move : std::vector<Move>{{37, &page.cmdNext(), 2},
                                              {2, &page.cmdPrevious(), 37},
                                              {4, &page.cmdNext(), 6},
                                              {19, &page.cmdPrevious(), 17}}) {
        Row(move.from);
        move.button->click();
        EXPECT_EQ(page.CurrentSettingRow(), move.to) << move.from;
    }

    Row(4);
    EXPECT_EQ(page.txtInput().text(), "ALL");
    QTest::keyClick(&page.txtInput(), Qt::Key_Tab);
    EXPECT_EQ(page.CurrentSettingRow(), 6);
    QTest::keyClick(&page.cboInput(), Qt::Key_Return);
    EXPECT_EQ(page.CurrentSettingRow(), 7);
    Row(3);
    EXPECT_EQ(page.cboInput().itemText(2), "V2 - t - Time");
    EXPECT_EQ(page.cboInput().itemText(3), "V3 - t - Operator");
    Row(24);
    EXPECT_EQ(page.cboInput().count(), 4);
    EXPECT_EQ(page.cboInput().itemText(1), "V4 - n - Diameter");
    EXPECT_FALSE(state.StructureChanged);
    page.cboInput().setCurrentIndex(1);
    emit page.cboInput().activated(1);
    page.cmdNext().click();
    EXPECT_TRUE(state.StructureChanged);
    EXPECT_EQ(state.objJXaccess->AttrUnits(), 4);

    Row(16);
    QListWidget& security = page.lstSecurity();
    std::vector<bool> checked;
    for (int i = 0; i < security.count(); ++i)
        checked.push_back(security.item(i)->checkState() == Qt::Checked);
    EXPECT_EQ(checked, (std::vector<bool>{true, false, true, true, false, false, false}));
    security.item(1)->setCheckState(Qt::Checked);
    page.Undo();
    EXPECT_EQ(security.item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(state.IsDirty);
    Screenshot(*window, "appl_settings_security.png");

    Row(2);
    page.txtInput().setText("Renamed");
    page.Undo();
    EXPECT_EQ(page.txtInput().text(), "Line 7");
    EXPECT_FALSE(page.cmdReset().isEnabled());
    page.txtInput().setText("Line 8");
    page.cmdNext().click();
    EXPECT_EQ(window->windowTitle(), "JX Setup - Applications - Line 8");

    Row(20);
    page.txtInput().setText("40");
    page.cmdNext().click();
    EXPECT_EQ(page.CurrentSettingRow(), 20);
    EXPECT_EQ(page.Grid().Row(), 20);
    EXPECT_EQ(page.txtInput().text(), "40");
    EXPECT_EQ(Shown("MsgBox").back().title, "Invalid Application Setting - General - Limit Method Criteria");
    page.Undo();

    Row(12);
    EXPECT_TRUE(page.cmdInput().isVisible());
    page.txtInput().setText("D:\\logs\\audit.log");
    ui::headless::QueueAnswer(ui::Answer::Files({"/srv/logs/new.log"}));
    page.cmdInput().click();
    page.txtInput().clear();
    page.cmdInput().click();
    std::vector<ui::Shown> pickers = Shown("OpenFiles");
    ASSERT_EQ(pickers.size(), 2u);
    EXPECT_EQ(pickers[0].folder, "D:\\logs\\");
    EXPECT_EQ(pickers[0].title, "Select or Type a Filename");
    EXPECT_EQ(pickers[1].folder, folder);
    EXPECT_EQ(pickers[1].prompt, "/srv/logs/new.log");
    page.Undo();

    Row(6);
    Screenshot(*window, "appl_settings.png");
    Row(5);
    EXPECT_FALSE(page.fraInput().isVisible());
    EXPECT_TRUE(page.txtHelp().toPlainText().isEmpty());
}

TEST_F(ApplWindowTest, AboutBox) {
    jxqt::AboutBox about(window.get(), jxqt::SuiteAbout(QStringLiteral("JX Setup Applications & Co")));
    about.show();
    EXPECT_EQ(about.lblVersion().text(), QStringLiteral("%1.%2 Build %3")
                                             .arg(JX_VERSION_MAJOR)
                                             .arg(JX_VERSION_MINOR)
                                             .arg(JX_VERSION_REVISION));
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_TRUE(about.lblCompanyInfo().text().startsWith("Tarvenic \r\n"));
    QTest::mouseClick(&about.lblEmail(), Qt::LeftButton);
    std::vector<ui::Shown> opened = Shown("ShellOpen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].title, "OPEN");
    EXPECT_NE(opened[0].prompt.find("?Subject=JX%20Setup%20Applications%20%26%20Co&Body="), std::string::npos)
        << opened[0].prompt;
    EXPECT_TRUE(opened[0].prompt.starts_with("mailto:"));
    Screenshot(about, "appl_about.png");
}

TEST_F(ApplWindowTest, HelpContentsAndIndexAskTheHelpEngine) {
    struct Case {
        const char* item;
        ui::HelpCommand command;
    };
    for (const Case& c :
         {Case{"&Contents", ui::HelpCommand::contents}, Case{"&Index", ui::HelpCommand::keyword}}) {
        ui::headless::Clear();
        QAction* action = nullptr;
        for (QAction* candidate : window->menuBar()->findChildren<QAction*>())
            if (candidate->text() == c.item) action = candidate;
        ASSERT_NE(action, nullptr) << c.item;
        action->trigger();
        const std::vector<ui::Shown> help = Shown("Help");
        ASSERT_EQ(help.size(), 1u) << c.item;
        EXPECT_EQ(help[0].style, static_cast<int>(c.command)) << c.item;
        EXPECT_EQ(help[0].prompt, "") << c.item;
        EXPECT_TRUE(help[0].title.ends_with("/jxsetup.hlp")) << help[0].title;
    }
}

}  // namespace
}  // namespace jxappl
