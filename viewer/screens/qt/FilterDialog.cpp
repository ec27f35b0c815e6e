/*
 * Builds the modal filter dialog in code, with positions given in twips, and runs it. The
 * constructor lays out the widgets, restores the stored option and criteria and fills the list
 * through Search, which runs again on each change of either input. The check marks live only in
 * the list, so a new search drops them. OK collects the index kept on each checked item, and only
 * an accepted choice is stored in the viewer; Cancel stores nothing.
 */
#include "viewer/screens/qt/FilterDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "viewer/screens/FilterClass.h"
#include "viewer/screens/FilterSearch.h"

namespace viewer::qt {
namespace {

constexpr const char* kCaption = "Filter";
constexpr const char* kSelectCaption = "Select/Unselect";
constexpr int kWidthTwips = 5895;
constexpr int kHeightTwips = 5160;

// No layout manages these widgets, so the label takes its size from its own text. The owner
// deletes it as its Qt parent.
QLabel* AddLabel(QWidget& owner, const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(text, &owner);
    label->setObjectName(name);
    label->adjustSize();
    label->move(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(top));
    return label;
}

// The buttons keep their designed width; a caption wider than that in the platform's font gets a
// smaller font rather than being cut.
void FitCaption(QPushButton& button) {
    // The loop ends at 6 points even if the caption is still too wide: from 9 points it takes at
    // most six steps. A font sized in pixels reports a point size of -1 and is left alone.
    constexpr double kSmallestPoints = 6;
    QFont font = button.font();
    while (button.sizeHint().width() > button.width() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        button.setFont(font);
    }
}

QPushButton* AddButton(QWidget& owner, const char* name, const char* text, int top) {
    auto* button = new QPushButton(text, &owner);
    button->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and would take the
    // Enter key when focused. With this off, Enter stays with cmdOk.
    button->setAutoDefault(false);
    jxqt::PlaceInTwips(*button, 4440, top, 1335, 375);
    // Has to follow the placing, since the caption is measured against the button's final width.
    FitCaption(*button);
    return button;
}

}  // namespace

frmFilter::frmFilter(jxrep::JxRepository& repository, ViewerState& viewer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      repository_(repository),
      viewer_(viewer) {
    setObjectName("frmFilter");
    setWindowTitle(kCaption);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));

    AddLabel(*this, "Label1", "Look in :", 120, 120);
    cboLookIn_ = new QComboBox(this);
    cboLookIn_->setObjectName("cboLookIn");
    // The position of an entry is the option number that Search passes on and cmdOk_Click stores,
    // so the order of the entries matters.
    for (const char* entry : kFilterLookInEntries) cboLookIn_->addItem(entry);
    jxqt::PlaceInTwips(*cboLookIn_, 120, 360, 4095, 315);

    AddLabel(*this, "Label2", "For :", 120, 840);
    txtLookFor_ = new QLineEdit(this);
    txtLookFor_->setObjectName("txtLookFor");
    jxqt::PlaceInTwips(*txtLookFor_, 120, 1080, 4095, 285);
    txtLookFor_->installEventFilter(this);

    auto* label3 = new QLabel("Filtered Variables :", this);
    label3->setObjectName("Label3");
    jxqt::PlaceInTwips(*label3, 120, 1560, 4095, 255);
    lstResults_ = new QListWidget(this);
    lstResults_->setObjectName("lstResults");
    jxqt::PlaceInTwips(*lstResults_, 120, 1800, 4095, 3210);

    cmdOk_ = AddButton(*this, "cmdOk", "OK", 360);
    cmdOk_->setDefault(true);
    cmdCancel_ = AddButton(*this, "cmdCancel", "Cancel", 840);
    cmdSelect_ = AddButton(*this, "cmdSelect", kSelectCaption, 1800);

    // The stored choice comes back, but every variable has to be checked again.
    const FilterClass* filter = CurrentFilter(viewer_);
    cboLookIn_->setCurrentIndex(filter ? filter->FilterOption() : 0);
    txtLookFor_->setText(jxqt::FromAnsi(filter ? filter->Criteria() : std::string()));
    // The signals are connected only below, so restoring the two inputs runs no search of its own
    // and this one call fills the list.
    Search();

    connect(cboLookIn_, &QComboBox::currentIndexChanged, this, [this] { Search(); });
    connect(txtLookFor_, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(lstResults_, &QListWidget::itemChanged, this, [this] { cmdSelect_->setText(kSelectCaption); });
    connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmFilter::eventFilter(QObject* watched, QEvent* event) {
    // Focus on the text selects it whole; after the focus event, so that a click does not undo it.
    if (watched == txtLookFor_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtLookFor_, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmFilter::Search() {
    // Setting the flags, check state or data of an item already in the list emits itemChanged;
    // blocked, the slot does not run several times per match.
    const QSignalBlocker quiet(lstResults_);
    lstResults_->clear();
    const auto lookIn = static_cast<int16_t>(cboLookIn_->currentIndex());
    for (const FilterMatch& match :
         SearchFilterVariables(repository_, lookIn, jxqt::ToAnsi(txtLookFor_->text()))) {
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(jxqt::FromAnsi(match.Caption), lstResults_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The row only tells the place among the matches; the index kept here is what cmdOk_Click
        // stores.
        item->setData(Qt::UserRole, match.Index);
    }
    cmdSelect_->setText(kSelectCaption);
}

// Inverts each mark by itself instead of setting all alike: with one of three rows checked, the
// other two are checked afterwards. The list is hidden meanwhile, so it does not repaint row by
// row.
void frmFilter::cmdSelect_Click() {
    lstResults_->setVisible(false);
    {
        const QSignalBlocker quiet(lstResults_);
        for (int i = 0; i < lstResults_->count(); ++i) {
            QListWidgetItem* item = lstResults_->item(i);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    }
    lstResults_->setVisible(true);
    lstResults_->setCurrentRow(-1);
    cmdSelect_->setText(kSelectCaption);
}

void frmFilter::cmdOk_Click() {
    std::vector<int32_t> checked;
    for (int i = 0; i < lstResults_->count(); ++i) {
        const QListWidgetItem* item = lstResults_->item(i);
        if (item->checkState() == Qt::Checked) checked.push_back(item->data(Qt::UserRole).toInt());
    }
    // A refusal leaves the dialog open with its marks as they are and nothing stored.
    if (const auto refusal =
            FilterOkRefusal(static_cast<std::size_t>(lstResults_->count()), checked.size())) {
        ui::MsgBox(*refusal, ui::vbExclamation | ui::vbOKOnly, kCaption);
        return;
    }
    // Stored before accept(), so the viewer already holds the choice when the modal run returns.
    StoreFilterChoice(CurrentOrNewFilter(viewer_), static_cast<int16_t>(cboLookIn_->currentIndex()),
                      jxqt::ToAnsi(txtLookFor_->text()), checked);
    accept();
}

void ShowFilterDialog(jxrep::JxRepository& repository, ViewerState& viewer, QWidget* owner) {
    frmFilter dialog(repository, viewer, owner);
    if (owner) {
        const QPoint centre = owner->geometry().center();
        dialog.move(centre.x() - dialog.width() / 2, centre.y() - dialog.height() / 2);
    }
    jxqt::RunModal(dialog);
}

}  // namespace viewer::qt
