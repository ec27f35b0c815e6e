#pragma once
// The device part of the current configuration: the instrument's name and strings, the capture
// options, sample counts and notes ("General"), and the port, line settings and time-out
// ("Settings"). OK writes only when something changed; Cancel writes nothing.
#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabBar;

namespace jxcapture::qt {

class frmDeviceSettings : public QDialog {
    Q_OBJECT
public:
    // Opens on the page SettingsStartPage names.
    explicit frmDeviceSettings(QWidget* owner);

    QTabBar& TabStrip1() { return *tabs_; }
    QFrame& fraTab(int index) { return *pages_[index]; }
    QLineEdit& txtDeviceName() { return *device_; }
    QLineEdit& txtInitString() { return *init_; }
    QLineEdit& txtSendString() { return *send_; }
    QLineEdit& txtResetString() { return *reset_; }
    QCheckBox& chkAutoSend() { return *autoSend_; }
    QCheckBox& chkAutoAccept() { return *autoAccept_; }
    QCheckBox& chkAdvanced() { return *advanced_; }
    QLineEdit& txtMinSamples() { return *minSamples_; }
    QLineEdit& txtMaxSamples() { return *maxSamples_; }
    QPlainTextEdit& txtNotes() { return *notes_; }
    QComboBox& cboPortNumber() { return *port_; }
    QComboBox& cboBaudRate() { return *baud_; }
    QComboBox& cboParity() { return *parity_; }
    QComboBox& cboDataBits() { return *dataBits_; }
    QComboBox& cboStopBits() { return *stopBits_; }
    QSlider& Slider1() { return *slider_; }
    QLabel& lblSlider() { return *sliderLabel_; }
    QPushButton& cmdOk() { return *ok_; }
    QPushButton& cmdCancel() { return *cancel_; }

    bool SettingsChanged() const { return changed_; }
    std::string BuildPortSettings() const;
    // The rules run when the focus leaves a sample box; false keeps the focus there.
    bool LeaveMaxSamples();
    bool LeaveMinSamples();
    void Ok();

private:
    void Build();
    void BuildGeneralPage(QFrame& page);
    void BuildSettingsPage(QFrame& page);
    void Load();
    void ShowPage(int index);
    void SliderChanged();
    void TrackChanges();

    QTabBar* tabs_;
    QFrame* pages_[2];
    QLineEdit* device_;
    QLineEdit* init_;
    QLineEdit* send_;
    QLineEdit* reset_;
    QCheckBox* autoSend_;
    QCheckBox* autoAccept_;
    QCheckBox* advanced_;
    QLineEdit* minSamples_;
    QLineEdit* maxSamples_;
    QPlainTextEdit* notes_;
    QComboBox* port_;
    QComboBox* baud_;
    QComboBox* parity_;
    QComboBox* dataBits_;
    QComboBox* stopBits_;
    QSlider* slider_;
    QLabel* sliderLabel_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool changed_ = false;
};

}  // namespace jxcapture::qt
