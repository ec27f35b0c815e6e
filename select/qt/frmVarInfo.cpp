/*
 * Puts the variable editor control, its buttons and two side frames into one fixed-size dialog and
 * leaves the decisions to form_. Widget signals pass choices to form_, and RefillList then
 * rebuilds the list from it, so row n of the list stands for entry n of form_.List(). The side
 * frames lie beyond the right edge until MultipleClicked widens the window. ShowVarInfoDialog
 * builds the dialog on the stack and runs it modally, while g_open lets other code find it.
 */
#include "select/qt/frmVarInfo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "select/ViewState.h"

namespace jxselect::qt {
namespace {

// In twips. The narrow window ends at 6300, before the side frames start at 6360; with kWidening
// it is 9415 wide and takes in their right edge at 9375.
constexpr int kWidth = 6300, kHeight = 7380;
// The width of "Apply these Changes:" and the gap before it.
constexpr int kWidening = 3115;
constexpr int kListMargin = 30;  // pixels after the widest name
constexpr double kFontPoints = 8.25;

// A QPointer turns null by itself when the dialog is destroyed, so no code here has to reset it.
QPointer<frmVarInfo> g_open;

// Selects its whole text when it gets the focus.
class SelectAllOnFocus : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // A mouse press that gives the focus is handled after this event and would undo a
        // selection made at once. The zero timer waits until control is back in the event loop,
        // and the context argument drops the call if the box is destroyed first.
        QTimer::singleShot(0, this, [this] { selectAll(); });
    }
};

}  // namespace

frmVarInfo::frmVarInfo(int column, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      form_(column) {
    setObjectName("frmVarInfo");
    setWindowTitle(jxqt::FromAnsi(form_.Caption()));
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
    // The captions are placed for the dialog font's size.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(kFontPoints);
    setFont(dialogFont);

    varInfo_ = new jxvarinfo::qt::ucVarInfo(this);
    varInfo_->setObjectName("VarJXinfo");
    jxqt::PlaceInTwips(*varInfo_, 0, 0, 6375, 6855);
    varInfo_->setReadOnly(jxvarinfo::qt::kLimitedEditing);
    varInfo_->setPopupDirectory(RequireAccess().FilePath());
    varInfo_->setSourceField(form_.WorkingField());

    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    jxqt::PlaceInTwips(*cancel, 0, 6960, 1455, 375);
    chkMultiple_ = new QCheckBox("Apply Changes to Other Variables", this);
    chkMultiple_->setObjectName("chkMultiple");
    // Wider than its designed 1800, 2895 so that this platform's font shows the whole caption.
    jxqt::PlaceInTwips(*chkMultiple_, 1470, 6960, 3300, 375);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    jxqt::PlaceInTwips(*ok, 4800, 6960, 1455, 375);

    auto* changes = new QGroupBox("Apply these Changes:", this);
    changes->setObjectName("frmChanges");
    jxqt::PlaceInTwips(*changes, 6360, 0, 3015, 2055);
    // The order must follow VarInfoForm::Group, because ClickOk and Group() use the enum value as
    // the index. Row g starts at 240 + 240 * g, so the seventh name sits at 1680 and ends at 1920,
    // within the frame's height of 2055.
    static constexpr std::array<const char*, VarInfoForm::kGroupCount> kGroupNames = {
        "chkMethod", "chkLimits", "chkCalcBlank", "chkRules", "chkReportType", "chkCategory", "chkUnits"};
    for (int g = 0; g < VarInfoForm::kGroupCount; ++g) {
        auto* box = new QCheckBox(jxqt::FromAnsi(std::string(VarInfoForm::kGroupCaptions[g])), changes);
        box->setObjectName(kGroupNames[static_cast<size_t>(g)]);
        jxqt::PlaceInTwips(*box, 120, 240 + 240 * g, 2775, 240);
        groups_[static_cast<size_t>(g)] = box;
    }

    auto* targets = new QGroupBox("To the following Variables:", this);
    targets->setObjectName("Frame3");
    jxqt::PlaceInTwips(*targets, 6360, 2160, 3015, 5175);
    auto* lookInLabel = new QLabel("Look in...", targets);
    jxqt::PlaceInTwips(*lookInLabel, 120, 390, 840, 255);
    cboLookIn_ = new QComboBox(targets);
    cboLookIn_->setObjectName("cboLookIn");
    jxqt::PlaceInTwips(*cboLookIn_, 960, 360, 1935, 315);
    // Filled before the signals are connected: the first item added makes index 0 current, and the
    // handler would then call RefillList before lstMultiple_ exists.
    for (std::string_view text : VarInfoForm::kLookIn) cboLookIn_->addItem(jxqt::FromAnsi(std::string(text)));
    auto* forLabel = new QLabel("For...", targets);
    jxqt::PlaceInTwips(*forLabel, 120, 750, 840, 255);
    txtFilter_ = new SelectAllOnFocus(targets);
    txtFilter_->setObjectName("txtFilter");
    jxqt::PlaceInTwips(*txtFilter_, 960, 720, 1935, 285);
    lstMultiple_ = new QListWidget(targets);
    lstMultiple_->setObjectName("lstMultiple");
    jxqt::PlaceInTwips(*lstMultiple_, 120, 1080, 2775, 3435);
    auto* select = new QPushButton("Select/Unselect", targets);
    select->setObjectName("cmdSelect");
    jxqt::PlaceInTwips(*select, 1320, 4680, 1575, 375);

    // Cancel also ends with accept(). ShowVarInfoDialog takes no result from the dialog, so the
    // difference between the buttons lies in what form_ was told.
    connect(cancel, &QPushButton::clicked, this, [this] {
        form_.ClickCancel();
        accept();
    });
    connect(ok, &QPushButton::clicked, this, [this] { ClickOk(); });
    connect(chkMultiple_, &QCheckBox::toggled, this, [this](bool on) { MultipleClicked(on); });
    connect(cboLookIn_, &QComboBox::currentIndexChanged, this, [this](int index) {
        form_.SelectLookIn(index);
        RefillList();
    });
    connect(txtFilter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.SetFilter(jxqt::ToAnsi(text));
        RefillList();
    });
    connect(lstMultiple_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = lstMultiple_->row(item);
        if (row >= 0 && row < static_cast<int>(form_.List().size()))
            form_.List()[static_cast<size_t>(row)].checked = item->checkState() == Qt::Checked;
    });
    connect(select, &QPushButton::clicked, this, [this] {
        form_.ClickSelect();
        lstMultiple_->hide();
        RefillList();
        lstMultiple_->show();
        lstMultiple_->setCurrentRow(-1);
    });
    RefillList();
    CentreOnScreen();
    g_open = this;
}

