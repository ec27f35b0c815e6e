// Rows and cells of a tree widget as the list-view helpers answer them.
#include <gtest/gtest.h>

#include <QApplication>

#include "QtTestSupport.h"
#include "charts/cells/qt/ListViewRects.h"

namespace jxcharts::qt {
namespace {

// Three rows of three columns in a shown tree, so valid row and column indexes both run from 0 to
// 2.
class CellListViewRectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A QApplication has to exist before the first widget is made.
        testing::App();
        tree_ = std::make_unique<QTreeWidget>();
        tree_->setColumnCount(3);
        tree_->setHeaderLabels({"Name", "Avg", "Max"});
        for (const char* name : {"a", "b", "c"})
            new QTreeWidgetItem(tree_.get(), QStringList{name, "1", "2"});
        tree_->resize(300, 200);
        tree_->show();
        // Lets pending layout and show events run, so that the rectangles and section sizes the
        // tests read are settled.
        QApplication::processEvents();
    }
    std::unique_ptr<QTreeWidget> tree_;
};

TEST_F(CellListViewRectsTest, RowsAndCellsLieBelowTheHeaderInTheWidgetsCoordinates) {
    EXPECT_EQ(ListViewGetHeader(tree_.get()), tree_->header());
    QRect row, first, second;
    ASSERT_TRUE(ListViewGetItemRect(tree_.get(), 1, row, LVIR_BOUNDS));
    ASSERT_TRUE(ListViewGetSubItemRect(tree_.get(), 1, 0, LVIR_BOUNDS, first));
    ASSERT_TRUE(ListViewGetSubItemRect(tree_.get(), 1, 1, LVIR_BOUNDS, second));
    EXPECT_GE(row.top(), tree_->header()->height());
    EXPECT_EQ(first.top(), row.top());
    // Section positions count from the header's own start; the viewport's left edge turns them
    // into the tree's coordinates.
    EXPECT_EQ(second.left(), tree_->viewport()->geometry().left() + tree_->header()->sectionPosition(1));
    // QRect::right() is left + width - 1, so adjoining cells differ by one here: a cell at 0 of
    // width 100 has right 99, and its neighbour starts at 100.
    EXPECT_EQ(first.right() + 1, second.left());
    EXPECT_EQ(second.width(), tree_->header()->sectionSize(1));
    QRect next;
    ASSERT_TRUE(ListViewGetItemRect(tree_.get(), 2, next, LVIR_BOUNDS));
    EXPECT_EQ(next.top(), row.top() + row.height());
    // The widget's own coordinates: the cell's centre finds its item through the viewport.
    const QPoint inViewport = tree_->viewport()->mapFrom(tree_.get(), second.center());
    EXPECT_EQ(tree_->itemAt(inViewport), tree_->topLevelItem(1));
}

TEST_F(CellListViewRectsTest, RowsAndCellsTheListDoesNotShowAnswerFalse) {
    // A recognisable rectangle: a refused call must leave the caller's output untouched, which the
    // comparison at the end proves for row 3, row -1, column 3, a hidden row and a null tree
    // together.
    QRect kept(1, 2, 3, 4);
    EXPECT_FALSE(ListViewGetItemRect(tree_.get(), 3, kept, LVIR_BOUNDS));
    EXPECT_FALSE(ListViewGetItemRect(tree_.get(), -1, kept, LVIR_BOUNDS));
    EXPECT_FALSE(ListViewGetSubItemRect(tree_.get(), 0, 3, LVIR_BOUNDS, kept));
    tree_->topLevelItem(0)->setHidden(true);
    EXPECT_FALSE(ListViewGetItemRect(tree_.get(), 0, kept, LVIR_BOUNDS));
    EXPECT_FALSE(ListViewGetItemRect(nullptr, 0, kept, LVIR_BOUNDS));
    EXPECT_EQ(kept, QRect(1, 2, 3, 4));
    EXPECT_EQ(ListViewGetHeader(nullptr), nullptr);
}

TEST_F(CellListViewRectsTest, LabelIsTheCellWithoutItsIcon) {
    QRect cell, label, icon;
    ASSERT_TRUE(ListViewGetSubItemRect(tree_.get(), 0, 1, LVIR_BOUNDS, cell));
    ASSERT_TRUE(ListViewGetSubItemRect(tree_.get(), 0, 1, LVIR_LABEL, label));
    ASSERT_TRUE(ListViewGetSubItemRect(tree_.get(), 0, 1, LVIR_ICON, icon));
    EXPECT_EQ(label, cell);  // no icon in that cell
    // The icon call still succeeds for a cell without an icon, answering true with an empty width.
    EXPECT_EQ(icon.width(), 0);
}

}  // namespace
}  // namespace jxcharts::qt
