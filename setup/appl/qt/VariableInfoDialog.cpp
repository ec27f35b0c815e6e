#include "setup/appl/qt/VariableInfoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "setup/appl/PostValidate.h"

namespace jxappl::qt {
namespace {

constexpr const char* kTitle = "Variable Information";
constexpr const char* kNotUnique = "ERROR - Variable names must be unique.";
constexpr const char* kNoItem = "ERROR - Please check off at least one item";
constexpr const char* kNoGroup = "ERROR - Please check off at least one Type";
constexpr const char* kSelectCaption = "Select/Unselect";
constexpr int kFrameTwips = 3015;
constexpr int kFrameGapTwips = 100;
constexpr int kMarginTwips = 120;
constexpr int kControlHeightTwips = 7100;
constexpr int kButtonHeightTwips = 375;
constexpr int kListExtraPixels = 30;

struct GroupBox {
    const char* caption;
    const char* name;
    bool ChangeGroups::*member;
    bool multipleOnly;
};

constexpr GroupBox kGroups[] = {
    {"Limits Based On/Centered On", "chkMethod", &ChangeGroups::method, false},
    {"Limits/Length/Decimals", "chkLimits", &ChangeGroups::limits, false},
    {"Calc/Blank Limits Only", "chkCalcBlank", &ChangeGroups::calcBlank, true},
    {"Rules", "chkRules", &ChangeGroups::rules, false},
    {"Report Type", "chkReportType", &ChangeGroups::reportType, false},
    {"Category", "chkCategory", &ChangeGroups::category, false},
    {"Unit of Measure", "chkUnits", &ChangeGroups::units, false},
};

}  // namespace

VariableInfoDialog::VariableInfoDialog(QWidget* owner, EditorState& state, Mode mode, int16_t current,
                                       std::function<void()> saved, std::function<void(bool)> setDirty)
    : QDialog(owner),
      state_(state),
      mode_(mode),
      current_(current),
      saved_(std::move(saved)),
      setDirty_(std::move(setDirty)) {
    setObjectName(mode == Mode::GridView ? "frmGridVarView" : "frmVarInfoMultiple");
    setWindowTitle(QString::fromStdString("V" + std::to_string(current) + " Variable Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    varInfo_ = new jxvarinfo::qt::ucVarInfo(this);
    varInfo_->setObjectName("VarJXinfo");
    const int controlWidth = jxqt::TwipsToPixels(varInfo_->MaxWidth());
    varInfo_->setGeometry(jxqt::TwipsToPixels(kMarginTwips), jxqt::TwipsToPixels(kMarginTwips), controlWidth,
                          jxqt::TwipsToPixels(kControlHeightTwips));
    const int frameLeft = varInfo_->geometry().right() + jxqt::TwipsToPixels(kFrameGapTwips);

    auto* changes = new QGroupBox(QStringLiteral("Apply these Changes:"), this);
    changes->setObjectName("frmChanges");
    // The frame is as wide as its widest caption needs in this platform's font.
    frameWidth_ = jxqt::TwipsToPixels(kFrameTwips);
    for (const GroupBox& g : kGroups) {
        if (g.multipleOnly && mode != Mode::Multiple) continue;
        auto* box = new QCheckBox(QString::fromLatin1(g.caption), changes);
        box->setObjectName(g.name);
        frameWidth_ = std::max(frameWidth_, box->sizeHint().width() + jxqt::TwipsToPixels(135));
        groups_.push_back(box);
        groupMembers_.push_back(g.member);
    }
    int y = jxqt::TwipsToPixels(300);
    for (QCheckBox* box : groups_) {
        box->setGeometry(jxqt::TwipsToPixels(60), y, frameWidth_ - jxqt::TwipsToPixels(75),
                         jxqt::TwipsToPixels(300));
        y += jxqt::TwipsToPixels(300);
    }
    changes->setGeometry(frameLeft, jxqt::TwipsToPixels(kMarginTwips), frameWidth_,
                         y + jxqt::TwipsToPixels(120));

    auto* targets = new QGroupBox(QStringLiteral("To the following Variables:"), this);
    targets->setObjectName("Frame3");
    const int targetsTop = changes->geometry().bottom() + jxqt::TwipsToPixels(120);
    targets->setGeometry(frameLeft, targetsTop, frameWidth_, varInfo_->geometry().bottom() - targetsTop);
    auto* lookInLabel = new QLabel(QStringLiteral("Look in..."), targets);
    lookInLabel->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(300), jxqt::TwipsToPixels(900),
                             jxqt::TwipsToPixels(300));
    lookIn_ = new QComboBox(targets);
    lookIn_->setObjectName("cboLookIn");
    lookIn_->setGeometry(jxqt::TwipsToPixels(1000), jxqt::TwipsToPixels(270),
                         frameWidth_ - jxqt::TwipsToPixels(1120), jxqt::TwipsToPixels(330));
    auto* forLabel = new QLabel(QStringLiteral("For..."), targets);
    forLabel->setGeometry(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(700), jxqt::TwipsToPixels(900),
                          jxqt::TwipsToPixels(300));
    filter_ = new QLineEdit(targets);
    filter_->setObjectName("txtFilter");
    filter_->setGeometry(jxqt::TwipsToPixels(1000), jxqt::TwipsToPixels(670),
                         frameWidth_ - jxqt::TwipsToPixels(1120), jxqt::TwipsToPixels(330));
    list_ = new QListWidget(targets);
    list_->setObjectName("lstMultiple");
    const int listTop = jxqt::TwipsToPixels(1100);
    const int selectHeight = jxqt::TwipsToPixels(kButtonHeightTwips);
    list_->setGeometry(jxqt::TwipsToPixels(120), listTop, frameWidth_ - jxqt::TwipsToPixels(240),
                       targets->height() - listTop - selectHeight - jxqt::TwipsToPixels(240));
    select_ = new QPushButton(targets);
    select_->setObjectName("cmdSelect");
    select_->setGeometry(jxqt::TwipsToPixels(120), list_->geometry().bottom() + jxqt::TwipsToPixels(100),
                         frameWidth_ - jxqt::TwipsToPixels(240), selectHeight);

    const int buttonsTop = varInfo_->geometry().bottom() + jxqt::TwipsToPixels(120);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setGeometry(jxqt::TwipsToPixels(kMarginTwips), buttonsTop, jxqt::TwipsToPixels(1095),
                         selectHeight);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    ok_->setGeometry(varInfo_->geometry().right() - jxqt::TwipsToPixels(1095), buttonsTop,
                     jxqt::TwipsToPixels(1095), selectHeight);
    multiple_ = new QCheckBox(QStringLiteral("Apply Changes to Other Variables"), this);
    multiple_->setObjectName("chkMultiple");
    multiple_->setGeometry(cancel_->geometry().right() + jxqt::TwipsToPixels(240), buttonsTop,
                           ok_->geometry().left() - cancel_->geometry().right() - jxqt::TwipsToPixels(360),
                           selectHeight);
    multiple_->setVisible(mode == Mode::GridView);
    narrowWidth_ = varInfo_->geometry().right() + jxqt::TwipsToPixels(kMarginTwips);
    setFixedSize(narrowWidth_, buttonsTop + selectHeight + jxqt::TwipsToPixels(kMarginTwips));

    // The widest name may be scrolled to sideways.
    const QFontMetrics metrics(list_->font());
    int widest = 0;
    for (int i = 1; i <= UBound(Variables()); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(
                                      Variables()[static_cast<size_t>(i)]->Name().c_str())));
    listExtent_ = widest + kListExtraPixels;

    working_ = std::make_shared<jxaccess::Field>();
    Copy_JX_Field(*state.objJXaccess, *Variables()[static_cast<size_t>(current)], *working_);
    varInfo_->setReadOnly(jxvarinfo::qt::kLimitedEditing);
    varInfo_->setPopupDirectory(state.PopupFolder);
    varInfo_->setSourceField(working_);
    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::StructureChange, this, [this] { structureMark_ = true; });

