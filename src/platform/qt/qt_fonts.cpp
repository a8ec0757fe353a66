#include "platform/qt/qt_fonts.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

#include "platform/cp1252.h"
#include "platform/symbol_font.h"

namespace platform::qt {

namespace {

// Advances are read at this many pixels per em and then only scaled.
constexpr double kReferencia = 2048;
// Slant of an italic made from an upright face (no italic file installed).
constexpr double kInclinacion = 0.2;

const char* const kCarpetas[] = {
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/liberation",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/opentype/urw-base35",
    "/usr/share/fonts/urw-base35",
};

// File names of one family by style: regular, bold, italic, bold italic ("" when the
// family has no such file).
struct Archivos {
    const char* estilos[4];
    const char* familia;  // for the system's font matching when no file is found
    bool codigosSymbol = false;  // its characters sit at the codes of the Symbol font
};

constexpr Archivos kLiberationSerif{{"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                                     "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"},
                                    "Liberation Serif"};
constexpr Archivos kLiberationSans{{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                    "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"},
                                   "Liberation Sans"};
constexpr Archivos kLiberationMono{{"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
                                    "LiberationMono-Italic.ttf", "LiberationMono-BoldItalic.ttf"},
                                   "Liberation Mono"};
constexpr Archivos kDejaVuSerif{{"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
                                 "DejaVuSerif-BoldItalic.ttf"},
                                "DejaVu Serif"};
constexpr Archivos kDejaVuSans{{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                "DejaVuSans-BoldOblique.ttf"},
                               "DejaVu Sans"};
// URW's metric match of the Symbol font (fonts-urw-base35): its arrows and signs have
// the widths the markup was written for. It maps the Symbol font's own codes, not the
// Unicode characters they show; italic is slanted, bold is the regular face.
constexpr Archivos kStandardSymbols{{"StandardSymbolsPS.otf", "", "", ""}, "Standard Symbols PS", true};

// The code in the Symbol font's encoding at which a byte of a symbol family's text
// sits; 0 when the Symbol font has no such character.
unsigned char CodigoSymbol(Familia f, unsigned char byte) {
    if (f == Familia::Symbol) return byte >= 0x20 ? byte : 0;
    if (f == Familia::MtExtra) {
        if (byte == 'U') return 200;  // union
        if (byte == 'I') return 199;  // intersection
    }
    return 0;
}

QString Busca(const char* nombre) {
    if (nombre == nullptr || *nombre == '\0') return {};
    for (const char* c : kCarpetas) {
        QString ruta = QString::fromLatin1(c) + QLatin1Char('/') + QString::fromLatin1(nombre);
        if (QFile::exists(ruta)) return ruta;
    }
    return {};
}

std::string Minusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    // Trailing blanks do not make another font.
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

}  // namespace

QString ToQString(std::string_view cp1252) {
    QString s;
    s.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252) s.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return s;
}

std::string FromQString(const QString& s) {
    std::u32string u;
    for (char32_t c : s.toUcs4()) u += c;
    return Utf32ToCp1252(u);
}

Familia FamiliaDeNombre(std::string_view name) {
    std::string n = Minusculas(name);
    if (n == "arial" || n == "helvetica" || n == "liberation sans") return Familia::Sans;
    if (n == "courier new" || n == "courier" || n == "liberation mono") return Familia::Mono;
    if (n == "symbol") return Familia::Symbol;
    if (n == "mt extra") return Familia::MtExtra;
    return Familia::Serif;
}

Fuentes& Fuentes::Global() {
    // Never destroyed: its fonts belong to Qt's font database, which may be gone by the
    // time static objects are destroyed at exit.
    static Fuentes* f = new Fuentes;
    return *f;
}

QString Fuentes::ArchivoDeCara(int id) const { return caras_[static_cast<size_t>(id)].archivo; }

namespace {

// A face of a family in a style: the file of that style, else the nearest one installed
// (an italic without its file is slanted when drawn), else what the system matches.
struct Eleccion {
    QString archivo;
    bool oblicua = false;
    bool negrita = false, cursiva = false;  // the style of the file itself
};

Eleccion Elige(const Archivos& a, bool negrita, bool cursiva) {
    const int pedido = (negrita ? 1 : 0) + (cursiva ? 2 : 0);
    // Order of preference: the style itself, then without italic, without bold, plain.
    const int orden[4] = {pedido, pedido & 1, pedido & 2, 0};
    for (int e : orden) {
        QString ruta = Busca(a.estilos[e]);
        if (!ruta.isEmpty()) return {ruta, cursiva && !(e & 2), (e & 1) != 0, (e & 2) != 0};
    }
    return {};
}

// The face of a file as the font database serves it, or nothing when the database
// matches another file for its family and style (the glyph numbers would not agree).
QRawFont DeLaBase(const QString& archivo, bool negrita, bool cursiva, const QRawFont& delArchivo) {
    const int id = QFontDatabase::addApplicationFont(archivo);
    if (id < 0) return {};
    const QStringList familias = QFontDatabase::applicationFontFamilies(id);
    if (familias.isEmpty()) return {};
    QFont q(familias.first());
    q.setBold(negrita);
    q.setItalic(cursiva);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    q.setPixelSize(static_cast<int>(kReferencia));
    QRawFont r = QRawFont::fromFont(q);
    if (!r.isValid() || r.fontTable("head") != delArchivo.fontTable("head") ||
        r.fontTable("maxp") != delArchivo.fontTable("maxp"))
        return {};
    return r;
}

}  // namespace

const TablaFuente& Fuentes::Tabla(Familia f, bool negrita, bool cursiva) {
    const int clave = static_cast<int>(f) * 4 + (negrita ? 1 : 0) + (cursiva ? 2 : 0);
    if (tablas_[static_cast<size_t>(clave)]) return *tablas_[static_cast<size_t>(clave)];

    // The faces, in the order they are asked for a character.
    std::vector<const Archivos*> pila;
    switch (f) {
        case Familia::Serif: pila = {&kLiberationSerif}; break;
        case Familia::Sans: pila = {&kLiberationSans}; break;
        case Familia::Mono: pila = {&kLiberationMono}; break;
        case Familia::Symbol:
        case Familia::MtExtra: pila = {&kStandardSymbols, &kLiberationSerif, &kDejaVuSerif, &kDejaVuSans}; break;
    }

    auto tabla = std::make_unique<TablaFuente>();
    for (const Archivos* a : pila) {
        Eleccion e = Elige(*a, negrita, cursiva);
        // A face found by codes must be that very font: whatever the system would match
        // for its name maps Unicode instead.
        if (a->codigosSymbol && e.archivo.isEmpty()) continue;
        QString clave = e.archivo.isEmpty()
                            ? QStringLiteral("system:%1:%2%3").arg(QLatin1String(a->familia)).arg(negrita).arg(cursiva)
                            : e.archivo + (e.oblicua ? QStringLiteral("#oblique") : QString());
        int id;
        auto r = porClave_.find(clave);
        if (r != porClave_.end()) {
            id = r->second;
        } else {
            RegistroCara reg;
            reg.archivo = e.archivo;
            reg.oblicuaSintetica = e.oblicua;
            if (!e.archivo.isEmpty()) {
                reg.referencia = QRawFont(e.archivo, kReferencia, QFont::PreferNoHinting);
            }
            if (reg.referencia.isValid()) reg.base = DeLaBase(e.archivo, e.negrita, e.cursiva, reg.referencia);
            if (!reg.referencia.isValid()) {
                QFont q(QLatin1String(a->familia));
                q.setBold(negrita);
                q.setItalic(cursiva);
                q.setHintingPreference(QFont::PreferNoHinting);
                q.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
                q.setPixelSize(static_cast<int>(kReferencia));
                reg.referencia = QRawFont::fromFont(q);
                reg.archivo.clear();
                reg.oblicuaSintetica = false;
            }
            id = static_cast<int>(caras_.size());
            caras_.push_back(reg);
            porClave_[clave] = id;
        }
        tabla->caras.push_back({id, caras_[static_cast<size_t>(id)].oblicuaSintetica, a->codigosSymbol});
    }

    // Line metrics from the first face that maps Unicode (the serif face for the symbol
    // families), so that symbols and the text around them share one ascent and baseline.
    size_t metrica = 0;
    while (metrica + 1 < tabla->caras.size() && tabla->caras[metrica].codigosSymbol) ++metrica;
    const QRawFont& primera = caras_[static_cast<size_t>(tabla->caras[metrica].id)].referencia;
    if (primera.isValid()) {
        tabla->ascenso = primera.ascent() / kReferencia;
        tabla->descenso = primera.descent() / kReferencia;
    }

    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        char32_t c = f == Familia::Symbol    ? SymbolFontToUnicode(byte)
                     : f == Familia::MtExtra ? MtExtraToUnicode(byte)
                                             : Cp1252ToUnicode(byte);
        tabla->caracteres[byte] = c;
        // The character each face is asked for: the Symbol font's code, or Unicode.
        auto pedido = [&](size_t k) -> char32_t {
            return tabla->caras[k].codigosSymbol ? CodigoSymbol(f, byte) : c;
        };
        int elegida = 0;
        bool tiene = false;
        for (size_t k = 0; k < tabla->caras.size(); ++k) {
            const QRawFont& rf = caras_[static_cast<size_t>(tabla->caras[k].id)].referencia;
            const char32_t q = pedido(k);
            if (q != 0 && rf.isValid() && rf.supportsCharacter(static_cast<uint>(q))) {
                elegida = static_cast<int>(k);
                tiene = true;
                break;
            }
        }
        tabla->tiene_[byte] = tiene;
        const QRawFont& rf = caras_[static_cast<size_t>(tabla->caras[static_cast<size_t>(elegida)].id)].referencia;
        TablaFuente::Glifo g;
        g.cara = elegida;
        if (rf.isValid()) {
            char32_t u[1] = {pedido(static_cast<size_t>(elegida))};
            QList<quint32> indices = rf.glyphIndexesForString(QString::fromUcs4(u, 1));
            if (!indices.isEmpty()) g.indice = indices[0];
            QPointF avance;
            if (rf.advancesForGlyphIndexes(&g.indice, &avance, 1, QRawFont::UseDesignMetrics))
                g.avance = avance.x() / kReferencia;
        }
        tabla->glifos[byte] = g;
    }

