#include "platform/qt/qt_picture_holder.h"

#include "platform/qt/qt_desktop.h"

namespace platform::qt {

namespace {

constexpr double kTwipsPorMetro = 1440.0 / 0.0254;
constexpr double kTwipsPorPixelSinResolucion = 15;

// What a picture read from a file reports when the file names no resolution: the
// default every new image gets.
int ResolucionPorDefecto() {
    static const int d = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    return d;
}

double TwipsPorPixel(int puntosPorMetro) {
    if (puntosPorMetro <= 0 || puntosPorMetro == ResolucionPorDefecto()) return kTwipsPorPixelSinResolucion;
    return kTwipsPorMetro / puntosPorMetro;
}

}  // namespace

bool QtPictureHolder::load(const std::string& path) {
    // The path is the file system's own (the lookup's), taken byte for byte.
    QImage img = LeeImagen(path);
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return false;
    image_ = std::move(img);
    widthTwips_ = image_.width() * TwipsPorPixel(image_.dotsPerMeterX());
    heightTwips_ = image_.height() * TwipsPorPixel(image_.dotsPerMeterY());
    return true;
}

}  // namespace platform::qt
