#pragma once
// The folders of the file system with one current folder, shared by a folder tree and a folder
// combo so that both follow the same folder; it works without any widget. Paths are paths of this
// machine; a path given in any letter case (or with "\") is resolved to the existing folder.
#include <QObject>
#include <QPersistentModelIndex>
#include <string>
#include <string_view>

class QFileSystemModel;

namespace jxqt {

class FolderModel : public QObject {
    Q_OBJECT
public:
    explicit FolderModel(QObject* parent = nullptr);

    QFileSystemModel& Model() const { return *model_; }

    // The current folder ("" while there is none).
    std::string CurrentFolder() const;
    // False, and nothing changes, when the path is no existing folder.
    bool setCurrentFolder(std::string_view path);
    QModelIndex CurrentIndex() const { return current_; }
    void setCurrentIndex(const QModelIndex& folder);
    // Up to the parent folder; false at the top.
    bool GoUp();
    // After folders changed on disk: a current folder that is gone gives way to the nearest one of
    // its parents that is still there.
    void Refresh();

    // The folder of a path (invalid when there is none) and the path of a node.
    QModelIndex IndexOf(std::string_view path) const;
    std::string PathOf(const QModelIndex& folder) const;

signals:
    // The current folder changed, by the user or by the program.
    void FolderChange();

private:
    QFileSystemModel* model_;
    QPersistentModelIndex current_;
    std::string currentPath_;
};

}  // namespace jxqt
