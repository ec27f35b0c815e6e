#include <gtest/gtest.h>

#include <QDir>
#include <QToolBar>
#include <filesystem>

#include "dialogs/DialogSettings.h"
#include "dialogs/qt/Classes.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "dialogs/tests/OpenDialogDriver.h"
#include "engine/ApplicationSet.h"
#include "engine/FileSetExchangeJournal.h"
#include "platform/com/ClassFactory.h"
#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"

namespace {

using dlgtest::Click;
using dlgtest::Files;
using dlgtest::Press;
using dlgtest::ShowOpen;
using dlgtest::WriteApplication;
using jxdlg::qt::frmOpenApp;
using jxdlg::qt::OpenDialog;

const std::string kMissingMessage =
    "The selected file name does not exist. It may have been deleted, moved, or renamed.";

std::vector<std::string> StoredRecent(int flags = 0) {
    jxdlg::RecentFiles list;
    jxdlg::ReadRecentFiles(list, flags);
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->FileName());
    return names;
}

void StoreRecent(const std::vector<std::string>& names, int flags = 0) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(flags));
    for (size_t n = 0; n < names.size(); ++n) key.SetString(std::to_string(n + 1), names[n]);
}

class OpenDialogTest : public dlgtest::DialogTest {
protected:
    OpenDialogTest() {
        line1_ =
            WriteApplication(temp_, "apps/line1", "Line one", {{"Fill_Weight", "N"}, {"Batch_No", "T"}}, 5);
        line2_ = WriteApplication(temp_, "apps/Line2", "Line two", {{"Width", "N"}}, 12);
        line3_ = WriteApplication(temp_, "apps/line3", "Line three", {{"Depth", "N"}}, 100);
        temp_.Write("apps/other.txt", "");
    }
    std::string line1_, line2_, line3_;
};

TEST_F(OpenDialogTest, CreationReadsTheStoredSettings) {
    registry::Key key = registry::CreateKey(jxdlg::kDialogKey);
    key.SetString("Details", "1");
    key.SetString("HomeDir", Folder("apps/"));
    StoreRecent({line1_, line2_});
    OpenDialog dialog;
    EXPECT_TRUE(dialog.ShowTemplateDetails());
    EXPECT_EQ(dialog.HomeDirectory(), Folder("apps/"));
    EXPECT_EQ(dialog.RecentFiles()->Count(), 2);
    EXPECT_EQ(dialog.WindowCaption(), "Begin - Open Application");
    EXPECT_EQ(dialog.flags(), 0);
    EXPECT_FALSE(dialog.MultiSelect());
    EXPECT_EQ(dialog.FileName(), "");
    EXPECT_EQ(dialog.SelectedField(), "");
    EXPECT_FALSE(dialog.Cancel());
}

TEST_F(OpenDialogTest, AnotherKindReadsAndKeepsItsOwnRecentList) {
    StoreRecent({line1_});
    StoreRecent({Folder("apps/line1.jxd")}, jxdlg::JxDlg_DataFiles);
    OpenDialog dialog;
    dialog.setflags(jxdlg::JxDlg_DataFiles);
    ASSERT_EQ(dialog.RecentFiles()->Count(), 1);
    EXPECT_EQ(dialog.RecentFiles()->Item(vb::Variant(int32_t{1}))->FileName(), Folder("apps/line1.jxd"));
    dialog.WriteRecentFiles();
    EXPECT_EQ(StoredRecent(jxdlg::JxDlg_DataFiles), std::vector<std::string>{Folder("apps/line1.jxd")});
    EXPECT_EQ(StoredRecent(0), std::vector<std::string>{line1_});
}

