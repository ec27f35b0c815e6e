#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/Grid.h"
#include "platform/registry/Registry.h"
#include "platform/ui/EventLoop.h"
#include "platform/vb/Conversions.h"
#include "setup/hub/SetupRegistry.h"
#include "setup/hub/qt/CShortcutObject.h"
#include "setup/hub/qt/frmDIR.h"
#include "setup/hub/qt/frmJXSetup.h"
#include "setup/hub/qt/frmLogin.h"
#include "setup/hub/qt/frmRename.h"
#include "setup/hub/qt/frmWarning.h"
#include "setup/hub/qt/frmfileLock.h"
#include "setup/hub/tests/HubTestSupport.h"
#include "testing/QtTesting.h"

namespace {

using jxsetup::qt::frmJXSetup;

// Records program starts in a log owned by the caller, so the log can be read after the window
// that owns the runner is gone. The log must outlive the runner.
class RecordingRunner : public jxsetup::ProgramRunner {
public:
    std::vector<std::pair<std::string, std::vector<std::string>>>* started;
    explicit RecordingRunner(std::vector<std::pair<std::string, std::vector<std::string>>>* log)
        : started(log) {}
    std::unique_ptr<jxsetup::RunningProgram> Start(const std::string& program,
                                                   const std::vector<std::string>& arguments) override {
        started->emplace_back(program, arguments);
        // The caller receives a program that has already ended with exit code 0, so nothing waits
        // on a real process.
        return std::make_unique<Ended>();
    }

private:
    struct Ended : jxsetup::RunningProgram {
        int ExitCode() override { return 0; }
    };
};

// Adds to the fake locks the answers a test can change between calls: who has the file open, and a
// lock error number. Which files count as held is set through the inherited held.
class ScriptedLocks : public hubtest::FakeLocks {
public:
    std::vector<jxappl::LockUser> users;
    int32_t lockInfo = 0;
    std::vector<jxappl::LockUser> LockUsers() override { return users; }
    int32_t GetFileLockInfo(const std::string&) override { return lockInfo; }
    std::string GetExtendedError(int32_t) override { return "The process cannot access the file."; }
};

// Gives the tests a project folder with two applications, a popup and a directory file, plus the
// state that the window shares. The headless settings and the modal driver are global, so TearDown
// puts them back for the tests that follow.
class HubWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtesting::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        ui::headless::UseManualClock(true);
        registry::CreateKey(jxsetup::kProductKey);
        hubtest::WriteApplication(temp_, "LINE1", "Line 1", 42);
        hubtest::WriteApplication(temp_, "LINE2", "Assembly", 0);
        temp_.Write("codes.ypt", "\"Defect Codes\"\r\n");
        temp_.Write("plant.dir", "[DIRECTORY]\r\nCaption=Plant 1\r\n[FILE]\r\nTitle=Line 1\r\n");
        // The folder ends in a separator, which lets tests append a file name directly; the status
        // line shows it without that last character.
        state_.ProjectFolder = hubtest::Folder(temp_);
    }
    void TearDown() override {
        // A driver left installed would go on answering dialogs in later tests, through captures
        // of locals that no longer exist.
        jxqt::SetModalDriverForTesting({});
        ui::headless::SetQuiet(false);
        ui::headless::UseManualClock(false);
    }
    // Builds and shows a main window over state_, with the recording runner and scripted locks
    // installed before a test can act on it. Events are processed once so that the layout is
    // settled when the test looks at it.
    std::unique_ptr<frmJXSetup> Window() {
        auto window = std::make_unique<frmJXSetup>(state_, (temp_ / "bin").string());
        window->setRunner(std::make_unique<RecordingRunner>(&started_));
        auto locks = std::make_unique<ScriptedLocks>();
        // The window takes ownership on the next line, so the plain pointer is kept first for
        // tests that change the locks later. It is valid only as long as that window lives.
        locks_ = locks.get();
        window->setLocks(std::move(locks));
        window->resize(900, 700);
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Finds a row by the exact text of its first column and returns null when there is none. If
    // several rows share the title, the first one found is returned.
    QTreeWidgetItem* RowTitled(frmJXSetup& window, const QString& title) {
        const auto found = window.List().findItems(title, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.front();
    }

    jxtest::TempFolder temp_;
    // The window works on this object and not on a copy: tests read the section and folder it
    // selects from here.
    jxsetup::HubState state_;
    ScriptedLocks* locks_ = nullptr;
    std::vector<std::pair<std::string, std::vector<std::string>>> started_;
};

TEST_F(HubWindowTest, SectionsOfASampleFolder) {
    auto window = Window();
    EXPECT_EQ(window->windowTitle(), "JX Setup");
    EXPECT_EQ(
        window->StatusFolder().text().toStdString(),
        "Selected Project Folder:   " + state_.ProjectFolder.substr(0, state_.ProjectFolder.size() - 1));
    QTreeWidget& list = window->List();
    // Two applications and a first row of another kind, which is bold, selected at the start and
    // has no row menu.
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Assembly");
    EXPECT_TRUE(list.topLevelItem(0)->isSelected());
    EXPECT_TRUE(list.topLevelItem(0)->font(0).bold());
    jxtesting::Screenshot(*window, "hub_applications.png");

    // Moving the bar's selection is what switches the section; the same list widget is then
    // refilled with the rows of that section.
    window->OutlookBar().Select(1, 1, 1, 1);
    EXPECT_EQ(state_.currentSection, 1);
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Defect Codes");
    jxtesting::Screenshot(*window, "hub_popups.png");
    window->OutlookBar().Select(5, 0, 5, 0);  // the margin column moves on to the caption
    EXPECT_EQ(window->OutlookBar().Col(), 1);
    EXPECT_EQ(list.topLevelItem(1)->text(2), "1");
    jxtesting::Screenshot(*window, "hub_directory_files.png");

    window->SetProjectFolder((temp_ / "missing").string());
    EXPECT_EQ(hubtest::Messages(), std::vector<std::string>{"Selected Drive Invalid"});
    // Returns to a valid folder, so that the next section is opened from a known state.
    window->SetProjectFolder(hubtest::Folder(temp_));

    window->OutlookBar().Select(2, 1, 2, 1);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    window->SetProjectFolder((temp_ / "bin").string());
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Edit Rules Settings");
    // The folder was given without a final separator and is stored with one, as the code that
    // joins file names to it expects.
    EXPECT_EQ(state_.ProjectFolder, (temp_ / "bin").string() + "/");
}

TEST_F(HubWindowTest, HelpOffersTheMakersPages) {
    auto window = Window();
    QAction* web = window->findChild<QAction*>(QStringLiteral("mnuWeb"));
    ASSERT_NE(web, nullptr);
    ASSERT_NE(web->menu(), nullptr);
    // Opening the window may have logged something, so the log is emptied to make the count below
    // concern the menu command alone.
    ui::headless::Clear();
    web->menu()->actions().front()->trigger();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].title, "Open");
}

