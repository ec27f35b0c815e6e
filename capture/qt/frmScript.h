#pragma once
// The generated hook script shown for copying: made afresh from the current configuration at
// each opening, edited freely, written nowhere.
#include <QDialog>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace jxcapture::qt {

class frmScript : public QDialog {
    Q_OBJECT
public:
    explicit frmScript(QWidget* owner);

    QPlainTextEdit& txtScript() { return *text_; }
    QMenu& mnuEdit() { return *edit_; }
    QAction& mnuUndo() { return *undo_; }
    QAction& mnuCut() { return *cut_; }
    QAction& mnuCopy() { return *copy_; }
    QAction& mnuPaste() { return *paste_; }
    QAction& mnuDelete() { return *delete_; }
    QAction& mnuSelectAll() { return *selectAll_; }
    QAction& mnuExit() { return *exit_; }

    void GenerateScript();
    void Cut();
    void Copy();
    void Paste();
    void Delete();

private:
    QPlainTextEdit* text_;
    QMenu* edit_;
    QAction* undo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
    QAction* selectAll_;
    QAction* exit_;
};

}  // namespace jxcapture::qt
