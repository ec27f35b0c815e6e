#pragma once
// The import's picker window over the ViewPicker model.
#include <QDialog>

class QListWidget;

namespace jxselect {
class ViewPicker;
}  // namespace jxselect

namespace jxselect::qt {

class frmPickView : public QDialog {
public:
    frmPickView(ViewPicker& picker, QWidget* owner);
    QListWidget* GridView() const { return gridView_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc: Cancel.
    void reject() override;

private:
    void PullChecks();
    void PushChecks();

    ViewPicker& picker_;
    QListWidget* gridView_;
};

// Shows the picker centred on the screen, owned by `owner`.
void DisplayPickView(ViewPicker& picker, QWidget* owner);

}  // namespace jxselect::qt
