#pragma once
// The version lister's main window: product and build above a grid of the listed files with the
// expected and the installed version and date, coloured by the comparison; the grid copied,
// printed, saved as CSV and opened as an HTML report.
#include <QDialog>
#include <string>
#include <vector>

#include "support/ProductFile.h"
#include "support/ReportSettings.h"
#include "support/VersionReport.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace jxgrid {
class Grid;
}

namespace support::qt {

class LayoutSurface;

inline constexpr const char* kVersionProgramTitle = "JXVersion";

struct VersionsWindowSetup {
    std::string programFolder;  // where the CSV dialog starts and the report's picture lies
    ReportPeople people;
};

class frmVersions : public QDialog {
    Q_OBJECT
public:
    frmVersions(const ProductFile& product, VersionsWindowSetup setup, QWidget* parent = nullptr);
    ~frmVersions() override;

    jxgrid::Grid& grdFiles() { return *grid_; }
    QLabel& lblproduct() { return *product_; }
    QLabel& lblBuild() { return *build_; }
    QPushButton& cmdOK() { return *ok_; }
    QAction& mnugenerate() { return *generate_; }
    QAction& mnuSaveAs() { return *saveAs_; }
    QAction& mnuPrint() { return *print_; }
    QAction& mnuExit() { return *exit_; }
    QAction& mnuCopy() { return *copy_; }
    QAction& mnuAbout() { return *about_; }

private:
    void Load_grid();
    void FormatGridITem(const ReportRow& item, int row);
    void Arrange();
    void GenerateHtmlReport();
    void SaveCsv();
    void PrintGrid();
    void CopyGrid();
    void ShowAbout();

    const ProductFile& productFile_;
    VersionsWindowSetup setup_;
    std::vector<ReportRow> rows_;
    LayoutSurface* surface_;
    QFrame* fraLeft_;
    QLabel* banner_;
    QFrame* fraright_;
    QLabel* product_;
    QLabel* build_;
    QPushButton* ok_;
    jxgrid::Grid* grid_;
    QAction* generate_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* print_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* about_ = nullptr;
};

}  // namespace support::qt
