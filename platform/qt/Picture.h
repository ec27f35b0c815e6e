#pragma once
// The platform's picture object: a bitmap a caller hands to a window (a banner, a button image).
#include <QImage>
#include <memory>
#include <string>

#include "platform/vb/Variant.h"

namespace jxqt {

class Picture : public vb::Object {
public:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    std::string TypeName() const override { return "Picture"; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// A picture from a bitmap file (any format Qt reads); 481 "Invalid picture" when it can't be read.
std::shared_ptr<Picture> LoadPicture(const std::string& path);

}  // namespace jxqt
