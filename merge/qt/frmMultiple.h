#pragma once
// "Select All Wanted Variables": the like variables of the selected target variable, checked, to
// add to it, or with "Apply this Model to all Variables" to every target variable.
#include <QDialog>
#include <vector>

#include "merge/qt/LikeVariables.h"
#include "platform/qt/KeyedNodes.h"

class QCheckBox;
class QTreeWidget;

namespace jxmerge::qt {

class frmMultiple : public QDialog {
    Q_OBJECT
public:
    frmMultiple(QWidget& owner, jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target);

    QTreeWidget& lstMultiple() { return *list_; }
    QCheckBox& chkModel() { return *model_; }
    void Fill(const std::vector<LikeVariable>& entries);
    void cmdSelect_Click();
    // Adds the checked variables (or applies the model), marks the merge as changed and closes.
    void cmdOk_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    jxqt::KeyedNodes& sources_;
    jxqt::KeyedNodes& target_;
    QTreeWidget* list_ = nullptr;
    QCheckBox* model_ = nullptr;
};

}  // namespace jxmerge::qt
