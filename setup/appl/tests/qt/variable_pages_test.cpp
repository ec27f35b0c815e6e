#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "engine/Fields.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "setup/appl/FileLocks.h"
#include "setup/appl/GridValidation.h"
#include "setup/appl/TemplateEngine.h"
#include "setup/appl/qt/ApplPages.h"
#include "setup/appl/qt/ApplStart.h"
#include "setup/appl/qt/SaveWindows.h"
#include "setup/appl/qt/VariableInfoDialog.h"
#include "setup/appl/qt/frmReplace.h"
#include "setup/appl/tests/qt/WindowTestSupport.h"
#include "testing/PrintTargets.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

using test::App;
using test::Screenshot;

// The editor's window with its real variable pages on a ten-variable application.
class VariablePagesTest : public ::testing::Test {
protected:
    VariablePagesTest() {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        editor.window = std::make_unique<qt::frmJXApplications>(state, editor.engine, pages);
        pages.SetWindow(*editor.window);
        editor.saveWindows.SetWindow(*editor.window);
        const auto fields = state.objJXaccess->Fields();
        fields->Clear();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        const std::vector<std::pair<const char*, const char*>> kinds = {
            {"Operator", "T"}, {"Diameter", "N"}, {"Width", "N"}, {"Shift", "P"},
            {"Spread", "R"},   {"Area", "C"},     {"Mean", "A"},  {"Weight", "N"}};
        for (const auto& [name, type] : kinds) fields->Add(name, type, 8, 2);
        fields->Item(6)->setPopup("shift.ypt");
        fields->Item(8)->setCalculation("V4*V5");
        fields->Item(9)->setAvgCount(3);
        fields->Item(4)->setUnits("mm");
        fields->Item(4)->setUSLflag("F");
        fields->Item(4)->setUSL(12.5);
        pages.Load_Array();
        window->resize(1100, 700);
        window->show();
        window->HideWorkingControls(false);
        window->Flags().SkipTabClick = false;  // the start's own tab selection has passed
    }
    ~VariablePagesTest() override {
        state.IsDirty = false;
        editor.window.reset();
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }

    qt::ApplEditor editor;
    EditorState& state = editor.state;
    qt::ApplPages& pages = editor.pages;
    std::unique_ptr<qt::frmJXApplications>& window = editor.window;
};

TEST_F(VariablePagesTest, VariableViewShowsTheSelectedVariableInTheControl) {
    window->SelectTab(kVariablePage);
    pages.SelectVariableRow(0);
    window->grdVarList().Select(3, 0, 3, 0);
    EXPECT_EQ(state.CurrentVariable, 4);
    EXPECT_EQ(window->grdVarList().Model().TextMatrix(3, 0), "V4 - N - Diameter");
    ASSERT_NE(pages.varjxsetup().SourceField(), nullptr);
    EXPECT_EQ(pages.varjxsetup().SourceField()->Name(), "Diameter");
    EXPECT_TRUE(pages.cmdOrderUp().isEnabled());
    EXPECT_FALSE(pages.mnuAction(2).isEnabled() && state.CurrentVariable <= 2);

    // A held-down button: the press moves at once and starts the repeat.
    QTest::mousePress(&pages.cmdOrderDown(), Qt::LeftButton);
    EXPECT_EQ(state.CurrentVariable, 5);
    EXPECT_TRUE(pages.tmrRepeat().isActive());
    EXPECT_EQ(pages.tmrRepeat().interval(), 400);
    QTest::mouseRelease(&pages.cmdOrderDown(), Qt::LeftButton);
    EXPECT_FALSE(pages.tmrRepeat().isActive());
    EXPECT_EQ(state.arrVariables[5]->Name(), "Diameter");
    EXPECT_EQ(state.arrVariables[8]->Calculation(), "V5*V4");
    EXPECT_TRUE(state.StructureChanged);
    Screenshot(*window, "appl_variable_view_control.png");
}

