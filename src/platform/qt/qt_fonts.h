// The fonts the markup names, served by the fonts of this system, with metrics that grow
// exactly in proportion to the size: every advance is taken once from the outlines at a
// fixed reference size with hinting off and then only multiplied by the size, so a page
// breaks into the same lines at every zoom and on the printer.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;

namespace platform::qt {

// QString for a cp1252 text and back (characters without a byte become '?').
QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& s);

enum class Familia { Serif, Sans, Mono, Symbol, MtExtra };

// The family that stands in for a font name of the markup ("Times New Roman", "Arial",
// "Courier New", "Symbol", "MT Extra"; case-blind). Unknown names get the serif family,
// as the text font of the page.
Familia FamiliaDeNombre(std::string_view name);

// One family in one style: for every byte, the face that has its character, the glyph
// and its advance in ems; and the line metrics in ems.
class TablaFuente {
public:
    struct Glifo {
        int cara = 0;         // index into caras()
        quint32 indice = 0;   // glyph in that face
        double avance = 0;    // ems
    };
    struct Cara {
        int id = 0;                  // registry id of the face (for the drawing cache)
        bool oblicuaSintetica = false;  // no italic file: the upright face is slanted
        bool codigosSymbol = false;  // glyphs found by the codes of the Symbol font, not Unicode
    };

    double ascenso = 0;     // ems above the baseline
    double descenso = 0;    // ems below it
    std::array<Glifo, 256> glifos{};
    std::vector<Cara> caras;
    std::array<char32_t, 256> caracteres{};  // the Unicode character each byte shows

    // Width of a text in ems (the sum of its advances; no kerning).
    double AnchoEms(std::string_view bytes) const {
        double s = 0;
        for (char c : bytes) s += glifos[static_cast<unsigned char>(c)].avance;
        return s;
    }
    // Whether the face serving a byte really has its character.
    bool Tiene(unsigned char byte) const { return tiene_[byte]; }

private:
    friend class Fuentes;
    std::array<bool, 256> tiene_{};
};

// Glyphs of texts drawn one after another, kept back so that they reach the painter as one
// glyph run: a printer then writes one text object for them instead of one per glyph.
// They share face, size, colour and baseline, and each glyph keeps the position it would
// have had drawn alone.
struct TramoGlifos {
    int cara = -1;  // registry id of the face; -1 when nothing is kept
    long long tamano = 0;  // the size as the drawing cache keys it
    double baseline = 0;
    QColor color;
    QRawFont fuente;
    QList<quint32> indices;
    QList<QPointF> posiciones;  // from (0, baseline)

    bool vacio() const { return cara < 0; }
};

// The faces and tables of the process, kept until it ends. Needs a QGuiApplication.
class Fuentes {
public:
    static Fuentes& Global();

    const TablaFuente& Tabla(Familia f, bool negrita, bool cursiva);

    // Draws the bytes with the baseline's left end at (x, baseline) in device pixels, in
    // a font of emPx pixels per em; glyphs stand where the advances of the table put them.
    // With a run, glyphs that can join it are only added to it (what it held before is
    // drawn first when they cannot); the rest is drawn at once, after the run. puede, when
    // given, is asked before each drawing call into the painter: false draws nothing more
    // (and drops the run).
    void Dibuja(QPainter& p, const TablaFuente& t, std::string_view bytes, double x, double baseline,
                double emPx, const QColor& color, bool subrayado, bool tachado, TramoGlifos* tramo = nullptr,
                const std::function<bool()>& puede = {});
    // Draws what the run holds and empties it; false when puede refused.
    bool Vacia(QPainter& p, TramoGlifos& tramo, const std::function<bool()>& puede = {});

    // The file a face came from (empty when the system's font matching supplied it).
    QString ArchivoDeCara(int id) const;
    // The face at reference size (for tests: which characters it has).
    const QRawFont& CaraReferencia(int id) const { return caras_[static_cast<size_t>(id)].referencia; }

private:
    Fuentes() = default;
    struct RegistroCara {
        QString archivo;
        QRawFont referencia;
        // The same face as the font database serves it, for drawing: a printer (PDF) can
        // embed such a font, while glyphs of a font read from bytes go out as outlines.
        QRawFont base;
        bool oblicuaSintetica = false;
    };
    const QRawFont& CaraDibujo(int id, double emPx);

    std::vector<RegistroCara> caras_;
    std::map<QString, int> porClave_;
    // By family * 4 + bold + 2 * italic: looked up at every change of style, so no search.
    std::array<std::unique_ptr<TablaFuente>, 20> tablas_;
    std::map<std::pair<int, long long>, QRawFont> dibujo_;
};

}  // namespace platform::qt
