#include "platform/qt/FolderModel.h"

#include <QDir>
#include <QFileSystemModel>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxqt {

FolderModel::FolderModel(QObject* parent) : QObject(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(QDir::rootPath());
}

std::string FolderModel::CurrentFolder() const {
    return current_.isValid() ? PathOf(current_) : "";
}

QModelIndex FolderModel::IndexOf(std::string_view path) const {
    if (path.empty()) return {};
    const std::string native = files::resolve(path);
    if (!files::isFolder(native)) return {};
    return model_->index(QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(native))));
}

std::string FolderModel::PathOf(const QModelIndex& folder) const {
    return folder.isValid() ? QFile::encodeName(model_->filePath(folder)).toStdString() : "";
}

bool FolderModel::setCurrentFolder(std::string_view path) {
    const QModelIndex folder = IndexOf(path);
    if (!folder.isValid()) return false;
    setCurrentIndex(folder);
    return true;
}

void FolderModel::setCurrentIndex(const QModelIndex& folder) {
    if (!folder.isValid() || folder == QModelIndex(current_)) return;
    current_ = folder;
    currentPath_ = PathOf(folder);
    emit FolderChange();
}

bool FolderModel::GoUp() {
    const QModelIndex parent = QModelIndex(current_).parent();
    if (!parent.isValid()) return false;
    setCurrentIndex(parent);
    return true;
}

void FolderModel::Refresh() {
    std::string folder = currentPath_;
    while (!folder.empty() && !files::isFolder(folder)) {
        const std::string up = files::FolderOf(folder);
        folder = up.size() > 1 ? up.substr(0, up.size() - 1) : up;
        if (up.empty() || up == "/") break;
    }
    if (folder.empty()) return;
    const QModelIndex index = IndexOf(folder);
    if (index.isValid() && index != QModelIndex(current_)) setCurrentIndex(index);
}

}  // namespace jxqt
