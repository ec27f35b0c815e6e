// The entry control on a screen of 144 dpi: its design in twips is laid out by that screen's dpi,
// as every other window is, not at a fixed 15 twips a pixel.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "controls/update/qt/JXupdateControl.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "testing/QtTesting.h"

namespace jxupdate::testing {
namespace {

using qt::JXupdateControl;

class EntryControlAt144Dpi : public ::testing::Test {
protected:
    EntryControlAt144Dpi() {
        jxtesting::UseScreenDpi(144);
        jxtesting::App();
    }
};

TEST_F(EntryControlAt144Dpi, DesignIsLaidOutByTheScreensDpi) {
    ASSERT_EQ(jxqt::ScreenDpi(), 144.0);
    JXupdateControl control;
    // 10 twips a pixel; halves round to even.
    EXPECT_EQ(control.size(), QSize(960, 540));
    struct Case {
        const char* name;
        const QWidget* widget;
        QRect pixels;
    };
    const Case cases[] = {
        {"Grid", &control.Grid(), {12, 24, 420, 360}},
        {"GridLimits", &control.GridLimits(), {12, 138, 240, 246}},
        {"cmdCancel", control.cmdCancel(), {12, 396, 146, 38}},
        {"cmdPrevValue", control.cmdPrevValue(), {162, 396, 146, 38}},
        {"cmdAvgOk", control.cmdAvgOk(), {360, 348, 86, 38}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), c.pixels) << c.name;
}

TEST_F(EntryControlAt144Dpi, PanesAreLaidOutInTwipsOfThisScreen) {
    JXupdateControl control;
    control.InitNew();
    auto& grid = control.Grid().Model();
    grid.SetCols(3);
    grid.SetRows(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const char* rows[][3] = {
        {"", "Variable", "Value"}, {"1", "Diameter", "10.02"}, {"2", "Operator", "ANNA"}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) grid.SetTextMatrix(r, col, rows[r][col]);
    control.Grid().SetExtendLastCol(true);
    control.resize(1140, 570);
    control.show();
    (void)QTest::qWaitForWindowExposed(&control);
    control.ResizePanes();
    // The grid fills its pane less its margin; the buttons stand under it, Save at its right edge.
    const QWidget* pane = control.Grid().parentWidget();
    EXPECT_EQ(control.Grid().x() + control.Grid().width(), pane->width() - control.Grid().x());
    EXPECT_EQ(control.cmdSave()->x() + control.cmdSave()->width(),
              control.Grid().x() + control.Grid().width());
    EXPECT_EQ(control.cmdCancel()->y(), control.Grid().y() + control.Grid().height() + control.Grid().x());
    EXPECT_LE(control.cmdCancel()->x() + control.cmdCancel()->width(), control.cmdPrevValue()->x());
    jxtesting::Screenshot(control, "entry_control_144dpi.png");
}

}  // namespace
}  // namespace jxupdate::testing