TEST_F(HubWindowTest, DoubleClickOpensTheApplicationAfterTheFileCheck) {
    auto window = Window();
    QTreeWidgetItem* row = RowTitled(*window, "Line 1");
    ASSERT_NE(row, nullptr);
    window->List().setCurrentItem(row);
    // Marks the application's data file as held, so opening the row runs into the lock dialog
    // before a program can start.
    locks_->held.insert(files::resolve(state_.ProjectFolder + "LINE1.JXD"));
    // The double click does not return until its dialog is closed, so the answer has to be
    // installed beforehand. Cancel must leave the log of started programs empty.
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        if (auto* lock = dynamic_cast<jxsetup::qt::frmfileLock*>(&dialog)) lock->CancelButton().click();
    });
    window->ListDoubleClick();
    EXPECT_TRUE(started_.empty());

    // The file is still held, but Continue goes on regardless, so this time the program starts.
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        if (auto* lock = dynamic_cast<jxsetup::qt::frmfileLock*>(&dialog)) lock->ContinueButton().click();
    });
    // The row is looked up afresh, because a refill of the list would have left the earlier
    // pointer dangling.
    window->List().setCurrentItem(RowTitled(*window, "Line 1"));
    window->ListDoubleClick();
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].first, (temp_ / "bin").string() + "/jxAppl");
    // The application file is handed over as a single argument with "@" before its full path.
    EXPECT_EQ(started_[0].second, std::vector<std::string>{"@" + state_.ProjectFolder + "LINE1.JXT"});
    EXPECT_TRUE(window->isVisible());

    // With no row selected, neither a double click on the list nor one on the bar may start
    // anything, so the count stays at one.
    window->List().clearSelection();
    window->ListDoubleClick();
    window->BarDoubleClick();
    EXPECT_EQ(started_.size(), 1u);
}

