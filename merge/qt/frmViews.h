#pragma once
// The view picker: whether a source is read whole ("NONE") or through one of its views. The choice
// is left in the merge's SelectedView, empty when the user closed the window without one.
#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace jxmerge::qt {

inline constexpr const char* kNoView = "NONE";

class frmViews : public QDialog {
    Q_OBJECT
public:
    explicit frmViews(QWidget* owner = nullptr);

    QTreeWidget& lstViews() { return *views_; }
    // "NONE" and then the views of the template at `path`, which becomes the caption.
    void Fill(const std::string& path);
    void cmdOkView_Click();

private:
    QTreeWidget* views_ = nullptr;
};

}  // namespace jxmerge::qt
