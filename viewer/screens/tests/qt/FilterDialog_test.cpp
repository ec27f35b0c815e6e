/*
 * Exercises the dialog that searches the repository's variables and stores the checked ones as the
 * viewer's filter. Some tests build the dialog and work its controls directly; others go through
 * ShowFilterDialog, where a driver function plays the user while the dialog would be modal. The
 * filter lives in the shared viewer state, so a choice stored by one dialog is what the next one
 * starts from. The state, the message log and the modal driver outlast a test and are therefore
 * reset around each one.
 */
#include "viewer/screens/qt/FilterDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/RunModal.h"
#include "platform/ui/Ui.h"
#include "testing/QtTesting.h"
#include "viewer/screens/FilterClass.h"
#include "viewer/screens/FilterSearch.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Listed variables Bore_Depth (Machining), Width, Line_Speed (Line), Torque, Pressure; a text
// field and a variable without limits are never listed.
class FilterDialogTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget, and the tests build their dialogs
    // right at the start.
    FilterDialogTest() { jxtesting::App(); }
    void SetUp() override {
        ResetViewerState();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Field positions count from one: Date is 1, Bore_Depth 2, Line_Speed 4. The list leaves
        // some fields out, so its rows and the field positions differ.
        repository = testing::MakeRepository({{"Date", jxrep::jxDateTime},
                                              {"Bore_Depth"},
                                              {"Width"},
                                              {"Line_Speed"},
                                              {"Operator", jxrep::jxText},
                                              {"Blank_Gauge"},
                                              {"Torque"},
                                              {"Pressure"}},
                                             {});
        repository->FieldAt(2)->setCategory("Machining");
        repository->FieldAt(4)->setCategory("Line");
        // Blank_Gauge shares a category with Bore_Depth but has its limits blanked, so a search by
        // category must leave it out as well.
        repository->FieldAt(6)->setCategory("Machining");
        testing::BlankLimits(*repository->FieldAt(6)->Limits());
    }
    void TearDown() override {
        // The driver may hold a lambda that captured this fixture, so it must not outlive the
        // test.
        jxqt::SetModalDriverForTesting({});
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ResetViewerState();
    }
    // Flattens the list into strings, with "+" after a checked row, so that one comparison covers
    // order, text and checks.
    static std::vector<std::string> Entries(qt::frmFilter& dialog) {
        std::vector<std::string> entries;
        for (int i = 0; i < dialog.lstResults().count(); ++i) {
            const QListWidgetItem* item = dialog.lstResults().item(i);
            entries.push_back(item->text().toStdString() + (item->checkState() == Qt::Checked ? "+" : ""));
        }
        return entries;
    }
    // Takes rows of the list as currently shown, counted from zero, so it has to follow the search
    // that fills the list.
    static void Check(qt::frmFilter& dialog, std::initializer_list<int> rows) {
        for (int row : rows) dialog.lstResults().item(row)->setCheckState(Qt::Checked);
    }
    std::string LastMessage() const {
        return ui::headless::Log().empty()
                   ? ""
                   : ui::headless::Log().back().title + "|" + ui::headless::Log().back().prompt;
    }
    // The dialog takes the repository by reference; this member keeps it alive for the whole test.
    std::shared_ptr<jxrep::JxRepository> repository;
};

TEST_F(FilterDialogTest, SearchesOnEveryChoiceAndText) {
    qt::frmFilter dialog(*repository, TheViewerState());
    EXPECT_EQ(dialog.windowTitle(), "Filter");
    ASSERT_EQ(dialog.cboLookIn().count(), 3);
    EXPECT_EQ(dialog.cboLookIn().itemText(2), "Unit of Measure");
    EXPECT_EQ(Entries(dialog),
              (std::vector<std::string>{"Bore Depth", "Width", "Line Speed", "Torque", "Pressure"}));
    // Choice 1 looks in the categories. Even with no text entered, variables without a category
    // drop out: Width, Torque and Pressure.
    dialog.cboLookIn().setCurrentIndex(1);
    EXPECT_EQ(Entries(dialog), (std::vector<std::string>{"Bore Depth", "Line Speed"}));
    dialog.cboLookIn().setCurrentIndex(0);
    // Mixed case in the middle of a word: the search ignores case and matches any part of the
    // name.
    dialog.txtLookFor().setText("ePt");
    EXPECT_EQ(Entries(dialog), (std::vector<std::string>{"Bore Depth"}));
    // Each row carries its field position as data, here 2 for row 0. The row number alone would
    // not lead back to the field.
    EXPECT_EQ(dialog.lstResults().item(0)->data(Qt::UserRole).toInt(), 2);
    dialog.txtLookFor().setText("r");
    dialog.show();
    jxtesting::Screenshot(dialog, "filter_dialog.png");
}

