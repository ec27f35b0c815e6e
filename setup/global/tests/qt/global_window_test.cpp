/*
 * Drives the settings window in-process through its three modes: each test writes the files it
 * needs into a temporary folder, starts the program with a command line, works on the widgets and
 * then checks the grid, the saved file or the messages shown. Message boxes are answered from a
 * queue that must be filled before the step that asks. Dialogs are handled by driver callbacks,
 * which have to be set before the call that opens them and are removed when the fixture goes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/qt/AboutBox.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/registry/Registry.h"
#include "setup/global/RulesEditor.h"
#include "setup/global/StartMode.h"
#include "setup/global/UnitsEditor.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/qt/GlobalStart.h"
#include "setup/global/qt/RulesScreen.h"
#include "setup/global/qt/ScreenParts.h"
#include "setup/global/qt/SecurityScreen.h"
#include "setup/global/qt/UnitsScreen.h"
#include "setup/global/qt/frmDatePicker.h"
#include "setup/global/qt/frmGlobalSettings.h"
#include "setup/global/qt/frmLogin.h"
#include "setup/global/tests/GlobalTestSupport.h"
#include "testing/HelpEngine.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/SecurityFile.h"
#include "tool/users/UsersTable.h"

namespace jxglobal {
namespace {

using Strings = std::vector<std::string>;

using jxtesting::App;
using jxtesting::Screenshot;

// temp_ is declared first, so it exists before the constructor body uses its path and is removed
// after messages_ has cleared the message log.
class GlobalWindowTest : public ::testing::Test {
protected:
    GlobalWindowTest() {
        App();
        // Data looked up through XDG_DATA_HOME lands in the temporary folder, so a test neither
        // reads nor changes the user's own.
        setenv("XDG_DATA_HOME", (temp_ / "data").c_str(), 1);
    }
    // Both drivers are kept outside the fixture and would outlive the test, while the callbacks
    // hold references to its local variables; an empty driver takes them out before the next test
    // runs.
    ~GlobalWindowTest() override {
        jxqt::SetModalDriverForTesting({});
        qt::SecurityScreen::SetPickerDriverForTesting({});
        unsetenv("XDG_DATA_HOME");
    }
    void WriteUsers(std::vector<users::UserEntry> entries) const {
        users::Write_Security(users::GetSecurityFile(), entries);
    }

    jxtest::TempFolder temp_;
    globaltest::Messages messages_;
};

// The line has to match as a whole: a trailing word, a trailing blank or a missing @ gives a null
// window, with no message and no registry key created.
TEST_F(GlobalWindowTest, UnknownCommandLinesEndWithoutStoringThePlacement) {
    for (const char* line : {"", "@UNITS x", "@UNITS ", "RULES"})
        EXPECT_EQ(qt::StartGlobalSettings(line), nullptr) << line;
    EXPECT_FALSE(registry::OpenKey(kWindowKey));
    EXPECT_TRUE(messages_.Take().empty());
}

TEST_F(GlobalWindowTest, KeyWithoutValuesOpensAtTheMinimumSizeAndStateTwoMaximised) {
    registry::CreateKey(kWindowKey);
    auto window = qt::StartGlobalSettings("@units");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "JX Setup - Units of Measure");
    EXPECT_EQ(window->size(), QSize(jxqt::TwipsToPixels(8800), jxqt::TwipsToPixels(8400)));
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    ASSERT_TRUE(window->close());
    // The width goes through whole pixels and back, so the stored number need not be 8800: at 15
    // twips to the pixel 8800 is 586.67 pixels, and 587 pixels would be stored as 8805.
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("Width"),
              std::to_string(jxqt::PixelsToWholeTwips(jxqt::TwipsToPixels(8800))));

    // State 2 means maximised, and closing must store 2 again rather than a normal state, or the
    // next start would lose it.
    registry::CreateKey(kWindowKey).SetString("State", "2");
    window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    ASSERT_TRUE(window->close());
    EXPECT_EQ(registry::OpenKey(kWindowKey)->QueryString("State"), "2");
}

TEST_F(GlobalWindowTest, UnitsScreenTypesSymbolsAndSavesFromTheMenu) {
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows, and
    // the C would be read as part of it.
    temp_.Write("system/JXUNITS.SYS",
                "Degrees Celsius,\xB0"
                "C\r\nSquare metres,m\xB2\r\nCubic metres,m\xB3\r\n");
    auto window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    qt::UnitsScreen& units = *window->Units();
    jxgrid::Grid& grid = units.Grid();
    EXPECT_EQ(grid.Model().TextMatrix(0, 1), "Unit Description");
    // The file has the description first and the unit second, the grid the other way round; row 0
    // is the heading, so the second line of the file is row 2.
    EXPECT_EQ(grid.Model().TextMatrix(2, 0), "m\xB2");
    EXPECT_FALSE(units.Buttons().save->isEnabled());
    Screenshot(*window, "jxglobal_units.png");

    // Ctrl+2 types a superscript two at the cursor, from the main keys and the keypad, but not in
    // the description column: "mx" with the cursor at 1 becomes m, \xB2, x, while the text in
    // column 1 stays as it was.
    const struct {
        int col;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } keys[] = {{0, Qt::ControlModifier,
                 "m\xB2"
                 "x"},
                {0, Qt::ControlModifier | Qt::KeypadModifier,
                 "m\xB2"
                 "x"},
                {1, Qt::ControlModifier, "Square metres"}};
    for (const auto& k : keys) {
        grid.Select(2, k.col, 2, k.col);
        grid.EditCell();
        auto* line = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        line->setText(k.col == 0 ? "mx" : "Square metres");
        line->setCursorPosition(1);
        // As a keyboard sends Ctrl+2: no text of its own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, k.modifiers, QString());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, k.modifiers, QString());
        QApplication::sendEvent(line, &press);
        QApplication::sendEvent(line, &release);
        ASSERT_TRUE(grid.CommitEdit());
        EXPECT_EQ(grid.Model().TextMatrix(2, k.col), k.expected);
    }
    EXPECT_EQ(units.Editor().Units()[1].unit,
              "m\xB2"
              "x");
    EXPECT_TRUE(units.Buttons().save->isEnabled());

    window->SaveItem().trigger();
    EXPECT_EQ(temp_.Read("system/JXUNITS.SYS"),
              "Degrees Celsius,\xB0"
              "C\r\nSquare metres,m\xB2"
              "x\r\nCubic metres,m\xB3\r\n");
    EXPECT_FALSE(units.Buttons().save->isEnabled());
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, TabWrapsAroundTheUnitsGridAndHelpOpensTheHelpFile) {
    temp_.Write("system/JXUNITS.SYS", "Metres,m\r\nSeconds,s\r\n");
    auto window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    window->activateWindow();
    qt::UnitsScreen& units = *window->Units();
    jxgrid::Grid& grid = units.Grid();
    grid.setFocus();
    // Row 2, column 1 is the last cell. Tab moves the cell to the first one and the focus on to
    // Add; Backtab from there does the reverse and lands on Help, the button before the grid in
    // the tab order.
    grid.Select(2, 1, 2, 1);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(window->focusWidget(), units.Buttons().add);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(window->focusWidget(), units.Buttons().help);

    units.Buttons().help->click();
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().back().kind, "Help");
    EXPECT_TRUE(ui::headless::Log().back().title.ends_with("/jxsetup.hlp"));
    EXPECT_EQ(ui::headless::Log().back().style, static_cast<int>(ui::HelpCommand::contents));
    messages_.Take();
    EXPECT_TRUE(window->close());
}

// The Help button and the Help menu's Contents and Index name the help file when it is missing.
TEST_F(GlobalWindowTest, AMissingHelpFileIsNamed) {
    temp_.Write("system/JXUNITS.SYS", "Metres,m\r\n");
    auto window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    const std::string file = QCoreApplication::applicationDirPath().toStdString() + "/jxsetup.hlp";
    // The test proves something only while no help file lies beside the test program, so this is
    // checked first.
    ASSERT_FALSE(std::filesystem::exists(file));
    QMenu* help = nullptr;
    for (QAction* menu : window->menuBar()->actions())
        if (menu->text() == "&Help") help = menu->menu();
    ASSERT_TRUE(help);
    const auto item = [help](const char* caption) {
        for (QAction* action : help->actions())
            if (action->text() == caption) return action;
        // The cast gives both returns the type QAction*; a plain nullptr would make the lambda's
        // return types disagree.
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(item("&Contents") && item("&Index"));
    const std::vector<std::function<void()>> opens = {[&] { window->Units()->Buttons().help->click(); },
                                                      [&] { item("&Contents")->trigger(); },
                                                      [&] { item("&Index")->trigger(); }};
    const jxtesting::HelpEngine engine;
    for (const auto& open : opens) {
        messages_.Take();
        open();
        EXPECT_EQ(messages_.Take(), Strings{"Help: The help file \"" + file + "\" could not be found."});
    }
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, UnitsCloseQuestionKeepsTheWindowOpenOnABlankUnit) {
    temp_.Write("system/JXUNITS.SYS", "Metres,m\r\n");
    auto window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    // Add makes a second row, and cancelling its edit leaves the unit blank. Yes to the question
    // starts a save, which fails on that blank unit, so the window stays open with row 2 selected;
    // No then closes it and the file keeps its one line.
    window->Units()->Buttons().add->click();
    window->Units()->Grid().CancelEdit();
    messages_.Answer(ui::vbYes);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages_.Take(), (Strings{"Save Changes?: Do you Wish to Save your Changes?",
                                         "Invalid Unit: Unit cannot be blank"}));
    EXPECT_EQ(window->Units()->Grid().Row(), 2);
    messages_.Answer(ui::vbNo);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(temp_.Read("system/JXUNITS.SYS"), "Metres,m\r\n");
}

TEST_F(GlobalWindowTest, RulesScreenEditsAndKeepsTheWindowOpenOnAFailingRule) {
    temp_.Write(
        "system/JXRULES.SYS",
        "[RULE]\r\nCODE=R1\r\nMIN=7\r\nMAX=7\r\nCOND=>\r\nZONE=UCL\r\nDESC1=Seven points above UCL\r\n"
        "[RULE]\r\nCODE=R2\r\nMIN=2\r\nMAX=3\r\nCOND=>=\r\nZONE=UWL\r\nDESC1=2 of 3 above\r\nDESC2=the "
        "warning limit\r\n"
        "[RULE]\r\nCODE=R3\r\nMIN=6\r\nMAX=6\r\nCOND=<\r\nZONE=PREV\r\nDESC1=Six falling\r\n");
    auto window = qt::StartGlobalSettings("@RULES");
    ASSERT_TRUE(window);
    qt::RulesScreen& rules = *window->Rules();
    EXPECT_EQ(window->windowTitle(), "JX Setup - Rules");
    ASSERT_EQ(rules.List().topLevelItemCount(), 3);
    // Column 5 joins both description lines with a blank after each, which is why the text ends in
    // one.
    EXPECT_EQ(rules.List().topLevelItem(1)->text(5), "2 of 3 above the warning limit ");
    EXPECT_EQ(rules.Code().text(), "R1");
    EXPECT_EQ(rules.Zone().currentIndex(), 1);
    Screenshot(*window, "jxglobal_rules.png");

    // PickRow counts from 1 and topLevelItem from 0, so this is R2, with limits 2 and 3. A minimum
    // of 5 is above 3: the check runs before any question about saving, refuses the close and puts
    // the focus on the minimum.
    rules.PickRow(2);
    EXPECT_EQ(rules.Condition().currentIndex(), 1);
    EXPECT_EQ(rules.Zone().currentText().toStdString(), "UWL - Upper Warnign Limit (Yellow) ");
    rules.Min().setText("5");
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages_.Take(),
              Strings{"Invalid Rule Max or Min Value: Min Value must be less than Max Value"});
    EXPECT_EQ(window->focusWidget(), &rules.Min());

    rules.Min().setText("1");
    // With a minimum of 1 the rule passes again and can move. It stays the current rule at its new
    // place, and the save writes it first.
    rules.Arrows().up->click();
    EXPECT_EQ(rules.List().topLevelItem(0)->text(0), "R2");
    EXPECT_EQ(rules.Code().text(), "R2");
    window->SaveItem().trigger();
    EXPECT_TRUE(temp_.Read("system/JXRULES.SYS")
                    .starts_with("[RULE]\r\n   CODE         = R2\r\n   MIN          = 1\r\n"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(messages_.Take().empty());
}

TEST_F(GlobalWindowTest, OnlyClicksAndTheUpDownKeysLoadARule) {
    temp_.Write("system/JXRULES.SYS", "[RULE]\r\nCODE=R1\r\n[RULE]\r\nCODE=R2\r\n[RULE]\r\nCODE=R3\r\n");
    auto window = qt::StartGlobalSettings("@RULES");
    ASSERT_TRUE(window);
    qt::RulesScreen& rules = *window->Rules();
    QTreeWidget& list = rules.List();
    // Lets pending layout work run first, so that the item's rectangle is the one the click must
    // hit.
    QApplication::processEvents();
    const QRect third = list.visualItemRect(list.topLevelItem(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(rules.Code().text(), "R3");
    EXPECT_EQ(list.currentItem(), list.topLevelItem(2));

    list.setFocus();
    // Home moves the highlight to R1 but the fields keep R3; Down then goes from R1 to R2 and does
    // load it. Highlight and loaded rule can therefore differ.
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_EQ(rules.Code().text(), "R3");
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(rules.Code().text(), "R2");
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, AboutBoxShowsTheTitleInBold) {
    auto window = qt::StartGlobalSettings("@UNITS");
    ASSERT_TRUE(window);
    // The expectations are inside the callback and would be skipped silently if no dialog opened;
    // the flag catches that.
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog& about) {
        shown = true;
        EXPECT_EQ(about.windowTitle(), "About");
        auto& box = dynamic_cast<jxqt::AboutBox&>(about);
        EXPECT_EQ(box.lblAppTitle().text(), "JX Setup Global");
        Screenshot(about, "global_about.png");
        EXPECT_TRUE(box.lblAppTitle().font().bold());
        EXPECT_DOUBLE_EQ(box.lblAppTitle().font().pointSizeF(), 13.8);
        EXPECT_EQ(box.lblVersion().text(), QStringLiteral("%1.%2 Build %3")
                                               .arg(JX_VERSION_MAJOR)
                                               .arg(JX_VERSION_MINOR)
                                               .arg(JX_VERSION_REVISION));
    });
    for (QAction* menu : window->menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* item : menu->menu()->actions())
            if (item->text() == "&About JX Setup") item->trigger();
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, NoTableOpensTheUsersWithoutALoginAndSavesAVerifier) {
    auto window = qt::StartGlobalSettings("@SECURITY");
    ASSERT_TRUE(window);
    qt::SecurityScreen& security = *window->Security();
    jxgrid::Grid& grid = security.Grid();
    EXPECT_EQ(window->windowTitle(), "JX Setup - Security");
    // Without a table there is no one to log in as, so the window opens at once with a single
    // placeholder row below the heading.
    ASSERT_EQ(grid.Model().Rows(), 2);
    EXPECT_EQ(grid.Model().TextMatrix(1, 0), "NewUser");
    EXPECT_EQ(grid.Model().TextMatrix(1, 3), "YY-MM-DD");
    grid.Select(1, colPassword, 1, colPassword);
    grid.EditCell();
    ASSERT_TRUE(grid.IsEditing());
    grid.SetEditText(" Secret ");
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_EQ(grid.Model().TextMatrix(1, colPassword), std::string(kPasswordMask));
    // These writes go past the grid's editing, so the grid text and the editor's value are set one
    // by one and the Save button is enabled by hand.
    grid.Model().SetTextMatrix(1, colIdentifier, "Bob B");
    security.Editor().SetCell(1, colIdentifier, "Bob B");
    security.Buttons().save->setEnabled(true);
    security.Buttons().save->click();
    EXPECT_TRUE(messages_.Take().empty());
    const users::UserList back = users::ReadUsers(users::GetSecurityFile());
    ASSERT_EQ(back.entries.size(), 1u);
    // Typed as " Secret " and verified as "secret": outer blanks and capitals do not count. The
    // untouched date pattern YY-MM-DD is stored as an empty date.
    EXPECT_TRUE(users::VerifyPassword("secret", back.entries[0].password));
    EXPECT_EQ(back.entries[0].expDate, "");
    EXPECT_FALSE(security.Buttons().save->isEnabled());
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, UsersSaveOpensTheFailingCellAndDeleteAsksFirst) {
    WriteUsers({users::UserEntry{"Bob", "", "Bob B", "", "A", "pw"},
                users::UserEntry{"amy", "", "Amy", "", "A", "pw"}});
    auto window = qt::StartGlobalSettings("@SECURITY");
    ASSERT_TRUE(window);
    qt::SecurityScreen& security = *window->Security();
    jxgrid::Grid& grid = security.Grid();
    // BOB differs from Bob in row 1 by case alone and still counts as a duplicate; the failed save
    // leaves the cursor in that cell with its editor open.
    grid.Model().SetTextMatrix(2, colUserName, "BOB");
    security.Editor().SetCell(2, colUserName, "BOB");
    EXPECT_FALSE(security.Save());
    EXPECT_EQ(messages_.Take(), Strings{"JX Setup Global: Invalid User Name. User Name must be unique."});
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), colUserName);
    EXPECT_TRUE(grid.IsEditing());
    // The failed save left the cell in edit, so this ends before the row is deleted.
    grid.CancelEdit();

    // Each answer serves one question: No leaves two users and the heading, three rows, and Yes
    // removes row 2, after which Bob alone is saved.
    messages_.Answer(ui::vbNo);
    security.Buttons().remove->click();
    EXPECT_EQ(messages_.Take(), Strings{"Confirm Delete: Are you sure you wish to delete this User?"});
    EXPECT_EQ(grid.Model().Rows(), 3);
    messages_.Answer(ui::vbYes);
    security.Buttons().remove->click();
    EXPECT_EQ(grid.Model().Rows(), 2);
    EXPECT_EQ(grid.Model().TextMatrix(1, colUserName), "Bob");
    EXPECT_TRUE(security.Save());
    EXPECT_EQ(users::ReadUsers(users::GetSecurityFile()).entries.size(), 1u);
    EXPECT_TRUE(window->close());
}

TEST_F(GlobalWindowTest, AdministratorLoginGuardsTheUsersScreen) {
    WriteUsers({users::UserEntry{"admin", "", "Administrator", "", "A", "boss"},
                users::UserEntry{"bob", "", "Bob B", "49-05-01", "A", "pw"}});
    // The leading blank makes the first name fail, as names are not trimmed, while BOSS is
    // accepted for boss. The failed try must leave the dialog open, since the loop clicks OK on
    // the same one again, and gives exactly one message.
    std::vector<std::string> attempts = {" admin", "admin"};
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& login = dynamic_cast<qt::frmLogin&>(dialog);
        EXPECT_EQ(login.windowTitle(), "JX Setup Security Login");
        EXPECT_EQ(login.Password().echoMode(), QLineEdit::Password);
        for (const std::string& name : attempts) {
            login.UserName().setText(QString::fromStdString(name));
            login.Password().setText("BOSS");
            if (name == "admin") Screenshot(login, "jxglobal_login.png");
            login.OK().click();
        }
    });
    auto window = qt::StartGlobalSettings("@SECURITY");
    ASSERT_TRUE(window);
    EXPECT_EQ(messages_.Take(), Strings{"Login: Invalid Password, try again!"});
    ASSERT_TRUE(window->Security());
    EXPECT_EQ(window->Security()->Grid().Model().TextMatrix(2, colPassword), std::string(kPasswordMask));
    window->close();

    jxqt::SetModalDriverForTesting(
        [](QDialog& dialog) { dynamic_cast<qt::frmLogin&>(dialog).Cancel().click(); });
    EXPECT_EQ(qt::StartGlobalSettings("@SECURITY"), nullptr);
    jxqt::SetModalDriverForTesting({});
    EXPECT_EQ(qt::StartGlobalSettings("@SECURITY"), nullptr);  // closed without an answer: as Cancel
}

TEST_F(GlobalWindowTest, UnreadableUsersTableEndsTheProgramWithItsError) {
    // The text is no valid table: the program must end with no window, having shown one message
    // under its own title.
    temp_.Write("system/JXSECURE.DBF", "broken");
    EXPECT_EQ(qt::StartGlobalSettings("@SECURITY"), nullptr);
    const Strings shown = messages_.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("JX Setup Global: ")) << shown[0];
}

TEST_F(GlobalWindowTest, DatePickerOpensOnTheCellsDateAndWritesTheClickedOne) {
    WriteUsers({users::UserEntry{"amy", "", "Amy", "49-05-01", "A", "a"},
                users::UserEntry{"bob", "", "Bob", "50-05-01", "A", "b"},
                users::UserEntry{"carl", "", "Carl", "", "A", "c"}});
    auto window = qt::StartGlobalSettings("@SECURITY");
    ASSERT_TRUE(window);
    qt::SecurityScreen& security = *window->Security();
    const QDate today = QDate::currentDate();
    // Two-digit years split between 49 and 50: 49 opens on 2049 and 50 on 1950, and an empty cell
    // opens on the current month. The cases run in order on one table, so row 1 must survive the
    // first cancel for the last case to find its date and clear it.
    const struct {
        int row;
        int year, month;
        const char* action;
        const char* cell;
    } cases[] = {{1, 2049, 5, "cancel", "49-05-01"},
                 {2, 1950, 5, "click", "50-05-09"},
                 {3, today.year(), today.month(), "cancel", ""},
                 {1, 2049, 5, "clear", ""}};
    for (const auto& c : cases) {
        qt::SecurityScreen::SetPickerDriverForTesting([&](qt::frmDatePicker& picker) {
            EXPECT_EQ(picker.MonthView().yearShown(), c.year) << c.row;
            EXPECT_EQ(picker.MonthView().monthShown(), c.month) << c.row;
            // Enter presses the default button, so it leaves the date unchanged.
            EXPECT_TRUE(picker.CancelButton().isDefault());
            if (c.row == 2) {
                // The window with the picker where it opened, as the user sees both.
                QApplication::processEvents();
                QPixmap shot = window->grab();
                QPainter painter(&shot);
                // Subtracting the window's position turns the picker's screen position into one
                // inside the picture.
                painter.drawPixmap(picker.pos() - window->pos(), picker.grab());
                painter.end();
                EXPECT_TRUE(shot.save(QCoreApplication::applicationDirPath() + "/jxglobal_users.png"));
            }
            if (std::string(c.action) == "click") emit picker.MonthView().clicked(QDate(1950, 5, 9));
            if (std::string(c.action) == "clear") picker.ClearButton().click();
            if (std::string(c.action) == "cancel") picker.CancelButton().click();
        });
        // The picker works on the selected cell, so the selection comes first; the callback runs
        // inside OpenDatePicker, while c is still valid.
        security.Grid().Select(c.row, colExpiry, c.row, colExpiry);
        security.OpenDatePicker();
        EXPECT_EQ(security.Grid().Model().TextMatrix(c.row, colExpiry), c.cell) << c.row;
    }
    EXPECT_TRUE(security.Editor().DataChanged());
    // The cleared date is an unsaved change, so closing asks; No drops it.
    messages_.Answer(ui::vbNo);
    EXPECT_TRUE(window->close());
}

// Each screen, the login and the date picker show their texts whole.
TEST_F(GlobalWindowTest, EveryWindowShowsItsTextsWhole) {
    temp_.Write("system/JXUNITS.SYS",
                "Degrees Celsius,\xB0"
                "C\r\nSquare metres,m\xB2\r\n");
    temp_.Write("system/JXRULES.SYS",
                "[RULE]\r\nCODE=R1\r\nMIN=7\r\nMAX=7\r\nCOND=>\r\nZONE=UCL\r\nDESC1=Seven points above "
                "UCL\r\n");
    for (const char* screen : {"@UNITS", "@RULES"}) {
        auto window = qt::StartGlobalSettings(screen);
        ASSERT_TRUE(window);
        // screen + 1 skips the @, giving names such as jxglobal_UNITS.
        jxtesting::ExpectLegible(*window, std::string("jxglobal_") + (screen + 1));
        EXPECT_TRUE(window->close());
    }
    WriteUsers({users::UserEntry{"admin", "", "Administrator", "49-05-01", "A", "boss"}});
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& login = dynamic_cast<qt::frmLogin&>(dialog);
        jxtesting::ExpectLegible(login, "jxglobal_login");
        // The login has to succeed, otherwise the start returns null and neither the users screen
        // nor the picker could be examined.
        login.UserName().setText("admin");
        login.Password().setText("BOSS");
        login.OK().click();
    });
    auto window = qt::StartGlobalSettings("@SECURITY");
    ASSERT_TRUE(window);
    jxtesting::ExpectLegible(*window, "jxglobal_security");
    qt::SecurityScreen::SetPickerDriverForTesting([&](qt::frmDatePicker& picker) {
        jxtesting::ExpectLegible(picker, "jxglobal_date_picker");
        picker.CancelButton().click();
    });
    window->Security()->Grid().Select(1, colExpiry, 1, colExpiry);
    window->Security()->OpenDatePicker();
    EXPECT_TRUE(window->close());
}

}  // namespace
}  // namespace jxglobal
