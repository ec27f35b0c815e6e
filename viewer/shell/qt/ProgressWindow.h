#pragma once
// What the two progress windows share: a fixed dialog without a close box, sized in twips and centred
// on the screen, that only the program may close.
#include <QDialog>

namespace viewer::qt {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(QWidget* owner, int widthTwips, int heightTwips);
    // The program's close, which always goes through.
    void Unload();

protected:
    // A close the user asks for is refused.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool unloading_ = false;
};

// Centred on the screen the window is on.
void CentreOnScreen(QWidget& window);
// Centred over another window.
void CentreOver(QWidget& window, const QWidget& over);

}  // namespace viewer::qt
