// The wizard's main window on the offscreen platform, driven through its real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "platform/qt/RunModal.h"
#include "platform/qt/grid/Grid.h"
#include "select/EngineSteps.h"
#include "select/WizardLists.h"
#include "select/qt/SelectWindows.h"
#include "select/qt/frmSelect.h"
#include "select/qt/tests/WindowTesting.h"
#include "select/tests/WizardFlowFixture.h"
#include "testing/QtTesting.h"

namespace jxselect::testing {
namespace {

// Latin-1 turns each byte into one character, so a model string compares with widget text byte for
// byte. Reading through c_str() ends at the first NUL.
QString Q(const std::string& text) {
    return QString::fromLatin1(text.c_str());
}

// A user's pick in a drop-down list.
void Pick(QComboBox* box, int index) {
    // Setting the index in code doesn't emit activated, which Qt keeps for a user's choice, so the
    // signal is raised by hand. The index is set first so that slots already read the new one.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Clicks the middle of a cell, in viewport coordinates. The assertion catches a cell with no area
// on screen; it leaves this helper only, and the calling test goes on.
void ClickCell(jxgrid::Grid* grid, int row, int col) {
    const QRect cell = grid->CellRect(row, col);
    ASSERT_FALSE(cell.isEmpty()) << row << "," << col;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Fires the timer's slots at once instead of waiting out the interval. The active check comes
// first because invoking timeout by name would reach the slots of a stopped timer too.
void Tick(QTimer* timer) {
    ASSERT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

// Runs a real frmSelect over the view state and lets tests compare both sides of it: widgets found
// by object name, and the ViewWizard model behind the window's Flow(). A test prepares
// CurrentView(), calls OpenWindow, then acts through clicks and keys. Find, ShowTab and Wizard use
// the window without a null check, so OpenWindow has to come first.
class WizardWindowTest : public WizardFlowFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    // The window is destroyed first, while the base fixture's state still exists. The modal driver
    // is cleared here because tests install lambdas that hold references to their own locals.
    void TearDown() override {
        window.reset();
        jxqt::SetModalDriverForTesting(nullptr);
        SetWizardWindow({});
        WizardFlowFixture::TearDown();
    }

    // The start tab is written before the window is built and opened. Cancel starts as true, so a
    // test that later finds it false knows that a run changed it. The old window is released up
    // front, since assigning the new one would build it while the old one still lived. The events
    // processed at the end bring the shown window up to date before a test asks for cell
    // positions.
    qt::frmSelect& OpenWindow(int startTab = SelectTabViews) {
        window.reset();
        CurrentView().WizardStartTab = startTab;
        CurrentView().Cancel = true;
        window = std::make_unique<qt::frmSelect>();
        window->Open();
        window->Flow().Wizard().SetShown(true);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    template <class T>
    T* Find(const char* name) const {
        // The search goes through all descendants and needs both the type and the object name to
        // match. EXPECT is used because ASSERT can't return from a function with a result; a
        // missing widget is reported by name and comes back as null.
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void ShowTab(int tab) {
        window->Tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    ViewWizard& Wizard() { return window->Flow().Wizard(); }

    std::unique_ptr<qt::frmSelect> window;
};

TEST_F(WizardWindowTest, OpensOnTheStartTabWithTheModelsCaptionsAndSavesEachTab) {
    CurrentView().RunCaption = "Select";
    CurrentView().RunTooltip = "Pick the view";
    qt::frmSelect& w = OpenWindow(SelectTabFilter);
    EXPECT_EQ(w.windowTitle(), "Views for: Line 1 [Beta]");
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabFilter);
    EXPECT_TRUE(Find<QPushButton>("cmdBack")->isEnabled());
    EXPECT_EQ(Find<QPushButton>("cmdNext")->text(), "N&ext >>");
    EXPECT_EQ(Find<QPushButton>("cmdRun")->text(), "Select");
    EXPECT_EQ(Find<QPushButton>("cmdRun")->toolTip(), "Pick the view");
    EXPECT_EQ(w.Tabs()->tabText(SelectTabSave), "Save");

    // Indexed by tab number, so the order has to follow the tabs; each name ends up in that tab's
    // label for the legibility check.
    const std::array<const char*, kWizardTabs> names = {"views",   "variables", "filtering",
                                                        "options", "report",    "save"};
    for (int tab = 0; tab < kWizardTabs; ++tab) {
        ShowTab(tab);
        EXPECT_EQ(w.Flow().CurrentTab(), tab);
        jxtesting::ExpectLegible(w, std::string("select_wizard_") + names[static_cast<size_t>(tab)]);
    }
    // The Views tab refilled on entry; the Save tab selected the current view's entry.
    EXPECT_EQ(Find<QListWidget>("lstQueries2")->currentRow(), 1);
    // Beta is row 1 in this list, while row 1 of lstQueries on the Views tab is Alpha, so a row
    // number can't be carried from one list to the other.
    EXPECT_EQ(Find<QLineEdit>("txtSaveView")->text(), "Beta");
    EXPECT_FALSE(Find<QPushButton>("cmdNext")->isEnabled());
}

TEST_F(WizardWindowTest, NextBackAndNewFollowTheModel) {
    qt::frmSelect& w = OpenWindow();
    EXPECT_EQ(Find<QPushButton>("cmdDefaults")->text(), "&New");
    EXPECT_FALSE(Find<QPushButton>("cmdBack")->isEnabled());
    // Selecting the row alone isn't what is checked: after Next, the title and the report footer
    // have to come from Alpha.
    Find<QListWidget>("lstQueries")->setCurrentRow(1);
    Find<QPushButton>("cmdNext")->click();
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabVariables);
    EXPECT_EQ(w.windowTitle(), "Views for: Line 1 [Alpha]");
    EXPECT_EQ(CurrentView().ReportFooter, "footer of Alpha");
    Find<QPushButton>("cmdBack")->click();
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabViews);
    // Going back doesn't keep the earlier selection: row 1 was picked, and row 0 is current on
    // return.
    EXPECT_EQ(Find<QListWidget>("lstQueries")->currentRow(), 0);
    // One button serves two purposes. On Views it reads "&New" and leads to Variables with no view
    // name in the title; there it reads "&Defaults".
    Find<QPushButton>("cmdDefaults")->click();
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabVariables);
    EXPECT_EQ(w.windowTitle(), "Views for: Line 1");
    EXPECT_EQ(Find<QPushButton>("cmdDefaults")->text(), "&Defaults");
}

TEST_F(WizardWindowTest, AFromChoiceShowsItsDateAndATypedAmountMovesTheOtherSide) {
    OpenWindow(SelectTabFilter);
    auto* from = Find<QComboBox>("cboBegType");
    Pick(from, 9);  // "Beg of Current  Month"
    EXPECT_EQ(Wizard().From().choice, 9);
    EXPECT_EQ(Find<QLineEdit>("txtBegDate")->text(), Q(Wizard().From().shown));
    EXPECT_FALSE(Find<QLineEdit>("txtBegAmount")->isEnabled());

    // Ticking the amount on the From side enables and focuses its box and locks the To choice,
    // because To is now worked out from From.
    QTest::mouseClick(Find<QCheckBox>("chkBegAmount"), Qt::LeftButton);
    auto* amount = Find<QLineEdit>("txtBegAmount");
    EXPECT_TRUE(amount->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("cboEndType")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), amount);
    Pick(Find<QComboBox>("cboBegAmount"), 4);  // "Day(s)"
    // With the old text selected, the typed digit replaces it instead of being added to it.
    amount->selectAll();
    QTest::keyClicks(amount, "2");
    EXPECT_EQ(Wizard().From().amountText, "2");
    // Date-times count in days, and the range ends one second before the full amount: From at
    // 00:00:00 on the 1st plus 2 days gives To at 23:59:59 on the 2nd. The tolerance of 1e-7 days
    // is just under a hundredth of a second.
    EXPECT_NEAR(Wizard().WorkingToDateTime(), Wizard().WorkingFromDateTime() + 2 - 1.0 / 86400, 1e-7);
    EXPECT_EQ(Find<QComboBox>("cboEndType")->currentIndex(), kSpecificChoice);
    EXPECT_EQ(Find<QLineEdit>("txtEndDate")->text(), Q(Wizard().To().shown));
}

TEST_F(WizardWindowTest, FilterCellsAreEditedThroughTheFloatingEditors) {
    qt::frmSelect& w = OpenWindow(SelectTabFilter);
    jxgrid::Grid* grid = w.WhereGrid();
    ClickCell(grid, 1, 0);  // the fixed "AND" of row 1
    EXPECT_FALSE(w.WhereList()->isVisible());

    ClickCell(grid, 1, 2);
    QComboBox* list = w.WhereList();
    ASSERT_TRUE(list->isVisible());
    const QRect cell = grid->CellRect(1, 2);
    // The editor is placed in the coordinates of the grid's parent, whereas CellRect is relative
    // to the viewport, so the corner has to be mapped before the two can be compared.
    EXPECT_EQ(list->geometry().topLeft(), grid->viewport()->mapTo(grid->parentWidget(), cell.topLeft()));
    EXPECT_EQ(list->width(), cell.width());
    EXPECT_EQ(list->itemText(0), "none");
    list->hidePopup();
    // Entry 0 is "none", so the index equals the variable number: 3 gives v3. Picking a variable
    // also fills the operator cell with "=".
    Pick(list, 3);
    EXPECT_EQ(grid->Model().TextMatrix(1, 2), "v3 - Diameter");
    EXPECT_EQ(grid->Model().TextMatrix(1, 3), "=");
    EXPECT_EQ(Wizard().Row(1).variable, 3);

    ClickCell(grid, 1, 4);
    QComboBox* value = w.WhereValue();
    ASSERT_TRUE(value->isVisible());
    EXPECT_FALSE(list->isVisible());
    QTest::keyClicks(value, "10.5");
    EXPECT_EQ(grid->Model().TextMatrix(1, 4), "10.5");
    Screenshot(w, "select_wizard_filter_editor");
    // Opening the list puts NULL at its head, and the value typed before has to survive that.
    value->showPopup();
    EXPECT_EQ(value->itemText(0), "NULL");
    EXPECT_EQ(value->currentText(), "10.5");
    value->hidePopup();

    Find<QPushButton>("cmdClearAll")->click();
    // Clearing empties what the user chose, but the fixed "AND" of the row stays.
    EXPECT_EQ(grid->Model().TextMatrix(1, 2), "");
    EXPECT_EQ(grid->Model().TextMatrix(1, 0), "AND");
}

TEST_F(WizardWindowTest, AMissingValueOpensTheValueEditorOnItsRow) {
    qt::frmSelect& w = OpenWindow(SelectTabFilter);
    jxgrid::Grid* grid = w.WhereGrid();
    // Row 7 gets a variable and an empty value straight through the model. Run is then pressed
    // from the Report tab, so landing on the Filter tab can only come from the failed check.
    Wizard().PickFilterCell(7, 2, "v3 - Diameter", 3);
    Wizard().TypeFilterValue(7, "");
    ShowTab(SelectTabReport);
    // Emptying the log right before the click makes the expected count of one cover the messages
    // of this run alone.
    ui::headless::Clear();
    Find<QPushButton>("cmdRun")->click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "A Value is required.");
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabFilter);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(grid->Col(), 4);
    QComboBox* value = w.WhereValue();
    ASSERT_TRUE(value->isVisible());
    const QRect cell = grid->CellRect(7, 4);
    EXPECT_EQ(value->geometry().topLeft(), grid->viewport()->mapTo(grid->parentWidget(), cell.topLeft()));
    QTest::keyClicks(value, "4");
    EXPECT_EQ(Wizard().Row(7).cells[4], "4");
    EXPECT_FALSE(w.Flow().Closed());
}

