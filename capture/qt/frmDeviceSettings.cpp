#include "capture/qt/frmDeviceSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/LeaveCheck.h"
#include "capture/qt/NumericKeys.h"
#include "platform/fs/Path.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kCaption = "Device Settings";
constexpr const char* kMaxBelowMin = "Max Samples cannot be less than Min Samples.";
constexpr const char* kMinAboveMax = "Min Samples cannot be greater than Max Samples.";
constexpr const char* kSecondsSuffix = " sec(s)";
constexpr const char* kBaudRates[] = {"75",    "110",   "134",   "150",   "300",    "600",
                                      "1200",  "1800",  "2400",  "4800",  "7200",   "9600",
                                      "14400", "19200", "38400", "57600", "115200", "128000"};
constexpr const char* kParities[] = {"Even", "Odd", "None", "Mark", "Space"};
constexpr const char* kDataBits[] = {"4", "5", "6", "7", "8"};
constexpr const char* kStopBits[] = {"1", "1.5", "2"};
constexpr int kPortCount = 16;
constexpr int kSliderMax = 50;
constexpr int kGeneral = 0, kSettings = 1;

// A sample box's number: the decimal number its text begins with.
double BoxNumber(const QLineEdit& box) {
    return vb::Val(box.text().toStdString());
}

int16_t Whole16(double value) {
    const double rounded = vb::RoundHalfEven(value);
    if (rounded > std::numeric_limits<int16_t>::max() || rounded < std::numeric_limits<int16_t>::min())
        throw vb::Error(vb::err::Overflow, kProgramTitle);
    return static_cast<int16_t>(rounded);
}

// A time-out of tenths of a second with one decimal, as the slider shows and stores it.
std::string Tenths(int position) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", position / 10.0);
    return text;
}

QString NotesShown(const std::string& notes) {
    return QString::fromLatin1(vb::Replace(notes, "|", "\r\n"));
}

std::string NotesStored(const QPlainTextEdit& box) {
    std::string text = box.toPlainText().toLatin1().toStdString();
    return vb::Replace(vb::Replace(text, "\r\n", "|"), "\n", "|");
}

void SelectFirstBeginning(QComboBox& list, const std::string& part) {
    list.setCurrentIndex(-1);
    for (int i = 0; i < list.count(); ++i) {
        if (files::StartsWithIgnoreCase(list.itemText(i).toStdString(), part)) {
            list.setCurrentIndex(i);
            return;
        }
    }
}

template <size_t N>
void Fill(QComboBox& list, const char* const (&entries)[N]) {
    for (const char* entry : entries) list.addItem(entry);
}

}  // namespace

frmDeviceSettings::frmDeviceSettings(QWidget* owner) : QDialog(owner) {
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(jxqt::TwipsToPixels(5175), jxqt::TwipsToPixels(5370));
    Build();
    Load();
}

void frmDeviceSettings::Build() {
    tabs_ = new QTabBar(this);
    tabs_->addTab("General");
    tabs_->addTab("Settings");
    jxqt::PlaceInTwips(*tabs_, 120, 120, 4935, 330);
    for (int i = 0; i < 2; ++i) {
        pages_[i] = new QFrame(this);
        pages_[i]->setFrameShape(QFrame::StyledPanel);
        pages_[i]->hide();
    }
    BuildGeneralPage(*pages_[kGeneral]);
    BuildSettingsPage(*pages_[kSettings]);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    jxqt::PlaceInTwips(*ok_, 2520, 4860, 1215, 375);
    cancel_ = new QPushButton("Cancel", this);
    jxqt::PlaceInTwips(*cancel_, 3840, 4860, 1215, 375);
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { ShowPage(index); });
    new FocusWatch(*port_, [this] {
        if (tabs_->currentIndex() == kGeneral) tabs_->setCurrentIndex(kSettings);
    });
    new FocusWatch(*device_, [this] {
        if (tabs_->currentIndex() == kSettings) tabs_->setCurrentIndex(kGeneral);
    });
    new LeaveCheck(*maxSamples_, [this] { return LeaveMaxSamples(); });
    new LeaveCheck(*minSamples_, [this] { return LeaveMinSamples(); });
    TrackChanges();
}

