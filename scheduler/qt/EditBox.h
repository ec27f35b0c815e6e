#pragma once
// A text box of the task editor: it may select its whole text when it gets the focus, and it keeps
// the selection it had when the focus left, so that a button can replace it afterwards.
#include <QLineEdit>
#include <optional>

namespace sched::qt {

class EditBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EditBox(bool selectAllOnFocus, QWidget* parent = nullptr);
    // Replaces the selection (or inserts at the caret) as it was when the box last had the focus.
    void ReplaceSelection(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Selection {
        int start;
        int length;
    };
    bool selectAllOnFocus_;
    std::optional<Selection> kept_;
};

}  // namespace sched::qt