TEST_F(VariablePagesTest, GridViewMarksChangedAndInvalidCells) {
    window->SelectTab(kGridPage);
    jxgrid::Grid& grid = window->grdVariables();
    EXPECT_EQ(grid.Model().Rows(), 11);
    EXPECT_EQ(grid.Model().Cols(), 41);
    EXPECT_EQ(grid.Model().TextMatrix(0, colReportType), "Report \r\nType");
    EXPECT_EQ(grid.Model().TextMatrix(4, colUSL), "12.5");
    EXPECT_EQ(grid.Model().ColWidth(colXref), 1020);

    grid.Model().SetTextMatrix(5, colUnits, "in");
    pages.Engine().EndEdit(5, colUnits);
    EXPECT_EQ(grid.Model().Format(5, colUnits).backColor, kChangedCellColor);
    EXPECT_TRUE(state.IsDirty);
    grid.Model().SetTextMatrix(7, colLength, "0");
    EXPECT_FALSE(pages.Save_Grid());
    EXPECT_EQ(grid.Model().Format(7, colLength).backColor, kInvalidCellColor);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(state.arrVariables[5]->Units(), "");
    grid.CancelEdit();
    grid.Select(9, colName, 9, colName);  // the red cell out of the selection, to be seen
    Screenshot(*window, "appl_grid_view_marks.png");

    grid.Model().SetTextMatrix(7, colLength, "8");
    EXPECT_TRUE(pages.Save_Grid());
    EXPECT_EQ(state.arrVariables[5]->Units(), "IN");
}

TEST_F(VariablePagesTest, TheGridMenuOpensOverVariableCellsOnly) {
    window->SelectTab(kGridPage);
    jxgrid::Grid& grid = window->grdVariables();
    auto* menu = window->findChild<QMenu*>("mnuRightClickGrid");
    ASSERT_NE(menu, nullptr);
    const int lastRow = grid.Model().Rows() - 1;
    const QRect lastCell = grid.CellRect(lastRow, colName);
    ASSERT_FALSE(lastCell.isEmpty());
    struct Case {
        const char* where;
        QPoint at;
        bool opens;
    };
    const Case cases[] = {
        {"name cell", grid.CellRect(2, colName).center(), true},
        {"heading", grid.CellRect(0, colName).center(), false},
        {"V# cell", grid.CellRect(2, 0).center(), false},
        {"below the rows", QPoint(lastCell.center().x(), lastCell.bottom() + 12), false},
    };
    for (const Case& c : cases) {
        menu->hide();
        QTest::mousePress(grid.viewport(), Qt::RightButton, {}, c.at);
        QTest::mouseRelease(grid.viewport(), Qt::RightButton, {}, c.at);
        QApplication::processEvents();
        EXPECT_EQ(menu->isVisible(), c.opens) << c.where;
    }
    menu->hide();
}

// Each page of the window, the replace dialog and the variable information dialog show their
// texts whole.
TEST_F(VariablePagesTest, EveryPageAndDialogShowsItsTextsWhole) {
    const std::pair<int, const char*> tabs[] = {{kVariablePage, "appl_variable_view"},
                                                {kGridPage, "appl_grid_view"},
                                                {kScriptPage, "appl_script"},
                                                {kSettingsPage, "appl_settings"}};
    for (const auto& [page, name] : tabs) {
        window->SelectTab(page);
        jxtesting::ExpectLegible(*window, name);
    }
    window->SelectTab(kGridPage);
    window->grdVariables().Select(4, colReportType, 4, colReportType);
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        jxtesting::ExpectLegible(dialog, "appl_replace");
        dialog.reject();
    });
    pages.ShowReplace();
    window->grdVariables().Select(4, colName, 4, colName);
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& info = static_cast<qt::VariableInfoDialog&>(dialog);
        info.chkMultiple().setChecked(true);
        jxtesting::ExpectLegible(dialog, "appl_variable_information");
        info.cmdCancel().click();
    });
    pages.Load_VarInfo();
    jxqt::SetModalDriverForTesting({});
}

