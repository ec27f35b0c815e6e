#pragma once
// The pop-up menu window: a column of large coloured buttons, chosen by a click or by the key of
// the item's number (1-9) or letter (A-Z), Esc for none.
#include <QDialog>
#include <cstdint>
#include <vector>

class QPushButton;

namespace jxtool::qt {

class frmJXmenu : public QDialog {
public:
    frmJXmenu();

    int32_t Selection() const { return selection_; }
    void setSelection(int32_t value) { selection_ = value; }

    void AddItem(const std::string& caption);
    void RemoveItems();
    // Colours are automation colours (blue, green, red from high to low).
    void ShowMenu(uint32_t backColor, uint32_t menuColor);
    const std::vector<QPushButton*>& Items() const { return items_; }
    // Esc; the window has no close box.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the key chose an item or cancelled.
    bool HandleKey(QKeyEvent* event);
    void Choose(int32_t item);

    int32_t selection_ = 0;
    std::vector<QPushButton*> items_;
};

}  // namespace jxtool::qt