TEST_F(OpenDialogTest, WithoutRecentFilesOnlyTheFolderTabIsOffered) {
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps"));
    dialog.setWindowCaption("Pick one");
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(dlgtest::TabCaptions(window), QStringList{"Existing Applications"});
        EXPECT_EQ(window.windowTitle(), "Pick one");
        EXPECT_EQ(dlgtest::Column(Files(window), 0), (QStringList{"line1.jxt", "Line2.jxt", "line3.jxt"}));
        ASSERT_TRUE(window.SelectedFile());
        EXPECT_EQ(window.SelectedFile()->FileName(), line1_);
        Click(Files(window), 1);
        Press(window, "cmdOpen");
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(dialog.FileName(), line2_);
    EXPECT_EQ(dialog.Path(), Folder("apps/"));
    EXPECT_EQ(dialog.AccessFlags(), "");
    EXPECT_EQ(dialog.RecentFiles()->Item(vb::Variant(int32_t{1}))->FileName(), line2_);
    EXPECT_EQ(StoredRecent(), std::vector<std::string>{line2_});
}

TEST_F(OpenDialogTest, TheFolderTabListsTheFilesOfTheDialogsKind) {
    temp_.Write("apps/p1.ypt", "");
    const struct {
        int flags;
        QStringList names;
    } cases[] = {
        {jxdlg::JxDlg_Templates, {"line1.jxt", "Line2.jxt", "line3.jxt"}},
        {jxdlg::JxDlg_DataFiles, {"line1.jxd", "Line2.jxd", "line3.jxd"}},
        {jxdlg::JxDlg_PopupFiles, {"p1.ypt"}},
        {9, {"line1.jxt", "Line2.jxt", "line3.jxt"}},
    };
    for (const auto& c : cases) {
        OpenDialog dialog;
        dialog.setflags(c.flags);
        dialog.setInitialPath(Folder("apps"));  // no separator at the end
        ShowOpen(dialog, [&](frmOpenApp& window) {
            EXPECT_EQ(dlgtest::Column(Files(window), 0), c.names) << c.flags;
        });
    }
}

// A program ended while it put a new template in place of Line2's: the old one waits under its
// aside name and the journal says the exchange goes forward. A stray journal of no application
// beside them stays as it is.
TEST_F(OpenDialogTest, TheFolderTabFinishesARewriteCutShortAndListsItsApplication) {
    const std::string base = Folder("apps") + "/Line2";
    const std::string target = base + ".jxt", aside = jxaccess::AsideNameOf(target),
                      incoming = Folder("apps") + "/$Line2.jxt";
    temp_.Write("apps/$Line2.jxt", temp_.Read("apps/Line2.jxt"));
    std::filesystem::rename(target, aside);
    jxaccess::ExchangeJournal journal;
    journal.id = jxaccess::NewExchangeId();
    journal.applications = {base};
    journal.entries = {{true, target, aside, incoming}};
    temp_.Write("apps/Line2.jxj", jxaccess::JournalText(journal, Folder("apps")));
    const std::string stray = "not a journal";
    temp_.Write("apps/gone.jxj", stray);

    OpenDialog dialog;
    dialog.setflags(jxdlg::JxDlg_Templates);
    dialog.setInitialPath(Folder("apps"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(dlgtest::Column(Files(window), 0), (QStringList{"line1.jxt", "Line2.jxt", "line3.jxt"}));
    });
    EXPECT_FALSE(std::filesystem::exists(base + ".jxj"));
    EXPECT_FALSE(std::filesystem::exists(incoming));
    EXPECT_FALSE(std::filesystem::exists(aside));
    EXPECT_EQ(temp_.Read("apps/gone.jxj"), stray);
}

TEST_F(OpenDialogTest, RecentTabComesFirstAndKeepsTheListOrder) {
    StoreRecent({line3_, line1_});
    OpenDialog dialog;
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(dlgtest::TabCaptions(window),
                  (QStringList{"Recent Applications", "Existing Applications"}));
        EXPECT_EQ(window.SelectedTabKey(), "RECENT");
        EXPECT_EQ(dlgtest::Column(Files(window), 0), (QStringList{"line3.jxt", "line1.jxt"}));
        EXPECT_EQ(dialog.Path(), Folder("apps/"));
        EXPECT_EQ(dialog.FileName(), "line3.jxt");
        Click(Files(window), 1);
        Press(window, "cmdOpen");
    });
    EXPECT_EQ(dialog.FileName(), line1_);
    EXPECT_EQ(StoredRecent(), (std::vector<std::string>{line1_, line3_}));
}

