// The wizard's dialogs on the offscreen platform: the pop-up calendar, the import's picker and the
// variable information dialog, each driven through its real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "select/ViewPicker.h"
#include "select/qt/SelectWindows.h"
#include "select/qt/frmPickView.h"
#include "select/qt/frmPopCal.h"
#include "select/qt/frmVarInfo.h"
#include "select/qt/tests/WindowTesting.h"
#include "select/tests/AppFixture.h"
#include "testing/QtTesting.h"

namespace jxselect::testing {
namespace {

// 2024-03-05 14:30:15 as a day number.
const double kInitial = 45356.0 + (14 * 3600 + 30 * 60 + 15) / 86400.0;

class PopCalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void TearDown() override { jxqt::SetModalDriverForTesting(nullptr); }
    // Runs one showing with the driver as the user and returns what the dialog wrote. The answer
    // starts at -1, which differs from kInitial, so a dialog that writes nothing cannot pass for
    // one that returned the initial value.
    double Display(const jxqt::ModalDriver& driver) {
        jxqt::SetModalDriverForTesting(driver);
        qt::frmPopCal window;
        double answer = -1;
        window.DisplayDialog(kInitial, 1500, 1200, answer);
        return answer;
    }
};

// Cancel and Esc must give back the identical number. OK is allowed a rounding error of 1e-9 day,
// less than a tenth of a millisecond. The last driver presses nothing and only inspects the
// window, and the initial value must come back then too.
TEST_F(PopCalTest, CancelAndUntouchedOkReturnTheInitialValue) {
    EXPECT_EQ(Display([](QDialog& w) { w.findChild<QPushButton*>("cmdCancel")->click(); }), kInitial);
    EXPECT_EQ(Display([](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); }), kInitial);
    EXPECT_NEAR(Display([](QDialog& w) { w.findChild<QPushButton*>("cmdOk")->click(); }), kInitial, 1e-9);
    EXPECT_EQ(Display([](QDialog& w) {
                  Screenshot(w, "select_popcal");
                  EXPECT_EQ(w.findChild<QTimeEdit*>("TimeView")->time(), QTime(14, 30, 15));
                  EXPECT_EQ(w.findChild<QCalendarWidget*>("DateView")->selectedDate(), QDate(2024, 3, 5));
                  // DisplayDialog was given 1500 and 1200 in twips, which at 15 twips to the pixel
                  // is 100 and 80.
                  EXPECT_EQ(w.pos(), QPoint(100, 80));
              }),
              kInitial);
}

TEST_F(PopCalTest, APickedDateKeepsTheTimeAndEnterConfirmsIt) {
    const double picked = Display([](QDialog& w) {
        auto* calendar = w.findChild<QCalendarWidget*>("DateView");
        auto* view = calendar->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        // The cell of the 12th: the row and column of the 5th, one row lower.
        const QModelIndex fifth = view->currentIndex();
        const QRect cell = view->visualRect(view->model()->index(fifth.row() + 1, fifth.column()));
        // focusWidget() reports a widget only in the active window, so the window is activated
        // before the click whose effect on the focus is checked.
        w.activateWindow();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 12));
        EXPECT_EQ(QApplication::focusWidget(), w.findChild<QPushButton*>("cmdOk"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // The 12th is seven days after the 5th, so the whole part of the number grows by 7 and the
    // fraction, 14:30:15, stays.
    EXPECT_NEAR(picked, kInitial + 7, 1e-9);
}

class PickViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void TearDown() override { jxqt::SetModalDriverForTesting(nullptr); }
};

// Three views are ticked and the first OK is refused because of "alpha", which leaves the window
// open. Unticking the third row lets the second OK through with two views. The log must hold a
// single message, so the accepted OK reported nothing.
TEST_F(PickViewTest, TheWidgetsWorkThePicker) {
    ViewPicker picker;
    picker.Add("North", 3);
    picker.Add("South", 4);
    picker.Add("alpha", 0);
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    jxqt::SetModalDriverForTesting([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Import View from Another Application");
        auto* list = w.findChild<QListWidget*>("GridView");
        ASSERT_EQ(list->count(), 3);
        w.findChild<QPushButton*>("cmdSelectAll")->click();
        Screenshot(w, "select_pickview");
        w.findChild<QPushButton*>("cmdOk")->click();
        EXPECT_TRUE(w.isVisible());  // "alpha" exists already
        list->item(2)->setCheckState(Qt::Unchecked);
        w.findChild<QPushButton*>("cmdOk")->click();
        EXPECT_FALSE(w.isVisible());
    });
    qt::DisplayPickView(picker, nullptr);
    EXPECT_FALSE(picker.Cancel());
    EXPECT_EQ(picker.ViewCount(), 2);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "View 'alpha' already exists in Application");

    // Leaving without any button is not the same as Esc: Cancel() stays false in that case. Both
    // give a view count of 0, so the count alone does not tell them apart.
    for (const bool esc : {true, false}) {
        ViewPicker other;
        other.Add("North", 3);
        jxqt::SetModalDriverForTesting([esc](QDialog& w) {
            if (esc) QTest::keyClick(&w, Qt::Key_Escape);
        });
        qt::DisplayPickView(other, nullptr);
        EXPECT_EQ(other.Cancel(), esc);
        EXPECT_EQ(other.ViewCount(), 0);
    }
}

