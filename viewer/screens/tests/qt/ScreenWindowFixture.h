/*
 * Builds the main window and its screens for a test and takes them down again. The screens
 * installer has to be in place before the window is created, and the window goes before the
 * application object does. Tests then call Open to load the sample and Show to change tabs.
 */
#pragma once
// The main window with its screens over a copy of the sample application.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/Splitter.h"
#include "testing/QtTesting.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer::testing {

class ScreenWindowFixture : public SampleFixture {
protected:
    // Qt needs its application object before any widget is created.
    ScreenWindowFixture() { jxtesting::App(); }
    void SetUp() override {
        SampleFixture::SetUp();
        qt::InstallScreens();
        // The size goes into the state before the window is constructed from it.
        TheViewerState().windowWidth = 12000;
        TheViewerState().windowHeight = 8000;
        window = new qt::frmMain(TheViewerState());
        application = Application::Create(*window);
        screens = qt::ScreensOf(*window);
        ASSERT_TRUE(screens);
    }
    void TearDown() override {
        window->close();
        delete window;
        application.reset();
        // The installer is static and would otherwise carry over into later tests.
        qt::frmMain::setScreensInstaller({});
        SampleFixture::TearDown();
    }
    // The result converts to false on success.
    void Open() { ASSERT_FALSE(application->OpenApplication(AppPath())); }
    // Selects the tab as a user would, then runs the event loop briefly so that pending layout and
    // painting can happen.
    void Show(jxselect::jxScreenTypes screen) {
        window->Frame().SelectTab(*TabIndexOfScreen(screen));
        window->Sync();
        QTest::qWait(20);
    }
    // The window with its frame as large as `screen`, as a maximised window opens.
    void FillScreen(QSize screen) {
        // The frame's size is known only once the window is shown. A frame adding 8 by 30 pixels
        // leaves 1016 by 738 of a 1024 by 768 screen.
        window->show();
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(screen - frame);
        QApplication::processEvents();
    }
    QWidget* Pane(int pane) { return window->ssSplit().Control(pane); }
    // An empty pane gives an empty name.
    std::string PaneControl(int pane) {
        QWidget* control = Pane(pane);
        return control ? control->objectName().toStdString() : std::string();
    }
    void Screenshot(const char* name) {
        QTest::qWait(30);
        jxtesting::Screenshot(*window, name);
    }

    qt::frmMain* window = nullptr;
    std::shared_ptr<Application> application;
    qt::ScreenSet* screens = nullptr;
};

}  // namespace viewer::testing
