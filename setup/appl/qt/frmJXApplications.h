#pragma once
// The application editor's main window: tool bar, menus, the four pages on a tab strip, the page
// check before any command leaves a page, and the window's place kept in the settings store.
#include <QMainWindow>
#include <memory>
#include <string>

#include "setup/appl/EditorState.h"
#include "setup/appl/FileCommands.h"
#include "setup/appl/ShellCalls.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QStatusBar;

namespace jxgrid {
class Grid;
}

namespace jxappl::qt {

class SettingsPage;

inline constexpr std::string_view kWindowKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JXSetup\\Window";
inline constexpr std::string_view kWindowStateValue = "State";

class frmJXApplications : public QMainWindow {
    Q_OBJECT
public:
    // The template save engine and the variable pages outlive the window.
    frmJXApplications(EditorState& state, TemplateEngine& engine, VariablePages& pages);
    ~frmJXApplications() override;

    EditorState& State() { return state_; }
    FormFlags& Flags() { return flags_; }
    FileCommands& Commands() { return *commands_; }

    void ReadRegWindowInfo();
    void WriteRegWindowInfo();

    bool LeaveCurrentPage();
    void SetDirty(bool dirty) { commands_->SetDirty(dirty); }
    // Tab `page` selected from code: raises the page change as a click does.
    void SelectTab(int page);
    int CurrentPage() const;
    void Show_Settings();
    void Show_Variables();
    void Show_Grid();
    void Show_Script();
    // The working controls hidden while no application is loaded, and shown again.
    void HideWorkingControls(bool hidden);

    // Commands of the tool bar and the File menu.
    void NewApplication();
    void OpenApplication();
    void SaveCommand();
    void SaveAsCommand();
    void PrintCommand(bool fromMenu);
    void HelpContents();
    void HelpIndex();
    void AppendScript();
    void ShowAbout();

    SettingsPage& Settings() { return *settings_; }
    QTabBar& tbsMode() { return *tabs_; }
    QPlainTextEdit& txtScript() { return *script_; }
    jxgrid::Grid& grdVarList() { return *varList_; }
    jxgrid::Grid& grdVariables() { return *gridView_; }
    QAction& toolButton(int index) { return *toolButtons_.at(static_cast<size_t>(index - 1)); }
    QAction& mnuSave() { return *mnuSave_; }
    QAction& mnuPrint() { return *mnuPrint_; }
    QMenu& mnuScript() { return *mnuScript_; }
    // The help file beside the program.
    static std::string HelpFile();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenusAndToolBar();
    void BuildPages();
    bool BeforeTabClick(int leaving);
    void TabClick(int page);
    void ShowPage(int page);
    void SetPrintEnabled(bool enabled);
    void ResizeTab();

    EditorState& state_;
    FormFlags flags_;
    std::unique_ptr<FileCommands> commands_;
    TemplateEngine& engine_;
    VariablePages& pages_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    SettingsPage* settings_ = nullptr;
    jxgrid::Grid* varList_ = nullptr;
    jxgrid::Grid* gridView_ = nullptr;
    QPlainTextEdit* script_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::vector<QAction*> toolButtons_;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuScript_ = nullptr;
    int shownPage_ = kSettingsPage;
    bool changingTab_ = false;
    bool controlsHidden_ = false;
};

}  // namespace jxappl::qt
