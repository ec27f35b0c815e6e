#pragma once
// The send window: a folder, its templates with their views, and the button that sends the chosen
// view to the device. It closes itself after a send.
#include <QPushButton>
#include <QWidget>

#include "platform/qt/FolderTree.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/SplitterBar.h"

namespace jxsync::qt {

class frmUpload : public QWidget {
    Q_OBJECT
public:
    // Shown modally over `owner` without waiting; it deletes itself when closed.
    explicit frmUpload(QWidget* owner);

    jxqt::FolderTree& FolderTree() { return *FolderTree_; }
    jxqt::KeyedTree& tvTemplates() { return *tvTemplates_; }
    jxqt::SplitterBar& imgSplit() { return *imgSplit_; }
    QPushButton& cmdGo() { return *cmdGo_; }
    double SplitPosition() const { return split_; }

    // The user's click and double click on the template tree's selected node.
    void NodeClick();
    void DblClick();
    void cmdGo_Click();
    // The splitter dropped with its left edge at this many twips of the inner area.
    void DropSplitter(double leftTwips);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FolderChanged();
    void Fill(const std::string& folder);
    void LayoutUploadWindow();

    jxqt::FolderTree* FolderTree_;
    jxqt::SplitterBar* imgSplit_;
    jxqt::KeyedTree* tvTemplates_;
    QPushButton* cmdGo_;
    double split_;
};

}  // namespace jxsync::qt