TEST_F(HubWindowTest, RowMenus) {
    auto window = Window();
    // The first row stands for no file, so it gets no menu at all; callers have to expect null.
    EXPECT_EQ(window->RowMenuFor(window->List().topLevelItem(0)), nullptr);
    std::unique_ptr<QMenu> menu = window->RowMenuFor(RowTitled(*window, "Assembly"));
    ASSERT_NE(menu, nullptr);
    const QAction* clear = menu->findChild<QMenu*>("mnuDeleteClear")->actions().at(0);
    EXPECT_EQ(clear->text(), "Clear Application Data");
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(window->RowMenuFor(RowTitled(*window, "Line 1"))
                    ->findChild<QMenu*>("mnuDeleteClear")
                    ->actions()
                    .at(0)
                    ->isEnabled());
    window->OutlookBar().Select(1, 1, 1, 1);
    menu = window->RowMenuFor(RowTitled(*window, "Defect Codes"));
    // The shortcut submenu still exists for a popup but is hidden, which is why its visibility is
    // tested and not its absence.
    EXPECT_FALSE(menu->findChild<QMenu*>("mnuShortcutApp")->menuAction()->isVisible());
}

TEST_F(HubWindowTest, AddFolderCreatesASubFolderNamedInPlace) {
    auto window = Window();
    jxqt::FolderTree& tree = window->FolderTree();
    // The new folder is made beneath the tree's current folder, so that has to be set first.
    ASSERT_TRUE(tree.setCurrentFolder(state_.ProjectFolder));
    window->AddFolder();
    EXPECT_TRUE(std::filesystem::is_directory(temp_ / "New Folder"));
    // The folder model is writable only while the name is being edited. Ending the edit, here with
    // Escape, makes it read-only again, which keeps other actions in the tree from renaming
    // folders.
    EXPECT_FALSE(tree.Folders().Model().isReadOnly());
    // The in-place editor is created by the view and has no accessor, so it is reached through the
    // keyboard focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(tree.isAncestorOf(editor));
    EXPECT_EQ(editor->text(), "New Folder");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(tree.Folders().Model().isReadOnly());
    window->AddFolder();
    // Escape gave up the renaming but left the folder on disk, so the second one has to take the
    // next free name, "New Folder (2)".
    EXPECT_TRUE(std::filesystem::is_directory(temp_ / "New Folder (2)"));
}

TEST_F(HubWindowTest, PlacementRoundTripsThroughTheSharedKey) {
    {
        // Closing the window is what writes its placement and last folder to the registry, so it
        // is closed inside this block before the values are read.
        auto window = Window();
        window->showMaximized();
        QApplication::processEvents();
        window->close();
    }
    // A maximized window is stored as state "2"; the second window below has to turn that value
    // back into a maximized one.
    EXPECT_EQ(registry::OpenKey(jxsetup::kWindowKey)->QueryString("State"), "2");
    EXPECT_EQ(registry::OpenKey(jxsetup::kProductKey)->QueryString("LastFolder"), state_.ProjectFolder);
    // A fresh window that was never maximized by hand, so its state can only come from the stored
    // placement.
    frmJXSetup again(state_, "/");
    again.ReadRegWindowInfo(false);
    EXPECT_TRUE(again.isMaximized());
}

