#pragma once
// The read-only details of one variable of the target or of a source.
#include <QDialog>
#include <string>

#include "engine/Field.h"

namespace jxvarinfo::qt {
class ucVarInfo;
}

namespace jxmerge::qt {

class frmVarinfo : public QDialog {
    Q_OBJECT
public:
    explicit frmVarinfo(QWidget& owner);

    jxvarinfo::qt::ucVarInfo& ucVarInfo1() { return *varInfo_; }
    // Caption "V<number> - <name>", the editor locked, its popup folder, then the variable.
    void ShowVariable(int32_t number, const jxaccess::FieldPtr& field, const std::string& popupFolder);

private:
    jxvarinfo::qt::ucVarInfo* varInfo_ = nullptr;
};

}  // namespace jxmerge::qt
