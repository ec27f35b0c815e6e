#pragma once
// A splitter of named panes, each holding at most one control: panes are made by splitting a pane
// below or to the right and removed by name; sizes, minimums and size locks are in twips. The
// pane event (PanesResized) reports every change of the panes' sizes, so a control that lays out
// its own children in the panes can follow.
#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/PaneLayout.h"

namespace jxqt {

class SplitterBar;

class Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Splitter(QWidget* parent = nullptr);

    // The pane tree in pixels, for reading the panes' places.
    const PaneLayout& Layout() const { return layout_; }

    int Count() const { return layout_.Count(); }
    // The number of the named pane (any letter case); a name no pane has raises error 5.
    int PaneIndex(std::string_view name) const;
    const std::string& PaneName(int pane) const { return layout_.Name(pane); }
    void setPaneName(int pane, const std::string& name) { layout_.setName(pane, name); }
    int Split(int pane, SplitSide side, const std::string& newName = "");
    // The pane's control leaves the splitter's panes but stays as it is, shown or hidden.
    void Remove(std::string_view name);

    // Placing a control takes the one there out; nullptr only empties the pane.
    QWidget* Control(int pane) const;
    void setControl(int pane, QWidget* control);

    // The whole splitter and its panes, in twips.
    double Width() const;
    double Height() const;
    double PaneWidth(int pane) const;
    double PaneHeight(int pane) const;
    void setPaneWidth(int pane, double twips);
    void setPaneHeight(int pane, double twips);
    double MinWidth(int pane) const;
    double MinHeight(int pane) const;
    void setMinWidth(int pane, double twips);
    void setMinHeight(int pane, double twips);
    bool LockWidth(int pane) const { return layout_.LockWidth(pane); }
    bool LockHeight(int pane) const { return layout_.LockHeight(pane); }
    void setLockWidth(int pane, bool locked) { layout_.setLockWidth(pane, locked); }
    void setLockHeight(int pane, bool locked) { layout_.setLockHeight(pane, locked); }

    // Bar width in pixels; border style 0 none, 1 a single line around each pane.
    int BarWidth() const { return layout_.BarWidth(); }
    void setBarWidth(int pixels);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Places the controls and bars again.
    void Refresh();

signals:
    void PanesResized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Sync() const;
    void Arrange();

    mutable PaneLayout layout_;
    std::vector<QPointer<QWidget>> controls_;
    std::vector<SplitterBar*> bars_;
    std::vector<PaneRect> reported_;
    int borderStyle_ = 0;
};

}  // namespace jxqt
