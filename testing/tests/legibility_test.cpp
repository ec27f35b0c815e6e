/*
 * Checks the text-cutting detector against small windows built for the purpose. The first test
 * runs a table of cases: each fills a fresh window, CutTexts inspects it, and the list of cuts
 * must be empty exactly when the case is marked whole. The other tests cover what a single look at
 * one window cannot: a scroll bar whose hide is still queued, a window too large for a screen, and
 * a window checked again after it has grown to fill the screen.
 */
#include "testing/Legibility.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "platform/qt/grid/Grid.h"
#include "testing/QtTesting.h"

namespace {

// A window of 300 x 200 with the widgets a case places in it.
std::unique_ptr<QWidget> Window(const std::function<void(QWidget&)>& place) {
    // The cases count on the 300 pixel width: a label placed at x = 270 and 200 wide keeps only 30
    // pixels in view. The window is shown and its events run before it is returned, so that layout
    // and scroll bars have settled when the texts are measured.
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(300, 200);
    place(*window);
    window->show();
    QApplication::processEvents();
    return window;
}

// `place` adds the widgets, which the window owns as their parent; `whole` is true when no cut may
// be reported. `name` appears only in the failure message.
struct Case {
    const char* name;
    std::function<void(QWidget&)> place;
    bool whole;
};

// Cases come largely in pairs that differ in one condition, so that the detector is held both to
// finding a cut and to staying silent where the text can be read.
TEST(Legibility, FindsEachWayATextIsCut) {
    // Qt needs the application object before the first widget is made.
    jxtesting::App();
    const Case cases[] = {
        {"a label sized to its text", [](QWidget& w) { (new QLabel("Header Row", &w))->adjustSize(); }, true},
        {"a label narrower than its text",
         [](QWidget& w) { (new QLabel("Header Row", &w))->setGeometry(0, 0, 30, 20); }, false},
        {"a label lower than its text",
         [](QWidget& w) { (new QLabel("Header Row", &w))->setGeometry(0, 0, 200, 4); }, false},
        {"a label running past the window's edge",
         [](QWidget& w) { (new QLabel("Header Row", &w))->setGeometry(270, 0, 200, 20); }, false},
        {"a label wholly past the window's edge (out of sight by design)",
         [](QWidget& w) { (new QLabel("Header Row", &w))->setGeometry(400, 0, 200, 20); }, true},
        {"a label covered by the box after it",
         [](QWidget& w) {
             (new QLabel("Header Row", &w))->setGeometry(0, 0, 200, 20);
             (new QComboBox(&w))->setGeometry(20, 0, 100, 20);
         },
         false},
        {"a label over the frame before it",
         [](QWidget& w) {
             (new QFrame(&w))->setGeometry(0, 0, 300, 100);
             (new QLabel("Header Row", &w))->setGeometry(0, 0, 200, 20);
         },
         true},
        {"a word-wrapped message with too few lines",
         [](QWidget& w) {
             // These 300 characters wrap into far more lines of 200 pixels than a height of 40 can
             // show, so the cut is in the height and not in the width.
             auto* label = new QLabel(QString("word ").repeated(60), &w);
             label->setWordWrap(true);
             label->setGeometry(0, 0, 200, 40);
         },
         false},
        {"a check box narrower than its caption",
         [](QWidget& w) { (new QCheckBox("Check here to Change Password", &w))->setGeometry(0, 0, 80, 20); },
         false},
        {"a check box sized to its caption",
         [](QWidget& w) { (new QCheckBox("Check here to Change Password", &w))->adjustSize(); }, true},
        {"a button narrower than its caption",
         [](QWidget& w) { (new QPushButton("Save then Go To JX Setup", &w))->setGeometry(0, 0, 60, 24); },
         false},
        {"a group box narrower than its title",
         [](QWidget& w) { (new QGroupBox("Jexline File Access Error", &w))->setGeometry(0, 0, 60, 60); },
         false},
        {"a list heading narrower than its text",
         [](QWidget& w) {
             auto* list = new QTreeWidget(&w);
             list->setHeaderLabels({"Rule ID", "Description"});
             list->setGeometry(0, 0, 280, 150);
             // Without this the last column would stretch to fill the 280 pixel list, and the
             // width of 12 set below would not cut "Description".
             list->header()->setStretchLastSection(false);
             list->setColumnWidth(0, 60);
             list->setColumnWidth(1, 12);
         },
         false},
        {"a list box narrower than its entry",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             // The long entry comes first and is therefore the one the closed box shows.
             combo->addItems({"Record(s)", "Day(s)"});
             combo->setGeometry(0, 0, 60, 22);
         },
         false},
        {"a list box as wide as its entries",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             combo->addItems({"Day(s)", "Record(s)"});
             // The size hint measures every entry, so the box has room for "Record(s)" although it
             // shows "Day(s)".
             combo->resize(combo->sizeHint());
         },
         true},
        {"a list box showing a short entry, with a longer one its drop-down cuts",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             // The closed box shows the short first entry, so the cut to be found is in the
             // drop-down list.
             combo->addItems({"Day(s)", "Record(s) since the last shift"});
             combo->setGeometry(0, 0, 80, 22);
         },
         false},
        {"a list box as wide as its longest entry, showing a shorter one",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             combo->addItems({"Day(s)", "Record(s) since the last shift"});
             combo->resize(combo->sizeHint());
         },
         true},
        {"a narrow list box whose drop-down is as wide as its longest entry",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             combo->addItems({"Day(s)", "Record(s) since the last shift"});
             combo->setGeometry(0, 0, 80, 22);
             // The view's minimum width lets the drop-down open wider than the 80 pixel box. The
             // longest entry is the last one, hence count() - 1, and 10 pixels are added as a
             // margin around its text.
             combo->view()->setMinimumWidth(
                 combo->fontMetrics().horizontalAdvance(combo->itemText(combo->count() - 1)) + 10);
         },
         true},
        {"a long list box whose drop-down leaves its longest entry under the scroll bar",
         [](QWidget& w) {
             auto* combo = new QComboBox(&w);
             // With the entry added below there are 21, more than the ten a combo box shows at
             // once by default, so the drop-down gets a vertical scroll bar. The bar takes its
             // room from the same width that was enough in the case before.
             for (int i = 0; i < 20; ++i) combo->addItem("Day(s)");
             combo->addItem("Record(s) since the last shift");
             combo->setGeometry(0, 0, 80, 22);
             combo->view()->setMinimumWidth(
                 combo->fontMetrics().horizontalAdvance(combo->itemText(combo->count() - 1)) + 10);
         },
         false},
        {"a list whose entry runs past its right edge",
         [](QWidget& w) {
             auto* list = new QListWidget(&w);
             list->addItems({"Average", "Upper Process Capability (+4S)"});
             list->setGeometry(0, 0, 90, 150);
         },
         false},
        {"a list wide enough for its entries, longer than its height",
         [](QWidget& w) {
             auto* list = new QListWidget(&w);
             // Forty rows do not fit in 100 pixels, but rows reached by scrolling down do not
             // count as cut.
             for (int i = 0; i < 40; ++i) list->addItem("Average");
             list->setGeometry(0, 0, 150, 100);
         },
         true},
        {"a grid heading narrower than its text",
         [](QWidget& w) {
             auto* grid = new jxgrid::Grid(&w);
             grid->setGeometry(0, 0, 280, 150);
             grid->Model().SetRows(2);
             grid->Model().SetCols(2);
             grid->Model().SetFixedRows(1);
             grid->Model().SetTextMatrix(0, 0, "Application Title");
             // The text in the neighbouring cell matters: beside an empty cell the heading could
             // run on, as it does in the last case.
             grid->Model().SetTextMatrix(0, 1, "Access");
             grid->Model().SetColWidth(0, 300);
         },
         false},
        {"a grid heading the view cuts where the grid scrolls on",
         [](QWidget& w) {
             auto* grid = new jxgrid::Grid(&w);
             grid->setGeometry(0, 0, 280, 150);
             grid->Model().SetRows(2);
             grid->Model().SetCols(3);
             grid->Model().SetFixedRows(1);
             // Each column is wide enough for its heading, but the three together are wider than
             // the grid, so the edge of the view falls across a heading that scrolling brings into
             // sight.
             for (int col = 0; col < 3; ++col) {
                 grid->Model().SetTextMatrix(0, col, "Application Title");
                 grid->Model().SetColWidth(col, 3600);
             }
         },
         true},
        {"a grid heading running into the empty cell beside it",
         [](QWidget& w) {
             auto* grid = new jxgrid::Grid(&w);
             grid->setGeometry(0, 0, 280, 150);
             grid->Model().SetRows(2);
             grid->Model().SetCols(2);
             grid->Model().SetFixedRows(1);
             // Column 0 is too narrow for this text and cell (0, 1) is left empty, so the heading
             // has room to run on into it.
             grid->Model().SetTextMatrix(0, 0, "Title");
             grid->Model().SetColWidth(0, 450);
             grid->Model().SetColWidth(1, 1500);
         },
         true},
    };
    for (const Case& c : cases) {
        auto window = Window(c.place);
        const std::vector<std::string> cuts = jxtesting::CutTexts(*window);
        // An EXPECT lets the remaining cases run after a failure. The first cut is added to the
        // message only when there is one, since front() needs a list that is not empty.
        EXPECT_EQ(cuts.empty(), c.whole) << c.name << (cuts.empty() ? "" : ": " + cuts.front());
    }
}