TEST_F(OpenDialogTest, AHomeDirectoryOpensTheFolderTab) {
    StoreRecent({line1_});
    OpenDialog dialog;
    dialog.setHomeDirectory(Folder("apps/"));
    dialog.setInitialPath("/");
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(dlgtest::TabCaptions(window).size(), 2);
        EXPECT_EQ(window.SelectedTabKey(), "EXISTING");
        EXPECT_EQ(QDir(QString::fromStdString(window.TreeFolder())),
                  QDir(QString::fromStdString(Folder("apps"))));
    });
}

TEST_F(OpenDialogTest, ADirectoryListFileIsTheOnlyTab) {
    temp_.Write("PLANT.DIR",
                "[DIRECTORY]\r\nCAPTION=Old\r\nCAPTION=Plant lines\r\n"
                "[FILE]\r\nTITLE=Pattern\r\nFILENAME=" +
                    Folder("apps/") +
                    "*.jxt\r\nACCESS=R\r\n"
                    "[FILE]\r\nTITLE=Kept title\r\nFILENAME=" +
                    Folder("apps/") + "line?.jxt\r\nACCESS=W\r\n");
    StoreRecent({line3_});
    OpenDialog dialog;
    dialog.setFileName(Folder("plant.dir"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_TRUE(window.DirListMode());
        EXPECT_EQ(dlgtest::TabCaptions(window), QStringList{"Plant lines"});
        EXPECT_EQ(dlgtest::Headers(Files(window)), (QStringList{"Title", "Name", "Location"}));
        EXPECT_EQ(dlgtest::Column(Files(window), 0),
                  (QStringList{"Line one", "Line two", "Line three", "Kept title"}));
        Click(Files(window), 2);
        Press(window, "cmdOpen");
    });
    EXPECT_EQ(dialog.FileName(), line3_);
    EXPECT_EQ(dialog.AccessFlags(), "R");
    EXPECT_EQ(StoredRecent(), std::vector<std::string>{line3_});
    EXPECT_EQ(dialog.RecentFiles()->Count(), 1);
}

TEST_F(OpenDialogTest, AFileThatCannotBeOpenedIsRefusedWithAMessage) {
    std::filesystem::create_directories(temp_ / "apps/folder.jxt");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {Folder("apps/gone.jxt"), kMissingMessage},
        {Folder("nofolder/gone.jxt"), kMissingMessage},
        {Folder("apps/folder.jxt"), "Access Denied."},
        {"\\\\nosuchserver\\share\\x.jxt",
         "The selected network file name is currently unavailable. Contact "
         "your network administrator."},
    };
    for (const auto& c : cases) {
        registry::DeleteKey(jxdlg::RecentFilesKey(0));
        StoreRecent({c.file});
        ui::headless::Clear();
        OpenDialog dialog;
        dialog.setAccessFlags("kept");
        ShowOpen(dialog, [&](frmOpenApp& window) {
            Press(window, "cmdOpen");
            EXPECT_TRUE(window.isVisible()) << c.file;
        });
        ASSERT_EQ(ui::headless::Log().size(), 1u) << c.file;
        EXPECT_EQ(ui::headless::Log()[0].prompt, c.message);
        EXPECT_EQ(ui::headless::Log()[0].title, "JxDlg");
        EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
        EXPECT_EQ(dialog.FileName(), "");
        EXPECT_EQ(dialog.AccessFlags(), "kept");
    }
}