    const TablaFuente& res = *tabla;
    tablas_[static_cast<size_t>(clave)] = std::move(tabla);
    return res;
}

const QRawFont& Fuentes::CaraDibujo(int id, double emPx) {
    const auto clave = std::make_pair(id, std::llround(emPx * 64));
    auto it = dibujo_.find(clave);
    if (it != dibujo_.end()) return it->second;
    // Sizes come and go with the zoom; a page uses few, so forgetting them all is cheap.
    if (dibujo_.size() > 256) dibujo_.clear();
    const RegistroCara& c = caras_[static_cast<size_t>(id)];
    QRawFont rf = c.base.isValid() ? c.base : c.referencia;
    rf.setPixelSize(emPx);
    return dibujo_.emplace(clave, rf).first->second;
}

namespace {

// Whether glyphs of this size come out in the same pixels drawn as one run as drawn text by
// text. The raster engine blends glyphs one by one from a cache, whatever run they come
// in; but with a font engine that keeps no cache of its own (FreeType's does), glyphs over
// 64 device pixels are filled as one outline per run, where the edge pixels that
// neighbours share would come out otherwise. Other devices always get the run.
bool JuntosIgual(const QPainter& p, double emPx) {
    const QPaintEngine* motor = p.paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster) return true;
    constexpr double kMaximoCache = 64;
    return emPx * emPx * std::fabs(p.deviceTransform().determinant()) <= kMaximoCache * kMaximoCache;
}

}  // namespace

