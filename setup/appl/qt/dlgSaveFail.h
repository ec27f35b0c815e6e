#pragma once
// "File Access Error": the commit of a save could not replace a file. It tells who holds it, as far
// as the lock service can say, and offers Retry, Save As and Cancel.
#include <QDialog>
#include <cstdint>

#include "setup/appl/EditorState.h"
#include "setup/appl/SaveFailForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace jxappl::qt {

class dlgSaveFail : public QDialog {
    Q_OBJECT
public:
    dlgSaveFail(const SaveFailForm& form, EditorState& state, QWidget* owner = nullptr);

    SaveFailChoice Choice() const { return choice_; }
    QLabel& lblMessage() { return *message_; }
    QTreeWidget& lstUsers() { return *users_; }
    QPushButton& cmdRetry() { return *retry_; }
    QPushButton& cmdSaveAs() { return *saveAs_; }
    QPushButton& cmdCancel() { return *cancel_; }

    // Shown modally over `owner`; the close box counts as Retry. Without anyone to answer (no
    // display): Cancel.
    static SaveFailChoice Show(const SaveFailForm& form, EditorState& state, QWidget* owner);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SaveAs();
    void Close(SaveFailChoice choice);

    EditorState& state_;
    QGroupBox* frame_ = nullptr;
    QLabel* message_ = nullptr;
    QTreeWidget* users_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SaveFailChoice choice_ = SaveFailChoice::Retry;
};

}  // namespace jxappl::qt
