/*
 * Shows the prompt and writes the user's answer straight into the InputDialog that owns it. The
 * constructor lays out the controls, and Load must then fill them from the owner's properties
 * before the window is shown. A radio button updates the owner when clicked, while the text is
 * handed over when OK or Cancel is pressed. The owner is held by reference and has to outlive the
 * window.
 */
#include "dialogs/qt/frmInputDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/RemoveDuplicates.h"
#include "dialogs/qt/InputDialog.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxdlg::qt {
namespace {

constexpr int kWidthTwips = 5430;
// The options frame spans 1800 to 2535 twips, so it fits in the taller window but would be cut off
// in the shorter one, where Load hides it.
constexpr int kHeightWithOptions = 3105;
constexpr int kHeightWithoutOptions = 2130;

}  // namespace

frmInputDialog::frmInputDialog(InputDialog& owner)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner) {
    setObjectName("frmInputDialog");
    lblPrompt_ = new QLabel(this);
    lblPrompt_->setObjectName("lblPrompt");
    lblPrompt_->setWordWrap(true);
    lblPrompt_->setTextFormat(Qt::PlainText);
    lblPrompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jxqt::PlaceInTwips(*lblPrompt_, 120, 120, 4095, 975);

    cboInput_ = new QComboBox(this);
    cboInput_->setObjectName("cboInput");
    cboInput_->setEditable(true);
    // Typed text is not added to the drop-down list by the combo box; cmdOk_Click records it in
    // the owner's recent list instead.
    cboInput_->setInsertPolicy(QComboBox::NoInsert);
    // Enter keeps the letter case just typed instead of taking a recent text that differs in case.
    cboInput_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    jxqt::PlaceInTwips(*cboInput_, 120, 1320, 5175, jxqt::PixelsToWholeTwips(cboInput_->sizeHint().height()));
    cboInput_->setFixedHeight(cboInput_->sizeHint().height());

    fraOptions_ = new QGroupBox("Options", this);
    fraOptions_->setObjectName("fraOptions");
    jxqt::PlaceInTwips(*fraOptions_, 120, 1800, 5175, 735);
    // The frame is the parent of both buttons, which makes them mutually exclusive and their
    // positions relative to the frame.
    optIncluded_ = new QRadioButton("Include values", fraOptions_);
    optIncluded_->setObjectName("optIncluded");
    jxqt::PlaceInTwips(*optIncluded_, 120, 240, 2535, 375);
    optIncluded_->setChecked(true);
    optExcluded_ = new QRadioButton("Exclude values", fraOptions_);
    optExcluded_->setObjectName("optExcluded");
    jxqt::PlaceInTwips(*optExcluded_, 2520, 240, 2535, 375);
    // The choice is the caller's at once, whatever button ends the prompt.
    connect(optExcluded_, &QRadioButton::clicked, this, [this] { owner_.setExcluded(true); });
    // clicked is not emitted by setChecked, so Load can preselect a button without writing to the
    // owner.
    connect(optIncluded_, &QRadioButton::clicked, this, [this] { owner_.setExcluded(false); });

    cmdOk_ = new QPushButton("OK", this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setDefault(true);
    jxqt::PlaceInTwips(*cmdOk_, 4440, 120, 855, 375);
    connect(cmdOk_, &QPushButton::clicked, this, &frmInputDialog::cmdOk_Click);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    // Without auto-default, Cancel does not become the default button when it gets the focus, so
    // Enter still means OK.
    cmdCancel_->setAutoDefault(false);
    jxqt::PlaceInTwips(*cmdCancel_, 4440, 600, 855, 375);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmInputDialog::cmdCancel_Click);
}

void frmInputDialog::Load() {
    for (const RecentFilterPtr& entry : *owner_.RecentFilters())
        cboInput_->addItem(jxqt::FromAnsi(entry->FilterText()));
    setWindowTitle(jxqt::FromAnsi(owner_.Title()));
    lblPrompt_->setText(jxqt::FromAnsi(owner_.Prompt()));
    // This must follow the addItem calls: the first item added to an empty combo box becomes
    // current and puts its text in the edit field.
    cboInput_->setEditText(jxqt::FromAnsi(owner_.DefaultText()));
    fraOptions_->setVisible(owner_.ShowOptions());
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips),
                 jxqt::TwipsToPixels(owner_.ShowOptions() ? kHeightWithOptions : kHeightWithoutOptions));
    (owner_.Excluded() ? optExcluded_ : optIncluded_)->setChecked(true);
    cmdCancel_->setVisible(owner_.ShowCancel());
}

void frmInputDialog::cmdOk_Click() {
    owner_.setInputText(jxqt::ToAnsi(cboInput_->currentText()));
    // OK with an empty field also leaves InputText empty, so this flag is what tells it from
    // Cancel.
    owner_.setCancel(false);
    if (!owner_.InputText().empty()) {
        RecentFilters& recent = *owner_.RecentFilters();
        // RecentFilters() creates a missing list, so the reference is valid even if the caller set
        // none. Empty text is not recorded.
        recent.AddFirst(owner_.InputText());
        RemoveDuplicates(recent,
                         [](const RecentFilter& entry) -> const std::string& { return entry.FilterText(); });
    }
    done(Accepted);
}

void frmInputDialog::cmdCancel_Click() {
    owner_.setInputText("");
    owner_.setCancel(true);
    done(Rejected);
}

// The default handler would call reject(), which does nothing here while Cancel is hidden, so the
// window could not be closed from its title bar. Ending it directly leaves InputText and Cancel as
// they were.
void frmInputDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    QDialog::done(Rejected);
}

// Escape arrives here. It acts as Cancel while that button is visible; otherwise it is ignored and
// the prompt stays open.
void frmInputDialog::reject() {
    if (cmdCancel_->isVisible()) cmdCancel_Click();
}

}  // namespace jxdlg::qt
