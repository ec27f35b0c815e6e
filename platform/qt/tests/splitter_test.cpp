/*
 * Checks the pane geometry twice: first on a bare PaneLayout in whole pixels, then through the
 * Splitter widget with real controls, bars and mouse events. The layout tests split, size and
 * remove panes and compare rectangles worked out by hand; they need no application object. The
 * widget tests start the shared application first, because a QWidget cannot be made without one,
 * and read sizes back in twips. Tables of cases run one after another on the same layout, so the
 * row order matters: a case starts from the widths the one before it left.
 */
#include "platform/qt/Splitter.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <numeric>

#include "platform/qt/PaneLayout.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Error.h"

namespace {

using jxqt::PaneLayout;
using jxqt::PaneRect;
using jxqt::SplitBelow;
using jxqt::SplitRight;

// A layout of 804 x 604 with bars 4 wide: two halves of 400 on either axis.
class PaneTree : public ::testing::Test {
protected:
    PaneTree() { layout_.Resize(804, 604); }
    int Width(int pane) const { return layout_.Rect(pane).width; }
    int Height(int pane) const { return layout_.Rect(pane).height; }
    // Adds the bars back to the pane widths, one bar fewer than panes, so a row that fills the
    // layout gives the layout's own width. Three panes of 400, 198 and 198 give 796 + 2 * 4 = 804.
    int RowTotal(std::initializer_list<int> panes) const {
        int sum = 0;
        for (int pane : panes) sum += Width(pane);
        return sum + layout_.BarWidth() * static_cast<int>(panes.size() - 1);
    }
    PaneLayout layout_;
};

// Split returns the index of the new pane, and the pane that was split keeps its index and its
// upper or left part. The first split shares 604 - 4 = 600 into two heights of 300, so the lower
// pane starts at 304. The second cuts only that lower pane, 804 - 4 = 800 into two widths of 400.
TEST_F(PaneTree, SplitsBelowAndToTheRightKeepTheUpperAndLeftPart) {
    EXPECT_EQ(layout_.Split(0, SplitBelow), 1);
    EXPECT_EQ(layout_.Split(1, SplitRight), 2);
    const PaneRect expected[] = {{0, 0, 804, 300}, {0, 304, 400, 300}, {404, 304, 400, 300}};
    for (int pane = 0; pane < 3; ++pane) EXPECT_EQ(layout_.Rect(pane), expected[pane]) << pane;
    ASSERT_EQ(layout_.Bars().size(), 2u);
    EXPECT_FALSE(layout_.Bars()[0].betweenColumns);
    // The bar takes exactly the gap between the panes: it starts at 300, where the upper pane
    // ends, and is 4 high, so the lower pane begins at 304. The second bar spans only the height
    // of the row it divides.
    EXPECT_EQ(layout_.Bars()[0].rect, (PaneRect{0, 300, 804, 4}));
    EXPECT_EQ(layout_.Bars()[1].rect, (PaneRect{400, 304, 4, 300}));
}

// The second split halves only the pane it is given: 400 less a new bar of 4 leaves 396, so 198
// each, while the first pane keeps its 400. IndexOf finds "Files" under "files", so names are
// looked up without regard to case.
TEST_F(PaneTree, APaneAddedBesideOneInARowJoinsThatRow) {
    layout_.setName(0, "Tree");
    layout_.Split(layout_.IndexOf("Tree"), SplitRight, "Files");
    layout_.Split(layout_.IndexOf("files"), SplitRight, "Fields");
    EXPECT_EQ(layout_.Bars().size(), 2u);
    for (int pane = 0; pane < 3; ++pane) EXPECT_EQ(layout_.Rect(pane).height, 604) << pane;
    EXPECT_EQ(Width(0), 400);
    EXPECT_EQ(Width(1), 198);  // the old pane keeps the left half of its room
    EXPECT_EQ(Width(2), 198);
    EXPECT_EQ(layout_.Rect(2).left + Width(2), 804);
}

// A made-up name is "Pane" and a number, and numbers in use are passed over. With two panes
// present the third would be Pane2, but pane 0 has just taken that name, so the new one becomes
// Pane3 although its index is 2.
TEST_F(PaneTree, NamesAreUniqueAndMadeUpWhenNoneIsGiven) {
    EXPECT_EQ(layout_.Name(0), "Pane0");
    layout_.Split(0, SplitRight);
    EXPECT_EQ(layout_.Name(1), "Pane1");
    layout_.setName(0, "Pane2");
    EXPECT_EQ(layout_.Name(layout_.Split(1, SplitBelow)), "Pane3");
    EXPECT_EQ(layout_.IndexOf("PANE3"), 2);
    EXPECT_EQ(layout_.IndexOf("Pane9"), -1);
    // The error number matters here, so the exception is caught and read; EXPECT_THROW would check
    // only its type. "pane1" clashes with "Pane1" because uniqueness ignores case too.
    try {
        layout_.Split(0, SplitBelow, "pane1");
        ADD_FAILURE() << "a second pane of the same name";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::KeyAlreadyAssociated);
    }
    // The refused split must leave the layout as it was, with no half-added fourth pane.
    EXPECT_EQ(layout_.Count(), 3);
    EXPECT_THROW(layout_.setName(0, "PANE1"), vb::Error);
    EXPECT_THROW(layout_.Rect(3), vb::Error);
}

