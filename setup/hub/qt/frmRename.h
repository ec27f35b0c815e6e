#pragma once
// Asks for the new base name of the selected file set and renames it.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "setup/hub/FileRename.h"

namespace jxsetup::qt {

class frmRename : public QDialog {
public:
    frmRename(QWidget* owner, std::string projectFolder, std::string renameFile, RenameServices services);

    QLineEdit& NewName() { return *txtRename; }
    QLabel& Prompt() { return *lblRename; }
    QPushButton& OK() { return *OKButton; }
    QPushButton& Cancel() { return *CancelButton; }

private:
    std::string projectFolder_;
    std::string renameFile_;
    RenameServices services_;
    QLineEdit* txtRename;
    QLabel* lblRename;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};

}  // namespace jxsetup::qt
