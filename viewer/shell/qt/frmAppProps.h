#pragma once
// "Application Properties": facts about the open application's files and who has its data file open.
// The window only reads; nothing it does shows a message.
#include <QDialog>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmAppProps : public QDialog {
    Q_OBJECT
public:
    frmAppProps(const ViewerState& viewer, QWidget* owner);

    const std::string& filename() const { return filename_; }
    // Stores the name and fills the window.
    void setfilename(std::string name);
    // Each step on its own: one that fails leaves its fields as they were.
    void LoadProperties();

    QLineEdit& txtFilename() { return *filename_box_; }
    QLineEdit& txtPathName() { return *pathName_; }
    QLineEdit& txtAppTitle() { return *appTitle_; }
    QLineEdit& txtNumRecords() { return *numRecords_; }
    QLineEdit& txtNumFields() { return *numFields_; }
    QLineEdit& txtTempLastModified() { return *tempModified_; }
    QLineEdit& txtDataLastModified() { return *dataModified_; }
    QLineEdit& txtTempFileSize() { return *tempSize_; }
    QLineEdit& txtDataFileSize() { return *dataSize_; }
    QPlainTextEdit& txtUsers() { return *users_; }
    QPushButton& cmdRefresh() { return *refresh_; }
    QPushButton& cmdClose() { return *close_; }

private:
    const ViewerState& viewer_;
    std::string filename_;
    QLineEdit* filename_box_;
    QLineEdit* pathName_;
    QLineEdit* appTitle_;
    QLineEdit* numRecords_;
    QLineEdit* numFields_;
    QLineEdit* tempModified_;
    QLineEdit* dataModified_;
    QLineEdit* tempSize_;
    QLineEdit* dataSize_;
    QPlainTextEdit* users_;
    QPushButton* refresh_;
    QPushButton* close_;
};

}  // namespace viewer::qt