void frmDeviceSettings::BuildGeneralPage(QFrame& page) {
    int top = 120;
    auto row = [&](const char* label, QWidget* control, int height = 285) {
        auto* caption = new QLabel(label, &page);
        jxqt::PlaceInTwips(*caption, 120, top + 30, 1560, 255);
        jxqt::PlaceInTwips(*control, 1680, top, 3015, height);
        top += 345;
        return control;
    };
    device_ = static_cast<QLineEdit*>(row("Device Name :", new QLineEdit(&page)));
    init_ = static_cast<QLineEdit*>(row("Init String :", new QLineEdit(&page)));
    send_ = static_cast<QLineEdit*>(row("Send String :", new QLineEdit(&page)));
    reset_ = static_cast<QLineEdit*>(row("Reset String :", new QLineEdit(&page)));
    autoSend_ = static_cast<QCheckBox*>(row("Auto Send :", new QCheckBox(&page)));
    autoAccept_ = static_cast<QCheckBox*>(row("Auto Accept :", new QCheckBox(&page)));
    advanced_ = static_cast<QCheckBox*>(row("Show Advanced :", new QCheckBox(&page)));
    minSamples_ = static_cast<QLineEdit*>(row("Min Samples :", new QLineEdit(&page)));
    maxSamples_ = static_cast<QLineEdit*>(row("Max Samples :", new QLineEdit(&page)));
    notes_ = static_cast<QPlainTextEdit*>(row("Notes :", new QPlainTextEdit(&page), 900));
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AcceptNumericKeysOnly(*minSamples_);
    AcceptNumericKeysOnly(*maxSamples_);
}

void frmDeviceSettings::BuildSettingsPage(QFrame& page) {
    int top = 240;
    auto row = [&](const char* label, QComboBox*& list) {
        auto* caption = new QLabel(label, &page);
        jxqt::PlaceInTwips(*caption, 240, top + 45, 1575, 255);
        list = new QComboBox(&page);
        jxqt::PlaceInTwips(*list, 1920, top, 2055, 315);
        top += 480;
    };
    row("Port number :", port_);
    row("Bits per second :", baud_);
    row("Parity :", parity_);
    row("Data bits :", dataBits_);
    row("Stop bits :", stopBits_);
    auto* caption = new QLabel("Timeout :", &page);
    jxqt::PlaceInTwips(*caption, 240, top + 300, 1575, 255);
    sliderLabel_ = new QLabel(&page);
    sliderLabel_->setAlignment(Qt::AlignCenter);
    jxqt::PlaceInTwips(*sliderLabel_, 1920, top, 2055, 255);
    slider_ = new QSlider(Qt::Horizontal, &page);
    slider_->setRange(0, kSliderMax);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(5);
    jxqt::PlaceInTwips(*slider_, 1800, top + 255, 2295, 420);
    for (int n = 1; n <= kPortCount; ++n) port_->addItem("COM" + QString::number(n));
    Fill(*baud_, kBaudRates);
    Fill(*parity_, kParities);
    Fill(*dataBits_, kDataBits);
    Fill(*stopBits_, kStopBits);
}

void frmDeviceSettings::TrackChanges() {
    auto changed = [this] { changed_ = true; };
    for (QLineEdit* box : {device_, init_, send_, reset_, minSamples_, maxSamples_})
        connect(box, &QLineEdit::textChanged, this, changed);
    connect(notes_, &QPlainTextEdit::textChanged, this, changed);
    for (QCheckBox* box : {autoSend_, autoAccept_, advanced_})
        connect(box, &QCheckBox::clicked, this, changed);
    for (QComboBox* list : {port_, baud_, parity_, dataBits_, stopBits_})
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    connect(slider_, &QSlider::valueChanged, this, [this, changed] {
        changed();
        SliderChanged();
    });
}

void frmDeviceSettings::Load() {
    const JXRS232& config = *CurrentConfiguration();
    device_->setText(QString::fromLatin1(config.Device));
    init_->setText(QString::fromLatin1(config.InitString));
    send_->setText(QString::fromLatin1(config.SendString));
    reset_->setText(QString::fromLatin1(config.ResetString));
    autoSend_->setChecked(config.AutoSend);
    autoAccept_->setChecked(config.AutoAccept);
    advanced_->setChecked(config.Advanced);
    minSamples_->setText(QString::number(config.MinSamples));
    maxSamples_->setText(QString::number(config.MaxSamples));
    notes_->setPlainText(NotesShown(config.Notes));
    port_->setCurrentIndex(-1);
    for (int i = 0; i < port_->count(); ++i)
        if (files::EqualsIgnoreCase(port_->itemText(i).toStdString(), "COM" + std::to_string(config.Port)))
            port_->setCurrentIndex(i);
    try {
        const PortSettingParts parts = SplitPortSettings(config.PortSettings);
        SelectFirstBeginning(*baud_, parts.baudRate);
        SelectFirstBeginning(*parity_, parts.parity);
        SelectFirstBeginning(*dataBits_, parts.dataBits);
        SelectFirstBeginning(*stopBits_, parts.stopBits);
    } catch (const vb::Error&) {
        // Settings of fewer than four parts select nothing in the four lists.
        for (QComboBox* list : {baud_, parity_, dataBits_, stopBits_}) list->setCurrentIndex(-1);
    }
    const int page = SettingsStartPage() == kSettingsPage ? kSettings : kGeneral;
    tabs_->setCurrentIndex(page);
    ShowPage(page);
    const double tenths = vb::RoundHalfEven(static_cast<double>(config.Timeout) * 10);
    slider_->setValue(static_cast<int>(std::clamp(tenths, 0.0, double{kSliderMax})));
    SliderChanged();
    changed_ = false;
}

