#pragma once
// The importer's main window: the analysed layout in a grid, the Spreadsheet Settings that say
// where header, dates, times and data lie, and the functions that preview or save the result.
#include <QMainWindow>
#include <memory>
#include <string>

#include "import/xltojx/ComboRules.h"
#include "import/xltojx/Importer.h"
#include "import/xltojx/qt/LayoutSource.h"
#include "platform/ui/Ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QAction;

namespace jxgrid {
class Grid;
}

namespace xltojx::qt {

class DataBlockBox;

inline constexpr const char* kWindowCaption = "JX 5 - Excel to JX Importer";

struct WindowSetup {
    std::string programFolder;          // where the viewer and the application editor are found
    std::string baseName = "JXXLTOJX";  // the running program's base name: settings and help file
    std::string tempFolder;             // where previews are written; empty: the platform's
};

class JXXLTOJX : public QMainWindow {
    Q_OBJECT
public:
    explicit JXXLTOJX(WindowSetup setup, QWidget* parent = nullptr);
    ~JXXLTOJX() override;

    // Start-up: reads the settings file and the worksheet, fills the lists and analyses the layout.
    // False when the worksheet could not be read (its message was shown): the program ends.
    bool Start(WorksheetSource& source);

    Importer& State() { return state_; }
    jxgrid::Grid& Grid() { return *grid_; }
    QComboBox& cboHeaderRow() { return *cboHeaderRow_; }
    QComboBox& cboDateCol() { return *cboDateCol_; }
    QComboBox& cboTimeCol() { return *cboTimeCol_; }
    DataBlockBox& cboDataBegCol() { return *cboDataBegCol_; }
    DataBlockBox& cboDataBegRow() { return *cboDataBegRow_; }
    DataBlockBox& cboDataEndCol() { return *cboDataEndCol_; }
    DataBlockBox& cboDataEndRow() { return *cboDataEndRow_; }
    QPushButton& cmdReset() { return *cmdReset_; }
    QPushButton& cmdJX() { return *cmdJX_; }
    QPushButton& cmdSaveAs() { return *cmdSaveAs_; }
    QPushButton& cmdSaveAsJXSetup() { return *cmdSaveAsJXSetup_; }
    QPushButton& cmdSaveAsJX() { return *cmdSaveAsJX_; }
    QGroupBox& fraOptions() { return *fraOptions_; }
    QGroupBox& fraFunctions() { return *fraFunctions_; }
    QAction& mnuHelpAbout() { return *mnuHelpAbout_; }
    QAction& mnuHelpContents() { return *mnuHelpContents_; }
    QAction& mnuHelpIndex() { return *mnuHelpIndex_; }
    QAction& mnuExit() { return *mnuExit_; }

    std::string SettingsPath() const;
    std::string HelpPath() const;

    // The four functions.
    void Preview();
    void SaveAs();
    void SaveThenGoToSetup();
    void SaveThenGoToViewer();
    void ShowAbout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillSettingsLists();
    void ApplySpreadsheetSettings();
    void ShowLayout();
    void FitColumns();
    void OnHeaderChoice();
    void OnColumnChoice();
    void OnDataBlockChoice();
    void Reset();
    void ShowDataBlock();
    // The save dialog's path, or "" when cancelled.
    std::string ShowFileDialog();
    // Writes the application; false (the failure shown) when the engine raised.
    bool Save(const std::string& path);
    void SaveThenRun(const std::string& program, const std::string& prefix);
    void RunHidden(const std::string& program, const std::string& argument);
    std::string ProgramPath(const std::string& program) const;
    std::string PreviewFolder() const;
    void Busy(bool busy);
    // The program's help file through the help engine, which names the file when it is missing.
    void ShowHelp(ui::HelpCommand command, const std::string& keyword = {});

    WindowSetup setup_;
    Importer state_;
    LayoutSource source_;
    bool mInitialize = false;
    int mCellHeight = 0;
    jxgrid::Grid* grid_;
    QGroupBox* fraOptions_;
    QGroupBox* fraFunctions_;
    QComboBox* cboHeaderRow_;
    QComboBox* cboDateCol_;
    QComboBox* cboTimeCol_;
    DataBlockBox* cboDataBegCol_;
    DataBlockBox* cboDataBegRow_;
    DataBlockBox* cboDataEndCol_;
    DataBlockBox* cboDataEndRow_;
    QPushButton* cmdReset_;
    QPushButton* cmdJX_;
    QPushButton* cmdSaveAs_;
    QPushButton* cmdSaveAsJXSetup_;
    QPushButton* cmdSaveAsJX_;
    QAction* mnuExit_ = nullptr;
    QAction* mnuHelpContents_ = nullptr;
    QAction* mnuHelpIndex_ = nullptr;
    QAction* mnuHelpAbout_ = nullptr;
};

}  // namespace xltojx::qt
