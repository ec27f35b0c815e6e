// The main window's pictures of the screen: saved as a file or put on the clipboard.
#include <QTabBar>

#include "engine/JXaccess.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Splitter.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "viewer/shell/ImageExport.h"
#include "viewer/shell/SaveDialogs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/Jpeg.h"
#include "viewer/shell/qt/ScreenHelpers.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kSaveImageTitle = "Save Image As...";
constexpr int32_t kFrmMainExportsJpegQuality = 80;
constexpr const char* kJpegSaveFailed = "An error occurred while saving the JPEG picture.";
constexpr const char* kCopied = "Screen successfully copied to the clipboard.";
constexpr const char* kCopiedTitle = "Copy Report";

}  // namespace

// The picture reaches the file by way of the clipboard: the splitter area is copied there, read
// back as a QImage and then written. Saving therefore replaces whatever the user had on the
// clipboard, and the tab strip, which ScreenPicture includes, is not in the file.
void frmMain::mnuSaveAsBitmap_Click() {
    const std::string applicationFile = frame_.viewer.select->JXaccess()->Filename();
    const std::string path =
        GetSaveImageName(effectiveWinId(), ProgramFolder(),
                         ImageFileName(applicationFile, frame_.viewer.currentScreen), kSaveImageTitle);
    // An empty path ends the command here, before the clipboard is touched.
    if (path.empty()) return;
    ui::DoEvents();
    CopyWindowToClipboard(*ssSplit_);
    const QImage picture = jxqt::ClipboardImage();
    // The chosen name alone decides the format: any name IsBitmapName does not accept is written
    // as JPEG.
    if (IsBitmapName(path))
        SaveBitmap(PixelsOf(picture), path);
    else if (!SaveJPEG(picture, path, kFrmMainExportsJpegQuality))
        ui::MsgBox(kJpegSaveFailed, ui::vbOKOnly, ProgramTitle());
}

void frmMain::mnuCopyScreen_Click() {
    ui::DoEvents();
    jxqt::SetClipboardImage(ScreenPicture());
    ui::MsgBox(kCopied, ui::vbInformation, kCopiedTitle);
}

QImage frmMain::ScreenPicture() {
    // The tab strip with the screen it frames, as one tab control shows both.
    const QRect area = tabMain_->geometry().united(ssSplit_->geometry());
    // geometry() is relative to the parent widget, so the united area fits this grab only while
    // the tab strip and the splitter are both direct children of centre_. A strip at y 40, 24
    // high, above a splitter at y 64, 500 high, gives one picture from y 40, 524 high.
    return centre_->grab(area).toImage();
}

}  // namespace viewer::qt