// A list whose rows went just now (a folder tree following the disk) still has its bar's hide to
// come: that bar is no fault; one the area leaves shown with nothing to scroll is.
TEST(Legibility, AScrollBarIsJudgedOnceItsQueuedShowOrHideRan) {
    jxtesting::App();
    auto window = Window([](QWidget& w) {
        auto* list = new QListWidget(&w);
        list->setGeometry(0, 0, 200, 100);
        for (int row = 0; row < 40; ++row) list->addItem("Row " + QString::number(row));
    });
    QApplication::processEvents();
    auto* list = window->findChild<QListWidget*>();
    QScrollBar* bar = list->verticalScrollBar();
    // The bar has to be showing at the start, or finding it hidden later would prove nothing.
    ASSERT_TRUE(bar->isVisibleTo(window.get()));
    list->clear();
    // An empty range makes the scroll area queue the hide of its bar; no events are run here, so
    // the hide is still waiting when CutTexts is called.
    bar->setRange(0, 0);
    EXPECT_EQ(jxtesting::CutTexts(*window), std::vector<std::string>{});
    // Nothing but CutTexts could have run the queued hide since the range was emptied.
    EXPECT_FALSE(bar->isVisibleTo(window.get()));

    // The scroll area shows and hides a container around the bar, so the container is what has to
    // be shown. The range stays at 0 to 0 and does not change, so no new hide is queued.
    bar->parentWidget()->show();
    ASSERT_TRUE(bar->isVisibleTo(window.get()));
    const std::vector<std::string> cuts = jxtesting::CutTexts(*window);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_NE(cuts[0].find("shows a scroll bar with nothing to scroll"), std::string::npos) << cuts[0];
}

