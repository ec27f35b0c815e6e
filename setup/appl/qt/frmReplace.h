#pragma once
// The Grid View's "Replace" dialog for one column: what to find, what to put instead, and case.
#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jxappl::qt {

class frmReplace : public QDialog {
    Q_OBJECT
public:
    using ReplaceAction =
        std::function<void(const std::string& find, const std::string& with, bool matchCase)>;
    // `caption` is the column's header, `current` the current cell's text.
    frmReplace(QWidget* owner, const std::string& caption, const std::string& current, ReplaceAction replace);

    QLineEdit& txtFind() { return *find_; }
    QLineEdit& txtReplace() { return *with_; }
    QCheckBox& chkCase() { return *matchCase_; }
    QLabel& lblColumn() { return *column_; }
    QPushButton& cmdReplace() { return *replace_; }
    QPushButton& cmdCancel() { return *cancel_; }

private:
    QLineEdit* find_ = nullptr;
    QLineEdit* with_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QLabel* column_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace jxappl::qt
