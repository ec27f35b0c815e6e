/*
 * Checks that values given to the progress object reach its window, that the window resists being
 * closed by the user, and that Unload still removes it.
 */
#include "platform/qt/Pacifier.h"

#include <QCloseEvent>
#include <QLabel>

#include "merge/qt/frmPacifier.h"
#include "platform/qt/WindowProgress.h"
#include "testing/QtTesting.h"

namespace jxmerge::testing {
namespace {

TEST(PacifierTest, ShowsTheProgressAndRefusesTheUsersClose) {
    // Widgets need an application object first.
    jxtesting::App();
    // The progress object receives a way to make the window, not the window itself. The values set
    // before Show must therefore turn up in the window read afterwards.
    jxqt::WindowProgress progress([] { return std::make_unique<qt::frmPacifier>(); });
    progress.SetCaption("Writing Records");
    progress.SetMinimum(0);
    progress.SetMaximum(200);
    progress.SetValue(50);
    progress.Show();
    auto& pacifier = dynamic_cast<qt::frmPacifier&>(*progress.Window());
    EXPECT_EQ(pacifier.JxPacifier1().StatusText(), QStringLiteral("Writing Records"));
    EXPECT_EQ(pacifier.JxPacifier1().Max(), 200);
    EXPECT_EQ(progress.Maximum(), 200);
    EXPECT_EQ(pacifier.JxPacifier1().Value(), 50);
    EXPECT_EQ(pacifier.findChild<QLabel*>("lblAppName")->text(), QStringLiteral("VE Ruzuz"));
    EXPECT_TRUE(pacifier.windowFlags() & Qt::Tool);
    jxtesting::Screenshot(pacifier, "frmPacifier.png");
    // close() returns false when the window ignores the close event, which is the same path as a
    // click on its close button.
    EXPECT_FALSE(pacifier.close());
    EXPECT_TRUE(pacifier.isVisible());
    progress.Unload();
    // Window() is null from here on, so the reference taken above must not be used any more.
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_FALSE(progress.Shown());
}

}  // namespace
}  // namespace jxmerge::testing