TEST(Legibility, AWindowLargerThanTheScreenIsReported) {
    jxtesting::App();
    QWidget window;
    // The fixed size keeps the window from shrinking to fit. It has no child widgets, so what is
    // reported for the smaller screen concerns the window itself.
    window.setFixedSize(900, 700);
    EXPECT_FALSE(jxtesting::CutTextsOnScreen(window, jxtesting::kScreen800).empty());
    EXPECT_TRUE(jxtesting::CutTextsOnScreen(window, jxtesting::kScreen1024).empty());
}

TEST(Legibility, AWindowThatCanBeResizedIsCheckedFillingTheScreenToo) {
    jxtesting::App();
    QWidget window;
    // A plain resize leaves the window free to grow, unlike setFixedSize, and so brings in the
    // second check at full size.
    window.resize(300, 200);
    // Out of sight as the window opens, cut by its right edge once it fills the screen.
    (new QLabel("Header Row", &window))->setGeometry(990, 0, 200, 20);
    // At the opening width of 300 the label at x = 990 is wholly out of sight, which is no cut; at
    // a width of 1024 only 34 of its 200 pixels show.
    const std::vector<std::string> cuts = jxtesting::CutTextsOnScreen(window, jxtesting::kScreen1024);
    // Exactly one report means that the check at the opening size added none.
    ASSERT_EQ(cuts.size(), 1u);
    // A result of 0 from rfind with position 0 means the report begins with this prefix.
    EXPECT_EQ(cuts[0].rfind("filling the screen: ", 0), 0u) << cuts[0];
}

}  // namespace
