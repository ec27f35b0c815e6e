#pragma once
// The report window of JXtool.Form: a grid the script fills, an optional picture above it, and
// printing, printing the selected block and copying the grid as text.
#include <QDialog>
#include <string>

class QLabel;
class QMenuBar;

namespace jxgrid {
class Grid;
}

namespace jxtool::qt {

class frmJXform : public QDialog {
public:
    frmJXform();

    jxgrid::Grid& Grid() const { return *grid_; }
    QLabel* Picture() const { return picture1_; }

    // Lays the window out for the picture (none for "") and shows it modally.
    void ShowReport(const std::string& pictureFile);
    void PrintReport();
    void PrintGridSelection();
    void CopyGridToClipboard();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceGrid();

    QMenuBar* menuBar_;
    QLabel* picture1_;
    jxgrid::Grid* grid_;
};

}  // namespace jxtool::qt