TEST_F(WizardWindowTest, ATokenGoesInAtTheCaret) {
    OpenWindow(SelectTabReport);
    auto* header = Find<QPlainTextEdit>("txtReportHeader");
    header->setFocus();
    header->setPlainText("Line\nEnd");
    QTextCursor cursor = header->textCursor();
    cursor.setPosition(5);  // the start of the second line
    header->setTextCursor(cursor);
    // The model holds CRLF line ends where the text box counts a single character, so the caret at
    // 5 in the box is 6 in the model: four letters, CR and LF.
    EXPECT_EQ(Wizard().ReportText(ViewWizard::ReportBox::Header).text, "Line\r\nEnd");
    EXPECT_EQ(Wizard().ReportText(ViewWizard::ReportBox::Header).selStart, 6u);

    Find<QPushButton>("cmdInsertHeader")->click();
    QMenu* menu = window->TokenMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->actions().size(), static_cast<qsizetype>(kReportTokens.size()));
    Screenshot(*menu, "select_wizard_tokens");
    // The entry is found by object name, so its place in the menu doesn't matter. Triggering an
    // action from code doesn't close the menu, hence the hide that follows.
    for (QAction* action : menu->actions())
        if (action->objectName() == "mnuViewName") action->trigger();
    menu->hide();
    EXPECT_EQ(header->toPlainText(), "Line\nView Name: %View_Name%End");
    // "View Name: %View_Name%" has 22 characters, so the caret moves from 5 to 27, just behind the
    // inserted text.
    EXPECT_EQ(header->textCursor().position(), 5 + 22);
    EXPECT_EQ(Wizard().ReportText(ViewWizard::ReportBox::Header).text, "Line\r\nView Name: %View_Name%End");
}

