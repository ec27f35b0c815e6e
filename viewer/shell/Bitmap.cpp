/*
 * Builds the whole BMP file in memory first, then hands the finished bytes to the output-file
 * writer in one call. Fields are appended strictly in file order, so a field added, dropped or
 * resized moves everything after it and the pixel offset must follow.
 */
#include "viewer/shell/Bitmap.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "viewer/shell/OutputFile.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// 14 bytes of file header, 40 of info header and 4 for the single colour entry make 58.
constexpr uint32_t kPixelOffset = 58;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr const char* kSaveFailed = "An error occurred while saving bitmap.";

// Low byte first, as BMP requires, whatever the byte order of the machine.
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

std::string BitmapFileBytes(const Pixels& picture) {
    const uint32_t width = static_cast<uint32_t>(picture.width),
                   height = static_cast<uint32_t>(picture.height);
    // Rounds up to a multiple of four: a width of 5 needs 15 bytes, and 18 / 4 * 4 gives 16.
    const uint32_t rowLength = (width * 3 + 3) / 4 * 4;
    const uint32_t imageSize = rowLength * height;
    std::string out;
    out.reserve(kPixelOffset + imageSize);
    out += "BM";
    Put32(out, kPixelOffset + imageSize);
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, kPixelOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    // A positive height tells readers that the rows are stored bottom-up, which the loop below
    // must match.
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    out.append(20, '\0');  // image size, resolutions and colour counts
    Put32(out, 0);         // the one colour-table entry
    // The test runs before the decrement, so the unsigned counter still handles row 0 and a height
    // of 0 writes no rows.
    for (uint32_t row = height; row-- > 0;) {
        const size_t start = out.size();
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = picture.argb[row * width + x];
            out += static_cast<char>(p & 0xFF);
            out += static_cast<char>((p >> 8) & 0xFF);
            out += static_cast<char>((p >> 16) & 0xFF);
        }
        // Fills up to rowLength; at a width of 5 that is one zero byte.
        out.append(start + rowLength - out.size(), '\0');
    }
    return out;
}

void SaveBitmap(const Pixels& picture, const std::string& path) {
    try {
        ReplaceOutputFile(path, BitmapFileBytes(picture), "SaveBitmap");
    } catch (const vb::Error& e) {
        ui::MsgBox(std::string(kSaveFailed) + "\r\n" + e.Description(), ui::vbOKOnly, ProgramTitle());
    }
}

}  // namespace viewer
