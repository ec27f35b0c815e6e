#include "capture/qt/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include "capture/core/ProgramState.h"
#include "capture/qt/LeaveCheck.h"
#include "capture/qt/MainLook.h"
#include "capture/qt/NumericKeys.h"
#include "platform/qt/SerialPort.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/EventLoop.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kCaption = "JX RS-232 Setup";
constexpr int kWidthTwips = 6855;
// The caption bar, menu bar and borders that the designed heights include; Qt's own menu bar is
// added to what is left.
constexpr int kNonClientTwips = 735;

QToolButton* PictureButton(QWidget& parent, QStyle::StandardPixmap picture, const char* tip) {
    auto* button = new QToolButton(&parent);
    button->setIcon(parent.style()->standardIcon(picture));
    button->setToolTip(tip);
    button->setAutoRaise(false);
    return button;
}

}  // namespace

frmMain::frmMain(std::string programFolder) : programFolder_(std::move(programFolder)) {
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    Build();
    SetHeight(kClosedHeightTwips);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - jxqt::TwipsToPixels(kOpenHeightTwips)) / 2);
    }
    ResetGrid();
    ResetHighlight();
    save_->setEnabled(false);
    delete_->setEnabled(false);
    EnableFieldControls(false);
    port_ = jxqt::NewSerialPort();
    OpenPort();
    SetTestTabStops(false);
    timer_ = ui::StartTimer(kTimerMs, [this] { TimerTick(); });
}

frmMain::~frmMain() {
    if (timer_ != 0) ui::StopTimer(timer_);
    // Destroying the boxes moves the focus; their leave checks call into this window, so they go
    // first.
    for (LeaveCheck* check : leaveChecks_) delete check;
}

void frmMain::SetHeight(int twips) {
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips - 120),
                 jxqt::TwipsToPixels(twips - kNonClientTwips) + menuBar()->sizeHint().height());
}

void frmMain::Build() {
    auto* area = new QWidget(this);
    setCentralWidget(area);
    BuildMenus();
    BuildToolButtons(*area);
    list_ = new QListWidget(area);
    jxqt::PlaceInTwips(*list_, 120, 540, 2175, 3615);
    BuildProperties(*area);
    advanced_ = new QPushButton("Advanced", area);
    jxqt::PlaceInTwips(*advanced_, 5535, 4440, 1200, 375);
    BuildPanel(*area);
    ConnectEditing();
}

void frmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("New", this, [this] { NewConfiguration(); });
    file->addAction("Open", this, [this] { OpenConfiguration(); });
    saveAction_ = file->addAction("Save", this, [this] { Save(); });
    file->addAction("Save As...", this, [this] { SaveAs(); });
    file->addSeparator();
    printAction_ = file->addAction("Print", this, [this] { Print(); });
    file->addSeparator();
    file->addAction("E&xit", this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("Edit");
    QAction* deleteField = edit->addAction("Delete Field", this, [this] {
        if (list_->currentRow() >= 0) DeleteField(list_->currentRow());
    });
    edit->addSeparator();
    edit->addAction("Generate Script", this, [this] { GenerateScript(); });
    edit->addSeparator();
    edit->addAction("Device Settings", this, [this] { ShowDeviceSettings(); });
    connect(edit, &QMenu::aboutToShow, this,
            [this, deleteField] { deleteField->setEnabled(list_->currentRow() >= 0); });
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("About", this, [this] { ShowAbout(); });
}

void frmMain::BuildToolButtons(QWidget& area) {
    open_ = PictureButton(area, QStyle::SP_DialogOpenButton, "Open configuration file");
    save_ = PictureButton(area, QStyle::SP_DialogSaveButton, "Save configuration file");
    settings_ = PictureButton(area, QStyle::SP_ComputerIcon, "Device Settings");
    new_ = PictureButton(area, QStyle::SP_FileIcon, "Add new field");
    delete_ = PictureButton(area, QStyle::SP_TrashIcon, "Delete selected field");
    moveUp_ = PictureButton(area, QStyle::SP_ArrowUp, "Move Up");
    moveDown_ = PictureButton(area, QStyle::SP_ArrowDown, "Move Down");
    int left = 120;
    for (QToolButton* button : {open_, save_, settings_, new_, delete_}) {
        jxqt::PlaceInTwips(*button, left, 60, 390, 390);
        left += button == settings_ ? 540 : 420;
    }
    jxqt::PlaceInTwips(*moveUp_, 2340, 1800, 390, 390);
    jxqt::PlaceInTwips(*moveDown_, 2340, 2280, 390, 390);
    connect(open_, &QToolButton::clicked, this, [this] { OpenConfiguration(); });
    connect(save_, &QToolButton::clicked, this, [this] { Save(); });
    connect(settings_, &QToolButton::clicked, this, [this] { ShowDeviceSettings(); });
    connect(new_, &QToolButton::clicked, this, [this] { AddField(); });
    connect(delete_, &QToolButton::clicked, this, [this] {
        if (list_->currentRow() >= 0) DeleteField(list_->currentRow());
    });
    connect(moveUp_, &QToolButton::clicked, this, [this] { MoveField(true); });
    connect(moveDown_, &QToolButton::clicked, this, [this] { MoveField(false); });
}

