#pragma once
// The directory list editor: a caption and a grid of title, access right and template path. The
// DirClass model fills it and reads it back when the list is saved.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "setup/hub/DirClass.h"

namespace jxgrid {
class Grid;
}

namespace jxsetup::qt {

class frmDIR : public QMainWindow, public DirEditorView {
public:
    explicit frmDIR(QWidget* owner);
    ~frmDIR() override;
    void setDirClass(DirClass* dir) { dir_ = dir; }

    QLineEdit& CaptionBox() { return *txtDIRCaption; }
    jxgrid::Grid& Files() { return *grdFiles; }
    QPushButton& AddButton() { return *cmdAdd; }
    QPushButton& RemoveButton() { return *cmdDelete; }
    QAction& SaveCommand() { return *mnuSave; }
    void AddFiles();
    void RemoveFile();
    // The Open command: saves, then closes; false when the window stays open.
    bool OpenCommand();
    // The row drag as a mouse press on (row, column) starts it.
    void PressOnCell(int row, int column);
    void RecolourRow(int row);

    // DirEditorView
    std::string CaptionText() const override;
    void SetCaptionText(const std::string& caption) override;
    void FocusCaption() override;
    int RowCount() const override;
    DirRow Row(int row) const override;
    void AddRow(const DirRow& row, int rowData, bool missing) override;
    void AutoSizeColumns() override;
    void SelectCell(int row, int column) override;
    void SetSaveEnabled(bool enabled) override;
    void ShowModal() override;
    std::optional<SaveChoice> ShowSave(const std::string& defaultName, const std::string& folder) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void ChangeFlagOn();
    void SetRowColour(int row, bool missing);

    DirClass* dir_ = nullptr;
    bool closing_ = false;
    QLabel* lblCaption;
    QLineEdit* txtDIRCaption;
    QGroupBox* fraFiles;
    jxgrid::Grid* grdFiles;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QAction* mnuSave;
};

}  // namespace jxsetup::qt
