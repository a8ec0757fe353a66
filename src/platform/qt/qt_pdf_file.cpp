/*
 * Gives Qt's PDF writer a device that collects its output in a 64 KiB buffer and passes it on to
 * an ArchivoEnCurso's hidden file. PdfEnCurso builds the writer on that device, and Termina then
 * either moves the hidden file to the target's name or discards it. GuardaPng encodes the picture
 * in memory before writing any bytes.
 */
#include "platform/qt/qt_pdf_file.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/qt/qt_fonts.h"

namespace platform::qt {

DispositivoEnCurso::DispositivoEnCurso(ArchivoEnCurso& archivo)
    : archivo_(archivo), buffer_(new char[kBuffer]) {}

bool DispositivoEnCurso::Vacia() noexcept {
    if (lleno_ > 0) {
        archivo_.Escribe(buffer_.get(), lleno_);
        lleno_ = 0;
    }
    // The result also reflects failures from earlier writes, not only this flush.
    return archivo_.Error() == 0;
}

qint64 DispositivoEnCurso::readData(char*, qint64) { return -1; }

qint64 DispositivoEnCurso::writeData(const char* datos, qint64 n) {
    if (n < 0 || archivo_.Error() != 0) return -1;
    std::size_t resto = static_cast<std::size_t>(n);
    // What would only pass through the buffer goes straight on (a font, a picture).
    if (lleno_ == 0 && resto >= kBuffer) return archivo_.Escribe(datos, resto) ? n : -1;
    while (resto > 0) {
        if (lleno_ == kBuffer && !Vacia()) return -1;
        const std::size_t k = std::min(resto, kBuffer - lleno_);
        std::memcpy(buffer_.get() + lleno_, datos, k);
        lleno_ += k;
        datos += k;
        resto -= k;
    }
    return n;
}

namespace {

// The writer for the print, on the hidden file once it is made; without one (the file
// could not be made) the writer has nowhere to write and the job cannot begin.
std::unique_ptr<QPdfWriter> Escritor(ArchivoEnCurso& archivo, DispositivoEnCurso& dispositivo,
                                     const std::string& titulo) {
    QIODevice* salida = nullptr;
    // When opening fails, the writer gets a null device, so the job fails when its painter begins.
    if (archivo.Abre() == 0 && dispositivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) salida = &dispositivo;
    auto pdf = std::make_unique<QPdfWriter>(salida);
    pdf->setTitle(ToQString(titulo));
    return pdf;
}

}  // namespace

PdfEnCurso::PdfEnCurso(const std::string& destino, const std::string& titulo)
    : archivo_(destino), dispositivo_(archivo_), hoja_(Escritor(archivo_, dispositivo_, titulo)) {}

PdfEnCurso::~PdfEnCurso() {
    if (terminado_) return;
    hoja_.abort();
    archivo_.Descarta();
}

bool PdfEnCurso::Termina() noexcept {
    if (terminado_) return bien_;
    terminado_ = true;
    hoja_.finish();
    // Vacia writes out the last buffered bytes; that must happen after finish has produced the
    // file's tail.
    if (hoja_.failed() || !dispositivo_.Vacia()) {
        error_ = archivo_.Error();
        archivo_.Descarta();
        return bien_ = false;
    }
    if (hoja_.pagesSent() == 0) {
        archivo_.Descarta();
        return bien_ = true;
    }
    error_ = archivo_.PonEnSuSitio();
    return bien_ = error_ == 0;
}

int GuardaPng(const QImage& imagen, const std::string& ruta) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding fully before writing means a picture that cannot be encoded leaves the path
    // untouched.
    if (!buffer.open(QIODevice::WriteOnly) || !imagen.save(&buffer, "PNG")) return EIO;
    return EscribeEntero(ruta, bytes.toStdString());
}

}  // namespace platform::qt