    for (const char* entry : {"Variable Name", "Category", "Unit of Measure"}) lookIn_->addItem(entry);
    lookIn_->setCurrentIndex(0);
    Fill_List();
    select_->setText(kSelectCaption);
    if (mode == Mode::Multiple) Widen(true);
    Center_Form();

    connect(lookIn_, &QComboBox::activated, this, [this] { Fill_List(); });
    connect(filter_, &QLineEdit::textChanged, this, [this] { Fill_List(); });
    connect(multiple_, &QCheckBox::toggled, this, [this](bool checked) {
        Widen(checked);
        if (checked) {
            Fill_List();
            filter_->setFocus();
        }
        Center_Form();
    });
    connect(select_, &QPushButton::clicked, this, [this] {
        for (int k = 0; k < list_->count(); ++k) {
            QListWidgetItem* item = list_->item(k);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        list_->setCurrentRow(-1);
    });
    connect(ok_, &QPushButton::clicked, this, &VariableInfoDialog::OK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

VariableInfoDialog::~VariableInfoDialog() = default;

VariableArray& VariableInfoDialog::Variables() const {
    return mode_ == Mode::GridView ? state_.arrGridFields : state_.arrVariables;
}

void VariableInfoDialog::Widen(bool wide) {
    const int width = wide ? narrowWidth_ + frameWidth_ + jxqt::TwipsToPixels(kFrameGapTwips) : narrowWidth_;
    setFixedSize(width, height());
}

void VariableInfoDialog::Center_Form() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void VariableInfoDialog::Fill_List() {
    list_->clear();
    const std::vector<int> listed =
        jxappl::Fill_List(Variables(), working_->FieldType(), static_cast<LookIn>(lookIn_->currentIndex()),
                          filter_->text().toLatin1().toStdString());
    for (int i : listed) {
        auto* item = new QListWidgetItem(
            QString::fromLatin1(Variables()[static_cast<size_t>(i)]->Name().c_str()), list_);
        item->setData(Qt::UserRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(listExtent_, QFontMetrics(list_->font()).height() + 4));
    }
    list_->setCurrentRow(-1);
}

ChangeGroups VariableInfoDialog::CheckedGroups() const {
    ChangeGroups groups;
    for (size_t k = 0; k < groups_.size(); ++k) groups.*groupMembers_[k] = groups_[k]->isChecked();
    return groups;
}

std::vector<int> VariableInfoDialog::CheckedTargets() const {
    std::vector<int> targets;
    for (int k = 0; k < list_->count(); ++k)
        if (list_->item(k)->checkState() == Qt::Checked)
            targets.push_back(list_->item(k)->data(Qt::UserRole).toInt());
    return targets;
}

void VariableInfoDialog::Refuse(const char* message) {
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, kTitle);
}

void VariableInfoDialog::OK() {
    if (!varInfo_->Validate()) return;
    VariableArray& variables = Variables();
    if (!NameIsUnique(variables, current_, working_->Name())) return Refuse(kNotUnique);
    const bool toOthers = mode_ == Mode::Multiple || multiple_->isChecked();
    const std::vector<int> targets = CheckedTargets();
    const ChangeGroups groups = CheckedGroups();
    if (toOthers && targets.empty()) return Refuse(kNoItem);
    if (toOthers && !groups.Any()) return Refuse(kNoGroup);
    // Both dialogs ask before a copied length or decimals shortens stored data.
    if (toOthers && groups.limits) {
        const std::vector<std::string> names = TruncatedNames(variables, targets, *working_);
        if (!names.empty() &&
            ui::MsgBox(TruncationPrompt(names), ui::vbYesNo | ui::vbExclamation, kTitle) != ui::vbYes)
            return;
    }
    if (!toOthers) {
        Copy_JX_Field(*state_.objJXaccess, *working_, *variables[static_cast<size_t>(current_)]);
    } else {
        if (mode_ == Mode::Multiple && groups.limits && structureMark_) state_.StructureChanged = true;
        for (int i : targets) ApplyGroups(*working_, *variables[static_cast<size_t>(i)], groups);
    }
    if (saved_) saved_();
    if (mode_ == Mode::Multiple && !state_.IsDirty && setDirty_) setDirty_(true);
    accept();
}

}  // namespace jxappl::qt