// A press moves the entry at once and starts the timer; each tick moves it again and takes 100 ms
// off the interval until it stays at 100. Releasing the button stops the timer.
TEST_F(WizardWindowTest, HeldArrowsRepeatAtShorteningIntervals) {
    qt::frmSelect& w = OpenWindow(SelectTabReport);
    auto* stats = Find<QListWidget>("lstReportStats");
    ASSERT_GE(stats->count(), 4);
    const QString first = stats->item(0)->text();
    stats->setCurrentRow(0);
    auto* arrows = Find<QWidget>("cmdStatsUpDown");
    // Three quarters of the way down lies in the lower half, the arrow that moves an entry down.
    QTest::mousePress(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, arrows->height() * 3 / 4));
    EXPECT_EQ(stats->item(1)->text(), first);
    EXPECT_EQ(w.StatsUpDownTimer()->interval(), 500);
    for (int expected : {400, 300, 200, 100, 100}) {
        Tick(w.StatsUpDownTimer());
        EXPECT_EQ(w.StatsUpDownTimer()->interval(), expected);
    }
    // The press and five ticks make six moves from row 0, held at the last row: with 4 entries the
    // result is row 3, with 10 it is row 6.
    EXPECT_EQ(stats->currentRow(), std::min(6, stats->count() - 1));
    EXPECT_EQ(stats->currentItem()->text(), first);
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, arrows->height() * 3 / 4));
    EXPECT_FALSE(w.StatsUpDownTimer()->isActive());

    // The layout preview's arrows: the third column moves right until it is the last one.
    ShowTab(SelectTabVariables);
    jxgrid::Grid* grid = w.FieldsGrid();
    ASSERT_EQ(grid->Model().Cols(), 4);
    ClickCell(grid, 1, 2);
    EXPECT_EQ(Wizard().CurrentColumn(), 2);
    auto* leftRight = Find<QWidget>("cmdLeftRight");
    QTest::mousePress(leftRight, Qt::LeftButton, {},
                      QPoint(leftRight->width() * 3 / 4, leftRight->height() / 2));
    EXPECT_EQ(grid->Model().TextMatrix(1, 3), "Diameter");
    // Row 0 numbers the positions, not the variables: Diameter was under v3 in column 2 and is
    // under v4 once it stands in column 3.
    EXPECT_EQ(grid->Model().TextMatrix(0, 3), "v4");
    EXPECT_EQ(w.LeftRightTimer()->interval(), 500);
    // The column is already last, so this tick leaves it in place, yet the interval goes on
    // shortening.
    Tick(w.LeftRightTimer());
    EXPECT_EQ(grid->Model().TextMatrix(1, 3), "Diameter");
    EXPECT_EQ(w.LeftRightTimer()->interval(), 400);
    QTest::mouseRelease(leftRight, Qt::LeftButton, {},
                        QPoint(leftRight->width() * 3 / 4, leftRight->height() / 2));
    EXPECT_FALSE(w.LeftRightTimer()->isActive());
    // The width travels with the variable: column 3 now has the width computed for Diameter.
    EXPECT_EQ(grid->Model().ColWidth(3), w.GetColumnWidth("Diameter"));
}

