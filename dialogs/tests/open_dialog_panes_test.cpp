#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QToolBar>

#include "dialogs/DialogSettings.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/OpenDialogDriver.h"
#include "platform/qt/FolderCombo.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/Splitter.h"

namespace {

using dlgtest::Files;
using dlgtest::ShowOpen;
using jxdlg::qt::frmOpenApp;

class PanesTest : public dlgtest::DialogTest {
protected:
    PanesTest() {
        dlgtest::WriteApplication(temp_, "apps/line1", "Line one");
        dlgtest::WriteApplication(temp_, "apps/line2", "Line two");
        dlgtest::WriteApplication(temp_, "apps/Archive/old", "Old line");
    }
    static jxqt::FolderCombo& Combo(frmOpenApp& window) {
        return *window.findChild<jxqt::FolderCombo*>("ptCombo");
    }
    static QString Same(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)); }
};

TEST_F(PanesTest, TheComboSitsAtTheLeftOfTheFolderToolbarAndShowsTheTreesFolder) {
    jxdlg::qt::OpenDialog dialog;
    dialog.setInitialPath(Folder("APPS/archive"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        jxqt::FolderCombo& combo = Combo(window);
        ASSERT_TRUE(combo.isVisible());
        EXPECT_EQ(combo.parentWidget()->objectName(), "picToolbar");
        EXPECT_LT(combo.x(), window.findChild<QToolBar*>("Toolbar1")->x());
        EXPECT_EQ(Same(combo.PathAt(combo.currentIndex())), Same(Folder("apps/Archive")));
        EXPECT_EQ(combo.currentText().trimmed(), "Archive");
        EXPECT_EQ(Same(window.TreeFolder()), Same(Folder("apps/Archive")));
        EXPECT_EQ(dlgtest::Column(Files(window), 0), QStringList{"old.jxt"});
    });
}

TEST_F(PanesTest, UpOneLevelMovesComboAndTreeAndListsTheFolder) {
    jxdlg::qt::OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/Archive/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        dlgtest::Action(window, "UpOne").trigger();
        EXPECT_EQ(Same(window.TreeFolder()), Same(Folder("apps")));
        EXPECT_EQ(Same(Combo(window).PathAt(Combo(window).currentIndex())), Same(Folder("apps")));
        EXPECT_EQ(dlgtest::Column(Files(window), 0), (QStringList{"line1.jxt", "line2.jxt"}));
        ASSERT_TRUE(window.SelectedFile());
        EXPECT_EQ(window.SelectedFile()->FileName(), Folder("apps/line1.jxt"));
        jxtesting::Screenshot(window, "JxDlg_folder_toolbar.png");

        // Choosing a folder above in the combo goes there as well.
        jxqt::FolderCombo& combo = Combo(window);
        const int above = combo.currentIndex() - 1;
        ASSERT_GE(above, 0);
        emit combo.activated(above);
        EXPECT_EQ(Same(window.TreeFolder()), Same(Folder("")));
        EXPECT_EQ(Files(window).Count(), 0);
    });
}

TEST_F(PanesTest, TheToolbarShowsOnTheFolderTabOnly) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(0));
    key.SetString("1", Folder("apps/line1.jxt"));
    jxdlg::qt::OpenDialog dialog;
    dialog.setInitialPath(Folder("apps"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(window.SelectedTabKey(), "RECENT");
        EXPECT_FALSE(Combo(window).isVisible());
        window.SelectTab("EXISTING");
        EXPECT_TRUE(Combo(window).isVisible());
    });
}

TEST_F(PanesTest, EachTabBuildsItsPanesWithTheirShares) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(0));
    key.SetString("1", Folder("apps/line1.jxt"));
    const struct {
        bool showVariables;
        const char* tab;
        std::vector<std::string> panes;
        std::vector<double> shares;
    } cases[] = {
        {false, "EXISTING", {"Tree", "Files"}, {0.3, 0.7}},
        {true, "EXISTING", {"Tree", "Files", "Fields"}, {0.3, 0.3, 0.4}},
        {false, "RECENT", {"Files"}, {1.0}},
        {true, "RECENT", {"Files", "Fields"}, {0.5, 0.5}},
    };
    for (const auto& c : cases) {
        jxdlg::qt::OpenDialog dialog;
        dialog.setInitialPath(Folder("apps"));
        dialog.setShowVariables(c.showVariables);
        ShowOpen(dialog, [&](frmOpenApp& window) {
            window.SelectTab(c.tab);
            QApplication::processEvents();
            auto& panes = *window.findChild<jxqt::Splitter*>("SSSplitter1");
            ASSERT_EQ(panes.Count(), static_cast<int>(c.panes.size())) << c.tab << c.showVariables;
            for (int pane = 0; pane < panes.Count(); ++pane) {
                EXPECT_EQ(panes.PaneName(pane), c.panes[pane]) << c.tab << pane;
                EXPECT_NEAR(panes.PaneWidth(pane) / panes.Width(), c.shares[pane], 0.02) << c.tab << pane;
                ASSERT_NE(panes.Control(pane), nullptr);
                EXPECT_TRUE(panes.Control(pane)->isVisible());
            }
            EXPECT_EQ(panes.Control(panes.PaneIndex("Files")), &Files(window));
            auto* tree = window.findChild<jxqt::FolderTree*>("ptTree");
            EXPECT_EQ(tree->isVisible(), c.panes.front() == "Tree") << c.tab;
        });
    }
}

}  // namespace
