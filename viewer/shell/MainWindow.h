#pragma once
// What the application object and the start-up need of the viewer's main window; the window layer
// implements it, tests fake it.
#include <memory>

namespace viewer {

class Application;

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // Runs the window's own loading.
    virtual void Load() = 0;
    // The window keeps the object for as long as it lives.
    virtual void setApplicationObject(std::shared_ptr<Application> application) = 0;
    // Twips per screen pixel across and down.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // Places the window without showing it (pixels).
    virtual void PlaceHidden(int left, int top, int width, int height) = 0;
    virtual void Show() = 0;
    // Neither minimised nor maximised.
    virtual bool IsNormal() const = 0;
    virtual void Maximize() = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace viewer
