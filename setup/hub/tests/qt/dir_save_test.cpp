/*
 * Checks where the directory list editor's Save As dialog opens. A hook catches the request that
 * ShowSave makes, and the real dialog is then built from that request and its position compared
 * with the editor's.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>

#include "platform/qt/QtDialogs.h"
#include "platform/ui/Ui.h"
#include "setup/hub/qt/frmDIR.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace {

// The directory list editor's Save As opens over the editor, wherever the editor stands on the
// screen, not in the middle of the screen.
TEST(DirectorySaveAs, TheDialogIsCentredOverTheEditor) {
    jxtesting::App();
    jxtest::TempFolder temp;
    jxsetup::qt::frmDIR editor(nullptr);
    editor.setGeometry(40, 30, 600, 420);
    editor.show();
    QApplication::processEvents();
    std::optional<ui::FileDialogRequest> asked;
    ui::Hooks hooks;
    hooks.saveFile = [&asked](const ui::FileDialogRequest& request) -> std::optional<std::string> {
        // Keeps the request for the checks below and answers as a cancelled dialog would, which
        // makes ShowSave return false.
        asked = request;
        return std::nullopt;
    };
    ui::InstallHooks(hooks);
    EXPECT_FALSE(editor.ShowSave("lines.dir", temp.path().string()));
    ui::RemoveHooks();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->centreOnOwner);
    EXPECT_EQ(asked->owner, static_cast<uint64_t>(editor.winId()));

    const std::unique_ptr<QFileDialog> dialog = jxqt::MakeFileDialog(*asked, true);
    EXPECT_EQ(dialog->pos(), jxqt::CentredPosition(dialog->size(), &editor));
    EXPECT_LE((dialog->frameGeometry().center() - editor.frameGeometry().center()).manhattanLength(), 2);
    // Centring on no owner must give a different place; otherwise the check above would also pass
    // for a dialog in mid-screen.
    EXPECT_NE(dialog->pos(), jxqt::CentredPosition(dialog->size(), nullptr));
    jxtesting::Screenshot(*dialog, "hub_dir_save_as.png");
}

}  // namespace
