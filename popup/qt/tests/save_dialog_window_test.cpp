/*
 * Checks where the Save As dialog opens and what it holds before the user touches it. One owner
 * window is moved to two places; at both the dialog is built anew, compared with the owner's
 * frame, shown, and painted with the owner into a picture. A last request without an owner must
 * land in the middle of the primary screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

TEST(SaveDialogWindow, OpensCentredOverItsOwnerWhereverItStandsWithTheNameFilledIn) {
    qttest::App();
    QWidget owner;
    owner.setWindowTitle("Popup editor");
    owner.resize(640, 480);
    owner.setObjectName("owner");
    owner.setStyleSheet("#owner { background: #b8c4dc; }");
    owner.show();
    const struct {
        int x, y;
        const char* shot;
    } places[] = {{40, 30, "popup_save_dialog_owner_1.png"}, {150, 300, "popup_save_dialog_owner_2.png"}};
    for (const auto& place : places) {
        owner.move(place.x, place.y);
        // Lets the move take effect before the dialog is placed and the frame is read.
        QApplication::processEvents();
        ui::FileDialogRequest request;
        request.title = "Save Popup As";
        request.filter = "Excel Workbook (*.xlsx)|*.xlsx";
        request.fileName = "COLOURS";
        request.defaultExt = "xlsx";
        request.mustExist = false;
        request.owner = owner.winId();
        request.centreOnOwner = true;
        const auto dialog = jxqt::MakeFileDialog(request, true);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        const QRect area = owner.frameGeometry();
        // With a frame of 640 by 480 at (40, 30) and a dialog 400 wide, x is 40 + 320 - 200 = 160.
        // The halves are taken separately in whole numbers, so odd sizes round as they do here.
        EXPECT_EQ(dialog->pos(), QPoint(area.x() + area.width() / 2 - dialog->width() / 2,
                                        area.y() + area.height() / 2 - dialog->height() / 2));
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->show();
        QApplication::processEvents();
        const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "COLOURS");
        // The screen as a user sees it: the owner with the dialog over it.
        QImage screen(QApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        screen.fill(Qt::darkCyan);
        QPainter painter(&screen);
        // The owner is painted first so that the dialog covers it.
        painter.drawPixmap(owner.pos(), owner.grab());
        painter.drawPixmap(dialog->pos(), dialog->grab());
        painter.end();
        EXPECT_TRUE(screen.save(place.shot));
        dialog->hide();
    }
    ui::FileDialogRequest onScreen;
    const auto centred = jxqt::MakeFileDialog(onScreen, true);
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_EQ(centred->pos(),
              QPoint(screen.width() / 2 - centred->width() / 2, screen.height() / 2 - centred->height() / 2));
}

}  // namespace
