#include "viewer/shell/qt/Jpeg.h"

#include "platform/qt/Text.h"

namespace viewer::qt {

bool SaveJPEG(const QImage& picture, const std::string& path, int32_t quality) {
    return !picture.isNull() && picture.save(jxqt::FromAnsi(path), "JPG", quality);
}

}  // namespace viewer::qt