class VarInfoWindowTest : public AppFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    // The base fixture goes first, then the application is created and opened, since the extra
    // pending column is added to the current view.
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(3));
        Open();
        CurrentView().PendingResultField->Add(0, 3, 9, "Diameter_Avg");
    }
    void TearDown() override {
        jxqt::SetModalDriverForTesting(nullptr);
        AppFixture::TearDown();
    }
    static jxaccess::Field& Column(int i) { return *CurrentView().PendingResultField->Item(i)->JXfield(); }
};

// The driver gets a plain QDialog and casts it to reach the accessors. Ticking the row tells the
// form at once through itemChanged, while the Units box is read only when OK is clicked. The
// second row listed is column 5, which must take over "mm" from column 3.
TEST_F(VarInfoWindowTest, ApplyWidensTheDialogAndCopiesTheCheckedGroups) {
    Column(3).setUnits("mm");
    int narrow = 0, wide = 0;
    jxqt::SetModalDriverForTesting([&](QDialog& d) {
        auto& w = static_cast<qt::frmVarInfo&>(d);
        EXPECT_EQ(w.windowTitle(), "V3 Variable Information");
        narrow = w.width();
        jxtesting::ExpectLegible(w, "select_varinfo_narrow");
        w.Multiple()->click();
        wide = w.width();
        ASSERT_EQ(w.ListMultiple()->count(), 2);
        w.ListMultiple()->item(1)->setCheckState(Qt::Checked);
        w.Group(VarInfoForm::Units)->setChecked(true);
        jxtesting::ExpectLegible(w, "select_varinfo_wide");
        w.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_FALSE(w.isVisible());
    });
    qt::ShowVarInfoDialog(3, nullptr);
    // The narrow width, 6300 twips, is exactly 420 pixels at 15 twips to the pixel, so rounding
    // cannot make the difference of the two widths deviate from the converted 3115.
    EXPECT_EQ(wide - narrow, jxqt::TwipsToPixels(3115));
    EXPECT_EQ(Column(5).Units(), "mm");
    EXPECT_EQ(Column(3).Name(), "Diameter");
}

// The new name goes into the form's working field and the driver returns without pressing OK, so
// the pending column must keep its old name. The dialog is a local of ShowVarInfoDialog and is
// destroyed on return, which is why OpenVarInfoDialog gives null afterwards.
TEST_F(VarInfoWindowTest, TheCloseBoxLeavesTheColumnAsItWas) {
    const std::string name = Column(3).Name();
    jxqt::SetModalDriverForTesting([](QDialog& d) {
        auto& w = static_cast<qt::frmVarInfo&>(d);
        w.Form().WorkingField()->setName("Changed");
    });
    qt::ShowVarInfoDialog(3, nullptr);
    EXPECT_EQ(Column(3).Name(), name);
    EXPECT_EQ(qt::OpenVarInfoDialog(), nullptr);
}

}  // namespace
}  // namespace jxselect::testing
