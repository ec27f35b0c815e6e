/*
 * Checks the window's layout in two steps. The plain tests feed measurements in twips to
 * ResizeForm and its helpers and compare the resulting rectangles, without a window. The fixture
 * tests then drive a real window, where pixels are converted to twips and back, and look at the
 * splitter and the help menu.
 */
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <string>
#include <vector>

#include "merge/qt/MergeLayout.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"

namespace jxmerge::testing {
namespace {

// The heights are chosen so that sums can be followed: 6000 inside, less 400 for the toolbar and
// 300 for the status bar, leaves panes 5300 high.
qt::LayoutInput Input(double ratio) {
    qt::LayoutInput in;
    in.windowHeight = 6800;
    in.innerWidth = 9000;
    in.innerHeight = 6000;
    in.toolbarHeight = 400;
    in.statusHeight = 300;
    in.removeCaptionWidth = 1200;
    in.orderLabelWidth = 2400;
    in.orderLabelHeight = 420;
    in.orderUpWidth = 600;
    in.ratio = ratio;
    return in;
}

TEST(LayoutTest, ResizeFormPlacesThePanesFromTheRatio) {
    struct Case {
        double ratio, splitLeft;
    };
    // The splitter stands at width times ratio, so 0.3 of 9000 gives 2700. The ratios 0 and 1
    // would leave one pane without room and count as 0.5, which gives 4500.
    for (const Case& c : {Case{0, 4500}, Case{1, 4500}, Case{0.3, 2700}, Case{0.5, 4500}}) {
        const qt::MergeLayout out = qt::ResizeForm(Input(c.ratio));
        EXPECT_DOUBLE_EQ(out.imgSplit.left, c.splitLeft) << c.ratio;
        // The splitter starts 75 below the panes' top, so it is 75 shorter: 400 + 75 = 475 and
        // 5300 - 75 = 5225.
        EXPECT_EQ(out.imgSplit, (qt::TwipsRect{c.splitLeft, 475, 80, 5225})) << c.ratio;
        EXPECT_EQ(out.fraSource, (qt::TwipsRect{0, 400, c.splitLeft, 5300})) << c.ratio;
        EXPECT_EQ(out.fraTarget, (qt::TwipsRect{c.splitLeft + 80, 400, 9000 - c.splitLeft - 80, 5300}))
            << c.ratio;
        EXPECT_EQ(out.tvSources, (qt::TwipsRect{150, 250, c.splitLeft - 300, 5300 - 400 - 420})) << c.ratio;
        // Both buttons as wide as the caption and 200 more, with equal gaps before, between, after.
        EXPECT_EQ(out.cmdAdd.width, 1400);
        EXPECT_EQ(out.cmdRemove.width, 1400);
        // At ratio 0.5 the pane is 4500 wide and the buttons take 2800, which leaves 1700 for
        // three gaps of about 567. The last gap may differ from the others by up to 1.
        const double before = out.cmdAdd.left;
        const double between = out.cmdRemove.left - out.cmdAdd.left - out.cmdAdd.width;
        const double after = out.fraSource.width - out.cmdRemove.left - out.cmdRemove.width;
        EXPECT_EQ(before, between) << c.ratio;
        EXPECT_NEAR(after, before, 1) << c.ratio;
        EXPECT_EQ(out.cmdAdd.top, 250 + out.tvSources.height + 50);
        // At ratio 0.5 the target pane is 9000 - 4500 - 80 = 4420 wide, so the label starts at
        // 1010, the down button at 1040 and the up button at 2780.
        EXPECT_DOUBLE_EQ(out.lblOrder.left, (out.fraTarget.width - 2400) / 2);
        EXPECT_DOUBLE_EQ(out.cmdOrderDown.left, out.lblOrder.left + 30);
        EXPECT_DOUBLE_EQ(out.cmdOrderUp.left, out.lblOrder.left + 2400 - 600 - 30);
    }
    // The corrected ratio is handed back along with the rectangles.
    EXPECT_DOUBLE_EQ(qt::ResizeForm(Input(0)).ratio, 0.5);
}

TEST(LayoutTest, AWindowUnderThreeThousandTwipsSpringsBack) {
    qt::LayoutInput in = Input(0.5);
    in.windowHeight = 2000;
    EXPECT_EQ(qt::ResizeForm(in).windowHeight, 3000);
    in.windowHeight = 4000;
    EXPECT_EQ(qt::ResizeForm(in).windowHeight, 4000);
}

TEST(LayoutTest, SplitterDropsStayAThousandTwipsFromEitherSide) {
    EXPECT_EQ(qt::ClampSplitter(500, 9000), 1000);
    EXPECT_EQ(qt::ClampSplitter(8500, 9000), 8000);
    EXPECT_EQ(qt::ClampSplitter(4000, 9000), 4000);
    // Half of what is left over: (19200 - 14796) / 2 = 2202. With 14795.4 the half is 2202.3, and
    // the result is still the whole number 2202.
    EXPECT_EQ(qt::CenteredOnScreen(19200, 14796), 2202);
    EXPECT_EQ(qt::CenteredOnScreen(19200, 14795.4), 2202);
}

class WindowLayoutTest : public MainWindowFixture {};

TEST_F(WindowLayoutTest, ADroppedSplitterMovesThePanes) {
    window->show();
    window->resize(jxqt::TwipsToPixels(12000), jxqt::TwipsToPixels(7000));
    // The resize has to be delivered before the inner width is measured, or the ratios below would
    // be worked out from an old size.
    QApplication::processEvents();
    const double inner = jxqt::PixelsToTwips(window->centralWidget()->width());
    // A drop at 300 twips is held at 1000, and the ratio is taken from the held position, not from
    // the drop.
    window->SplitterDropped(jxqt::TwipsToPixels(300));
    EXPECT_NEAR(window->SplitRatio(), 1000 / inner, 1e-9);
    // Widgets sit on whole pixels, and at 96 dots per inch a pixel is 15 twips, hence the
    // tolerance.
    EXPECT_NEAR(jxqt::PixelsToTwips(window->imgSplit().x()), 1000, 15);
    window->SplitterDropped(window->centralWidget()->width());
    EXPECT_NEAR(window->SplitRatio(), (inner - 1000) / inner, 1e-9);
    window->resize(jxqt::TwipsToPixels(14000), jxqt::TwipsToPixels(7000));
    QApplication::processEvents();
    // A resize keeps the ratio, not the distance from the left edge, so the splitter moves with
    // the window.
    EXPECT_NEAR(window->imgSplit().x(), window->centralWidget()->width() * window->SplitRatio(), 1);
}

TEST_F(WindowLayoutTest, TheHelpButtonsWebLinksOpenTheMakersPages) {
    ui::headless::Clear();
    QMenu* menu = window->ToolbarButton(5).menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // Contents, Index, the maker's pages (a separator before the home page), About.
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_TRUE(items[6]->isSeparator());
    EXPECT_TRUE(items[8]->isSeparator());
    items[3]->trigger();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "https://www.tarvenic.example/products");
}

}  // namespace
}  // namespace jxmerge::testing