TEST_F(HubWindowTest, FileAccessDialogOutcomes) {
    ScriptedLocks locks;
    const std::string path = state_.ProjectFolder + "LINE1.JXD";
    locks.held.insert(path);
    locks.users = {{"ann", "PC1"}, {"bob", "PC2"}};
    // The description of the lock is taken now, while two users are listed, and decides which form
    // of the dialog is shown.
    jxsetup::qt::frmfileLock users(nullptr, locks, path, jxsetup::DescribeLock(locks, path, false));
    users.show();
    EXPECT_EQ(users.Users().columnCount(), 2);
    EXPECT_EQ(users.Users().topLevelItemCount(), 2);
    // The file is still held, so Retry keeps the dialog open and fills the user list again. Doing
    // it twice shows that the columns are replaced and not added to: there are still two.
    users.RetryButton().click();
    users.RetryButton().click();
    EXPECT_EQ(users.Users().columnCount(), 2);
    EXPECT_EQ(users.Users().headerItem()->text(1), "Computer");
    jxtesting::Screenshot(users, "hub_filelock_users.png");
    // With no users to name, the dialog takes its local form and hides the list.
    locks.users.clear();
    jxsetup::qt::frmfileLock local(nullptr, locks, path, jxsetup::DescribeLock(locks, path, false));
    local.show();
    EXPECT_FALSE(local.Users().isVisibleTo(&local));
    jxtesting::Screenshot(local, "hub_filelock_local.png");
    // Closing the dialog by its frame, without a button, has to count as Cancel and not as leave
    // to go ahead.
    QCloseEvent close;
    QApplication::sendEvent(&local, &close);
    EXPECT_EQ(local.Answer(), jxsetup::LockAnswer::Cancel);
    // Once the file is free, Retry on the first dialog, still open from above, finds no lock and
    // answers GoAhead.
    locks.held.clear();
    users.RetryButton().click();
    EXPECT_EQ(users.Answer(), jxsetup::LockAnswer::GoAhead);
}

TEST_F(HubWindowTest, LoginDialogStaysOpenOnAFailure) {
    jxsetup::SetupUsers users;
    // Stored in capitals and typed below as "setup", which is accepted because case is ignored.
    users.setupPassword = "SETUP";
    jxsetup::qt::frmLogin login(nullptr, users);
    login.show();
    EXPECT_EQ(login.UserName().text(), "JXSETUP");
    login.Password().setText("wrong");
    login.OK().click();
    EXPECT_FALSE(login.Succeeded());
    EXPECT_EQ(hubtest::Messages(), std::vector<std::string>{"Invalid User or Password, please try again!"});
    // After a failure the typed password stays in the box, fully selected, so the next attempt
    // overwrites it.
    EXPECT_EQ(login.Password().selectedText(), "wrong");
    jxtesting::Screenshot(login, "hub_login.png");
    login.Password().setText("setup");
    login.OK().click();
    EXPECT_TRUE(login.Succeeded());
}

TEST_F(HubWindowTest, WarningAndRenameDialogs) {
    const std::string selected = state_.ProjectFolder + "LINE1.JXT";
    jxsetup::qt::frmWarning warning(nullptr, selected, jxsetup::Removal::ApplicationData,
                                    jxsetup::DefaultRemovalServices(nullptr));
    warning.show();
    EXPECT_EQ(warning.windowTitle(), "Warning! Confirm Delete");
    jxtesting::Screenshot(warning, "hub_warning.png");
    // Answering No must leave the application's data file where it is.
    warning.No().click();
    EXPECT_TRUE(files::exists(state_.ProjectFolder + "LINE1.JXD"));

    jxsetup::qt::frmRename rename(nullptr, state_.ProjectFolder, "LINE1.JXT",
                                  jxsetup::DefaultRenameServices(nullptr));
    rename.show();
    EXPECT_EQ(rename.windowTitle(), "Rename Application");
    // The box offers the old name without its extension, selected, so that typing replaces it:
    // LINE1.JXT gives "LINE1".
    EXPECT_EQ(rename.NewName().selectedText(), "LINE1");
    jxtesting::Screenshot(rename, "hub_rename.png");
    rename.NewName().setText("NEW");
    rename.OK().click();
    EXPECT_TRUE(files::exists(state_.ProjectFolder + "NEW.jxt"));
}

