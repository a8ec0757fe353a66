// The engine's picture holder on Qt: reads a picture file to learn its size in twips.
#pragma once

#include <QImage>

#include <string>

#include "platform/surface.h"

namespace platform::qt {

class QtPictureHolder final : public PictureHolder {
public:
    // False for a missing or unreadable file and for a picture without width or height;
    // the size then stays that of the picture loaded before.
    bool load(const std::string& path) override;
    // At the picture's own resolution; 15 twips a pixel when the file gives none.
    double widthTwips() const override { return widthTwips_; }
    double heightTwips() const override { return heightTwips_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    double widthTwips_ = 0, heightTwips_ = 0;
};

}  // namespace platform::qt
