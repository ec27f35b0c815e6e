#pragma once
// A data-block box: a drop-down combo box whose text changes only by a choice from its list or
// by the program; every key press is swallowed, and its list is rebuilt each time it opens.
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

namespace xltojx::qt {

class DataBlockBox : public QComboBox {
    Q_OBJECT
public:
    explicit DataBlockBox(QWidget* parent, std::function<std::vector<std::string>()> list);
    void showPopup() override;
    // Replaces the list, keeping the text shown.
    void RebuildList();
    void SetText(const std::string& text);
    std::string Text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<std::vector<std::string>()> list_;
};

}  // namespace xltojx::qt
