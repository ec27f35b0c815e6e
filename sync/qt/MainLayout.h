#pragma once
// Where the main window's controls go for a client area and a splitter position, all in twips.
#include "sync/qt/TwipRect.h"

namespace jxsync::qt {

inline constexpr double kInitialSplitRatio = 0.65;
inline constexpr double kSplitBarHeight = 80;
// The splitter stays this far from the top and the bottom of the client area.
inline constexpr double kSplitMargin = 2000;
inline constexpr double kMinLogHeight = 1000;

struct MainLayout {
    TwipRect imgSplit, fraButtons, fraGrid, fraLog;
    // Inside their frames.
    TwipRect txtLog, grdRecords;
    TwipRect cmdSend, cmdRemove, cmdReceive, cmdRefresh;
};

struct MainLayoutInput {
    double clientWidth = 0;
    double clientHeight = 0;
    double splitRatio = kInitialSplitRatio;
    double statusHeight = 0;
    // The buttons' own sizes; Refresh takes Send's.
    double buttonWidth = 0;
    double buttonHeight = 0;
};

MainLayout ArrangeControls(const MainLayoutInput& input);

}  // namespace jxsync::qt
