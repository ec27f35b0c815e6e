#include "platform/qt/FolderCombo.h"

#include <QFileSystemModel>
#include <QSignalBlocker>
#include <vector>

namespace jxqt {

FolderCombo::FolderCombo(QWidget* parent, FolderModel* folders)
    : QComboBox(parent), folders_(folders ? folders : new FolderModel(this)) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    connect(folders_, &FolderModel::FolderChange, this, [this] {
        Fill();
        emit FolderChange();
    });
    connect(this, &QComboBox::activated, this,
            [this](int index) { folders_->setCurrentFolder(PathAt(index)); });
    Fill();
}

std::string FolderCombo::PathAt(int index) const {
    return itemData(index).toByteArray().toStdString();
}

// The top of the file system first, each folder below indented under its parent, the current one last.
void FolderCombo::Fill() {
    const QSignalBlocker blocker(this);
    clear();
    std::vector<QModelIndex> chain;
    for (QModelIndex folder = folders_->CurrentIndex(); folder.isValid(); folder = folder.parent())
        chain.insert(chain.begin(), folder);
    const QFileSystemModel& model = folders_->Model();
    for (size_t depth = 0; depth < chain.size(); ++depth) {
        const QString name = model.fileName(chain[depth]);
        addItem(model.fileIcon(chain[depth]),
                QString(static_cast<int>(depth) * 2, ' ') + (name.isEmpty() ? "/" : name),
                QByteArray::fromStdString(folders_->PathOf(chain[depth])));
    }
    setCurrentIndex(count() - 1);
}

}  // namespace jxqt
