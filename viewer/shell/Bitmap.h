#pragma once
// A picture written as a 24-bit BMP file.
#include <cstdint>
#include <string>
#include <vector>

namespace viewer {

// A picture's pixels, rows top-down, each 0xAARRGGBB.
struct Pixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> argb;
};

// The whole file: 14-byte file header, 40-byte info header, one zero colour entry, then the rows
// bottom-up, blue-green-red, each padded to four bytes.
std::string BitmapFileBytes(const Pixels& picture);
// Replaces the file at `path`; any failure says so in a message and leaves an old file as it was.
void SaveBitmap(const Pixels& picture, const std::string& path);

}  // namespace viewer