// The hub's box and its directory editor's take the larger title type, as the global settings
// editor's does.
TEST_F(HubWindowTest, AboutBoxesShowTheTitleInTheLargerType) {
    auto window = Window();
    jxsetup::qt::frmDIR editor(nullptr);
    struct Case {
        const char* name;
        QWidget* owner;
        QString item;
    };
    // Both owners go through the same steps; only the menu text differs, and the ampersand that
    // marks the access key is part of the text compared.
    for (const Case& c :
         {Case{"hub", window.get(), "&About JX Setup"}, Case{"directory editor", &editor, "&About"}}) {
        SCOPED_TRACE(c.name);
        QString title;
        double points = 0;
        QWidget* owner = nullptr;
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            // A cast to a reference throws if some other dialog opens, so the wrong box fails the
            // test instead of being read as this one.
            auto& box = dynamic_cast<jxqt::AboutBox&>(dialog);
            title = box.lblAppTitle().text();
            points = box.lblAppTitle().font().pointSizeF();
            owner = box.parentWidget();
            // Everything is read before this click, which ends the modal box and lets trigger()
            // return.
            box.cmdOK().click();
        });
        // The action is looked up by its text among the owner's children, and reset for each case
        // so that one found earlier cannot stand in for a missing one.
        QAction* about = nullptr;
        for (QAction* action : c.owner->findChildren<QAction*>())
            if (action->text() == c.item) about = action;
        ASSERT_NE(about, nullptr);
        about->trigger();
        EXPECT_EQ(title, "JX Setup");
        EXPECT_DOUBLE_EQ(points, jxqt::kAboutLargeTitlePoints);
        EXPECT_EQ(owner, c.owner);
    }
}

TEST_F(HubWindowTest, DirectoryEditor) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    const std::string b = hubtest::WriteApplication(temp_, "B", "Beta");
    // Three files: two with blank titles, the second of them read only, and a third called Gone
    // whose path leads nowhere. With the header row this makes the four grid rows expected below.
    temp_.Write("l.dir", jxsetup::DirFileText(
                             "", {{"", "W", a}, {"", "R (Read Only)", b}, {"Gone", "W", "/none.jxt"}}));
    jxsetup::qt::frmDIR editor(nullptr);
    jxsetup::DirClass dir(editor);
    // The editor and its directory object refer to each other, and this link has to be in place
    // before Load_DIR fills the grid.
    editor.setDirClass(&dir);
    dir.Load_DIR(state_.ProjectFolder + "l.dir");
    editor.show();
    editor.resize(600, 420);
    QApplication::processEvents();
    jxtesting::Screenshot(editor, "hub_dir_editor.png");
    jxgrid::GridModel& model = editor.Files().Model();
    ASSERT_EQ(model.Rows(), 4);
    EXPECT_EQ(model.TextMatrix(2, 1), "R (Read Only)");

    EXPECT_FALSE(editor.OpenCommand());  // unchanged, blank caption
    EXPECT_EQ(hubtest::Messages(), std::vector<std::string>{"Dir File Caption cannot be blank"});

    // Row 2 is Beta. Once it is removed, Gone moves up from row 3 to row 2, and its row data must
    // follow to 2, or it would point at the wrong file.
    editor.SelectCell(2, 0);
    editor.RemoveFile();
    ASSERT_EQ(model.Rows(), 3);
    EXPECT_EQ(model.TextMatrix(2, 0), "Gone");
    EXPECT_EQ(vb::CLng(model.RowData(2)), 2);
    EXPECT_TRUE(dir.ChangeFlag());

    // Points Alpha's row at a file that does not exist and has that row coloured again for the
    // screenshot.
    model.SetTextMatrix(1, 2, "/missing.jxt");
    editor.RecolourRow(1);
    jxtesting::Screenshot(editor, "hub_dir_editor_red.png");
    editor.CaptionBox().setText("Line A");
    // Both answers are queued before the command runs, since it asks its questions without
    // returning in between. No to each still lets the command complete.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_TRUE(editor.OpenCommand());
    const auto& log = ui::headless::Log();
    ASSERT_GE(log.size(), 3u);
    // The low three bits of a message box style hold its set of buttons, so the mask drops icon
    // and default-button flags before the comparison.
    EXPECT_EQ(log[log.size() - 1].style & 7, ui::vbYesNoCancel);
}

