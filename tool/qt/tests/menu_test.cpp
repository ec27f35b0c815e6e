#include "tool/qt/Menu.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/tests/QtTestApp.h"
#include "tool/qt/frmJXmenu.h"

namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        for (const char* item : {"Line 1", "Line 2", "Line 3"}) menu_.AddItem(item);
    }
    void TearDown() override { jxqt::SetModalDriverForTesting({}); }
    // Displays the menu and presses the key while it is shown.
    int32_t ChooseByKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        menu_.setSelection(-1);
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            QTest::keyClick(static_cast<frmJXmenuPtr>(&dialog)->Items()[0], key, modifiers);
        });
        menu_.Display();
        return menu_.Selection();
    }
    using frmJXmenuPtr = jxtool::qt::frmJXmenu*;
    // The application comes before the windows of the members below.
    QApplication& app_ = qttest::App();
    jxtool::qt::Menu menu_;
};

TEST_F(MenuTest, KeysChooseExistingItemsOnly) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t selection;
    } cases[] = {
        {Qt::Key_2, Qt::NoModifier, 2},
        {Qt::Key_B, Qt::ShiftModifier, 2},
        {Qt::Key_B, Qt::NoModifier, 2},
        {Qt::Key_Escape, Qt::NoModifier, 0},
        // Ignored keys leave the menu up; the headless run then closes it as Esc would.
        {Qt::Key_4, Qt::NoModifier, 0},
        {Qt::Key_D, Qt::NoModifier, 0},
        {Qt::Key_0, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseByKey(c.key, c.modifiers), c.selection) << c.key;
}

TEST_F(MenuTest, ClicksGeometryAndColours) {
    EXPECT_EQ(menu_.Caption(), "JXmenu");
    EXPECT_EQ(menu_.BackColor(), 16777152);
    EXPECT_EQ(menu_.MenuColor(), 16776960);
    jxtool::qt::frmJXmenu& window = menu_.Window();
    const QPoint place = window.pos();
    jxqt::SetModalDriverForTesting([&](QDialog&) {
        EXPECT_EQ(window.height(), jxqt::TwipsToPixels(2 * 615 + 120 + 495 + 120));
        EXPECT_EQ(window.Items()[2]->y(), jxqt::TwipsToPixels(2 * 615 + 120));
        jxtesting::ExpectLegible(window, "tool_menu");
        window.Items()[2]->click();
    });
    menu_.Display();
    EXPECT_EQ(menu_.Selection(), 3);
    EXPECT_EQ(window.pos(), place);

    // The items stay for the next Display; removing them starts at the top again.
    EXPECT_EQ(window.Items().size(), 3u);
    menu_.RemoveItems();
    menu_.AddItem("Only");
    EXPECT_EQ(window.Items()[0]->y(), jxqt::TwipsToPixels(120));
    menu_.RemoveItems();
    jxqt::SetModalDriverForTesting([&](QDialog&) { EXPECT_EQ(window.height(), jxqt::TwipsToPixels(735)); });
    menu_.Display();
    EXPECT_EQ(menu_.Selection(), 0);
}

}  // namespace