// Names and the stored criteria are text of the ANSI code page: shown as such, and the criteria
// typed or kept find the names they hold.
TEST_F(FilterDialogTest, StoredTextShowsAndSearchesInTheAnsiCodePage) {
    // The byte FC is "ü" in the Western ANSI code page. The escape ends there because "l" is not a
    // hexadecimal digit.
    repository->FieldAt(3)->setFieldName("M\xFCller_Breite");
    // Stored before the dialog is built, because the dialog takes its starting text from the
    // stored filter.
    StoreFilterChoice(CurrentOrNewFilter(TheViewerState()), 0, "\xFC", {});
    qt::frmFilter dialog(*repository, TheViewerState());
    EXPECT_EQ(dialog.txtLookFor().text(), QString::fromUtf8("\u00fc"));
    ASSERT_EQ(dialog.lstResults().count(), 1);
    EXPECT_EQ(dialog.lstResults().item(0)->text(), QString::fromUtf8("M\u00fcller Breite"));
    // The text typed has an underscore where the list shows a blank, and it must still find the
    // row.
    dialog.txtLookFor().setText(QString::fromUtf8("\u00fcller_b"));
    ASSERT_EQ(dialog.lstResults().count(), 1);
    Check(dialog, {0});
    dialog.cmdOk().click();
    // The criteria go back into the filter as single bytes, not as the two bytes that UTF-8 would
    // use for "ü".
    EXPECT_EQ(CurrentFilter(TheViewerState())->Criteria(), "\xFCller_b");
}

TEST_F(FilterDialogTest, ShowsItsTextsWhole) {
    qt::frmFilter dialog(*repository, TheViewerState());
    jxtesting::ExpectLegible(dialog, "filter_dialog");
}

TEST_F(FilterDialogTest, SelectUnselectInvertsEveryCheck) {
    qt::frmFilter dialog(*repository, TheViewerState());
    // Rows 1 and 3 of five are checked, so inverting must leave exactly 0, 2 and 4 checked; a
    // plain select-all or clear-all would fail.
    Check(dialog, {1, 3});
    dialog.cmdSelect().click();
    EXPECT_EQ(Entries(dialog),
              (std::vector<std::string>{"Bore Depth+", "Width", "Line Speed+", "Torque", "Pressure+"}));
    EXPECT_EQ(dialog.cmdSelect().text(), "Select/Unselect");
}

TEST_F(FilterDialogTest, OkRefusesEmptyListsAndNoChecks) {
    qt::frmFilter dialog(*repository, TheViewerState());
    // A search without results comes first, as OK has a separate message for an empty list.
    dialog.txtLookFor().setText("nothing like it");
    dialog.cmdOk().click();
    EXPECT_EQ(LastMessage(), "Filter|The filter criteria did not return any results.");
    EXPECT_EQ(ui::headless::Log().back().style, ui::vbExclamation);
    // Clearing the text brings the variables back unchecked, so the second click gets past the
    // empty-list refusal and meets the other one.
    dialog.txtLookFor().setText("");
    dialog.cmdOk().click();
    EXPECT_EQ(LastMessage(), "Filter|No variables have been selected from the list of filtered variables.");
    // Neither refusal may accept the dialog or leave a filter behind in the state.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentFilter(TheViewerState()), nullptr);
}

TEST_F(FilterDialogTest, OkStoresTheChoiceAndReopeningShowsIt) {
    // Runs in place of the modal loop and receives the dialog as a plain QDialog, hence the cast.
    jxqt::SetModalDriverForTesting([this](QDialog& shown) {
        auto& dialog = static_cast<qt::frmFilter&>(shown);
        dialog.cboLookIn().setCurrentIndex(1);
        // In the category search row 1 is Line Speed, which is field 4; that position, not the
        // row, is expected in the filter below.
        Check(dialog, {1});
        dialog.cmdOk().click();
    });
    qt::ShowFilterDialog(*repository, TheViewerState(), nullptr);
    ASSERT_NE(CurrentFilter(TheViewerState()), nullptr);
    EXPECT_EQ(CurrentFilter(TheViewerState())->FilterOption(), 1);
    EXPECT_EQ(CurrentFilter(TheViewerState())->ItemCount(), 1);
    EXPECT_EQ(CurrentFilter(TheViewerState())->List(1), 4);

    // Reopened: the stored search, nothing checked; Cancel keeps the filter.
    jxqt::SetModalDriverForTesting([](QDialog& shown) {
        auto& dialog = static_cast<qt::frmFilter&>(shown);
        EXPECT_EQ(dialog.cboLookIn().currentIndex(), 1);
        EXPECT_EQ(Entries(dialog), (std::vector<std::string>{"Bore Depth", "Line Speed"}));
        // Checks another variable than the stored one, field 2 instead of 4, so that a Cancel that
        // stored its choice would show.
        Check(dialog, {0});
        dialog.cmdCancel().click();
    });
    qt::ShowFilterDialog(*repository, TheViewerState(), nullptr);
    EXPECT_EQ(CurrentFilter(TheViewerState())->ItemCount(), 1);
    EXPECT_EQ(CurrentFilter(TheViewerState())->List(1), 4);

    // The close box changes nothing either.
    jxqt::SetModalDriverForTesting([](QDialog& shown) { shown.close(); });
    qt::ShowFilterDialog(*repository, TheViewerState(), nullptr);
    EXPECT_EQ(CurrentFilter(TheViewerState())->List(1), 4);
}

}  // namespace
}  // namespace viewer