TEST_F(HubWindowTest, ARowDraggedFromTheTitleColumnChangesTheSavedOrder) {
    const std::string a = hubtest::WriteApplication(temp_, "A", "Alpha");
    const std::string b = hubtest::WriteApplication(temp_, "B", "Beta");
    const std::string c = hubtest::WriteApplication(temp_, "C", "Gamma");
    // The blank titles are filled from the applications themselves, so the grid shows Alpha, Beta
    // and Gamma in rows 1 to 3.
    temp_.Write("l.dir", jxsetup::DirFileText("L", {{"", "W", a}, {"", "W", b}, {"", "W", c}}));
    jxsetup::qt::frmDIR editor(nullptr);
    jxsetup::DirClass dir(editor);
    editor.setDirClass(&dir);
    dir.Load_DIR(state_.ProjectFolder + "l.dir");
    editor.show();
    editor.resize(600, 420);
    QApplication::processEvents();
    jxgrid::Grid& grid = editor.Files();
    EXPECT_FALSE(dir.ChangeFlag());
    editor.PressOnCell(0, 0);  // the header starts no drag
    editor.PressOnCell(1, 2);  // nor does another column
    EXPECT_FALSE(dir.ChangeFlag());
    // Pressing on a title begins the drag and already marks the directory as changed, before the
    // row has moved.
    editor.PressOnCell(1, 0);
    EXPECT_TRUE(dir.ChangeFlag());
    // Released over row 3, Alpha goes from the first place to the last: Alpha, Beta, Gamma becomes
    // Beta, Gamma, Alpha.
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3, 0).center());
    EXPECT_EQ(grid.Model().TextMatrix(3, 0), "Alpha");
    ASSERT_TRUE(dir.Save());
    const std::string text = files::ReadAllBytes(state_.ProjectFolder + "l.dir");
    // The saved file has to follow the grid's new order and not the order in which it was loaded.
    EXPECT_LT(text.find("Gamma"), text.find("Alpha"));
}