void frmMain::BuildProperties(QWidget& area) {
    properties_ = new QGroupBox("Field Properties", &area);
    jxqt::PlaceInTwips(*properties_, 2820, 420, 3915, 3735);
    QWidget& frame = *properties_;
    auto label = [&](const char* text, int top) {
        auto* caption = new QLabel(text, &frame);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        jxqt::PlaceInTwips(*caption, 60, top, 1140, 285);
        return caption;
    };
    auto box = [&](int index, int top, int width = 2400) {
        boxes_[static_cast<size_t>(index)] = new QLineEdit(&frame);
        jxqt::PlaceInTwips(*boxes_[static_cast<size_t>(index)], 1260, top, width, 285);
    };
    label("Name :", 300);
    box(kFieldName, 300);
    label("Field Type :", 660);
    type_ = new QComboBox(&frame);
    type_->addItem("Text");
    type_->addItem("Numeric");
    jxqt::PlaceInTwips(*type_, 1260, 645, 1455, 315);
    label("Required :", 1020);
    required_ = new QCheckBox("Required", &frame);
    jxqt::PlaceInTwips(*required_, 1260, 1020, 1455, 285);
    label("Max Value :", 1380);
    box(kMaxValue, 1380, 1215);
    label("Min Value :", 1740);
    box(kMinValue, 1740, 1215);
    tabs_ = new QTabBar(&frame);
    tabs_->addTab("Absolute");
    tabs_->addTab("Relative");
    tabs_->setExpanding(false);
    jxqt::PlaceInTwips(*tabs_, 120, 2100, 3675, 330);
    auto* page = new QFrame(&frame);
    page->setFrameShape(QFrame::StyledPanel);
    jxqt::PlaceInTwips(*page, 120, 2420, 3675, 1215);
    page->lower();
    label("Find Text :", 2520);
    box(kFindText, 2520, 1935);
    label("Find Count :", 2820);
    box(kFindCount, 2820, 735);
    startLabel_ = label("Start :", 3120);
    box(kStart, 3120, 735);
    label("Length :", 3420);
    box(kLength, 3420, 735);
    for (int index = kFindText; index <= kLength; ++index)
        boxes_[static_cast<size_t>(index)]->setReadOnly(true);
    optFindText_ = new QRadioButton(&frame);
    jxqt::PlaceInTwips(*optFindText_, 3300, 2520, 285, 285);
    optSelStart_ = new QRadioButton(&frame);
    jxqt::PlaceInTwips(*optSelStart_, 3300, 3120, 285, 285);
    optSelStart_->setChecked(true);
}

void frmMain::EnableFieldControls(bool enabled) {
    for (QLineEdit* box : boxes_) {
        box->setEnabled(enabled);
        box->setStyleSheet(enabled ? kEnabledStyle : kDisabledStyle);
    }
    boxes_[kFindText]->setStyleSheet(kFindTextStyle);
    boxes_[kStart]->setStyleSheet(kStartStyle);
    type_->setEnabled(enabled);
    type_->setStyleSheet(enabled ? kEnabledStyle : kDisabledStyle);
    for (QWidget* control : std::initializer_list<QWidget*>{required_, optFindText_, optSelStart_, advanced_,
                                                            moveUp_, moveDown_, tabs_})
        control->setEnabled(enabled);
    // An enabled field still keeps the find boxes of the Absolute tab closed.
    if (enabled) {
        ApplyTabToFindBoxes();
        optFindText_->setEnabled(tabs_->currentIndex() == kRelativeTab);
    }
}

void frmMain::RefreshFieldList() {
    const QSignalBlocker quiet(list_);
    list_->clear();
    const auto fields = CurrentConfiguration()->DeviceFields();
    for (const DeviceFieldPtr& field : fields->NewEnum()) list_->addItem(QString::fromLatin1(field->Name));
    if (fields->Count() == 0) {
        EnableFieldControls(false);
        return;
    }
    SelectListEntry(list_->count() - 1);
    EnableFieldControls(true);
    // Enabling the group enabled both move buttons; the selection says which may move.
    moveUp_->setEnabled(list_->currentRow() > 0);
    moveDown_->setEnabled(list_->currentRow() < list_->count() - 1);
}

void frmMain::SelectListEntry(int index) {
    {
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(index);
    }
    edited_ = CurrentConfiguration()->DeviceFields()->Item(index + 1);
    ShowField();
    moveUp_->setEnabled(index > 0);
    moveDown_->setEnabled(index < list_->count() - 1);
}

void frmMain::ShowBox(int index, int value) {
    boxes_[static_cast<size_t>(index)]->setText(QString::number(value));
}

void frmMain::ShowField() {
    if (!edited_) return;
    showingField_ = true;
    DeviceField& field = *edited_;
    boxes_[kFieldName]->setText(QString::fromLatin1(field.Name));
    type_->setCurrentIndex(field.FieldType == "Text" ? 0 : 1);
    field.FieldType = type_->currentText().toStdString();
    required_->setChecked(field.Required);
    boxes_[kFindText]->setText(QString::fromLatin1(field.FindText));
    ShowBox(kFindCount, field.FindCount);
    ShowBox(kStart, field.Start);
    ShowBox(kLength, field.Length);
    ShowBox(kMinValue, field.MinValue);
    ShowBox(kMaxValue, field.MaxValue);
    showingField_ = false;
    const int needed = field.FindText.empty() ? kAbsoluteTab : kRelativeTab;
    if (tabs_->currentIndex() != needed) SelectTab(needed);
    ResetHighlight();
    HighlightField(true);
}

void frmMain::ClearPropertyBoxes() {
    for (QLineEdit* box : boxes_) box->clear();
}

void frmMain::ClearFieldDisplay() {
    ResetHighlight();
    ClearPropertyBoxes();
    if (CurrentConfiguration()->DeviceFields()->Count() == 0) SelectTab(kAbsoluteTab);
    grid_->Model().Clear();
    grid_->Model().SetRows(4);
    grid_->Model().SetCols(0);
    if (panelShown_) ToggleTestPanel();
}

}  // namespace jxcapture::qt
