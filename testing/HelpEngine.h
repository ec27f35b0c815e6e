#pragma once
// The help engine a program with a display gets, for tests on the offscreen platform: help
// requests reach jxqt::OpenHelpFile, whose messages and shell opens keep their headless answers.
#include <QCoreApplication>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/ShellOpen.h"
#include "platform/ui/Ui.h"

namespace jxtesting {

class HelpEngine {
public:
    HelpEngine() {
        ui::Hooks hooks;
        hooks.doEvents = [] { QCoreApplication::processEvents(); };
        hooks.showHelp = jxqt::OpenHelpFile;
        ui::InstallHooks(std::move(hooks));
    }
    ~HelpEngine() { jxqt::InstallQtDialogs(); }
    HelpEngine(const HelpEngine&) = delete;
    HelpEngine& operator=(const HelpEngine&) = delete;
};

}  // namespace jxtesting