TEST_F(OpenDialogTest, MultipleChoiceJoinsTheFilesThatExist) {
    StoreRecent({line1_, Folder("apps/gone.jxt"), line3_});
    OpenDialog dialog;
    dialog.setMultiSelect(true);
    ShowOpen(dialog, [&](frmOpenApp& window) {
        Click(Files(window), 0);
        Click(Files(window), 1, Qt::LeftButton, Qt::ControlModifier);
        Click(Files(window), 2, Qt::LeftButton, Qt::ControlModifier);
        Press(window, "cmdOpen");
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(dlgtest::ShownMessages(), std::vector<std::string>{kMissingMessage});
    EXPECT_EQ(dialog.FileName(), line1_ + "|" + line3_);
    EXPECT_EQ(dialog.Path(), Folder("apps/"));  // as the list's fill left it
    EXPECT_EQ(StoredRecent().size(), 3u);
}

TEST_F(OpenDialogTest, MultipleChoiceOfMissingFilesKeepsTheWindowOpen) {
    StoreRecent({Folder("apps/gone1.jxt"), Folder("apps/gone2.jxt")});
    OpenDialog dialog;
    dialog.setMultiSelect(true);
    ShowOpen(dialog, [&](frmOpenApp& window) {
        Click(Files(window), 0);
        Click(Files(window), 1, Qt::LeftButton, Qt::ControlModifier);
        Press(window, "cmdOpen");
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(dlgtest::ShownMessages().size(), 2u);
    EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(OpenDialogTest, CancelAndTheCloseBoxClearTheChoice) {
    for (bool closeBox : {false, true}) {
        registry::DeleteKey(jxdlg::RecentFilesKey(0));
        StoreRecent({line1_});
        OpenDialog dialog;
        dialog.setShowVariables(true);
        dialog.setAccessFlags("R");
        ShowOpen(dialog, [&](frmOpenApp& window) {
            EXPECT_EQ(dialog.FileName(), "line1.jxt");
            Click(Files(window), 0);
            dialog.RecentFiles()->Add(line2_);
            if (closeBox)
                window.close();
            else
                Press(window, "cmdCancel");
        });
        EXPECT_EQ(dialog.FileName(), "") << closeBox;
        EXPECT_EQ(dialog.Path(), "") << closeBox;
        EXPECT_EQ(dialog.SelectedField(), "") << closeBox;
        EXPECT_EQ(dialog.AccessFlags(), "R") << closeBox;
        EXPECT_EQ(StoredRecent(), (std::vector<std::string>{line1_, line2_})) << closeBox;
    }
}

TEST_F(OpenDialogTest, FieldPreviewAndTheChosenField) {
    StoreRecent({line2_, line1_});
    OpenDialog dialog;
    dialog.setShowVariables(true);
    ShowOpen(dialog, [&](frmOpenApp& window) {
        QTreeWidget& fields = dlgtest::Fields(window);
        ASSERT_TRUE(fields.isVisible());
        ASSERT_EQ(fields.topLevelItemCount(), 1);
        EXPECT_EQ(fields.topLevelItem(0)->text(0), "001. N. Width");
        EXPECT_EQ(dialog.SelectedField(), "");
        Click(Files(window), 1);
        ASSERT_EQ(fields.topLevelItemCount(), 2);
        EXPECT_EQ(fields.topLevelItem(0)->text(0), "001. N. Fill Weight");
        EXPECT_EQ(fields.topLevelItem(1)->text(0), "002. T. Batch No");
        dlgtest::DoubleClick(Files(window), 1);
        EXPECT_TRUE(window.isVisible());
        QRect item = fields.visualItemRect(fields.topLevelItem(1));
        QTest::mouseClick(fields.viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(dialog.SelectedField(), "2");
        QTest::mouseDClick(fields.viewport(), Qt::LeftButton, {}, item.center());
    });
    EXPECT_EQ(dialog.FileName(), line1_);
    EXPECT_EQ(dialog.SelectedField(), "2");
}

// Both tabs, with the field preview, in either view, show their texts whole.
TEST_F(OpenDialogTest, ShowsItsTextsWhole) {
    StoreRecent({line2_, line1_});
    for (const char* details : {"0", "1"}) {
        registry::CreateKey(jxdlg::kDialogKey).SetString("Details", details);
        OpenDialog dialog;
        dialog.setShowVariables(true);
        dialog.setInitialPath(Folder("apps"));
        ShowOpen(dialog, [&](frmOpenApp& window) {
            Click(Files(window), 1);
            jxtesting::ExpectLegible(window, std::string("dialogs_open_details") + details);
        });
    }
}

TEST_F(OpenDialogTest, DoubleClickOpensWithoutThePreview) {
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_FALSE(dlgtest::Fields(window).isVisible());
        dlgtest::DoubleClick(Files(window), 2);
    });
    EXPECT_EQ(dialog.FileName(), line3_);
}

TEST_F(OpenDialogTest, DetailsSwitchRebuildsColumnsAndIsStored) {
    StoreRecent({line1_});
    OpenDialog dialog;
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(dlgtest::Headers(Files(window)),
                  (QStringList{"Name", "Size", "Data Last Modified", "Location"}));
        window.findChild<QCheckBox*>("chkShowDetails")->click();
        EXPECT_TRUE(dialog.ShowTemplateDetails());
        EXPECT_EQ(dlgtest::Headers(Files(window)),
                  (QStringList{"Title", "Name", "Records", "Size", "Data Last Modified", "Location"}));
        EXPECT_EQ(dlgtest::Column(Files(window), 0), QStringList{"Line one"});
        EXPECT_EQ(dlgtest::Column(Files(window), 2), QStringList{"5"});
        EXPECT_EQ(dlgtest::Column(Files(window), 3), QStringList{"0 KB"});
        EXPECT_EQ(dlgtest::Column(Files(window), 4).front().size(), 19);
    });
    EXPECT_TRUE(jxdlg::ReadDetails());
    OpenDialog next;
    EXPECT_TRUE(next.ShowTemplateDetails());
    ShowOpen(next, [&](frmOpenApp& window) {
        EXPECT_TRUE(window.findChild<QCheckBox*>("chkShowDetails")->isChecked());
        window.findChild<QCheckBox*>("chkShowDetails")->click();
    });
    EXPECT_FALSE(jxdlg::ReadDetails());
}

TEST_F(OpenDialogTest, SortingByEachColumn) {
    temp_.Write("apps/line1.jxd", std::string(9 * 1024, ' '));
    temp_.Write("apps/Line2.jxd", std::string(10 * 1024, ' '));
    temp_.Write("apps/line3.jxd", std::string(100 * 1024, ' '));
    jxdlg::WriteDetails(true);
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        auto& list = Files(window);
        const QStringList ascending[] = {
            {"Line one", "Line three", "Line two"},
            {"line1.jxt", "Line2.jxt", "line3.jxt"},
            {"921", "1024", "10240"},  // by value, not by text
            {"9 KB", "10 KB", "100 KB"},
        };
        // The list opens sorted by its first column, ascending. The same column again flips the
        // order; another column keeps it.
        const struct {
            int column;
            bool descending;
        } clicks[] = {{0, true},  {0, false}, {1, false}, {1, true}, {2, true},
                      {2, false}, {3, false}, {3, true},  {1, true}};
        for (const auto& click : clicks) {
            dlgtest::ClickHeader(list, click.column);
            QStringList expected = ascending[click.column];
            if (click.descending) expected = QStringList(expected.rbegin(), expected.rend());
            EXPECT_EQ(dlgtest::Column(list, click.column), expected) << click.column << click.descending;
        }
    });
}

