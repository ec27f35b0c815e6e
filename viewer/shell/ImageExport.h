#pragma once
// File > Save Image As...: the name offered for a picture of the current screen, and which writer
// a chosen name takes.
#include <cstdint>
#include <string>

namespace viewer {

// The application's path without extension and the screen's suffix (" - Control"); none on Add.
std::string ImageFileName(const std::string& applicationFile, int32_t screen);
// A name ending in ".BMP" in any case is written as a bitmap, every other one as JPEG.
bool IsBitmapName(const std::string& path);

}  // namespace viewer
