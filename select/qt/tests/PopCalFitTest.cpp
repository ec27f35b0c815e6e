#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

#include "platform/qt/RunModal.h"
#include "select/qt/frmPopCal.h"
#include "select/qt/tests/WindowTesting.h"

namespace jxselect::testing {
namespace {

// Every day of the week shows whole inside the window, so each can be clicked: the calendar needs
// more than the designed 2280 twips, and the window grows to it.
TEST(PopCalFitTest, EveryDayOfTheWeekShowsWholeAndCanBeClicked) {
    EnsureApplication();
    qt::frmPopCal window;
    window.show();
    QCalendarWidget* calendar = window.DateView();
    calendar->setSelectedDate(QDate(2024, 3, 5));
    QApplication::processEvents();
    Screenshot(window, "select_popcal_fits");
    EXPECT_LE(calendar->geometry().right(), window.rect().right());
    EXPECT_GE(calendar->width(), calendar->minimumSizeHint().width());
    auto* view = calendar->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QRect shown = view->viewport()->rect();
    const int row = view->currentIndex().row();
    for (int column = 0; column < 7; ++column) {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        EXPECT_TRUE(shown.contains(cell)) << "column " << column << " is cut off";
    }
    // The last column of the week, clicked.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 6)).center());
    EXPECT_EQ(calendar->selectedDate().dayOfWeek(), calendar->firstDayOfWeek() == Qt::Monday ? 7 : 6);
    window.hide();
}

}  // namespace
}  // namespace jxselect::testing