void frmDeviceSettings::ShowPage(int index) {
    QFrame& page = *pages_[index];
    page.setGeometry(
        QRect(tabs_->x(), tabs_->geometry().bottom() + 1, tabs_->width(), jxqt::TwipsToPixels(4290)));
    page.show();
    page.raise();
    pages_[1 - index]->hide();
}

void frmDeviceSettings::SliderChanged() {
    if (slider_->value() == 0) slider_->setValue(1);  // raises its own change, which shows it
    const QString text = QString::fromStdString(Tenths(slider_->value()) + kSecondsSuffix);
    slider_->setAccessibleDescription(text);
    slider_->setToolTip(text);
    sliderLabel_->setText(text);
}

bool frmDeviceSettings::LeaveMaxSamples() {
    if (maxSamples_->text().trimmed().isEmpty() || BoxNumber(*maxSamples_) == 0) maxSamples_->setText("1");
    if (BoxNumber(*maxSamples_) > std::numeric_limits<int16_t>::max()) return false;
    if (BoxNumber(*maxSamples_) < BoxNumber(*minSamples_)) {
        ui::MsgBox(kMaxBelowMin, ui::vbOKOnly, kProgramTitle);
        return false;
    }
    return true;
}

bool frmDeviceSettings::LeaveMinSamples() {
    if (minSamples_->text().trimmed().isEmpty()) minSamples_->setText("0");
    const double min = BoxNumber(*minSamples_);
    if (min > std::numeric_limits<int16_t>::max()) return false;
    const double max = BoxNumber(*maxSamples_);
    if (max != 0 && max < min) {
        ui::MsgBox(kMinAboveMax, ui::vbOKOnly, kProgramTitle);
        return false;
    }
    if (max == 0) maxSamples_->setText(QString::number(Whole16(min) + 1));
    return true;
}

void frmDeviceSettings::Ok() {
    // Enter may press OK in a sample box that holds no number yet: its leaving rules run first.
    const std::pair<QLineEdit*, bool (frmDeviceSettings::*)()> boxes[] = {
        {minSamples_, &frmDeviceSettings::LeaveMinSamples},
        {maxSamples_, &frmDeviceSettings::LeaveMaxSamples}};
    for (const auto& [box, leave] : boxes) {
        const bool empty = box->text().trimmed().isEmpty();
        if ((empty && !(this->*leave)()) || BoxNumber(*box) > std::numeric_limits<int16_t>::max()) {
            box->setFocus();
            return;
        }
    }
    if (changed_) {
        JXRS232& config = *CurrentConfiguration();
        config.AutoAccept = autoAccept_->isChecked();
        config.AutoSend = autoSend_->isChecked();
        config.Advanced = advanced_->isChecked();
        config.Device = device_->text().toLatin1().toStdString();
        config.InitString = init_->text().toLatin1().toStdString();
        config.MaxSamples = Whole16(BoxNumber(*maxSamples_));
        config.MinSamples = Whole16(BoxNumber(*minSamples_));
        config.Notes = NotesStored(*notes_);
        config.ResetString = reset_->text().toLatin1().toStdString();
        config.SendString = send_->text().toLatin1().toStdString();
        config.PortSettings = BuildPortSettings();
        config.Port = static_cast<int16_t>(port_->currentIndex() + 1);
        config.Timeout = std::stof(Tenths(slider_->value()));
    }
    accept();
}

std::string frmDeviceSettings::BuildPortSettings() const {
    return baud_->currentText().toStdString() + "," + parity_->currentText().left(1).toStdString() + "," +
           dataBits_->currentText().toStdString() + "," + stopBits_->currentText().toStdString();
}

}  // namespace jxcapture::qt