TEST_F(VariablePagesTest, ReplaceDialogRewritesTheColumnAndMarks) {
    window->SelectTab(kGridPage);
    jxgrid::Grid& grid = window->grdVariables();
    grid.Select(4, colReportType, 4, colReportType);
    std::string label, preset;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& replace = static_cast<qt::frmReplace&>(dialog);
        label = replace.lblColumn().text().toStdString();
        preset = replace.txtFind().selectedText().toStdString();
        replace.txtReplace().setText("a5");
        Screenshot(dialog, "appl_replace_dialog.png");
        replace.cmdReplace().click();
    });
    pages.ShowReplace();
    jxqt::SetModalDriverForTesting({});
    EXPECT_EQ(label, "Report  Type");
    EXPECT_EQ(preset, "V");
    for (int row : {4, 5, 10}) EXPECT_EQ(grid.Model().TextMatrix(row, colReportType), "A5") << row;
    EXPECT_EQ(grid.Model().TextMatrix(1, colReportType), "");
    EXPECT_EQ(grid.Model().Format(5, colReportType).backColor, kChangedCellColor);
    EXPECT_TRUE(state.IsDirty);
}

// The list fills the page beside the editor control; the ORDER label is centred under it with the
// down button at its left and the up button at its right, and "Apply to Multiple" below them.
TEST_F(VariablePagesTest, VariableViewFollowsTheWindowsSize) {
    window->SelectTab(kVariablePage);
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
        window->resize(size);
        QApplication::processEvents();
        const std::string at = std::to_string(size.width());
        const jxgrid::Grid& list = window->grdVarList();
        const QWidget& page = *list.parentWidget();
        const auto& label = *page.findChild<QLabel*>("lblOrder");
        const QRect down = pages.cmdOrderDown().geometry(), up = pages.cmdOrderUp().geometry();
        const QRect check = pages.chkMultipleVars().geometry();
        const int tabHeight = window->tbsMode().tabRect(0).height();
        EXPECT_EQ(list.geometry().topLeft(), QPoint(0, 0)) << at;
        EXPECT_EQ(list.width(), page.width() - jxqt::TwipsToPixels(6300) - jxqt::TwipsToPixels(200)) << at;
        EXPECT_EQ(list.height(), page.height() - tabHeight - label.height() - jxqt::TwipsToPixels(100)) << at;
        EXPECT_NEAR(label.geometry().center().x(), list.geometry().center().x(), 1) << at;
        EXPECT_EQ(label.y(), list.geometry().bottom() + 1) << at;
        EXPECT_EQ(down.topLeft(),
                  label.geometry().topLeft() + QPoint(jxqt::TwipsToPixels(30), jxqt::TwipsToPixels(30)))
            << at;
        EXPECT_EQ(up.right(), label.geometry().right() - jxqt::TwipsToPixels(30)) << at;
        EXPECT_EQ(up.top(), down.top()) << at;
        EXPECT_EQ(check.top(), down.bottom() + 1 + jxqt::TwipsToPixels(30)) << at;
        EXPECT_NEAR(check.center().x(), list.geometry().center().x(), 1) << at;
        EXPECT_EQ(pages.varjxsetup().geometry().topLeft(), QPoint(list.width() + jxqt::TwipsToPixels(50), 0))
            << at;
        // "ORDER" shows whole between the buttons, the check box's caption within the page.
        const QSize text(label.fontMetrics().horizontalAdvance(label.text()), label.fontMetrics().height());
        const QRect textRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, label.geometry());
        EXPECT_FALSE(textRect.intersects(down) || textRect.intersects(up)) << at;
        EXPECT_TRUE(label.geometry().contains(down) && label.geometry().contains(up)) << at;
        EXPECT_GE(check.width(), pages.chkMultipleVars().sizeHint().width()) << at;
        EXPECT_TRUE(page.rect().contains(check)) << at;
        Screenshot(*window, ("appl_variable_view_" + at + ".png").c_str());
    }
}

TEST_F(VariablePagesTest, PrintWritesOnePagePdfOrSaysItFailed) {
    jxtest::TempFolder temp;
    state.objJXaccess->setTitle("Line 9");
    window->SelectTab(kGridPage);
    const std::string pdf = (temp / "grid.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    pages.Print_Grid();
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_TRUE(ui::headless::Log().empty() || ui::headless::Log().back().kind == "Printer");

    const std::string missing = (temp / "missing" / "sub" / "grid.pdf").string();
    jxqt::Printer::Current().setOutputFile(missing);
    pages.Print_Grid();
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_TRUE(ui::headless::Log().back().prompt.starts_with("Nothing could be printed to " + missing))
        << ui::headless::Log().back().prompt;
    jxqt::Printer::Current().Reset();
}

// The grid's print onto a file no output may take (a file of an application, the settings store, a
// FIFO, a folder, a full disk) tells why and changes nothing.
TEST_F(VariablePagesTest, PrintOntoAFileNoOutputMayTakeIsRefused) {
    window->SelectTab(kGridPage);
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { pages.Print_Grid(); });
    jxqt::Printer::Current().Reset();
}

