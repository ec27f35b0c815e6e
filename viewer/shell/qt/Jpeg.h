#pragma once
// A picture written as a JPEG file.
#include <QImage>
#include <cstdint>
#include <string>

namespace viewer::qt {

// True when the file was written at that quality (0 to 100).
bool SaveJPEG(const QImage& picture, const std::string& path, int32_t quality);

}  // namespace viewer::qt
