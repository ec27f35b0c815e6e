/*
 * Checks the folder model together with the tree and the combo that show it. Both widgets are
 * given the same model, so a move made through one of them, or on the model itself, has to appear
 * in the others. Each test works on a small folder tree on disk, built anew by the fixture, and
 * asks for paths in other letter cases to see that the names come back as they are written there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "platform/qt/FolderCombo.h"
#include "platform/qt/FolderModel.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/tests/QtTestApp.h"
#include "testing/TempFolder.h"

namespace {

// Plant/LineA/Archive and Plant/lineB, written in mixed letter case.
class Folders : public ::testing::Test {
protected:
    Folders() {
        // The application must exist before a test builds its first widget.
        qttest::App();
        std::filesystem::create_directories(temp_ / "Plant/LineA/Archive");
        std::filesystem::create_directories(temp_ / "Plant/lineB");
        temp_.Write("Plant/LineA/line1.jxt", "");
    }
    std::string At(const std::string& relative) const { return (temp_.path() / relative).string(); }
    jxtest::TempFolder temp_;
};

TEST_F(Folders, TheCurrentFolderIsFoundInAnyLetterCase) {
    jxqt::FolderModel folders;
    int changes = 0;
    QObject::connect(&folders, &jxqt::FolderModel::FolderChange, [&] { ++changes; });
    const struct {
        std::string asked;
        bool found;
        std::string current;
    } cases[] = {
        {At("plant/linea"), true, At("Plant/LineA")},
        {At("PLANT\\LINEB\\"), true, At("Plant/lineB")},
        {At("Plant/LineA/line1.jxt"), false, At("Plant/lineB")},  // a file is no folder
        {At("Plant/nowhere"), false, At("Plant/lineB")},
        {"", false, At("Plant/lineB")},
    };
    // The cases share one model and depend on their order: a refused path must leave the folder
    // that the second case set.
    for (const auto& c : cases) {
        EXPECT_EQ(folders.setCurrentFolder(c.asked), c.found) << c.asked;
        EXPECT_EQ(folders.CurrentFolder(), c.current) << c.asked;
    }
    // Two of the five requests succeed, and a refused one sends no signal.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(folders.GoUp());
    EXPECT_EQ(folders.CurrentFolder(), At("Plant"));
}

TEST_F(Folders, RefreshLeavesAFolderThatIsGoneForItsNearestParent) {
    jxqt::FolderModel folders;
    ASSERT_TRUE(folders.setCurrentFolder(At("Plant/LineA/Archive")));
    // Takes the current folder and its parent away together, so the nearest folder left is two
    // levels up.
    std::filesystem::remove_all(temp_ / "Plant/LineA");
    folders.Refresh();
    EXPECT_EQ(folders.CurrentFolder(), At("Plant"));
}

TEST_F(Folders, TheTreeShowsTheCurrentFolderAndFindsTheNodeUnderAPoint) {
    jxqt::FolderModel folders;
    jxqt::FolderTree tree(nullptr, &folders);
    jxqt::FolderCombo combo(nullptr, &folders);
    tree.resize(320, 400);
    tree.show();
    ASSERT_TRUE(tree.setCurrentFolder(At("PLANT/LINEA/archive")));
    // Lets pending layout work finish before positions in the tree are read.
    QApplication::processEvents();
    EXPECT_EQ(tree.Folders().PathOf(tree.currentIndex()), At("Plant/LineA/Archive"));

    // Kept for the right click further down, which relies on the rows staying where they are in
    // between.
    const QRect archive = tree.visualRect(tree.currentIndex());
    ASSERT_TRUE(archive.isValid());
    EXPECT_EQ(tree.NodePath(tree.HitTest(archive.center())), At("Plant/LineA/Archive"));

    // The user's click on another folder moves the model and the combo with it.
    const QModelIndex lineA = tree.currentIndex().parent();
    QSignalSpy changed(&tree, &jxqt::FolderTree::FolderChange);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(lineA).center());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(folders.CurrentFolder(), At("Plant/LineA"));
    EXPECT_EQ(combo.PathAt(combo.currentIndex()), At("Plant/LineA"));

    // A right click reports the button; the window marks the node it acts on.
    QSignalSpy mouseUp(&tree, &jxqt::FolderTree::MouseUp);
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, archive.center());
    ASSERT_EQ(mouseUp.count(), 1);
    // The signal's first argument is the button and its third the position, which HitTest takes as
    // it is.
    EXPECT_EQ(mouseUp[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    tree.setRightClickedNode(tree.HitTest(mouseUp[0][2].toPoint()));
    EXPECT_EQ(tree.NodePath(tree.RightClickedNode()), At("Plant/LineA/Archive"));
    // Marking a node by the right button is separate from choosing a folder: the current folder
    // and the count of changes stay as they were.
    EXPECT_EQ(folders.CurrentFolder(), At("Plant/LineA"));
    EXPECT_EQ(changed.count(), 1);
    QApplication::processEvents();
    tree.scrollTo(tree.RightClickedNode());
    EXPECT_TRUE(tree.grab().save("qt_folder_tree.png"));

    // Below the last folder there is no node.
    tree.collapseAll();
    // With everything collapsed the rows end far above this point, two pixels over the lower edge.
    EXPECT_FALSE(tree.HitTest(QPoint(5, tree.viewport()->height() - 2)).isValid());
}

TEST_F(Folders, TheComboListsTheFoldersAboveAndGoesUpWithTheTree) {
    jxqt::FolderModel folders;
    jxqt::FolderTree tree(nullptr, &folders);
    jxqt::FolderCombo combo(nullptr, &folders);
    ASSERT_TRUE(folders.setCurrentFolder(At("plant/lineb")));
    // At least the root, Plant and lineB are listed, and the folders on the way to the temporary
    // one come in addition.
    ASSERT_GE(combo.count(), 3);
    EXPECT_EQ(combo.PathAt(combo.count() - 1), At("Plant/lineB"));
    EXPECT_EQ(combo.currentText().trimmed(), "lineB");
    EXPECT_EQ(combo.PathAt(combo.count() - 2), At("Plant"));
    EXPECT_EQ(combo.PathAt(0), "/");

    QSignalSpy treeChanged(&tree, &jxqt::FolderTree::FolderChange);
    EXPECT_TRUE(combo.GoUpOneLevel());
    EXPECT_EQ(treeChanged.count(), 1);
    EXPECT_EQ(tree.CurrentFolder(), At("Plant"));
    EXPECT_EQ(tree.Folders().PathOf(tree.currentIndex()), At("Plant"));

    // Choosing a folder of the list makes it current.
    const int top = 0;
    // QComboBox sends this signal when the user picks an entry but not when a program sets the
    // index, so the test sends it itself.
    emit combo.activated(top);
    EXPECT_EQ(tree.CurrentFolder(), "/");
    // The root has no folder above it.
    EXPECT_FALSE(combo.GoUpOneLevel());
}

}  // namespace
