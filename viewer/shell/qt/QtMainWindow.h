#pragma once
// The Qt side of the main window's placing, showing and enabling; the viewer's main window builds
// its Load and its screens on it.
#include <QMainWindow>
#include <QRect>
#include <memory>

#include "viewer/shell/MainWindow.h"

namespace viewer::qt {

class QtMainWindow : public QMainWindow, public MainWindow {
    Q_OBJECT
public:
    explicit QtMainWindow(QWidget* parent = nullptr);

    void setApplicationObject(std::shared_ptr<Application> application) override;
    const std::shared_ptr<Application>& ApplicationObject() const { return application_; }
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    // The rectangle is the window's outer frame, as closing saves it.
    void PlaceHidden(int left, int top, int width, int height) override;
    void Show() override;
    bool IsNormal() const override;
    void Maximize() override;
    void setEnabled(bool enabled) override;

private:
    std::shared_ptr<Application> application_;
    QRect placed_;
};

}  // namespace viewer::qt
