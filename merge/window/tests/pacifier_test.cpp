/*
 * Takes the progress window through one run: message, range and value are set before it is shown,
 * then read back from the control inside it. A close request must leave the window visible, while
 * Unload hides it.
 */
#include "platform/qt/Pacifier.h"

#include <QCloseEvent>
#include <QLabel>

#include "merge/window/frmPacifier.h"
#include "testing/QtTesting.h"

namespace jxmerge::testing {
namespace {

TEST(PacifierTest, ShowsTheProgressAndRefusesTheUsersClose) {
    // Qt needs its application object before the first QWidget is constructed, so this call comes
    // first.
    jxtesting::App();
    frmPacifier pacifier;
    pacifier.setMessage("Writing Records");
    pacifier.setMin(0);
    pacifier.setMax(200);
    pacifier.setValue(50);
    pacifier.ShowModeless(true);
    EXPECT_EQ(pacifier.JxPacifier1().StatusText(), QStringLiteral("Writing Records"));
    EXPECT_EQ(pacifier.JxPacifier1().Max(), 200);
    EXPECT_EQ(pacifier.Max(), 200);
    EXPECT_EQ(pacifier.JxPacifier1().Value(), 50);
    EXPECT_EQ(pacifier.findChild<QLabel*>("lblAppName")->text(), QStringLiteral("VE Ruzuz"));
    EXPECT_TRUE(pacifier.windowFlags() & Qt::Tool);
    jxtesting::Screenshot(pacifier, "frmPacifier.png");
    // close() returns false when the widget ignores the close event.
    EXPECT_FALSE(pacifier.close());
    EXPECT_TRUE(pacifier.isVisible());
    pacifier.Unload();
    EXPECT_FALSE(pacifier.isVisible());
    EXPECT_FALSE(pacifier.Shown());
}

}  // namespace
}  // namespace jxmerge::testing
