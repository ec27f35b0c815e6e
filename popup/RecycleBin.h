#pragma once
// The trash lives in the file layer; the popup code keeps calling it by these names.
#include "platform/fs/RecycleBin.h"

namespace popup {

using files::RecycleFiles;
using files::RecycleFilesOk;
using files::RestoreRecycled;

}  // namespace popup
