/*
 * Checks the log viewer against a log file in a temporary folder. The fixture points the shared
 * SyncState at that file before each test and puts the old path back afterwards, so a viewer has
 * to be created after the file is written.
 */
#include <gtest/gtest.h>

#include "sync/ActivityLog.h"
#include "sync/SyncState.h"
#include "sync/qt/frmLogViewer.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace jxsync::qt::testing {
namespace {

class LogViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtesting::App();
        saved = jxsync::SyncState::Instance().LogFilePath;
        jxsync::SyncState::Instance().LogFilePath = (temp / "PocketJXSync.log").string();
    }
    void TearDown() override { jxsync::SyncState::Instance().LogFilePath = saved; }
    jxtest::TempFolder temp;
    std::string saved;
};

TEST_F(LogViewerTest, ShowsTheWholeFileReadOnly) {
    // The file holds the single byte E9 for the accented letter and CR LF line ends; the box is
    // expected to show the Unicode letter and plain line feeds.
    temp.Write("PocketJXSync.log",
               "2005-01-02 03:04:05 Connected\r\n\r\n2005-01-02 03:04:09 Caf\xE9 removed\r\n\r\n");
    frmLogViewer viewer;
    EXPECT_EQ(viewer.windowTitle().toStdString(), "PocketJXSync Log Viewer");
    EXPECT_TRUE(viewer.txtLog().isReadOnly());
    EXPECT_EQ(
        viewer.txtLog().toPlainText(),
        QString::fromUtf8("2005-01-02 03:04:05 Connected\n\n2005-01-02 03:04:09 Caf\u00e9 removed\n\n"));
    EXPECT_EQ(viewer.cmdOk().text().toStdString(), "&OK");
    EXPECT_EQ(viewer.width(), 399);   // 5985 twips
    EXPECT_EQ(viewer.height(), 307);  // 4605 twips
}

TEST_F(LogViewerTest, ShowsItsTextsWhole) {
    temp.Write("PocketJXSync.log", "2005-01-02 03:04:05 Connected\r\n");
    frmLogViewer viewer;
    jxtesting::ExpectLegible(viewer, "sync_log_viewer");
}

TEST_F(LogViewerTest, MissingFileGivesAnEmptyBox) {
    // No file is written here, so the path set in SetUp names nothing.
    frmLogViewer viewer;
    EXPECT_TRUE(viewer.txtLog().toPlainText().isEmpty());
}

TEST_F(LogViewerTest, OkClosesTheViewer) {
    auto* viewer = new frmLogViewer;
    // Without this, closing would schedule the deletion of the viewer, which the test still reads
    // and then deletes itself.
    viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    viewer->show();
    viewer->cmdOk().click();
    EXPECT_FALSE(viewer->isVisible());
    delete viewer;
}

TEST_F(LogViewerTest, Screenshot) {
    jxsync::WriteLog("Connected");
    jxsync::WriteLog("Template: /data/line3.jxt was added to PocketJX");
    frmLogViewer viewer;
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.show();
    jxtesting::Screenshot(viewer, "sync_log_viewer.png");
}

}  // namespace
}  // namespace jxsync::qt::testing