TEST_F(HubWindowTest, DesktopEntryForARow) {
    const jxsetup::qt::CShortcutObject shortcut;
    const std::string desk = (temp_ / "desk").string();
    std::filesystem::create_directories(desk);
    ASSERT_TRUE(shortcut.CreateDesktopShortcut(desk + "\\Line 3.lnk", "Line 3", "/opt/jx/JX",
                                               "C:\\SPC\\LINE3.JXT", "C:\\SPC\\", "/opt/jx/JX", 0));
    // The caller names a .lnk file with a backslash in its path; what is written is a .desktop
    // file of the same name in that folder.
    const std::string text = files::ReadAllBytes(desk + "/Line 3.desktop");
    EXPECT_NE(text.find("/opt/jx/JX"), std::string::npos);
    EXPECT_NE(text.find("LINE3.JXT"), std::string::npos);
    EXPECT_NE(text.find("Path="), std::string::npos);
    EXPECT_NE(text.find("\nIcon=jexline-viewer\n"), std::string::npos) << text;  // the viewer's own icon
    // A slash in the title cannot be part of a file name, so the call reports failure.
    EXPECT_FALSE(jxsetup::qt::CreateRowShortcut("a/b", "/opt/jx/JX", "C:\\SPC\\", "x.jxt"));
    // A title in the system's text becomes a UTF-8 entry and file name.
    ASSERT_TRUE(shortcut.CreateDesktopShortcut(desk + "\\Ligne \xE9t\xE9.lnk", "Ligne \xE9t\xE9",
                                               "/opt/jx/JX", "C:\\SPC\\\xC9T\xC9.JXT", "C:\\SPC\\",
                                               "/opt/jx/JX", 0));
    const std::string accented = files::ReadAllBytes(desk + "/Ligne \xC3\xA9t\xC3\xA9.desktop");
    EXPECT_NE(accented.find("\nName=Ligne \xC3\xA9t\xC3\xA9\n"), std::string::npos) << accented;
    EXPECT_NE(accented.find("\xC3\x89T\xC3\x89.JXT"), std::string::npos) << accented;
    // In UTF-8 the letter is the two bytes C3 A9, so a single E9 byte left in the entry would mean
    // that some text was written unconverted.
    EXPECT_EQ(accented.find('\xE9'), std::string::npos) << accented;
}

TEST(HubProgram, WithoutTheProductKeyNoWindowOpensAndTheStatusIsNonZero) {
    jxtest::TempFolder temp;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program run on a machine without a display, while the rest of its environment is
    // inherited.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(JX_SETUP_PROGRAM), {});
    // A hub that opened its window would go on running, so the wait is limited to 20 seconds and
    // running out of time fails the test.
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().contains("Failed Instalation! Please Re-Install Jexline"));
}

}  // namespace

// Every window of the hub, at the screen sizes users have, shows its texts whole.
TEST_F(HubWindowTest, EveryWindowShowsItsTextsWhole) {
    {
        // The main window lives in its own block and is gone before the dialogs are measured.
        auto window = Window();
        jxtesting::ExpectLegible(*window, "hub_main");
    }
    ScriptedLocks locks;
    const std::string path = state_.ProjectFolder + "LINE1.JXD";
    locks.held.insert(path);
    struct Case {
        const char* name;
        std::vector<jxappl::LockUser> users;
        int32_t lockInfo;
    };
    // One case for each form of the lock dialog: two users listed, a lock error number, and
    // neither of them.
    for (const Case& c : {Case{"hub_filelock_users", {{"ann", "PC1"}, {"bob", "PC2"}}, 0},
                          Case{"hub_filelock_error", {}, 5}, Case{"hub_filelock_local", {}, 0}}) {
        // Set before the dialog is built, because DescribeLock reads the locks at that moment to
        // choose the form.
        locks.users = c.users;
        locks.lockInfo = c.lockInfo;
        jxsetup::qt::frmfileLock dialog(nullptr, locks, path, jxsetup::DescribeLock(locks, path, false));
        jxtesting::ExpectLegible(dialog, c.name,
                                 {jxtesting::kScreen800, jxtesting::kScreen1024, jxtesting::kScreen1280});
    }
    jxsetup::SetupUsers users;
    // An empty user record is enough here, since no login is attempted and only the texts are
    // measured.
    jxsetup::qt::frmLogin login(nullptr, users);
    jxtesting::ExpectLegible(login, "hub_login");
    jxsetup::qt::frmWarning warning(nullptr, state_.ProjectFolder + "LINE1.JXT",
                                    jxsetup::Removal::ApplicationData,
                                    jxsetup::DefaultRemovalServices(nullptr));
    jxtesting::ExpectLegible(warning, "hub_warning");
    jxsetup::qt::frmRename rename(nullptr, state_.ProjectFolder, "LINE1.JXT",
                                  jxsetup::DefaultRenameServices(nullptr));
    jxtesting::ExpectLegible(rename, "hub_rename");
    jxsetup::qt::frmDIR editor(nullptr);
    jxtesting::ExpectLegible(editor, "hub_directory");
}
