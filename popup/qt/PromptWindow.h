#pragma once
// The library's small question dialogs (frmLevels, frmNewKeyDialog): a label, a text box of two
// characters, OK (default) and Cancel (Esc), as a fixed tool window centred on the screen.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace popup::qt {

struct PromptLayout {
    const char* objectName;
    std::string caption;
    std::string label;
    bool boldLabel = false;
    const char* textName;
    int maxLength = 2;
    const char* okName = "OKButton";
    const char* cancelName = "CancelButton";
};

class PromptWindow : public QDialog {
public:
    // `ok` answers whether the typed text closes the dialog; `cancel` runs on Cancel and Esc.
    PromptWindow(const PromptLayout& layout, std::function<bool(const std::string&)> ok,
                 std::function<void()> cancel, QWidget* owner = nullptr);

protected:
    void reject() override;

private:
    std::function<bool(const std::string&)> ok_;
    std::function<void()> cancel_;
    QLineEdit* text_;
};

}  // namespace popup::qt
