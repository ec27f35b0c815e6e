#pragma once
// A tab strip whose selection change can be refused before it happens: a click on another tab
// first asks BeforeClick, and only a yes moves the selection and raises Click. Tabs count from 1.
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace popup::qt {

class TabStrip : public QWidget {
public:
    TabStrip(const std::vector<std::string>& captions, QWidget* parent = nullptr);

    int SelectedTab() const { return bar_->currentIndex() + 1; }
    // Selects as a click on the tab would: false when BeforeClick refused the change.
    bool ClickTab(int tab);
    // Selects without asking and without raising Click (code that fills the control).
    void SetSelectedTab(int tab);
    // Height in pixels of the row of tabs.
    int TabRowHeight() const;
    QTabBar& Bar() { return *bar_; }

    std::function<bool(int from, int to)> BeforeClick;
    std::function<void(int tab)> Click;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabBar* bar_;
    QWidget* panel_;
};

}  // namespace popup::qt
