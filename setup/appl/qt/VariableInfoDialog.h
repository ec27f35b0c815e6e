#pragma once
// The Variable Information dialog that carries chosen groups of one variable's settings to others:
// over the Grid View's copies (frmGridVarView) or over the working variables (frmVarInfoMultiple).
#include <QDialog>
#include <functional>
#include <memory>

#include "setup/appl/EditorState.h"
#include "setup/appl/VarInfoGroups.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace jxvarinfo::qt {
class ucVarInfo;
}

namespace jxappl::qt {

class VariableInfoDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { GridView, Multiple };
    // `saved` runs after a confirmed OK has written the variables (the Grid View's write-back).
    VariableInfoDialog(QWidget* owner, EditorState& state, Mode mode, int16_t current,
                       std::function<void()> saved, std::function<void(bool)> setDirty);
    ~VariableInfoDialog() override;

    jxvarinfo::qt::ucVarInfo& VarJXinfo() { return *varInfo_; }
    QCheckBox& chkMultiple() { return *multiple_; }
    QCheckBox& Group(int index) { return *groups_.at(static_cast<size_t>(index)); }
    QComboBox& cboLookIn() { return *lookIn_; }
    QLineEdit& txtFilter() { return *filter_; }
    QListWidget& lstMultiple() { return *list_; }
    QPushButton& cmdSelect() { return *select_; }
    QPushButton& cmdOK() { return *ok_; }
    QPushButton& cmdCancel() { return *cancel_; }
    // The group boxes in the order they are shown.
    int GroupCount() const { return static_cast<int>(groups_.size()); }

    void Fill_List();
    void OK();

private:
    VariableArray& Variables() const;
    ChangeGroups CheckedGroups() const;
    std::vector<int> CheckedTargets() const;
    void Widen(bool wide);
    void Center_Form();
    void Refuse(const char* message);

    EditorState& state_;
    Mode mode_;
    int16_t current_;
    std::function<void()> saved_;
    std::function<void(bool)> setDirty_;
    jxaccess::FieldPtr working_;
    bool structureMark_ = false;
    int narrowWidth_ = 0;
    int frameWidth_ = 0;
    int listExtent_ = 0;
    jxvarinfo::qt::ucVarInfo* varInfo_ = nullptr;
    QCheckBox* multiple_ = nullptr;
    std::vector<QCheckBox*> groups_;
    std::vector<bool ChangeGroups::*> groupMembers_;
    QComboBox* lookIn_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace jxappl::qt
