#pragma once
// The About box: the program's title, its version, the maker's contact lines and web address.
#include <QDialog>

namespace jxglobal {

class frmAbout : public QDialog {
public:
    frmAbout(QWidget* owner, const QString& programTitle);
};

}  // namespace jxglobal