// Starts from two rows, Pane0 | Second over Histogram | Stats, with the indices in order of
// creation: Pane0, Histogram, Stats, Second. Removing a pane moves the later indices down by one,
// which is why each step looks its pane up by name and why the expected rectangles follow creation
// order, not position on screen.
TEST_F(PaneTree, RemovingAPaneGivesItsRoomToItsNeighbour) {
    layout_.Split(0, SplitBelow, "Histogram");
    layout_.Split(1, SplitRight, "Stats");
    layout_.Split(0, SplitRight, "Second");
    const struct {
        const char* removed;
        std::vector<PaneRect> left;
    } steps[] = {
        // The middle of three: the row below becomes one pane across.
        {"Histogram", {{0, 0, 400, 300}, {0, 304, 804, 300}, {404, 0, 400, 300}}},
        {"Pane0", {{0, 304, 804, 300}, {0, 0, 804, 300}}},
        {"Stats", {{0, 0, 804, 604}}},
    };
    for (const auto& step : steps) {
        layout_.Remove(layout_.IndexOf(step.removed));
        // An assertion that ends the test, since the loop below would otherwise ask for panes that
        // do not exist.
        ASSERT_EQ(layout_.Count(), static_cast<int>(step.left.size())) << step.removed;
        for (size_t pane = 0; pane < step.left.size(); ++pane)
            EXPECT_EQ(layout_.Rect(static_cast<int>(pane)), step.left[pane]) << step.removed << pane;
    }
    // The survivor has moved from index 3 to 0 but kept its name. The last pane cannot be removed,
    // so a layout has at least one.
    EXPECT_EQ(layout_.Name(0), "Second");
    EXPECT_THROW(layout_.Remove(0), vb::Error);
}

// Once B is gone its column holds nothing but the row C | D, so that row is taken up into the
// outer one. If it stayed nested, sizing A could not treat C and D as its neighbours in one row.
TEST_F(PaneTree, ARowInsideAColumnMergesWithTheRowAroundItWhenTheColumnGoes) {
    layout_.Split(0, SplitRight, "B");     // A | B
    layout_.Split(1, SplitBelow, "C");     // A | (B / C)
    layout_.Split(2, SplitRight, "D");     // A | (B / (C | D))
    layout_.Remove(layout_.IndexOf("B"));  // A | C | D: one row of three
    EXPECT_EQ(layout_.Bars().size(), 2u);
    for (int pane = 0; pane < 3; ++pane) EXPECT_EQ(Height(pane), 604) << pane;
    EXPECT_EQ(RowTotal({0, 1, 2}), 804);
    // The width A gives up must go to the other panes, so the row still fills 804 afterwards.
    layout_.setPaneWidth(0, 200);
    EXPECT_EQ(Width(0), 200);
    EXPECT_EQ(RowTotal({0, 1, 2}), 804);
}

// The row has 908 - 2 * 4 = 900 to share. Asking 800 for pane 0 yields 900 - 100 - 50 = 750. Going
// back to 300 frees 450, which pane 1 takes: 100 + 450 = 550. Pane 2 then grows from 50 to 400 by
// taking 350 from pane 1, leaving 200. Last, pane 1 stops at 100 and its spare 100 goes to pane 2.
TEST_F(PaneTree, ASizeSetTakesRoomFromTheNeighboursDownToTheirMinimums) {
    layout_.Resize(908, 300);
    layout_.Split(0, SplitRight);
    layout_.Split(1, SplitRight);
    layout_.setMinWidth(1, 100);
    layout_.setMinWidth(2, 50);
    const struct {
        int pane;
        int asked;
        std::vector<int> widths;
    } cases[] = {
        {0, 800, {750, 100, 50}},   // the whole row less the others' minimums
        {0, 300, {300, 550, 50}},   // the room given back goes to the next pane
        {2, 400, {300, 200, 400}},  // the last pane takes from the one before it
        {1, 10, {300, 100, 500}},   // never below its own minimum
    };
    for (const auto& c : cases) {
        layout_.setPaneWidth(c.pane, c.asked);
        EXPECT_EQ((std::vector<int>{Width(0), Width(1), Width(2)}), c.widths) << c.pane << " " << c.asked;
    }
    // A pane alone in its column has the whole height.
    layout_.setPaneHeight(0, 100);
    EXPECT_EQ(Height(0), 300);
}