TEST_F(OpenDialogTest, ViewModesOfTheToolbar) {
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        auto& list = Files(window);
        const struct {
            const char* key;
            jxdlg::qt::FileListView::ViewMode mode;
            int iconSize;
        } cases[] = {{"Small", jxdlg::qt::FileListView::lvwIcon, 32},
                     {"Large", jxdlg::qt::FileListView::lvwSmallIcon, 16},
                     {"List", jxdlg::qt::FileListView::lvwList, 16},
                     {"Details", jxdlg::qt::FileListView::lvwReport, 0}};
        for (const auto& c : cases) {
            dlgtest::Action(window, c.key).trigger();
            EXPECT_EQ(list.View(), c.mode) << c.key;
            if (c.iconSize) {
                EXPECT_EQ(list.ShownView()->iconSize(), QSize(c.iconSize, c.iconSize)) << c.key;
            }
            EXPECT_EQ(list.Count(), 3) << c.key;
            EXPECT_EQ(window.SelectedFile()->FileName(), line1_) << c.key;
        }
    });
}

TEST_F(OpenDialogTest, RemovingRecentEntries) {
    StoreRecent({line1_, line2_});
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        dlgtest::ChooseFromMenu(window, 0, "mnuRemove");
        EXPECT_EQ(StoredRecent(), std::vector<std::string>{line2_});
        EXPECT_EQ(dlgtest::Column(Files(window), 0), QStringList{"Line2.jxt"});
        EXPECT_EQ(window.SelectedTabKey(), "RECENT");
        dlgtest::ChooseFromMenu(window, 0, "mnuRemove");
        EXPECT_TRUE(StoredRecent().empty());
        EXPECT_EQ(window.SelectedTabKey(), "EXISTING");
        EXPECT_EQ(dlgtest::TabCaptions(window).size(), 2);
        // Remove is offered on the recent tab only.
        Click(Files(window), 0, Qt::RightButton);
        EXPECT_FALSE(dlgtest::Action(window, "mnuRemove").isEnabled());
        EXPECT_TRUE(dlgtest::Action(window, "mnuOpen").isEnabled());
        window.findChild<QMenu*>("mnuPopup")->hide();
        EXPECT_EQ(Files(window).Count(), 3);
    });
}