void Fuentes::Dibuja(QPainter& p, const TablaFuente& t, std::string_view bytes, double x, double baseline,
                     double emPx, const QColor& color, bool subrayado, bool tachado, TramoGlifos* tramo,
                     const std::function<bool()>& puede) {
    if (bytes.empty() || !(emPx >= 0.05)) return;
    // A line under or through is drawn along each text as it comes.
    const bool juntar = tramo && !subrayado && !tachado && JuntosIgual(p, emPx);
    double avance = 0;  // ems from the start of the text
    size_t i = 0;
    while (i < bytes.size()) {
        const int cara = t.glifos[static_cast<unsigned char>(bytes[i])].cara;
        const double inicio = avance;
        size_t fin = i;
        while (fin < bytes.size() && t.glifos[static_cast<unsigned char>(bytes[fin])].cara == cara) ++fin;
        const TablaFuente::Cara& c = t.caras[static_cast<size_t>(cara)];
        const QRawFont& rf = CaraDibujo(c.id, emPx);
        const QPointF origen(x + inicio * emPx, baseline);
        // Glyphs that join the run keep the place the painter would give them drawn alone:
        // the text's origin plus their offset in it.
        const bool alTramo = juntar && !c.oblicuaSintetica;
        if (alTramo) {
            const long long tamano = std::llround(emPx * 64);
            if (tramo->cara != c.id || tramo->tamano != tamano || tramo->baseline != baseline ||
                tramo->color != color) {
                if (!Vacia(p, *tramo, puede)) return;
                tramo->cara = c.id;
                tramo->tamano = tamano;
                tramo->baseline = baseline;
                tramo->color = color;
                tramo->fuente = rf;
            }
        }
        QList<quint32> propios;
        QList<QPointF> propias;
        QList<quint32>& indices = alTramo ? tramo->indices : propios;
        QList<QPointF>& posiciones = alTramo ? tramo->posiciones : propias;
        const double desde = alTramo ? origen.x() : 0;
        for (; i < fin; ++i) {
            const TablaFuente::Glifo& g = t.glifos[static_cast<unsigned char>(bytes[i])];
            indices.append(g.indice);
            posiciones.append(QPointF(desde + (avance - inicio) * emPx, 0));
            avance += g.avance;
        }
        if (alTramo) continue;
        if (tramo && !Vacia(p, *tramo, puede)) return;
        if (!rf.isValid()) continue;
        if (puede && !puede()) return;
        p.setPen(color);
        QGlyphRun run;
        run.setRawFont(rf);
        run.setGlyphIndexes(indices);
        run.setPositions(posiciones);
        run.setUnderline(subrayado);
        run.setStrikeOut(tachado);
        if (c.oblicuaSintetica) {
            p.save();
            p.translate(origen);
            p.shear(-kInclinacion, 0);
            p.drawGlyphRun(QPointF(0, 0), run);
            p.restore();
        } else {
            p.drawGlyphRun(origen, run);
        }
    }
}

bool Fuentes::Vacia(QPainter& p, TramoGlifos& tramo, const std::function<bool()>& puede) {
    if (tramo.vacio()) return true;
    const bool dibuja = tramo.fuente.isValid() && !tramo.indices.isEmpty();
    const bool bien = !dibuja || !puede || puede();
    if (dibuja && bien) {
        p.setPen(tramo.color);
        QGlyphRun run;
        run.setRawFont(tramo.fuente);
        run.setGlyphIndexes(tramo.indices);
        run.setPositions(tramo.posiciones);
        p.drawGlyphRun(QPointF(0, tramo.baseline), run);
    }
    tramo.cara = -1;
    tramo.fuente = QRawFont();
    tramo.indices.clear();
    tramo.posiciones.clear();
    return bien;
}

}  // namespace platform::qt