TEST_F(WizardWindowTest, AddedColumnsShowTheirCaptionsAndTheGridOpensTheVariableDialog) {
    qt::frmSelect& w = OpenWindow(SelectTabVariables);
    jxgrid::Grid* grid = w.FieldsGrid();
    Pick(Find<QComboBox>("cboPivot"), 4);  // Operator
    Find<QListWidget>("lstRawFields")->setCurrentRow(2);
    Find<QPushButton>("cmdAdd")->click();
    ASSERT_EQ(grid->Model().Cols(), 5);
    // A pivot column's caption stacks the pivot field, the [*] mark and the value field on three
    // lines, while its width is looked up under the same parts joined by underscores.
    EXPECT_EQ(grid->Model().TextMatrix(1, 4), "Operator\r\n[*]\r\nDiameter");
    EXPECT_EQ(Find<QComboBox>("cboPivot")->currentIndex(), 0);
    EXPECT_EQ(grid->Model().ColWidth(4), w.GetColumnWidth("Operator_[*]_Diameter"));

    QString caption;
    // The driver acts while the dialog is open and has to end it, or the double click below would
    // not return. It writes to a local by reference, so it is valid only during this test.
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        caption = d.windowTitle();
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    ClickCell(grid, 1, 2);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    EXPECT_EQ(caption, "V3 Variable Information");
    EXPECT_EQ(grid->Model().TextMatrix(1, 2), "Diameter");
}