void frmVarInfo::RefillList() {
    // Without the blocker, setFlags would fire itemChanged while the new item has no check state
    // yet. The handler would read that as unticked and clear checked in form_.List(), the very
    // entry this loop reads a moment later, so a refill would lose the ticks.
    const QSignalBlocker blocker(lstMultiple_);
    lstMultiple_->clear();
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const std::string& name : form_.ColumnNames())
        widest = std::max(widest, metrics.horizontalAdvance(jxqt::FromAnsi(name)));
    for (const VarInfoForm::Item& entry : form_.List()) {
        auto* item = new QListWidgetItem(jxqt::FromAnsi(entry.name), lstMultiple_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, entry.column);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(widest + kListMargin, metrics.height() + 4));
    }
}

void frmVarInfo::MultipleClicked(bool checked) {
    setFixedSize(jxqt::TwipsToPixels(kWidth + (checked ? kWidening : 0)), jxqt::TwipsToPixels(kHeight));
    form_.SetMultiple(checked);
    RefillList();
    CentreOnScreen();
    if (checked) txtFilter_->setFocus();
}

void frmVarInfo::CentreOnScreen() {
    if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        // The screen's own origin counts on a second monitor: with x = 1920, a screen width of
        // 1920 and a dialog width of 420, the left edge goes to 1920 + 750 = 2670.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// The group boxes have no handler of their own, so their ticks are handed to form_ here, before
// its ClickOk runs. The editor's Validate goes along as a callback, and a false result from form_
// keeps the dialog open.
void frmVarInfo::ClickOk() {
    for (int g = 0; g < VarInfoForm::kGroupCount; ++g)
        form_.SetGroup(static_cast<VarInfoForm::Group>(g), groups_[static_cast<size_t>(g)]->isChecked());
    if (form_.ClickOk([this] { return varInfo_->Validate(); })) accept();
}

void frmVarInfo::closeEvent(QCloseEvent* event) {
    form_.Unload();
    QDialog::closeEvent(event);
}

void ShowVarInfoDialog(int column, QWidget* owner) {
    frmVarInfo dialog(column, owner);
    jxqt::RunModal(dialog);
}

frmVarInfo* OpenVarInfoDialog() {
    return g_open;
}

}  // namespace jxselect::qt
