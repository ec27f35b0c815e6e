#include "dialogs/qt/frmOpenApp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DialogSettings.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/FileColumns.h"
#include "dialogs/FileFacts.h"
#include "dialogs/qt/FileListView.h"
#include "dialogs/qt/OpenDialog.h"
#include "platform/qt/FolderCombo.h"
#include "platform/qt/FolderModel.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/Picture.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxdlg::qt {
namespace {

constexpr int kMinWidthTwips = 8985;
constexpr int kMinHeightTwips = 6480;
constexpr int kBannerHeightTwips = 1095;

struct ToolbarButton {
    const char* key;
    const char* tooltip;
    QStyle::StandardPixmap image;
};
// The buttons of Toolbar1; each shows the image of its own key. "Home" gets its tooltip from the
// home directory.
const ToolbarButton kToolbarButtons[] = {
    {"UpOne", "Go up one level", QStyle::SP_FileDialogToParent},
    {"Home", "", QStyle::SP_DirHomeIcon},
    {"Small", "Show small icons", QStyle::SP_FileDialogContentsView},
    {"Large", "Show large icons", QStyle::SP_FileDialogInfoView},
    {"List", "Show as list", QStyle::SP_FileDialogListView},
    {"Details", "Show as details", QStyle::SP_FileDialogDetailedView},
};

}  // namespace

frmOpenApp::frmOpenApp(OpenDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setObjectName("frmOpenApp");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    BuildControls();
    BuildMenu();
}

frmOpenApp::~frmOpenApp() = default;

void frmOpenApp::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, jxqt::TwipsToPixels(60));
    layout->setSpacing(jxqt::TwipsToPixels(60));
    layout->addWidget(BuildBanner());

    auto* tabArea = new QWidget(this);
    auto* tabLayout = new QVBoxLayout(tabArea);
    tabLayout->setContentsMargins(jxqt::TwipsToPixels(60), 0, jxqt::TwipsToPixels(60), 0);
    tabLayout->setSpacing(0);
    TabStrip1_ = new QTabBar(tabArea);
    TabStrip1_->setObjectName("TabStrip1");
    TabStrip1_->setExpanding(false);
    folders_ = new jxqt::FolderModel(this);
    tabLayout->addWidget(TabStrip1_);
    tabLayout->addWidget(BuildToolbar());

    auto* picTab = new QWidget(tabArea);
    picTab->setObjectName("picTab");
    auto* pageLayout = new QHBoxLayout(picTab);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    SSSplitter1_ = new jxqt::Splitter(picTab);
    SSSplitter1_->setObjectName("SSSplitter1");
    pageLayout->addWidget(SSSplitter1_);

    // The panes' controls start hidden; each tab puts its own into the panes and shows them.
    ptTree_ = new jxqt::FolderTree(SSSplitter1_, folders_);
    ptTree_->setObjectName("ptTree");
    ptTree_->hide();
    connect(ptTree_, &jxqt::FolderTree::FolderChange, this, [this] { ptTree_FolderChange(); });
    connect(ptTree_, &jxqt::FolderTree::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                ptTree_MouseUp(button, pos);
            });

    lvwFiles_ = new FileListView(SSSplitter1_);
    lvwFiles_->setObjectName("lvwFiles");
    lvwFiles_->hide();
    connect(lvwFiles_, &FileListView::ItemClick, this, [this](int row) { lvwFiles_ItemClick(row); });
    connect(lvwFiles_, &FileListView::DblClick, this, [this] { lvwFiles_DblClick(); });
    connect(lvwFiles_, &FileListView::MouseUp, this,
            [this](Qt::MouseButton button, const QPoint& pos) { lvwFiles_MouseUp(button, pos); });

    lvwFields_ = new QTreeWidget(SSSplitter1_);
    lvwFields_->setObjectName("lvwFields");
    lvwFields_->setColumnCount(1);
    lvwFields_->setHeaderLabels({"Variables"});
    lvwFields_->setRootIsDecorated(false);
    lvwFields_->hide();
    connect(lvwFields_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvwFields_ItemClick(item); });
    connect(lvwFields_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!fillingFields_ && item) lvwFields_ItemClick(item);
    });
    connect(lvwFields_, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOpen_Click(); });

    tabLayout->addWidget(picTab, 1);
    layout->addWidget(tabArea, 1);
    layout->addWidget(BuildButtons());

    connect(TabStrip1_, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
}

