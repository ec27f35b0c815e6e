#pragma once
// Where the send window's controls go for its inner area and splitter position, all in twips.
#include "sync/qt/TwipRect.h"

namespace jxsync::qt {

inline constexpr double kInitialUploadSplit = 0.5;
// The splitter stays this far from either side.
inline constexpr double kUploadSplitMargin = 300;

struct UploadLayout {
    TwipRect imgSplit, FolderTree, tvTemplates, cmdGo;
};

UploadLayout LayoutUploadWindow(double innerWidth, double innerHeight, double splitPosition);

}  // namespace jxsync::qt
