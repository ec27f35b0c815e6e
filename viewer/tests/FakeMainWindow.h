/*
 * Stands in for the real main window by noting calls as text, in order, and keeping the
 * application it is handed. Tests set `normal` to steer the maximising and use the two callbacks
 * to act, or throw, in the middle of an operation.
 */
#pragma once
// A main window that records what the application object and the start-up ask of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer/shell/Application.h"
#include "viewer/shell/MainWindow.h"

namespace viewer::testing {

class FakeMainWindow : public MainWindow {
public:
    void Load() override {
        calls.push_back("Load");
        if (onLoad) onLoad();
    }
    void setApplicationObject(std::shared_ptr<Application> application) override {
        calls.push_back("setApplicationObject");
        held = std::move(application);
    }
    // The scales differ, so swapped axes show in the result: 4800 twips give 320 pixels across but
    // 400 down.
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 12; }
    void PlaceHidden(int left, int top, int width, int height) override {
        calls.push_back("PlaceHidden " + std::to_string(left) + " " + std::to_string(top) + " " +
                        std::to_string(width) + " " + std::to_string(height));
    }
    void Show() override { calls.push_back("Show"); }
    bool IsNormal() const override { return normal; }
    void Maximize() override { calls.push_back("Maximize"); }
    // The value is stored before the callback runs, so it stands even when the callback throws.
    // This call is not added to `calls`.
    void setEnabled(bool value) override {
        enabled = value;
        if (onEnabled) onEnabled(value);
    }

    std::vector<std::string> calls;
    std::shared_ptr<Application> held;
    bool normal = true;
    bool enabled = true;
    std::function<void()> onLoad;
    std::function<void(bool)> onEnabled;
};

}  // namespace viewer::testing