QWidget* frmOpenApp::BuildBanner() {
    auto* banner = new QWidget(this);
    banner->setObjectName("picBanner");
    banner->setAutoFillBackground(true);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::Window, Qt::white);
    banner->setPalette(palette);
    banner->setFixedHeight(jxqt::TwipsToPixels(kBannerHeightTwips));
    auto* layout = new QHBoxLayout(banner);
    picBanner_ = new QLabel(banner);
    picBanner_->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(48, 48));
    layout->addWidget(picBanner_);
    lblAppTitle_ = new QLabel(banner);
    lblAppTitle_->setObjectName("lblAppTitle");
    lblAppTitle_->setAlignment(Qt::AlignCenter);
    lblAppTitle_->setTextFormat(Qt::PlainText);
    QFont font("Arial");
    font.setPointSizeF(15.75);
    font.setBold(true);
    lblAppTitle_->setFont(font);
    QPalette titlePalette = lblAppTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblAppTitle_->setPalette(titlePalette);
    layout->addWidget(lblAppTitle_, 1);
    return banner;
}

QWidget* frmOpenApp::BuildToolbar() {
    picToolbar_ = new QWidget(this);
    picToolbar_->setObjectName("picToolbar");
    auto* layout = new QHBoxLayout(picToolbar_);
    layout->setContentsMargins(0, 0, 0, 0);
    ptCombo_ = new jxqt::FolderCombo(picToolbar_, folders_);
    ptCombo_->setObjectName("ptCombo");
    layout->addWidget(ptCombo_);
    Toolbar1_ = new QToolBar(picToolbar_);
    Toolbar1_->setObjectName("Toolbar1");
    for (const ToolbarButton& button : kToolbarButtons) {
        QAction* action = Toolbar1_->addAction(style()->standardIcon(button.image), "");
        action->setObjectName(button.key);
        action->setToolTip(button.tooltip);
        connect(action, &QAction::triggered, this, [this, key = std::string(button.key)] {
            Guarded(kLibraryTitle, [&] { Toolbar1_ButtonClick(key); });
        });
    }
    layout->addWidget(Toolbar1_);
    layout->addStretch(1);
    return picToolbar_;
}

QWidget* frmOpenApp::BuildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(jxqt::TwipsToPixels(120), 0, jxqt::TwipsToPixels(120), 0);
    chkShowDetails_ = new QCheckBox("Show Application Details", row);
    chkShowDetails_->setObjectName("chkShowDetails");
    connect(chkShowDetails_, &QCheckBox::clicked, this,
            [this] { Guarded(kLibraryTitle, [this] { chkShowDetails_Click(); }); });
    layout->addWidget(chkShowDetails_);
    layout->addStretch(1);
    cmdOpen_ = new QPushButton("Open", row);
    cmdOpen_->setObjectName("cmdOpen");
    cmdOpen_->setDefault(true);
    connect(cmdOpen_, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    cmdCancel_ = new QPushButton("Cancel", row);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    layout->addWidget(cmdOpen_);
    layout->addWidget(cmdCancel_);
    return row;
}

void frmOpenApp::BuildMenu() {
    mnuPopup_ = new QMenu(this);
    mnuPopup_->setObjectName("mnuPopup");
    auto add = [this](const char* name, const char* caption, std::function<void()> handler) {
        QAction* action = mnuPopup_->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded(kLibraryTitle, handler); });
        return action;
    };
    mnuOpen_ = add("mnuOpen", "Open", [this] { cmdOpen_Click(); });
    mnuPopup_->addSeparator();
    mnuRemove_ = add("mnuRemove", "Remove", [this] { mnuRemove_Click(); });
    mnuPopup_->addSeparator();
    mnuSetHomeDir_ = add("mnuSetHomeDir", "Set Home Directory", [this] { SetHomeDirectory(selectedPath_); });
    mnuPopup_->addSeparator();
    mnuClearHomeDir_ = add("mnuClearHomeDir", "Clear Home Directory", [this] { SetHomeDirectory(""); });
}

