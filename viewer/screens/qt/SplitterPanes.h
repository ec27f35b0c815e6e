/*
 * Adapts a jxqt::Splitter to the PaneTree interface, so that layout code can work with pane
 * numbers and control names alone. Pane calls go straight to the splitter, while calls that take a
 * control name first turn it into a widget through the function given at construction. A name that
 * finds no widget raises error 5. The splitter is held by reference, so it must outlive this
 * object.
 */
#pragma once
// The main window's splitter as the pane layout drives it: controls by their object names.
#include <QWidget>
#include <functional>

#include "platform/qt/Splitter.h"
#include "viewer/screens/SplitterLayout.h"

namespace viewer::qt {

class SplitterPanes : public PaneTree {
public:
    using ControlByName = std::function<QWidget*(const std::string& name)>;
    SplitterPanes(jxqt::Splitter& splitter, ControlByName controls)
        : splitter_(splitter), controls_(std::move(controls)) {}

    int Count() const override { return splitter_.Count(); }
    int PaneIndex(const std::string& name) const override { return splitter_.PaneIndex(name); }
    void setPaneName(int pane, const std::string& name) override { splitter_.setPaneName(pane, name); }
    // The side is cast without a range check, so callers must pass a value of jxqt::SplitSide.
    int Split(int pane, int side, const std::string& newName) override {
        return splitter_.Split(pane, static_cast<jxqt::SplitSide>(side), newName);
    }
    const std::string& PaneName(int pane) const override { return splitter_.PaneName(pane); }
    void Remove(const std::string& name) override { splitter_.Remove(name); }
    std::string Control(int pane) const override;
    // An empty name is not looked up: it passes nullptr to the splitter for that pane.
    void setControl(int pane, const std::string& control) override;
    void HideControl(const std::string& control) override;
    double Width() const override { return splitter_.Width(); }
    double Height() const override { return splitter_.Height(); }
    double PaneWidth(int pane) const override { return splitter_.PaneWidth(pane); }
    double PaneHeight(int pane) const override { return splitter_.PaneHeight(pane); }
    void setPaneWidth(int pane, double twips) override { splitter_.setPaneWidth(pane, twips); }
    void setPaneHeight(int pane, double twips) override { splitter_.setPaneHeight(pane, twips); }
    void setMinWidth(int pane, double twips) override { splitter_.setMinWidth(pane, twips); }
    void setMinHeight(int pane, double twips) override { splitter_.setMinHeight(pane, twips); }
    void setLockWidth(int pane, bool locked) override { splitter_.setLockWidth(pane, locked); }
    void setLockHeight(int pane, bool locked) override { splitter_.setLockHeight(pane, locked); }

private:
    QWidget& Named(const std::string& control) const;

    jxqt::Splitter& splitter_;
    ControlByName controls_;
};

}  // namespace viewer::qt
