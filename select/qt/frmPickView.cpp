/*
 * Shows a checkable list of the entries held by a ViewPicker and keeps the two in step by
 * position. The buttons, Esc and the close box call the model, which decides the outcome.
 * PushChecks copies the model's ticks to the list after the two select buttons, and PullChecks
 * copies the list's ticks back just before Ok. Between those moments a tick made by hand exists
 * only in the widget. DisplayPickView builds the window on the stack, so the model must outlive
 * the modal run.
 */
#include "select/qt/frmPickView.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "select/ViewPicker.h"

namespace jxselect::qt {
namespace {

QPushButton* AddButton(QDialog& window, const char* name, const char* caption, int left, int width) {
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(name);
    button->setGeometry(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(5280), jxqt::TwipsToPixels(width),
                        jxqt::TwipsToPixels(375));
    return button;
}

}  // namespace

frmPickView::frmPickView(ViewPicker& picker, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      picker_(picker) {
    setObjectName("frmPickView");
    setWindowTitle(jxqt::FromAnsi(std::string(ViewPicker::kCaption)));
    setFixedSize(jxqt::TwipsToPixels(4995), jxqt::TwipsToPixels(5700));
    gridView_ = new QListWidget(this);
    gridView_->setObjectName("GridView");
    gridView_->setGeometry(0, 0, jxqt::TwipsToPixels(4935), jxqt::TwipsToPixels(5010));
    // Row i of the list stands for entry i, the pairing that PullChecks and PushChecks rely on, so
    // entries must not be reordered while the window is open.
    for (const ViewPicker::Entry& entry : picker_.Entries()) {
        auto* item = new QListWidgetItem(jxqt::FromAnsi(entry.name), gridView_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, entry.number);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    QPushButton* all = AddButton(*this, "cmdSelectAll", "Select All", 120, 1095);
    QPushButton* none = AddButton(*this, "cmdUnselectAll", "Unselect All", 1320, 1095);
    QPushButton* ok = AddButton(*this, "cmdOk", "Ok", 3120, 855);
    ok->setDefault(true);
    QPushButton* cancel = AddButton(*this, "cmdCancel", "Cancel", 4080, 855);

    connect(all, &QPushButton::clicked, this, [this] {
        picker_.ClickSelectAll();
        PushChecks();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        picker_.ClickUnselectAll();
        PushChecks();
    });
    // The ticks are pulled first because ClickOk sees only the model. The window stays up unless
    // the model reports itself hidden afterwards.
    connect(ok, &QPushButton::clicked, this, [this] {
        PullChecks();
        picker_.ClickOk();
        if (picker_.Hidden()) hide();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        picker_.ClickCancel();
        hide();
    });
}

void frmPickView::PullChecks() {
    std::vector<ViewPicker::Entry>& entries = picker_.Entries();
    for (int i = 0; i < gridView_->count() && i < static_cast<int>(entries.size()); ++i)
        entries[static_cast<size_t>(i)].checked = gridView_->item(i)->checkState() == Qt::Checked;
}

void frmPickView::PushChecks() {
    const std::vector<ViewPicker::Entry>& entries = picker_.Entries();
    for (int i = 0; i < gridView_->count() && i < static_cast<int>(entries.size()); ++i)
        gridView_->item(i)->setCheckState(entries[static_cast<size_t>(i)].checked ? Qt::Checked
                                                                                  : Qt::Unchecked);
}

void frmPickView::closeEvent(QCloseEvent* event) {
    // When the model is already hidden, the close was settled by a button, so CloseBox is not
    // called on top of it.
    if (!picker_.Hidden()) picker_.CloseBox();
    event->accept();
    hide();
}

void frmPickView::reject() {
    picker_.ClickCancel();
    hide();
}

void DisplayPickView(ViewPicker& picker, QWidget* owner) {
    frmPickView window(picker, owner);
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->geometry();
        // Half the spare room goes on each side: with a screen 1920 wide starting at 0 and a
        // window 333 wide, x is 793. Adding the area's origin keeps this right on a second screen.
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
    jxqt::RunModal(window);
}

}  // namespace jxselect::qt
