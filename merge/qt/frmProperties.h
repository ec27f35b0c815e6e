#pragma once
// "Application Properties": a source's path and title, its alias and its time shift.
#include <QDialog>

#include "merge/MergeWindow.h"
#include "platform/qt/KeyedNodes.h"

class QLineEdit;
class QPushButton;

namespace jxmerge::qt {

class frmProperties : public QDialog {
    Q_OBJECT
public:
    frmProperties(QWidget& owner, jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target);

    void Fill(const PropertiesFill& fill);
    QLineEdit& txtAppAlias() { return *alias_; }
    QLineEdit& txtDays() { return *boxes_[0]; }
    QLineEdit& txtHours() { return *boxes_[1]; }
    QLineEdit& txtMinutes() { return *boxes_[2]; }
    QLineEdit& txtSeconds() { return *boxes_[3]; }
    QPushButton& cmdPlusMinus() { return *sign_; }
    // The up-down buttons of box 0 (days) to 3 (seconds).
    void UpDown(int box, bool up);
    // Checks the alias, then stores alias and time shift and closes; a refused alias keeps it open.
    void cmdOK_Click();

private:
    jxqt::KeyedNodes& sources_;
    jxqt::KeyedNodes& target_;
    int16_t sourceNo_ = 0;
    QLineEdit* path_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* alias_ = nullptr;
    QPushButton* sign_ = nullptr;
    QLineEdit* boxes_[4] = {};
};

}  // namespace jxmerge::qt
