/*
 * Opens the about box without an owner, checks its texts and fixed size, then closes it and checks
 * that it is gone.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "sync/qt/AboutBox.h"
#include "testing/QtTesting.h"

namespace jxsync::qt::testing {
namespace {

TEST(AboutBox, TitleVersionAndFixedLayout) {
    jxtesting::App();
    QPointer<jxdlg::qt::frmAbout> about = ShowAbout(nullptr);
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->lblAppTitle().text().toStdString(), "PocketJXSync");
    EXPECT_TRUE(about->lblAppTitle().font().bold());
    EXPECT_DOUBLE_EQ(about->lblAppTitle().font().pointSizeF(), kAboutTitlePoints);
    EXPECT_EQ(about->lblVersion().text(), jxdlg::qt::frmAbout::VersionText());
    const QSize designed = about->size();
    about->resize(designed * 2);
    EXPECT_EQ(about->size(), designed);
    jxtesting::Screenshot(*about, "sync_about.png");
    // OK closes the box, but its deletion is only posted as a DeferredDelete event.
    // processEvents() alone does not carry that out here, so it is sent explicitly, and the
    // QPointer then turns null.
    about->cmdOK().click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

}  // namespace
}  // namespace jxsync::qt::testing