// Two bars of 4 leave 800 to share at first. At 1108 there are 1100, so 900 after the locked 200,
// split 450 and 450. At 608 the equal shares would be 200 each, but pane 2 needs 250 and pane 1
// gets 150. At 458 the 450 left less minimums of 100 and 250 leaves the locked pane 100.
TEST_F(PaneTree, ResizingSharesTheChangeOverUnlockedPanesAndKeepsMinimums) {
    layout_.Resize(808, 300);
    layout_.Split(0, SplitRight);
    layout_.Split(1, SplitRight);
    // Panes 1 and 2 are made equal before the lock and the minimums go on, so growing and
    // shrinking share the change evenly until a minimum is met.
    layout_.setPaneWidth(0, 200);
    layout_.setPaneWidth(1, 300);  // pane 2 has 300 too
    layout_.setLockWidth(0, true);
    layout_.setMinWidth(1, 100);
    layout_.setMinWidth(2, 250);
    const struct {
        int width;
        std::vector<int> widths;
    } cases[] = {
        {1108, {200, 450, 450}},  // growing: the unlocked panes share in proportion
        {808, {200, 300, 300}},   // and back again
        {608, {200, 150, 250}},   // shrinking: pane 2 stops at its minimum
        {458, {100, 100, 250}},   // only when the others are at their minimums does the locked one give
    };
    for (const auto& c : cases) {
        layout_.Resize(c.width, 300);
        EXPECT_EQ((std::vector<int>{Width(0), Width(1), Width(2)}), c.widths) << c.width;
        EXPECT_EQ(RowTotal({0, 1, 2}), c.width) << c.width;
    }
}

// Panes stacked in a column have one width, so a lock on pane 2 holds pane 1 as well. Of the 1204
// - 4 = 1200 to share, the column keeps 400 and pane 0 takes the other 800.
TEST_F(PaneTree, ALockedPaneInAColumnKeepsTheColumnsWidth) {
    layout_.Split(0, SplitRight);  // 0 | 1
    layout_.Split(1, SplitBelow);  // 0 | (1 / 2)
    layout_.setLockWidth(2, true);
    layout_.Resize(1204, 604);
    EXPECT_EQ(Width(1), 400);
    EXPECT_EQ(Width(2), 400);
    EXPECT_EQ(Width(0), 800);
    EXPECT_EQ(Height(1) + Height(2) + layout_.BarWidth(), 604);
}

// The position asked for is the bar's left edge, which equals the width of the pane before it. 20
// is held at pane 0's minimum of 100, and 780 at 800 - 200 = 600 so that pane 1 keeps its own.
TEST_F(PaneTree, ABarIsHeldBetweenTheMinimumsOfItsTwoNeighbours) {
    layout_.Split(0, SplitRight);
    layout_.setMinWidth(0, 100);
    layout_.setMinWidth(1, 200);
    const struct {
        int position;
        int left;
    } cases[] = {{300, 300}, {20, 100}, {780, 600}};
    for (const auto& c : cases) {
        // The bar is fetched anew for each case, because the move before it changed the layout.
        layout_.MoveBar(layout_.Bars()[0], c.position);
        EXPECT_EQ(Width(0), c.left) << c.position;
        EXPECT_EQ(RowTotal({0, 1}), 804);
    }
}

// Labels that show their pane's name, so the screenshot tells the panes apart.
QLabel* PaneLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: #fdfdf0; color: #202060;");
    return label;
}

class SplitterWidget : public ::testing::Test {
protected:
    SplitterWidget() { window_.resize(640, 420); }
    // Declared before window_, because members are made in that order and a QWidget needs the
    // application to exist.
    QApplication& app_ = qttest::App();
    QWidget window_;
};