// Ticks the list items whose names are given.
void Check(QListWidget& list, const std::vector<std::string>& names) {
    for (int k = 0; k < list.count(); ++k) {
        const std::string name = list.item(k)->text().toStdString();
        if (std::find(names.begin(), names.end(), name) != names.end())
            list.item(k)->setCheckState(Qt::Checked);
    }
}

TEST_F(VariablePagesTest, ApplyToMultipleCopiesTheCheckedGroups) {
    state.arrVariables[5]->setLength(6);
    state.arrVariables[5]->setUCLflag("F");
    state.arrVariables[5]->setUCL(4);
    state.arrVariables[4]->setUCLflag("C");
    state.arrVariables[4]->setRules("AB");
    window->SelectTab(kVariablePage);
    window->grdVarList().Select(3, 0, 3, 0);
    std::vector<std::string> listed;
    std::vector<ui::Shown> refusals;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& info = static_cast<qt::VariableInfoDialog&>(dialog);
        EXPECT_EQ(info.windowTitle().toStdString(), "V4 Variable Information");
        for (int k = 0; k < info.lstMultiple().count(); ++k)
            listed.push_back(info.lstMultiple().item(k)->text().toStdString());
        info.cmdOK().click();  // nothing checked
        Check(info.lstMultiple(), {"Width"});
        info.cmdOK().click();  // no group
        refusals = ui::headless::Log();
        info.findChild<QCheckBox*>("chkCalcBlank")->setChecked(true);
        Screenshot(dialog, "appl_var_info_multiple.png");
        info.cmdOK().click();
    });
    pages.chkMultipleVars().click();
    jxqt::SetModalDriverForTesting({});
    EXPECT_EQ(listed, (std::vector<std::string>{"Diameter", "Width", "Spread", "Area", "Mean", "Weight"}));
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].prompt, "ERROR - Please check off at least one item");
    EXPECT_EQ(refusals[1].prompt, "ERROR - Please check off at least one Type");
    EXPECT_EQ(refusals[1].title, "Variable Information");
    EXPECT_EQ(state.arrVariables[5]->UCLflag(), "C");
    EXPECT_EQ(state.arrVariables[5]->UCL(), 0);
    EXPECT_EQ(state.arrVariables[5]->Length(), 6);
    EXPECT_EQ(state.arrVariables[5]->Rules(), state.arrVariables[6]->Rules());
    EXPECT_TRUE(state.IsDirty);
    EXPECT_FALSE(pages.chkMultipleVars().isChecked());
}

TEST_F(VariablePagesTest, GridDetailsWarnsBeforeShorteningAndCancelChangesNothing) {
    state.arrVariables[5]->setLength(10);
    window->SelectTab(kGridPage);
    jxgrid::Grid& grid = window->grdVariables();
    grid.Select(4, colName, 4, colName);
    jxqt::SetModalDriverForTesting(
        [&](QDialog& dialog) { static_cast<qt::VariableInfoDialog&>(dialog).cmdCancel().click(); });
    pages.Load_VarInfo();
    EXPECT_FALSE(state.IsDirty);
    EXPECT_EQ(grid.Model().Format(4, colName).backColor, 0u);

    std::string prompt;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& info = static_cast<qt::VariableInfoDialog&>(dialog);
        info.chkMultiple().setChecked(true);
        Check(info.lstMultiple(), {"Width"});
        info.findChild<QCheckBox*>("chkLimits")->setChecked(true);
        Screenshot(dialog, "appl_grid_var_view_widened.png");
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
        info.cmdOK().click();
        prompt = ui::headless::Log().back().prompt;
        info.cmdCancel().click();
    });
    pages.Load_VarInfo();
    jxqt::SetModalDriverForTesting({});
    EXPECT_NE(prompt.find("possibly resulting in loss of data:\r\n\r\nWidth\r\n"), std::string::npos);
    EXPECT_EQ(grid.Model().TextMatrix(5, colLength), "10");
}

}  // namespace
}  // namespace jxappl
