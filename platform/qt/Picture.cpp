#include "platform/qt/Picture.h"

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxqt {

std::shared_ptr<Picture> LoadPicture(const std::string& path) {
    QImage image(QString::fromStdString(files::resolve(path)));
    if (image.isNull()) throw vb::Error(481, "LoadPicture", "Invalid picture");
    return std::make_shared<Picture>(std::move(image));
}

}  // namespace jxqt