// Builds five panes by repeated splits and gives each a label. The controls must sit one pixel
// inside their panes on each side, the room taken by border style 1.
TEST_F(SplitterWidget, ControlsFillTheirPanesAndStayAliveWhenMovedOut) {
    auto* splitter = new jxqt::Splitter(&window_);
    splitter->setGeometry(0, 0, 640, 420);
    splitter->setBorderStyle(1);
    splitter->setPaneName(0, "ControlChart1");
    splitter->Split(0, SplitBelow, "Histogram1");
    splitter->Split(splitter->PaneIndex("Histogram1"), SplitRight, "StatBox1");
    splitter->Split(splitter->PaneIndex("Histogram1"), SplitBelow, "CompareStats1");
    splitter->Split(0, SplitRight, "ControlChart2");
    for (int pane = 0; pane < splitter->Count(); ++pane)
        splitter->setControl(pane, PaneLabel(QString::fromStdString(splitter->PaneName(pane)), splitter));
    // Sizes here are in twips, not pixels. The checks on the heights further down allow 30, which
    // is two pixels at 96 dots an inch.
    splitter->setPaneHeight(0, 0.5 * splitter->Height());
    splitter->setPaneWidth(splitter->PaneIndex("Histogram1"), 0.5 * splitter->Width());
    window_.show();
    QApplication::processEvents();
    for (int pane = 0; pane < splitter->Count(); ++pane) {
        const PaneRect r = splitter->Layout().Rect(pane);
        EXPECT_EQ(splitter->Control(pane)->geometry(),
                  QRect(r.left, r.top, r.width, r.height).adjusted(1, 1, -1, -1))
            << pane;
    }
    EXPECT_NEAR(splitter->PaneHeight(0), 0.5 * splitter->Height(), 30);
    // Both charts stand in the same row, so setting the height of one set the other's too.
    EXPECT_EQ(splitter->PaneHeight(0), splitter->PaneHeight(splitter->PaneIndex("ControlChart2")));
    EXPECT_TRUE(window_.grab().save("qt_splitter.png"));

    // A QPointer turns null when its widget is deleted, so the check after Remove shows that the
    // splitter let go of the label without destroying it.
    QPointer<QWidget> stats = splitter->Control(splitter->PaneIndex("StatBox1"));
    splitter->Remove("statbox1");
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->isVisible());  // taking it out does not hide it
    EXPECT_THROW(splitter->PaneIndex("StatBox1"), vb::Error);
    // A control placed in a second pane leaves the first one.
    splitter->setControl(1, splitter->Control(0));
    EXPECT_EQ(splitter->Control(0), nullptr);
}

// The 600 pixels are divided 360 to 240. At a width of 304 there are 300 to share in the same
// proportion: 180 and 120. The handler reads the sizes inside the signal, so they must be up to
// date before it is emitted.
TEST_F(SplitterWidget, ThePaneEventReportsTheNewSizes) {
    auto* splitter = new jxqt::Splitter(&window_);
    splitter->setGeometry(0, 0, 604, 400);  // 600 to share and a bar of 4
    splitter->Split(0, SplitRight);
    splitter->setPaneWidth(0, jxqt::PixelsToTwips(360));
    std::vector<std::vector<double>> reported;
    QObject::connect(splitter, &jxqt::Splitter::PanesResized, [&] {
        reported.push_back({splitter->PaneWidth(0), splitter->PaneWidth(1), splitter->PaneHeight(0)});
    });
    // A visible widget gets its resize event at once, so the later resize is reported without
    // another turn of the event loop.
    window_.show();
    QApplication::processEvents();
    splitter->resize(304, 200);
    // Ends the test if no event came, since back() on an empty vector is undefined.
    ASSERT_FALSE(reported.empty());
    const double twipsPerPixel = jxqt::PixelsToTwips(1);
    EXPECT_EQ(reported.back(),
              (std::vector<double>{180 * twipsPerPixel, 120 * twipsPerPixel, 200 * twipsPerPixel}));
    const size_t events = reported.size();
    splitter->Refresh();
    EXPECT_EQ(reported.size(), events);  // nothing changed, nothing reported
}

// Drives the bar with events sent straight to it. The bar starts at x = 300 and is gripped 2
// pixels in; a pointer at -98 in the bar's own coordinates is at 202 in the splitter, and less the
// grip that puts the bar at 200.
TEST_F(SplitterWidget, DraggingABarMovesTheBoundaryAndTheBarReportsTheDrop) {
    auto* splitter = new jxqt::Splitter(&window_);
    splitter->setGeometry(0, 0, 604, 300);
    splitter->Split(0, SplitRight);
    window_.show();
    QApplication::processEvents();
    auto* bar = splitter->findChild<jxqt::SplitterBar*>();
    ASSERT_NE(bar, nullptr);
    int dropped = -1;
    QObject::connect(bar, &jxqt::SplitterBar::Dropped, [&](int position) { dropped = position; });
    const QPoint grip(2, 150);
    QMouseEvent press(QEvent::MouseButtonPress, grip, bar->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(bar, &press);
    EXPECT_TRUE(bar->Dragging());
    const QPoint moved(-98, 150);
    // In a move event the button argument names no button, while the buttons state still shows the
    // left one held, which marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, moved, bar->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, moved, bar->mapToGlobal(moved), Qt::LeftButton, {}, {});
    QApplication::sendEvent(bar, &release);
    EXPECT_FALSE(bar->Dragging());
    // The drop, the layout and the bar widget must agree, so the signal, the pane's width and the
    // bar's x are each checked.
    EXPECT_EQ(dropped, 200);
    EXPECT_EQ(splitter->Layout().Rect(0).width, 200);
    EXPECT_EQ(bar->x(), 200);
}

}  // namespace
