#pragma once
// A drop-down of the current folder and the folders above it, following a FolderModel: choosing
// one of them makes it current, and going up one level moves the model (and a linked tree) too.
#include <QComboBox>
#include <string>

#include "platform/qt/FolderModel.h"

namespace jxqt {

class FolderCombo : public QComboBox {
    Q_OBJECT
public:
    explicit FolderCombo(QWidget* parent = nullptr, FolderModel* folders = nullptr);

    FolderModel& Folders() const { return *folders_; }
    std::string CurrentFolder() const { return folders_->CurrentFolder(); }
    // False at the top of the file system.
    bool GoUpOneLevel() { return folders_->GoUp(); }
    // The path that item `index` stands for.
    std::string PathAt(int index) const;

signals:
    void FolderChange();

private:
    void Fill();

    FolderModel* folders_;
};

}  // namespace jxqt
