#pragma once
// The free-text dialog of the popup picker: the operator describes an "other" (code 99) answer.
// The picker sets the properties, shows it modally and reads them back after it closed.
#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace jxupdate::qt {

inline constexpr const char* kDescriptionRequired = "A Description Must Be Entered!";
inline constexpr const char* kDescriptionRequiredTitle = "Error";

class frmPopup99 : public QDialog {
    Q_OBJECT
public:
    explicit frmPopup99(QWidget* parent = nullptr);

    std::string PopupCaption, PopupPrompt, PopupKey, PopupText;
    int16_t PopupLength = 0;
    bool PopupUpperCase = false;
    bool PopupCancel = true;

    // Shows the properties in the window; the picker calls it right before showing it.
    void Load();
    QLineEdit* txtPopupText() const { return text_; }
    QLabel* lblPopupPrompt() const { return prompt_; }
    QLabel* lblPopupKey() const { return key_; }
    QPushButton* cmdOk() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }
    // Characters refused with a beep, for tests.
    int Beeps() const { return beeps_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Confirm();

    QLabel* prompt_;
    QLabel* key_;
    QLineEdit* text_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int beeps_ = 0;
};

}  // namespace jxupdate::qt
