/*
 * Fills a read-only window with the names, dates and sizes of an application's two files, the
 * counts of its records and fields, and the users of its data file. The constructor only builds
 * the layout and leaves the boxes empty. setfilename stores the name and calls LoadProperties, and
 * the Refresh button calls the same method again with the stored name. The loading is split into
 * independent steps, so one that throws does not keep the later ones from running.
 */
#include "viewer/shell/qt/frmAppProps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/JXaccess.h"
#include "platform/qt/Text.h"
#include "select/JXselect.h"
#include "viewer/shell/AppProperties.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/Banner.h"

namespace viewer::qt {
namespace {

constexpr const char* kCaption = "Application Properties";

// Read-only rather than disabled, so the text can still be selected and copied. The parent owns
// the box.
QLineEdit* LockedBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

// Runs one step of the load; a failure leaves its fields as they were.
template <class Step>
void OnItsOwn(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

void Show(QLineEdit& box, const std::string& text) {
    box.setText(jxqt::FromAnsi(text));
}

}  // namespace

// The viewer state is kept by reference and read again on each load, so it must outlive the
// window.
frmAppProps::frmAppProps(const ViewerState& viewer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      viewer_(viewer),
      filename_box_(LockedBox("txtFilename", this)),
      pathName_(LockedBox("txtPathName", this)),
      appTitle_(LockedBox("txtAppTitle", this)),
      numRecords_(LockedBox("txtNumRecords", this)),
      numFields_(LockedBox("txtNumFields", this)),
      tempModified_(LockedBox("txtTempLastModified", this)),
      dataModified_(LockedBox("txtDataLastModified", this)),
      tempSize_(LockedBox("txtTempFileSize", this)),
      dataSize_(LockedBox("txtDataFileSize", this)),
      users_(new QPlainTextEdit(this)),
      refresh_(new QPushButton("Refresh", this)),
      close_(new QPushButton("&Close", this)) {
    setObjectName("frmAppProps");
    setWindowTitle(kCaption);
    users_->setObjectName("txtUsers");
    users_->setReadOnly(true);
    users_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    users_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for four lines of text plus 12 pixels: a line spacing of 16 gives a height of 76.
    users_->setFixedHeight(users_->fontMetrics().lineSpacing() * 4 + 12);
    refresh_->setObjectName("cmdRefresh");
    close_->setObjectName("cmdClose");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    close_->setAutoDefault(false);
    refresh_->setAutoDefault(false);

    auto* banner = new Banner(this, 600);
    auto* grid = new QGridLayout;
    // Shared by both helpers below, each of which uses two grid rows, captions above boxes. Three
    // full-width and three paired calls can't collide: they fill rows 0 to 11, and the usage box
    // ends up in row 13.
    int row = 0;
    auto label = [this](const char* text) { return new QLabel(text, this); };
    auto fullWidth = [&](const char* text, QWidget* box) {
        grid->addWidget(label(text), row, 0, 1, 2);
        grid->addWidget(box, row + 1, 0, 1, 2);
        row += 2;
    };
    auto twoColumns = [&](const char* left, QWidget* leftBox, const char* right, QWidget* rightBox) {
        grid->addWidget(label(left), row, 0);
        grid->addWidget(label(right), row, 1);
        grid->addWidget(leftBox, row + 1, 0);
        grid->addWidget(rightBox, row + 1, 1);
        row += 2;
    };
    fullWidth("File Name:", filename_box_);
    fullWidth("Path Name:", pathName_);
    fullWidth("Application Title:", appTitle_);
    twoColumns("Number of Records:", numRecords_, "Number of Fields:", numFields_);
    twoColumns("Template Last Modified:", tempModified_, "Data Last Modified:", dataModified_);
    twoColumns("Template File Size :", tempSize_, "Data File Size :", dataSize_);
    fullWidth("Usage Information :", users_);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(refresh_);
    buttons->addWidget(close_);
    auto* body = new QVBoxLayout(this);
    // The banner is not part of the layout, so the top margin keeps its height free.
    body->setContentsMargins(8, banner->height() + 8, 8, 8);
    body->addLayout(grid);
    body->addLayout(buttons);
    // The height hint is right only once every row is in the layout, and the banner is then
    // stretched to the final width.
    setFixedSize(520, sizeHint().height());
    banner->setFixedWidth(width());

    connect(refresh_, &QPushButton::clicked, this, &frmAppProps::LoadProperties);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAppProps::setfilename(std::string name) {
    // Stored first, because LoadProperties reads the member.
    filename_ = std::move(name);
    LoadProperties();
}

void frmAppProps::LoadProperties() {
    // Worked out ahead of the steps, as four of the five use these names.
    const AppFileNames names = AppFileNamesOf(filename_);
    OnItsOwn([&] {
        Show(*filename_box_, names.fileName);
        Show(*pathName_, names.folder);
    });
    OnItsOwn([&] {
        // Leaves this step alone: the title and both counts keep their text, and the file steps
        // still run.
        if (!viewer_.select) return;
        const auto access = viewer_.select->JXaccess();
        // Each box is written as soon as its value is read, so if a count throws, the title
        // already shows the new text.
        Show(*appTitle_, access->Title());
        Show(*numRecords_, std::to_string(access->RecordCount()));
        Show(*numFields_, std::to_string(access->Fields()->Count()));
    });
    OnItsOwn([&] {
        // Without facts about the file, date and size both stay as they are.
        if (const std::optional<FileFacts> facts = FileFactsOf(names.templateFile)) {
            Show(*tempModified_, facts->lastModified);
            Show(*tempSize_, facts->size);
        }
    });
    OnItsOwn([&] {
        if (const std::optional<FileFacts> facts = FileFactsOf(names.dataFile)) {
            Show(*dataModified_, facts->lastModified);
            Show(*dataSize_, facts->size);
        }
    });
    OnItsOwn([&] {
        // Cleared before the query, so a failure leaves the list empty instead of showing users
        // from an earlier load.
        users_->clear();
        users_->setPlainText(jxqt::FromAnsi(UsageInformation(names.dataFile)).replace("\r\n", "\n"));
    });
}

}  // namespace viewer::qt
