#pragma once
// Confirms clearing or deleting the selected application or popup, then removes its files.
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "setup/hub/FileRemoval.h"

namespace jxsetup::qt {

class frmWarning : public QDialog {
public:
    frmWarning(QWidget* owner, std::string selectedFile, Removal removal, RemovalServices services);

    QLabel& Headline() { return *lblWarning; }
    QPlainTextEdit& Question() { return *txtWarning; }
    QPushButton& Yes() { return *cmdYes; }
    QPushButton& No() { return *cmdNo; }

private:
    std::string selectedFile_;
    Removal removal_;
    RemovalServices services_;
    QLabel* lblWarning;
    QPlainTextEdit* txtWarning;
    QPushButton* cmdYes;
    QPushButton* cmdNo;
};

}  // namespace jxsetup::qt
