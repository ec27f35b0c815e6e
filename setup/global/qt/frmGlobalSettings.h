#pragma once
// The editor's one main window: the screen of the mode the command line named, the File and Help
// menus, the status bar with date and time, and the saving question when it closes.
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string>

#include "setup/global/StartMode.h"

namespace jxglobal {
class RulesEditor;
class UsersEditor;
}  // namespace jxglobal

namespace jxglobal::qt {

class EditorScreen;
class RulesScreen;
class SecurityScreen;
class UnitsScreen;

class frmGlobalSettings : public QMainWindow {
public:
    explicit frmGlobalSettings(std::string unitsFile);
    ~frmGlobalSettings() override;

    Mode CurrentMode() const { return mode_; }
    void ShowRules(std::unique_ptr<RulesEditor> editor);
    void ShowSecurity(std::unique_ptr<UsersEditor> editor);
    void ShowUnits();

    RulesScreen* Rules() const { return fraRules; }
    SecurityScreen* Security() const { return fraSecurity; }
    UnitsScreen* Units() const { return FraUnits; }
    QAction& SaveItem() { return *mnuSave; }

    // File, Save: what the current screen's Save button does.
    bool Save();
    // False when the closing question's save failed and the window stays open.
    bool QueryClose();
    // Placement from the registry (minimum 8800 x 8400 twips), and back when it closes.
    void ReadRegWindowInfo();
    void WriteRegWindowInfo() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void Layout();
    void ShowScreen(QGroupBox* frame, EditorScreen* screen, const char* caption, Mode mode);
    void Tick();

    std::string unitsFile_;
    Mode mode_ = Mode::None;
    QWidget* central_;
    QGroupBox* frame_ = nullptr;
    EditorScreen* screen_ = nullptr;
    RulesScreen* fraRules = nullptr;
    SecurityScreen* fraSecurity = nullptr;
    UnitsScreen* FraUnits = nullptr;
    QAction* mnuSave = nullptr;
    QLabel* datePanel_;
    QLabel* timePanel_;
};

}  // namespace jxglobal::qt