TEST_F(OpenDialogTest, SettingAndClearingTheHomeDirectory) {
    std::filesystem::create_directories(temp_ / "apps/archive");
    OpenDialog dialog;
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        QAction& home = dlgtest::Action(window, "Home");
        EXPECT_FALSE(home.isEnabled());
        dlgtest::ChooseFromMenu(window, 1, "mnuSetHomeDir");
        EXPECT_EQ(dialog.HomeDirectory(), Folder("apps/"));
        EXPECT_EQ(jxdlg::ReadHomeDir(), Folder("apps/"));
        EXPECT_TRUE(home.isEnabled());
        EXPECT_EQ(home.toolTip().toStdString(), "Go to " + Folder("apps/"));

        // A folder of the tree is taken as it is.
        auto* tree = window.findChild<QTreeView*>("ptTree");
        window.SetTreeFolder(Folder("apps/archive"));
        QApplication::processEvents();
        QRect node = tree->visualRect(tree->currentIndex());
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, node.center());
        EXPECT_FALSE(dlgtest::Action(window, "mnuOpen").isEnabled());
        EXPECT_FALSE(dlgtest::Action(window, "mnuRemove").isEnabled());
        EXPECT_TRUE(dlgtest::Action(window, "mnuClearHomeDir").isEnabled());
        dlgtest::Action(window, "mnuSetHomeDir").trigger();
        window.findChild<QMenu*>("mnuPopup")->hide();
        EXPECT_EQ(dialog.HomeDirectory(), Folder("apps/archive") + "/");

        // Home goes back there from anywhere.
        window.SetTreeFolder(Folder("apps"));
        EXPECT_EQ(Files(window).Count(), 3);
        home.trigger();
        EXPECT_EQ(Files(window).Count(), 0);

        dlgtest::Action(window, "mnuClearHomeDir").trigger();
        EXPECT_EQ(dialog.HomeDirectory(), "");
        EXPECT_FALSE(home.isEnabled());
        EXPECT_TRUE(home.toolTip().isEmpty());
    });
    EXPECT_EQ(jxdlg::ReadHomeDir(), "");
}