TEST_F(WizardWindowTest, ClosingTheWindowClosesAnOpenVariableDialog) {
    qt::frmSelect& w = OpenWindow(SelectTabVariables);
    jxgrid::Grid* grid = w.FieldsGrid();
    // Starts as true, so the test also fails if no dialog opens and the driver is never called.
    bool stillOpen = true;
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        w.close();
        stillOpen = d.isVisible();
    });
    ClickCell(grid, 1, 3);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 3).center());
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(w.Flow().Closed());
    EXPECT_TRUE(CurrentView().Cancel);
}

TEST_F(WizardWindowTest, ADoubleClickOnAViewRunsIt) {
    // The view's rows land in this repository, so its record count shows that the double click ran
    // Alpha and didn't just select it.
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    qt::frmSelect& w = OpenWindow();
    auto* list = Find<QListWidget>("lstQueries");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(w.Flow().Closed());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(CurrentView().Cancel);
    EXPECT_EQ(CurrentView().CurrentViewName, "Alpha");
    EXPECT_EQ(repository->RecordCount(), 30);
}

TEST_F(WizardWindowTest, RunHidesTheWindowBeforeTheViewExecutes) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    qt::frmSelect& w = OpenWindow();
    std::vector<bool> visibleWhileRunning;
    ui::Hooks hooks;
    // The run calls this hook while it works, and each call notes whether the window is still on
    // screen.
    hooks.doEvents = [&] { visibleWhileRunning.push_back(w.isVisible()); };
    ui::InstallHooks(hooks);
    Find<QListWidget>("lstQueries")->setCurrentRow(1);
    Find<QPushButton>("cmdRun")->click();
    // Removed before the assertions, because the hook refers to locals and a failed ASSERT leaves
    // the test early.
    ui::RemoveHooks();
    EXPECT_FALSE(CurrentView().Cancel);
    // Without a single sample, the count of visible moments below would be zero and prove nothing.
    ASSERT_FALSE(visibleWhileRunning.empty());
    EXPECT_EQ(std::count(visibleWhileRunning.begin(), visibleWhileRunning.end(), true), 0);
}

TEST_F(WizardWindowTest, AViewThatCannotLoadKeepsTheWindowOnViews) {
    // The view's file goes while its entry stays in the list, so the failure appears only when Run
    // tries to load it.
    std::filesystem::remove(temp / "line1.V1");
    qt::frmSelect& w = OpenWindow();
    ui::headless::Clear();
    Find<QListWidget>("lstQueries")->setCurrentRow(1);
    Find<QPushButton>("cmdRun")->click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Run View");
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabViews);
    EXPECT_TRUE(Find<QPushButton>("cmdRun")->isEnabled());
    EXPECT_FALSE(w.Flow().Closed());
}

TEST_F(WizardWindowTest, AFailingCheckBringsItsTabToTheFront) {
    qt::frmSelect& w = OpenWindow(SelectTabOptions);
    auto* shifts = Find<QLineEdit>("txtShiftDuration");
    shifts->selectAll();
    QTest::keyClicks(shifts, "eight");
    // Text that isn't a number is accepted while typing; the check comes with Run, which then
    // leaves the Report tab for Options.
    EXPECT_EQ(Wizard().ShiftDurationText(), "eight");
    ShowTab(SelectTabReport);
    ui::headless::Clear();
    Find<QPushButton>("cmdRun")->click();
    EXPECT_EQ(w.Tabs()->currentIndex(), SelectTabOptions);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Shift Duration must be numeric");
    EXPECT_TRUE(Find<QPushButton>("cmdRun")->isEnabled());
}

