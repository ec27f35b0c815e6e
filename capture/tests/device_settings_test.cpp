#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include "capture/qt/frmDeviceSettings.h"
#include "capture/tests/WindowFixture.h"

namespace jxcapture {
namespace {

using DeviceSettingsTest = WindowFixture;

TEST_F(DeviceSettingsTest, TheDefaultsAreShown) {
    qt::frmDeviceSettings dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Device Settings");
    EXPECT_EQ(dialog.cboPortNumber().currentText(), "COM1");
    EXPECT_EQ(dialog.cboPortNumber().count(), 16);
    EXPECT_EQ(dialog.cboPortNumber().itemText(15), "COM16");
    EXPECT_EQ(dialog.cboBaudRate().currentText(), "9600");
    EXPECT_EQ(dialog.cboBaudRate().count(), 18);
    EXPECT_EQ(dialog.cboParity().currentText(), "None");
    EXPECT_EQ(dialog.cboDataBits().currentText(), "8");
    EXPECT_EQ(dialog.cboStopBits().currentText(), "1");
    EXPECT_EQ(dialog.lblSlider().text(), "0.2 sec(s)");
    EXPECT_EQ(dialog.Slider1().toolTip(), "0.2 sec(s)");
    EXPECT_EQ(dialog.txtMinSamples().text(), "0");
    EXPECT_EQ(dialog.txtMaxSamples().text(), "1");
    EXPECT_FALSE(dialog.SettingsChanged());
    EXPECT_EQ(dialog.TabStrip1().currentIndex(), 0);
    dialog.show();
    jxtesting::Screenshot(dialog, "capture_device_settings_general.png");
    dialog.TabStrip1().setCurrentIndex(1);
    EXPECT_TRUE(dialog.fraTab(1).isVisible());
    EXPECT_FALSE(dialog.fraTab(0).isVisible());
    jxtesting::Screenshot(dialog, "capture_device_settings_settings.png");
}

TEST_F(DeviceSettingsTest, OkUntouchedWritesNothing) {
    JXRS232& config = *CurrentConfiguration();
    config.Timeout = 0.27f;  // the slider would store 0.3
    config.Port = 40;        // no entry: nothing selected
    qt::frmDeviceSettings dialog(nullptr);
    EXPECT_EQ(dialog.cboPortNumber().currentIndex(), -1);
    dialog.Ok();
    EXPECT_FLOAT_EQ(config.Timeout, 0.27f);
    EXPECT_EQ(config.Port, 40);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DeviceSettingsTest, OkStoresWhatChanged) {
    JXRS232& config = *CurrentConfiguration();
    qt::frmDeviceSettings dialog(nullptr);
    dialog.cboParity().setCurrentIndex(dialog.cboParity().findText("Odd"));
    dialog.txtNotes().setPlainText("line one\nline two");
    dialog.txtDeviceName().setText("Scale");
    dialog.chkAutoSend().setChecked(true);
    dialog.Ok();
    EXPECT_EQ(config.PortSettings, "9600,O,8,1");
    EXPECT_EQ(config.Port, 1);
    EXPECT_EQ(config.Notes, "line one|line two");
    EXPECT_EQ(config.Device, "Scale");
    EXPECT_TRUE(config.AutoSend);
    EXPECT_FLOAT_EQ(config.Timeout, 0.2f);

    qt::frmDeviceSettings again(nullptr);
    EXPECT_EQ(again.txtNotes().toPlainText(), "line one\nline two");
    EXPECT_EQ(again.cboParity().currentText(), "Odd");
}

TEST_F(DeviceSettingsTest, CancelWritesNothing) {
    qt::frmDeviceSettings dialog(nullptr);
    dialog.txtDeviceName().setText("Scale");
    dialog.cmdCancel().click();
    EXPECT_EQ(CurrentConfiguration()->Device, "");
}

TEST_F(DeviceSettingsTest, TheSliderStartsAtATenthOfASecond) {
    qt::frmDeviceSettings dialog(nullptr);
    dialog.Slider1().setValue(0);
    EXPECT_EQ(dialog.Slider1().value(), 1);
    EXPECT_EQ(dialog.lblSlider().text(), "0.1 sec(s)");
    dialog.Ok();
    EXPECT_FLOAT_EQ(CurrentConfiguration()->Timeout, 0.1f);
    CurrentConfiguration()->Timeout = 12;
    qt::frmDeviceSettings longer(nullptr);
    EXPECT_EQ(longer.Slider1().value(), 50);
}

TEST_F(DeviceSettingsTest, TheSampleCountRules) {
    qt::frmDeviceSettings dialog(nullptr);
    dialog.txtMaxSamples().setText("");
    EXPECT_TRUE(dialog.LeaveMaxSamples());
    EXPECT_EQ(dialog.txtMaxSamples().text(), "1");

    dialog.txtMinSamples().setText("5");
    dialog.txtMaxSamples().setText("3");
    EXPECT_FALSE(dialog.LeaveMinSamples());
    EXPECT_FALSE(dialog.LeaveMaxSamples());
    EXPECT_EQ(Asked(), (std::vector<std::string>{"MsgBox: Min Samples cannot be greater than Max Samples.",
                                                 "MsgBox: Max Samples cannot be less than Min Samples."}));
    dialog.txtMaxSamples().setText("0");
    EXPECT_TRUE(dialog.LeaveMinSamples());
    EXPECT_EQ(dialog.txtMaxSamples().text(), "6");
    dialog.txtMinSamples().setText("");
    EXPECT_TRUE(dialog.LeaveMinSamples());
    EXPECT_EQ(dialog.txtMinSamples().text(), "0");
}

TEST_F(DeviceSettingsTest, OkAppliesTheRulesOfAnEmptySampleBox) {
    qt::frmDeviceSettings dialog(nullptr);
    dialog.txtMaxSamples().setText("");
    dialog.Ok();
    EXPECT_EQ(CurrentConfiguration()->MaxSamples, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DeviceSettingsTest, ShortPortSettingsSelectNothing) {
    CurrentConfiguration()->PortSettings = "9600,N";
    qt::frmDeviceSettings dialog(nullptr);
    for (QComboBox* list :
         {&dialog.cboBaudRate(), &dialog.cboParity(), &dialog.cboDataBits(), &dialog.cboStopBits()})
        EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(dialog.cboPortNumber().currentText(), "COM1");
}

TEST_F(DeviceSettingsTest, TheFocusBringsItsPage) {
    qt::frmDeviceSettings dialog(nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.cboPortNumber().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog.TabStrip1().currentIndex(), 1);
    dialog.txtDeviceName().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog.TabStrip1().currentIndex(), 0);
}

TEST_F(DeviceSettingsTest, ThePageNamedByTheCallerIsShown) {
    SettingsStartPage() = kSettingsPage;
    qt::frmDeviceSettings dialog(nullptr);
    EXPECT_EQ(dialog.TabStrip1().currentIndex(), 1);
    dialog.show();
    EXPECT_TRUE(dialog.fraTab(1).isVisible());
}

}  // namespace
}  // namespace jxcapture
