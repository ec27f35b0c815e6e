// The entry control on a screen of 144 dpi: its design in twips is laid out by that screen's dpi,
// as every other window is, not at a fixed 15 twips a pixel.
#include <gtest/gtest.h>

#include <QPushButton>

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

TEST_F(EntryControlAt144Dpi, PanesKeepTheirMinimumWidthInTwips) {
    JXupdateControl control;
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
    QApplication::processEvents();
    // The buttons stay inside the edit pane at this dpi too.
    const QWidget* pane = control.cmdSave()->parentWidget();
    EXPECT_LE(control.cmdSave()->geometry().right(), pane->width());
    EXPECT_GT(control.Grid().width(), 0);
    EXPECT_LE(control.Grid().geometry().right(), pane->width());
    jxtesting::Screenshot(control, "entry_control_144dpi.png");
}

}  // namespace
}  // namespace jxupdate::testing
