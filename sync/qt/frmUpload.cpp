/*
 * Lets the user pick a folder, lists the templates in it with their views, and sends the chosen
 * view to the device. A folder change empties and refills the tree, a click on a view enables the
 * button, and the button or a double click ends in cmdGo_Click, which sends and closes. The
 * splitter's place is kept as a share of the width in split_, and both a drop and a resize lay the
 * window out again from it.
 */
#include "sync/qt/frmUpload.h"

#include <algorithm>
#include <exception>

#include "platform/fs/Path.h"
#include "platform/qt/Units.h"
#include "platform/qt/WaitCursor.h"
#include "platform/ui/Ui.h"
#include "sync/SyncState.h"
#include "sync/qt/TemplateSend.h"
#include "sync/qt/TemplateTree.h"
#include "sync/qt/UploadLayout.h"

namespace jxsync::qt {

namespace {
constexpr const char* kCaption = "Send Template to PocketJX";
constexpr const char* kNotAView = "please select a valid view";
// Twips are 1440 to the inch, so at 96 dpi 15 of them make a pixel: 7545 by 3645 twips gives 503
// by 243 pixels.
constexpr double kWidthTwips = 7545;
constexpr double kHeightTwips = 3645;

}  // namespace

frmUpload::frmUpload(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      FolderTree_(new jxqt::FolderTree(this)),
      imgSplit_(new jxqt::SplitterBar(true, this)),
      tvTemplates_(new jxqt::KeyedTree(this)),
      cmdGo_(new QPushButton(QString::fromLatin1(kCaption), this)),
      split_(kInitialUploadSplit) {
    setWindowTitle(QString::fromLatin1(kCaption));
    // Closing deletes the window, so it has to be created with new and not used by its opener
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    const double dpi = jxqt::ScreenDpi();
    resize(jxqt::TwipsToPixels(kWidthTwips, dpi), jxqt::TwipsToPixels(kHeightTwips, dpi));
    if (owner) {
        QRect frame = geometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }

    // Form_Load
    cmdGo_->setEnabled(false);
    const std::string& start = jxsync::SyncState::Instance().LastTemplateFolder;
    FolderTree_->setCurrentFolder(start);
    if (FolderHoldsTemplates(FolderTree_->CurrentFolder())) Fill(FolderTree_->CurrentFolder());

    // Connected after the first folder is set and loaded, so none of these handlers can run during
    // that load.
    connect(FolderTree_, &jxqt::FolderTree::FolderChange, this, [this] { FolderChanged(); });
    connect(tvTemplates_, &QTreeWidget::itemClicked, this, [this] { NodeClick(); });
    connect(tvTemplates_, &QTreeWidget::itemDoubleClicked, this, [this] { DblClick(); });
    connect(cmdGo_, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
    connect(imgSplit_, &jxqt::SplitterBar::Dropped, this,
            [this](int left) { DropSplitter(jxqt::PixelsToTwips(left)); });
    LayoutUploadWindow();
}

void frmUpload::Fill(const std::string& folder) {
    const jxqt::WaitCursor wait;
    LoadTemplateTree(tvTemplates_->Nodes(), folder);
}

void frmUpload::FolderChanged() {
    // Cleared before the folder is tested, so a folder without templates leaves an empty tree and
    // not the previous folder's list.
    tvTemplates_->Nodes().Clear();
    const std::string folder = FolderTree_->CurrentFolder();
    try {
        if (FolderHoldsTemplates(folder)) Fill(folder);
    } catch (const std::exception&) {
        // a refill that fails ends without a message
    }
}

void frmUpload::NodeClick() {
    if (IsViewNode(tvTemplates_->Nodes().SelectedItem())) cmdGo_->setEnabled(true);
}

void frmUpload::DblClick() {
    if (IsViewNode(tvTemplates_->Nodes().SelectedItem())) cmdGo_Click();
}

void frmUpload::cmdGo_Click() {
    const jxqt::KeyedNode* node = tvTemplates_->Nodes().SelectedItem();
    // Once enabled, the button stays enabled when another node is selected or the tree is cleared,
    // so the selection is tested again here. The node->Parent() call below relies on this test.
    if (!IsViewNode(node)) {
        ui::MsgBox(kNotAView, ui::vbOKOnly, jxsync::kProgramTitle);
        return;
    }
    // Path and view are copied out of the tree before the window goes away. With folder /data and
    // a parent key of line3.jxt the path is /data/line3.jxt.
    const std::string path =
        files::WithTrailingSeparator(FolderTree_->CurrentFolder()) + node->Parent()->Key();
    const std::string view = node->Text();
    hide();
    SendTemplate(path, view);
    close();
}

void frmUpload::DropSplitter(double leftTwips) {
    const double inner = jxqt::PixelsToTwips(width());
    const double left = ClampSplitter(leftTwips, inner, kUploadSplitMargin);
    // A window without width keeps its old ratio, which avoids a division by zero.
    if (inner > 0) split_ = left / inner;
    LayoutUploadWindow();
}

void frmUpload::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutUploadWindow();
}

void frmUpload::LayoutUploadWindow() {
    // The qualified name is needed: inside the class the plain name finds this method, not the
    // free function that computes the rectangles.
    const UploadLayout at =
        jxsync::qt::LayoutUploadWindow(jxqt::PixelsToTwips(width()), jxqt::PixelsToTwips(height()), split_);
    imgSplit_->setGeometry(ToPixels(at.imgSplit));
    FolderTree_->setGeometry(ToPixels(at.FolderTree));
    tvTemplates_->setGeometry(ToPixels(at.tvTemplates));
    // As wide as its caption needs in this platform's font, keeping its right edge.
    QRect go = ToPixels(at.cmdGo);
    // QRect::right() is left + width - 1, hence the + 1. A button from 400 to 479 whose caption
    // needs 120 pixels gets left = 479 + 1 - 120 = 360; a narrower need leaves it alone.
    go.setLeft(std::min(go.left(), go.right() + 1 - cmdGo_->sizeHint().width()));
    cmdGo_->setGeometry(go);
}

}  // namespace jxsync::qt