TEST_F(WizardWindowTest, SavingFromTheNameBoxAddsTheEntry) {
    OpenWindow();
    ShowTab(SelectTabSave);
    auto* name = Find<QLineEdit>("txtSaveView");
    EXPECT_EQ(QApplication::focusWidget(), name);
    // The caret stands behind the four letters of "Beta", the name offered for saving.
    EXPECT_EQ(name->cursorPosition(), 4);
    name->selectAll();
    QTest::keyClicks(name, "Delta");
    Find<QPushButton>("cmdSaveView")->click();
    auto* list = Find<QListWidget>("lstQueries2");
    ASSERT_EQ(list->count(), 4);
    // List entries carry four leading spaces, which the saved view name doesn't have.
    EXPECT_EQ(list->item(3)->text(), "    Delta");
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(CurrentView().CurrentViewName, "Delta");

    // The upper half of the order arrows moves the view up, once per press.
    auto* order = Find<QWidget>("cmdUpDown");
    QTest::mousePress(order, Qt::LeftButton, {}, QPoint(order->width() / 2, order->height() / 4));
    QTest::mouseRelease(order, Qt::LeftButton, {}, QPoint(order->width() / 2, order->height() / 4));
    EXPECT_EQ(list->item(2)->text(), "    Delta");
    EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(WizardWindowTest, ClosingTheWindowClosesAnOpenCalendar) {
    qt::frmSelect& w = OpenWindow(SelectTabFilter);
    bool calendarOpen = false;
    QPoint place;
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        // Comparing addresses shows that the window knows this very dialog as its open calendar;
        // after closing, that pointer has to be null again.
        calendarOpen = w.OpenCalendar() == &d && d.isVisible();
        place = d.pos();
        w.close();
        EXPECT_FALSE(d.isVisible());
    });
    QTest::mouseClick(Find<QLineEdit>("txtBegDate"), Qt::LeftButton);
    EXPECT_TRUE(calendarOpen);
    auto* date = Find<QLineEdit>("txtBegDate");
    // The calendar opens two field heights below the top of the date field.
    EXPECT_EQ(place, w.pos() + date->pos() + QPoint(0, 2 * date->height()));
    EXPECT_TRUE(w.Flow().Closed());
    EXPECT_TRUE(CurrentView().Cancel);
    EXPECT_EQ(w.OpenCalendar(), nullptr);
}

TEST_F(WizardWindowTest, APickedCalendarDateSwitchesToASpecificDate) {
    OpenWindow(SelectTabFilter);
    const double before = Wizard().WorkingFromDateTime();
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        auto* time = d.findChild<QTimeEdit*>("TimeView");
        // One hour is 1/24 of a day, the shift expected in the model below.
        time->setTime(time->time().addSecs(3600));
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    Find<QPushButton>("cmdBegDate")->click();
    EXPECT_NEAR(Wizard().WorkingFromDateTime(), before + 1.0 / 24, 1e-7);
    EXPECT_EQ(Find<QComboBox>("cboBegType")->currentIndex(), kSpecificChoice);
    EXPECT_EQ(Find<QLineEdit>("txtBegDate")->text(), Q(Wizard().From().shown));
}

TEST_F(WizardWindowTest, ShowOpensTheWindowOnItsTabAndCancelLeavesCancelTrue) {
    // This test goes through the engine's own Show instead of OpenWindow, so the Qt windows have
    // to be installed first.
    qt::InstallSelectWindows();
    std::string name;
    // No tab has index -1, so a driver that never ran can't pass for a match.
    int tab = -1;
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        name = d.objectName().toStdString();
        tab = d.findChild<QTabWidget*>("tabSelect")->currentIndex();
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    select->Show(nullptr, SelectTabOptions);
    EXPECT_EQ(name, "frmSelect");
    EXPECT_EQ(tab, SelectTabOptions);
    EXPECT_TRUE(CurrentView().Cancel);
    EXPECT_FALSE(WizardLoaded());
}

}  // namespace
}  // namespace jxselect::testing
