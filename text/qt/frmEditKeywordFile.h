#pragma once
// The keyword-file editor: the file's text in a plain text box, saved by "Ok", dropped by
// "Cancel" or the close box. Laid out in twips as the design gives them.
#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace jxtext::qt {

class frmEditKeywordFile : public QDialog {
    Q_OBJECT
public:
    // `text` as the library holds it: lines ended by CR LF.
    explicit frmEditKeywordFile(const std::string& text);

    bool CancelSave() const { return cancelSave_; }
    // After "Ok": the edited text, lines ended by CR LF.
    const std::string& EditWindowText() const { return editWindowText_; }

    QPlainTextEdit& txtEditWindow() const { return *txtEditWindow_; }
    QPushButton& cmdOk() const { return *cmdOk_; }
    QPushButton& cmdCancel() const { return *cmdCancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Unload(bool cancelSave);

    QPlainTextEdit* txtEditWindow_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    bool cancelSave_ = false;
    bool unloadingByButton_ = false;
    std::string editWindowText_;
};

// Plugs the window into the library's editor hook.
void InstallKeywordEditorWindow();

}  // namespace jxtext::qt
