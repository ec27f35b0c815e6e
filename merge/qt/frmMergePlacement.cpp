// The main window's placement and settings at its start and end.
#include <QAction>
#include <QCoreApplication>

#include "merge/MergeState.h"
#include "merge/qt/MergeSettings.h"
#include "merge/qt/frmMerge.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/registry/Registry.h"

namespace jxmerge::qt {
namespace {

constexpr int kMinimumWidth = 8985, kMinimumHeight = 6480;

}  // namespace

bool frmMerge::LoadPlacementAndSettings() {
    // The settings come first: creating the "Window" values would create a missing program key.
    const std::optional<std::string> folder =
        ReadRegSettings(QCoreApplication::applicationDirPath().toStdString());
    if (!folder) return false;
    if (!registry::OpenKey(kWindowKey)) CreateRegWindowInfo();
    const jxqt::WindowPlacement placement = jxqt::ReadWindowPlacement(kWindowKey, {}, kStateValue);
    jxqt::ApplyPlacement(*this, placement, {QSize(kMinimumWidth, kMinimumHeight), false});
    Merge().MergeFolder = *folder;
    mnuAutoPRefix().setChecked(Merge().AutoPrefix);
    return true;
}

void frmMerge::WriteRegWindowInfo() {
    jxqt::WindowPlacement placement = jxqt::PlacementOf(*this);
    // A window closed minimised opens normal.
    if (placement.windowState == jxqt::vbMinimized) placement.windowState = jxqt::vbNormal;
    jxqt::WriteWindowPlacement(kWindowKey, placement, kStateValue);
}

}  // namespace jxmerge::qt
