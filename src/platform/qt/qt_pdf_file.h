// Printing into a PDF file, whole or not at all: the program's "PDF file" printer and the
// developer tools print through it; a page picture is saved the same way.
//
//   platform::qt::PdfEnCurso pdf(ruta, titulo);
//   ... draw on pdf.hoja(), newPage() between sheets ...
//   if (!pdf.Termina()) ... the file was not written (pdf.error() says why) ...
#pragma once

#include <QIODevice>

class QImage;

#include <cstddef>
#include <memory>
#include <string>

#include "platform/qt/qt_surface.h"
#include "platform/written_file.h"

namespace platform::qt {

// The device Qt's PDF writer writes to: the hidden file of an ArchivoEnCurso, through a
// buffer taken when the device is made. Qt does not look at what its writes return, so
// the first failure is kept by the file, and nothing is written after it.
class DispositivoEnCurso final : public QIODevice {
public:
    explicit DispositivoEnCurso(ArchivoEnCurso& archivo);
    bool isSequential() const override { return true; }
    // Writes what the buffer holds: false once anything failed.
    bool Vacia() noexcept;

protected:
    qint64 readData(char* datos, qint64 n) override;
    qint64 writeData(const char* datos, qint64 n) override;

private:
    static constexpr std::size_t kBuffer = std::size_t{64} << 10;
    ArchivoEnCurso& archivo_;
    std::unique_ptr<char[]> buffer_;
    std::size_t lleno_ = 0;
};

// One print into a PDF file: A4, the whole sheet, as PrinterSurface lays it out. The pages
// go to a hidden file of this print's own beside the target, opened by the path's bytes
// (a folder whose name is not UTF-8 is written to as any other), and take the target's
// name only once all of them are on disk.
class PdfEnCurso {
public:
    // destino: a path, as the file system has it; titulo: the document's title, a text.
    // The hidden file is made at once; when it cannot be, nothing is drawn and Termina
    // says so.
    PdfEnCurso(const std::string& destino, const std::string& titulo);
    // Not ended by Termina (a print that threw half way, memory running out): the job is
    // dropped and the hidden file removed, with nothing that needs memory. A file at the
    // target's name stays as it was.
    ~PdfEnCurso();
    PdfEnCurso(const PdfEnCurso&) = delete;
    PdfEnCurso& operator=(const PdfEnCurso&) = delete;

    PrinterSurface& hoja() { return hoja_; }

    // Ends the job. Sheets sent take the target's name once they are all on disk; a job
    // that sent none writes nothing, and has not failed for that. false when the file
    // could not be written whole: the hidden file is removed and a file at the name stays
    // byte for byte as it was. Once only: later calls say the same.
    bool Termina() noexcept;
    // Why the file was not written: the system's code, or 0 when the print itself failed
    // (memory running out).
    int error() const { return error_; }

private:
    ArchivoEnCurso archivo_;
    DispositivoEnCurso dispositivo_;  // before hoja_: the writer in it writes here until it goes
    PrinterSurface hoja_;
    int error_ = 0;
    bool terminado_ = false;
    bool bien_ = false;
};

// Saves the picture as a PNG file at `ruta` (a path, opened by its bytes), whole or not at
// all: 0 or the system's code (EIO when the picture could not be encoded).
int GuardaPng(const QImage& imagen, const std::string& ruta);

}  // namespace platform::qt
