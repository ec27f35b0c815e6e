#include "platform/qt/Install.h"

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"

namespace jxqt {

void InstallWindowLayer() {
    InstallQtDialogs();
    InstallQtEventLoop();
}

}  // namespace jxqt