void frmOpenApp::Load() {
    jxqt::WindowPlacement stored = jxqt::ReadWindowPlacement(kDialogKey);
    jxqt::ApplyPlacement(*this, stored, {QSize(kMinWidthTwips, kMinHeightTwips), true});
    setWindowTitle(jxqt::FromAnsi(dialog_.WindowCaption()));
    chkShowDetails_->setChecked(dialog_.ShowTemplateDetails());
    if (auto picture = std::dynamic_pointer_cast<jxqt::Picture>(dialog_.Picture()))
        picBanner_->setPixmap(QPixmap::fromImage(picture->Image()));
    lvwFields_->setVisible(dialog_.ShowVariables());
    lblAppTitle_->setText(jxqt::FromAnsi(dialog_.AppTitle()));

    dirListMode_ = false;
    const QSignalBlocker blocker(TabStrip1_);
    while (TabStrip1_->count() > 0) TabStrip1_->removeTab(0);
    std::string_view tab;
    const std::string& fileName = dialog_.FileName();
    if (!fileName.empty() && vb::UCase(vb::Right(fileName, 4)) == ".DIR") {
        TabStrip1_->setTabData(TabStrip1_->addTab(""), QString::fromUtf8(kTabDir.data(), kTabDir.size()));
        dirListFile_ = fileName;
        dirListMode_ = true;
        tab = kTabDir;
    } else {
        if (!fileName.empty()) selectedPath_ = fileName;
        auto addTab = [this](std::string_view key, std::string_view caption) {
            int index = TabStrip1_->addTab(QString::fromUtf8(caption.data(), caption.size()));
            TabStrip1_->setTabData(index, QString::fromUtf8(key.data(), key.size()));
        };
        if (dialog_.RecentFiles()->Count() > 0) addTab(kTabRecent, kCaptionRecent);
        addTab(kTabExisting, kCaptionExisting);
        tab = !dialog_.HomeDirectory().empty() || dialog_.RecentFiles()->Count() == 0 ? kTabExisting
                                                                                      : kTabRecent;
    }
    SelectTab(tab);
    lvwFiles_->SetMultiSelect(dialog_.MultiSelect());
    UpdateHomeButton();
}

std::string frmOpenApp::SelectedTabKey() const {
    int index = TabStrip1_->currentIndex();
    return index < 0 ? "" : TabStrip1_->tabData(index).toString().toStdString();
}

void frmOpenApp::SelectTab(std::string_view key) {
    for (int i = 0; i < TabStrip1_->count(); ++i) {
        if (TabStrip1_->tabData(i).toString().toStdString() != key) continue;
        const QSignalBlocker blocker(TabStrip1_);
        TabStrip1_->setCurrentIndex(i);
        break;
    }
    TabStrip1_Click();
}

void frmOpenApp::cmdOpen_Click() {
    Guarded(kLibraryTitle, [this] { dialog_.MultiSelect() ? OpenSelected() : OpenSingle(); });
}

void frmOpenApp::OpenSingle() {
    if (!selectedFile_) return;
    RecentFilePtr entry = selectedFile_;
    if (int e = GetFileError(entry->FileName()); e != kFileFound) {
        ui::MsgBox(std::string(FileErrorMessage(e)), ui::vbExclamation | ui::vbOKOnly,
                   std::string(kLibraryTitle));
        return;
    }
    dialog_.setFileName(entry->FileName());
    dialog_.setPath(GetFolderPart(dialog_.FileName()));
    dialog_.setAccessFlags(entry->AccessFlags());
    if (!dirListMode_) dialog_.RecentFiles()->AddFirst(dialog_.FileName(), dialog_.Path(), "", 0, "", 0);
    done(Accepted);
}

void frmOpenApp::OpenSelected() {
    std::string chosen;
    dialog_.setFileName("");
    RecentFiles* list = ListOfTab(SelectedTabKey());
    for (int row : lvwFiles_->SelectedRows()) {
        std::string key = lvwFiles_->KeyAt(row);
        if (key.empty() || !list) continue;
        selectedFile_ = list->Item(key);
        if (int e = GetFileError(selectedFile_->FileName()); e != kFileFound) {
            ui::MsgBox(std::string(FileErrorMessage(e)), ui::vbExclamation | ui::vbOKOnly,
                       std::string(kLibraryTitle));
            continue;
        }
        chosen += selectedFile_->FileName() + "|";
    }
    if (chosen.empty()) return;
    chosen.pop_back();
    dialog_.setFileName(chosen);
    done(Accepted);
}

void frmOpenApp::cmdCancel_Click() {
    dialog_.setPath("");
    dialog_.setFileName("");
    dialog_.setSelectedField("");
    done(Rejected);
}

// Esc and the window's close box end the dialog as Cancel does.
void frmOpenApp::reject() {
    cmdCancel_Click();
}

void frmOpenApp::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        jxqt::WriteWindowPlacement(kDialogKey, jxqt::PlacementOf(*this));
        dialog_.WriteRecentFiles();
    }
    QDialog::done(result);
}

void frmOpenApp::chkShowDetails_Click() {
    dialog_.setShowTemplateDetails(chkShowDetails_->isChecked());
    SetListColumns();
    FillCurrentTab();
}

void frmOpenApp::lvwFields_ItemClick(QTreeWidgetItem* item) {
    dialog_.setSelectedField(FieldNumberOf(jxqt::ToAnsi(item->text(0))));
}

void frmOpenApp::Guarded(std::string_view title, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly, std::string(title));
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly, std::string(title));
    }
}

}  // namespace jxdlg::qt
