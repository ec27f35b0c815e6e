#pragma once
// The "Application Settings" page: the settings list, the input panel with one editor for the
// current row, and the "Info" panel with the row's help text.
#include <QFrame>
#include <functional>
#include <string>

#include "setup/appl/EditorState.h"
#include "setup/appl/SettingsStore.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace jxgrid {
class Grid;
}

namespace jxappl::qt {

class SettingsPage : public QFrame {
    Q_OBJECT
public:
    struct Host {
        std::function<void(bool)> setDirty;
        std::function<void(const std::string&)> setCaption;
    };
    SettingsPage(QWidget* parent, EditorState& state, FormFlags& flags, Host host);

    void Load_App_Settings();
    void build_Grid();
    void Load_settings();
    void Cycle_Up();
    void Cycle_Down();
    // Stores the pending edit of row CurrentSettingRow; false (with the row's message) when refused.
    bool Save_Settings();
    void Undo();
    void PickFile();
    void ResizeSettings();
    // Makes `row` the list's current row without showing it.
    void SetCurrentRow(int row);

    jxgrid::Grid& Grid() { return *grid_; }
    QGroupBox& fraInput() { return *fraInput_; }
    QLabel& lblInput() { return *lblInput_; }
    QLineEdit& txtInput() { return *txtInput_; }
    QPushButton& cmdInput() { return *cmdInput_; }
    QComboBox& cboInput() { return *cboInput_; }
    QLineEdit& txtMaskInput() { return *txtMaskInput_; }
    QListWidget& lstSecurity() { return *lstSecurity_; }
    QPushButton& cmdPrevious() { return *cmdPrevious_; }
    QPushButton& cmdNext() { return *cmdNext_; }
    QPushButton& cmdReset() { return *cmdReset_; }
    QPlainTextEdit& txtHelp() { return *txtHelp_; }
    int CurrentSettingRow() const { return currentSettingRow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CodeOfRow(int row) const;
    void MarkChanged();
    void ShowSecurityRow();
    SettingEntry Entry() const;

    EditorState& state_;
    FormFlags& flags_;
    Host host_;
    bool loadingSetting_ = false;
    int currentSettingRow_ = 0;
    jxgrid::Grid* grid_;
    QGroupBox* fraInput_;
    QLabel* lblInput_;
    QLineEdit* txtInput_;
    QPushButton* cmdInput_;
    QComboBox* cboInput_;
    QLineEdit* txtMaskInput_;
    QListWidget* lstSecurity_;
    QPushButton* cmdPrevious_;
    QPushButton* cmdNext_;
    QPushButton* cmdReset_;
    QGroupBox* fraHelp_;
    QPlainTextEdit* txtHelp_;
};

}  // namespace jxappl::qt
