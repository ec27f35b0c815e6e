#pragma once
// The capture setup tool's main window: the field list of the current configuration, the
// property boxes of the edited field, absolute or relative placing, the file commands, and the
// test capture panel below (TestPanel.cpp) in which received text places the field.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "capture/core/DeviceFields.h"
#include "platform/com/Event.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

namespace jxgrid {
class Grid;
}
namespace jxqt {
class SerialPort;
}

namespace jxcapture::qt {

class LeaveCheck;

inline constexpr int kFieldName = 0, kMaxValue = 1, kMinValue = 2, kFindText = 3, kFindCount = 4, kStart = 5,
                     kLength = 6;
inline constexpr int kAbsoluteTab = 0, kRelativeTab = 1;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Load: the window, the port opened with the current configuration's settings.
    explicit frmMain(std::string programFolder = {});
    ~frmMain() override;

    QToolButton& cmdOpen() { return *open_; }
    QToolButton& cmdSave() { return *save_; }
    QToolButton& Command1() { return *settings_; }
    QToolButton& cmdNew() { return *new_; }
    QToolButton& cmdDelete() { return *delete_; }
    QToolButton& cmdMoveUp() { return *moveUp_; }
    QToolButton& cmdMoveDn() { return *moveDown_; }
    QListWidget& lstDeviceFields() { return *list_; }
    QLineEdit& txtFieldProp(int index) { return *boxes_[static_cast<size_t>(index)]; }
    QComboBox& cboFieldType() { return *type_; }
    QCheckBox& chkRequired() { return *required_; }
    QTabBar& TabStrip1() { return *tabs_; }
    QLabel& lblStartOffset() { return *startLabel_; }
    QRadioButton& optFindText() { return *optFindText_; }
    QRadioButton& optSelStart() { return *optSelStart_; }
    QPushButton& cmdAdvanced() { return *advanced_; }
    QFrame& fraAdvanced() { return *panel_; }
    QCheckBox& chkShowHex() { return *showHex_; }
    QLabel& lblStatus() { return *status_; }
    jxgrid::Grid& VSFlexGrid1() { return *grid_; }
    QPushButton& cmdInitialize() { return *initialize_; }
    QPushButton& cmdSend() { return *send_; }
    QPushButton& cmdReset() { return *reset_; }
    QAction& mnuSave() { return *saveAction_; }
    QAction& mnuPrint() { return *printAction_; }

    DeviceFieldPtr EditedField() const { return edited_; }
    const std::string& ReceivedText() const { return received_; }
    bool RelativeMode() const { return relativeMode_; }
    bool TestPanelShown() const { return panelShown_; }
    jxqt::SerialPort& MSComm1() { return *port_; }

    // Field editing (Part of this window's own rules).
    void ShowField();
    void StoreField();
    void RefreshFieldList();
    void EnableFieldControls(bool enabled);
    void SelectListEntry(int index);
    void AddField();
    void DeleteField(int index);
    void MoveField(bool up);
    void ClearFieldDisplay();
    bool IsValidFieldName(const std::string& name) const;
    bool IsUniqueFieldName(const std::string& name) const;
    // The rule a box's text must pass when the focus leaves it; false keeps the focus there.
    bool LeaveBox(int index);
    // The tab strip's change, with the question a relative find text asks first.
    void SelectTab(int index);

    // File commands.
    void NewConfiguration();
    void OpenConfiguration();
    void Save();
    void SaveAs();
    void Print();
    void ShowDeviceSettings();
    void GenerateScript();
    void ShowAbout();

    // The test capture panel.
    void OpenPort();
    void DrainInput();
    void TimerTick();
    void DisplayReceivedText(const std::string& text);
    void ResetHighlight();
    void HighlightField(bool scroll);
    void ToggleTestPanel();
    void SetTestTabStops(bool on);
    void GridSelectionChanged(int c1, int c2);
    void Initialize();
    void Send();
    void Reset();

private:
    void Build();
    void BuildMenus();
    void BuildToolButtons(QWidget& area);
    void BuildProperties(QWidget& area);
    void BuildPanel(QWidget& area);
    void ConnectEditing();
    void AfterTabChange();
    void ApplyTabToFindBoxes();
    void SetHeight(int twips);
    void ClearPropertyBoxes();
    void ResetGrid();
    void MarkRange(int first, int last, uint32_t color);
    void ScrollToRange(int first, int last);
    void SendConverted(const std::string& text);
    void ReportFailure(const std::exception& e);
    bool SaveTo(bool askForName);
    void ShowBox(int index, int value);

    std::string programFolder_;
    QToolButton* open_;
    QToolButton* save_;
    QToolButton* settings_;
    QToolButton* new_;
    QToolButton* delete_;
    QToolButton* moveUp_;
    QToolButton* moveDown_;
    QListWidget* list_;
    QGroupBox* properties_;
    std::array<QLineEdit*, 7> boxes_;
    // The boxes' leave checks, which call into this window: removed before the boxes go.
    std::vector<LeaveCheck*> leaveChecks_;
    QComboBox* type_;
    QCheckBox* required_;
    QTabBar* tabs_;
    QLabel* startLabel_;
    QRadioButton* optFindText_;
    QRadioButton* optSelStart_;
    QPushButton* advanced_;
    QFrame* panel_;
    QCheckBox* showHex_;
    QLabel* status_;
    jxgrid::Grid* grid_;
    QPushButton* initialize_;
    QPushButton* send_;
    QPushButton* reset_;
    QAction* saveAction_;
    QAction* printAction_;
    std::vector<com::EventConnection> connections_;

    DeviceFieldPtr edited_;
    std::string received_;
    bool relativeMode_ = false;
    bool panelShown_ = false;
    bool showingField_ = false;
    bool changingTab_ = false;
    bool displaying_ = false;
    std::unique_ptr<jxqt::SerialPort> port_;
    int timer_ = 0;
};

}  // namespace jxcapture::qt
