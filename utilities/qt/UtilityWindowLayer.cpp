#include "utilities/qt/UtilityWindowLayer.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "utilities/UtilClass.h"
#include "utilities/UtilityWindows.h"
#include "utilities/qt/frmJXexport.h"
#include "utilities/qt/frmJXmove.h"
#include "utilities/qt/frmJXreorg.h"
#include "utilities/qt/frmJXutil.h"
#include "utilities/qt/frmSplash.h"

namespace jxutil::qt {
namespace {

std::map<UtilityWindow, QPointer<QWidget>>& Loaded() {
    static std::map<UtilityWindow, QPointer<QWidget>> loaded;
    return loaded;
}

QWidget* Find(UtilityWindow window) {
    const auto found = Loaded().find(window);
    return found == Loaded().end() ? nullptr : found->second.data();
}

// The wizards work on the program's operation objects; without the entry object there is none.
QWidget* Load(UtilityWindow window) {
    if (window == UtilityWindow::Menu) return new frmJXutil;
    UtilClass* utilities = ProgramUtilities().get();
    if (!utilities) return nullptr;
    if (window == UtilityWindow::Export) return new frmJXexport(utilities->Export());
    if (window == UtilityWindow::Reorg) return new frmJXreorg(utilities->Reorg());
    if (window == UtilityWindow::Move) return new frmJXmove(utilities->Move());
    return nullptr;
}

void Show(UtilityWindow window) {
    QWidget* widget = Find(window);
    if (!widget) {
        widget = Load(window);
        if (!widget) return;
        Loaded()[window] = widget;
    }
    widget->show();
}

void Hide(UtilityWindow window) {
    if (QWidget* widget = Find(window)) widget->hide();
}

void Unload(UtilityWindow window) {
    QWidget* widget = Find(window);
    Loaded().erase(window);
    if (!widget) return;
    if (auto* menu = qobject_cast<frmJXutil*>(widget)) menu->Unload();
    if (auto* wizard = qobject_cast<WizardFrame*>(widget)) wizard->Unload();
    widget->deleteLater();
    if (!AnyUtilityWindowLoaded()) QCoreApplication::quit();
}

bool Visible(UtilityWindow window) {
    const QWidget* widget = Find(window);
    return widget && widget->isVisible();
}

}  // namespace

void InstallUtilityWindowLayer() {
    InstallUtilityWindows({Show, Hide, Unload, Visible});
    InstallSplashProgress();
}

bool AnyUtilityWindowLoaded() {
    for (const auto& [window, widget] : Loaded())
        if (widget) return true;
    return false;
}

QWidget* LoadedWindow(UtilityWindow window) {
    return Find(window);
}

frmJXutil* LoadedMenu() {
    return qobject_cast<frmJXutil*>(Find(UtilityWindow::Menu));
}

}  // namespace jxutil::qt
