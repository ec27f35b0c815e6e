#pragma once
// The packer's window: a folder tree, the list of the chosen folder's templates with every file
// each one uses, marked for packing, and the command that builds the package.
#include <QWidget>
#include <memory>
#include <string>

#include "support/Inventory.h"

class QFrame;
class QLabel;
class QPushButton;

namespace jxqt {
class FolderTree;
class Picture;
}  // namespace jxqt
namespace jxgrid {
class Grid;
}

namespace support::qt {

class LayoutSurface;

inline constexpr const char* kPackProgramTitle = "JXFilePack";

class frmFilePack : public QWidget {
    Q_OBJECT
public:
    explicit frmFilePack(QWidget* parent = nullptr);
    ~frmFilePack() override;

    const Inventory& Listing() const { return inventory_; }
    jxqt::FolderTree& lstFolders() { return *folders_; }
    jxgrid::Grid& grdfiles() { return *grid_; }
    QFrame& imgSplit() { return *split_; }
    QFrame& PicSplit() { return *dragBar_; }
    QLabel& lblAbout() { return *about_; }
    QLabel& lblHelp() { return *help_; }
    QPushButton& cmdBuild() { return *build_; }
    QPushButton& cmdClose() { return *close_; }
    double SplitRatio() const { return ratio_; }

    // A folder chosen in the tree ("" for one without a file-system path).
    void lstFolders_onClick(const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Grid();
    void ShowMarks();
    void grdFiles_Mouseup(QPoint at);
    void Resize_Form();
    void ShowAbout();

    Inventory inventory_;
    double ratio_ = 0.3;
    bool dragging_ = false;
    LayoutSurface* surface_;
    QFrame* fralogo_;
    QLabel* logo_;
    QFrame* fraright_;
    QLabel* title_;
    QLabel* help_;
    QLabel* about_;
    QFrame* picTop_;
    jxqt::FolderTree* folders_;
    QFrame* split_;
    QFrame* dragBar_;
    jxgrid::Grid* grid_;
    QPushButton* build_;
    QPushButton* close_;
    std::shared_ptr<jxqt::Picture> marks_[3];
    QMetaObject::Connection followStart_;
};

}  // namespace support::qt