TEST_F(OpenDialogTest, RecentListIsTrimmedToTwentyUnderTheKindsKey) {
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n) names.push_back(Folder("apps/old") + std::to_string(n) + ".jxd");
    StoreRecent(names, jxdlg::JxDlg_DataFiles);
    OpenDialog dialog;
    dialog.setflags(jxdlg::JxDlg_DataFiles);
    dialog.setInitialPath(Folder("apps/"));
    ShowOpen(dialog, [&](frmOpenApp& window) {
        window.SelectTab("EXISTING");
        Click(Files(window), 0);
        Press(window, "cmdOpen");
    });
    std::vector<std::string> stored = StoredRecent(jxdlg::JxDlg_DataFiles);
    ASSERT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.front(), Folder("apps/line1.jxd"));
    EXPECT_EQ(stored.back(), Folder("apps/old19.jxd"));
    EXPECT_EQ(dialog.RecentFiles()->Count(), 20);
    EXPECT_TRUE(StoredRecent(0).empty());
}

TEST_F(OpenDialogTest, WindowPlacementIsRestoredAtLeastAtTheMinimumSize) {
    registry::Key key = registry::CreateKey(jxdlg::kDialogKey);
    key.SetString("Width", "5000");
    key.SetString("Height", "3000");
    key.SetString("WindowState", "1");
    OpenDialog dialog;
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_EQ(window.size(), QSize(jxqt::TwipsToPixels(8985), jxqt::TwipsToPixels(6480)));
        EXPECT_EQ(window.minimumSize(), window.size());
        EXPECT_FALSE(window.isMinimized());
        window.resize(jxqt::TwipsToPixels(9990), jxqt::TwipsToPixels(7005));
        window.showMaximized();
        QApplication::processEvents();
        Press(window, "cmdCancel");
    });
    EXPECT_EQ(key.QueryString("Width"), "9990");
    EXPECT_EQ(key.QueryString("Height"), "7005");
    EXPECT_EQ(key.QueryString("WindowState"), "2");
    ShowOpen(dialog, [&](frmOpenApp& window) {
        EXPECT_TRUE(window.isMaximized());
        window.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), QSize(jxqt::TwipsToPixels(9990), jxqt::TwipsToPixels(7005)));
    });
}

TEST_F(OpenDialogTest, ScriptsCreateTheDialogByProgramIdentifier) {
    jxdlg::qt::RegisterJxDlgClasses();
    com::DispatchPtr dialog = com::CreateObject("JxDlg.OpenDialog");
    com::SetProperty(*dialog, "InitialPath", vb::Variant(Folder("apps/")));
    com::SetProperty(*dialog, "flags", vb::Variant(int32_t{0}));
    EXPECT_EQ(vb::CStr(com::GetProperty(*dialog, "WindowCaption")), "Begin - Open Application");
    ShowOpen(dynamic_cast<OpenDialog&>(*dialog), [&](frmOpenApp& window) { Press(window, "cmdOpen"); });
    EXPECT_EQ(vb::CStr(com::GetProperty(*dialog, "FileName")), line1_);
    for (const char* progId : {"JxDlg.RecentFiles", "JxDlg.InputDialog", "JxDlg.RecentFilters"})
        EXPECT_TRUE(com::CreateObject(progId)) << progId;
}

TEST_F(OpenDialogTest, ScreenshotOfTheSampleFolder) {
    std::filesystem::path samples = std::filesystem::path(JX_TEST_DATA) / "../../../samples";
    std::string folder = std::filesystem::is_directory(samples) ? samples.string() : Folder("apps/");
    jxdlg::WriteDetails(true);
    StoreRecent({line1_});
    OpenDialog dialog;
    dialog.setInitialPath(folder);
    dialog.setAppTitle("Jexline");
    dialog.setShowVariables(true);
    ShowOpen(dialog, [&](frmOpenApp& window) {
        window.SelectTab("EXISTING");
        jxtesting::Screenshot(window, "JxDlg_open_dialog.png");
    });
}

}  // namespace
