#include "app/print_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "app/app_texts.h"
#include "app/save_name.h"
#include "document/worksheet.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_pdf_file.h"
#include "platform/qt/qt_surface.h"
#include "wizard/dialog_frame.h"

namespace app {

using document::Recorta;
using platform::qt::PathFromQString;
using platform::qt::PathToQString;

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A whole number of at most 16 bits from a number read off the page text; nothing when
// it is too large.
bool Entero16(double v, long long& r) {
    v = std::fabs(v);
    if (!(v < 40000)) return false;
    r = RedondeaPar(v);
    return r <= 32767;
}

QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string C(const QString& s) { return platform::Utf8ToCp1252(s.toStdString()); }

}  // namespace

double LeeNumero(const std::string& texto) {
    std::string n;
    enum { Signo, Entera, Decimal, Exponente, SignoExp, DigitosExp } fase = Signo;
    for (char c : texto) {
        if (EsBlanco(c)) continue;
        const bool digito = c >= '0' && c <= '9';
        if (fase == Signo && (c == '+' || c == '-')) {
            n += c;
            fase = Entera;
        } else if ((fase == Signo || fase == Entera) && digito) {
            n += c;
            fase = Entera;
        } else if ((fase == Signo || fase == Entera) && c == '.') {
            n += c;
            fase = Decimal;
        } else if (fase == Decimal && digito) {
            n += c;
        } else if ((fase == Entera || fase == Decimal) && (c == 'e' || c == 'E' || c == 'd' || c == 'D')) {
            n += 'e';
            fase = Exponente;
        } else if (fase == Exponente && (c == '+' || c == '-')) {
            n += c;
            fase = SignoExp;
        } else if ((fase == Exponente || fase == SignoExp || fase == DigitosExp) && digito) {
            n += c;
            fase = DigitosExp;
        } else {
            break;
        }
    }
    // An exponent mark without digits does not count.
    while (!n.empty() && (n.back() == 'e' || n.back() == '+' || n.back() == '-')) n.pop_back();
    if (n.empty() || n == ".") return 0;
    return std::strtod(n.c_str(), nullptr);
}

long long RedondeaPar(double v) {
    if (!(std::fabs(v) < 9.0e18)) return v < 0 ? -9000000000000000000LL : 9000000000000000000LL;
    return static_cast<long long>(std::nearbyint(v));
}

bool LeePaginas(const std::string& texto, std::array<bool, kMaxPaginasImpresion + 1>& paginas) {
    bool bien = true;
    std::vector<std::string> entradas;
    auto guarda = [&](const std::string& e) {
        if (e.empty()) return;
        if (static_cast<int>(entradas.size()) < kMaxEntradasPaginas)
            entradas.push_back(e);
        else
            bien = false;
    };
    std::string t = Recorta(texto);
    for (size_t coma; (coma = t.find(',')) != std::string::npos;) {
        guarda(Recorta(t.substr(0, coma)));
        t = Recorta(t.substr(coma + 1));
    }
    guarda(t);

    for (const std::string& e : entradas) {
        long long a = 0, b = 0;
        if (!Entero16(LeeNumero(e), a)) {
            bien = false;
            continue;
        }
        const size_t guion = e.find('-');
        if (guion == std::string::npos) {
            b = a;
        } else if (!Entero16(LeeNumero(e.substr(guion + 1)), b)) {
            bien = false;
            continue;
        }
        const long long desde = std::min(a, b), hasta = std::max(a, b);
        if (desde < 1 || hasta > kMaxPaginasImpresion) bien = false;
        for (long long p = std::max(desde, 1LL); p <= std::min<long long>(hasta, kMaxPaginasImpresion); ++p)
            paginas[static_cast<size_t>(p)] = true;
    }
    return bien;
}

ResultadoImprimir AceptaEleccion(const EleccionImpresion& e, ParametrosImpresion& p) {
    p.ImpAceptado = true;
    p.ImpIntercalar = e.intercalar;
    const long long copias = RedondeaPar(LeeNumero(e.copias));
    p.ImpCopias = static_cast<long>(std::clamp<long long>(copias, 0, kMaxCopias + 1));
    if (copias < 1 || copias > kMaxCopias) return ResultadoImprimir::CopiasInvalidas;

    bool bien = true;
    switch (e.rango) {
        case Rango::Todas:
            p.ImpPaginas.fill(true);
            p.ImpPaginas[0] = false;
            break;
        case Rango::Actual:
            p.ImpPaginas.fill(false);
            if (e.paginaActual >= 1 && e.paginaActual <= kMaxPaginasImpresion)
                p.ImpPaginas[static_cast<size_t>(e.paginaActual)] = true;
            else
                bien = false;
            break;
        case Rango::Paginas: {
            p.ImpPaginas.fill(false);
            const std::string t = Recorta(e.paginas);
            if (t.empty()) return ResultadoImprimir::PaginasVacias;
            bien = LeePaginas(t, p.ImpPaginas);
            break;
        }
    }
    return bien ? ResultadoImprimir::Aceptado : ResultadoImprimir::PaginasInvalidas;
}

std::string MensajeImprimir(ResultadoImprimir r) {
    switch (r) {
        case ResultadoImprimir::CopiasInvalidas: return textos::impresion::CopiasInvalidas();
        case ResultadoImprimir::PaginasVacias: return textos::impresion::PaginasVacias();
        case ResultadoImprimir::PaginasInvalidas: return textos::impresion::PaginasInvalidas();
        case ResultadoImprimir::Aceptado: break;
    }
    return {};
}

bool PuedeImprimir(const document::Documento& d, const platform::Printers& impresoras) {
    return d.NumBloques != 0 && d.Coleccion.NumProblemas != 0 && !impresoras.deviceNames().empty();
}

std::string AyudaBotonImprimir(const std::string& impresora) { return "Print (" + impresora + ")"; }

void ImprimirPaginas(const ParametrosImpresion& p, document::Documento& d, platform::Surface& impresora,
                     const std::function<void()>& nuevaPagina, const std::function<void()>& finDocumento,
                     const std::function<void()>& reajustaVista) {
    const double zoom = d.Zoom;
    const auto pagina = d.PaginaActual;
    platform::Surface* antes = d.Impresora;
    auto saltoAntes = d.NuevaPaginaImpresora;
    d.Impresora = &impresora;
    d.NuevaPaginaImpresora = nuevaPagina;
    d.EmpiezaImpresion();

    const long pasadas = p.ImpIntercalar ? p.ImpCopias : 1;
    const long veces = p.ImpIntercalar ? 1 : p.ImpCopias;
    for (long c = 1; c <= pasadas; ++c) {
        for (int n = 1; n <= d.NPaginas; ++n) {
            if (n > kMaxPaginasImpresion || !p.ImpPaginas[static_cast<size_t>(n)]) continue;
            d.PaginaActual = static_cast<std::int16_t>(n);
            d.Zoom = zoom;
            if (reajustaVista) reajustaVista();
            for (long v = 1; v <= veces; ++v) {
                d.MostrarPagina();
                d.Zoom = 1.0;
                d.ImprimirPagina(n);
            }
        }
    }
    if (finDocumento) finDocumento();

    d.Impresora = antes;
    d.NuevaPaginaImpresora = std::move(saltoAntes);
    d.PaginaActual = pagina;
    d.Zoom = zoom;
    if (reajustaVista) reajustaVista();
    d.MostrarPagina();
}

namespace {
std::string TextoNoEscrito(const std::string& archivo) {
    return textos::impresion::PdfNoEscrito() + platform::PathAsText(archivo) + textos::impresion::PdfNoEscritoFin();
}

// Whether a page chosen lies within the worksheet: on two pages "50", "3-9" and ","
// choose none that does.
bool HayPaginaElegida(const ParametrosImpresion& p, const document::Documento& d) {
    for (int n = 1; n <= std::min<int>(d.NPaginas, kMaxPaginasImpresion); ++n)
        if (p.ImpPaginas[static_cast<size_t>(n)]) return true;
    return false;
}
}  // namespace

namespace {
// The title as a file name (letters no file name may hold become "_"), with ".pdf".
std::string NombrePdfDelTitulo(const document::Documento& d) {
    std::string nombre = Recorta(d.Coleccion.Titulo);
    for (char& c : nombre)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 32)
            c = '_';
    // The title is a text; the file is named in UTF-8.
    return platform::Cp1252ToUtf8(nombre.empty() ? std::string("Worksheet") : nombre) + ".pdf";
}
}  // namespace

std::string NombrePdf(const document::Documento& d) {
    if (d.NombreArchivo.empty()) return NombrePdfDelTitulo(d);
    std::string r = d.NombreArchivo;
    const size_t barra = r.find_last_of("/\\");
    const size_t punto = r.rfind('.');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) r.erase(punto);
    return r + ".pdf";
}

namespace {

// The message for the PDF file of the print under way, should the print fail half way:
// the command it is part of first puts everything back, and only then is it shown. Put
// together before the print begins, and kept here, so that neither it nor the notice
// handed to the command needs memory when memory is what ran out.
std::string& NoEscritoEnCurso() {
    static std::string texto;
    return texto;
}

// Where the PDF file dialog starts: at the worksheet's file with ".pdf", else in carpeta
// (home when none) at the title's name. A worksheet in a folder the user cannot write to
// (the installed examples) keeps its name in a folder that takes it; one in a folder Qt
// cannot show (a name that is not UTF-8) starts in the nearest folder above it that Qt
// can show, else home. A name Qt cannot show gives way to the title's.
platform::FileDialogRequest PeticionPdf(const document::Documento& d, const std::string& carpeta) {
    using platform::qt::CarpetaNombrable;
    using platform::qt::QtPuedeNombrar;
    const std::string casa = PathFromQString(QDir::homePath());
    auto EnQt = [&casa](const std::string& c) {
        const std::string r = CarpetaNombrable(c);
        return r.empty() ? casa : r;
    };
    platform::FileDialogRequest r;
    r.title = kImpresoraPdf();
    r.filter = std::string(kImpresoraPdf()) + " (*.pdf)|*.pdf";
    r.folder = EnQt(carpeta.empty() ? casa : carpeta);
    r.proposedName = NombrePdf(d);
    const size_t barra = r.proposedName.rfind('/');
    if (r.proposedName.empty() || r.proposedName[0] != '/' || barra == std::string::npos) return r;
    const std::string suya = barra == 0 ? std::string("/") : r.proposedName.substr(0, barra);
    std::string nombre = r.proposedName.substr(barra + 1);
    if (!QtPuedeNombrar(nombre)) nombre = NombrePdfDelTitulo(d);
    if (!QtPuedeNombrar(suya)) {
        r.folder = EnQt(suya);
        r.proposedName = nombre;
    } else if (!QFileInfo(PathToQString(suya)).isWritable()) {
        r.proposedName = nombre;
        if (!QFileInfo(PathToQString(r.folder)).isWritable()) r.folder = casa;
    } else {
        r.proposedName = (barra == 0 ? std::string() : suya) + "/" + nombre;
    }
    return r;
}

void ImprimeHoja(const ParametrosImpresion& p, const std::string& impresora, platform::FileDialogs& dialogos,
                 platform::MessageBoxes& mensajes, const std::string& carpeta,
                 const std::function<void()>& reajustaVista) {
    document::Documento& d = document::Actual();
    // Nothing to print ends silently, before any file is asked for or any job begun.
    if (!HayPaginaElegida(p, d)) return;
    const std::string titulo = d.Coleccion.Titulo.empty() ? std::string("Worksheet") : d.Coleccion.Titulo;
    if (impresora == kImpresoraPdf()) {
        const auto archivo =
            NombreParaGuardar(dialogos, mensajes, PeticionPdf(d, carpeta), ".pdf", ReglaExtension::SiNoTiene);
        if (!archivo) return;
        NoEscritoEnCurso() = TextoNoEscrito(*archivo);
        // Put in its place once whole: a file it replaces stays as it was until then, and
        // after a print that fails, also half way (the command then leaves everything as
        // it was, and the half-written file is removed with nothing that needs memory,
        // which may be what ran out).
        platform::qt::PdfEnCurso pdf(*archivo, titulo);
        platform::qt::PrinterSurface& hoja = pdf.hoja();
        ImprimirPaginas(p, d, hoja, [&] { hoja.newPage(); }, [&] { hoja.finish(); }, reajustaVista);
        // Pages with nothing on them print nothing, and leave no file either.
        if (!pdf.Termina())
            mensajes.show(NoEscritoEnCurso(), textos::impresion::ErrorTitulo(), platform::Icon::Exclamation,
                          platform::Buttons::Ok);
        return;
    }
    // Handed over to the page surface, which lets it go for good should Qt fail inside it.
    auto propia = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!impresora.empty()) propia->setPrinterName(Q(impresora));
    propia->setDocName(Q(titulo));
    platform::qt::PrinterSurface hoja(std::move(propia));
    // A loop that fails half way (the command then leaves everything as it was) sends no
    // half job: the job is dropped, with nothing that needs memory. A spooler reports its
    // own troubles.
    struct Descarta {
        platform::qt::PrinterSurface& hoja;
        const int enCurso = std::uncaught_exceptions();
        ~Descarta() {
            if (std::uncaught_exceptions() > enCurso) hoja.abort();
        }
    } descarta{hoja};
    ImprimirPaginas(p, d, hoja, [&] { hoja.newPage(); }, [&] { hoja.finish(); }, reajustaVista);
}

}  // namespace

void Imprimir(const ParametrosImpresion& p, const std::string& impresora, platform::FileDialogs& dialogos,
              platform::MessageBoxes& mensajes, const std::string& carpeta,
              const std::function<void()>& reajustaVista) {
    NoEscritoEnCurso().clear();
    // A print that throws (memory running out) goes back with the command it is part of,
    // and then says that the PDF file it was writing was not written.
    document::Actual().Orden([&] { ImprimeHoja(p, impresora, dialogos, mensajes, carpeta, reajustaVista); },
                             [&mensajes](int) {
                                 if (NoEscritoEnCurso().empty()) return;
                                 mensajes.show(NoEscritoEnCurso(), textos::impresion::ErrorTitulo(),
                                               platform::Icon::Exclamation, platform::Buttons::Ok);
                             });
}

// --- The dialog -----------------------------------------------------------------------

namespace {

constexpr int kAnchoTitulo = 470;  // W: the width of the title picture
constexpr int kAltoTitulo = 30;
constexpr int kAltoVentana = 386;

// Sheets of a print job: collated, two sets of 1 2 3 (1 on top); not collated, three
// stacks of two copies of one page each.
QImage ImagenIntercalar(bool intercalar) {
    QImage img = wizard::LienzoNitido(112, 44);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f("Arial");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    auto hoja = [&](double x, double y, int n) {
        const QRectF r(x, y, 20, 26);
        p.setPen(QColor(110, 110, 130));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setPen(QColor(64, 64, 128));
        p.drawText(r.adjusted(0, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom, QString::number(n));
    };
    if (intercalar) {
        for (int pila = 0; pila < 2; ++pila)
            for (int n = 3; n >= 1; --n) hoja(6 + pila * 54 + (n - 1) * 8, 2 + (n - 1) * 7, n);
    } else {
        for (int n = 1; n <= 3; ++n)
            for (int k = 1; k >= 0; --k) hoja(2 + (n - 1) * 36 + k * 9, 4 + k * 8, n);
    }
    return img;
}

}  // namespace

frmImprimir::frmImprimir(ParametrosImpresion& par, platform::Printers& impresoras, platform::MessageBoxes& mensajes,
                         platform::Events& eventos, int paginaActual, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      par_(par),
      impresoras_(impresoras),
      mensajes_(mensajes),
      eventos_(eventos),
      paginaActual_(paginaActual) {
    const int W = kAnchoTitulo;
    setFixedSize(W + 2, kAltoVentana);
    using namespace textos::impresion;
    // The design texts are the English ones; the build language's replace them at the end.
    setWindowTitle(Q(Titulo()));
    par_.ImpAceptado = false;

    QFont normal("Arial");
    normal.setPixelSize(12);
    setFont(normal);

    // Title bar: picture, ends, title and close mark; dragging it moves the dialog.
    auto* Image7 = new QLabel(this);
    Image7->setPixmap(QPixmap::fromImage(wizard::ImagenBarraTitulo(W, kAltoTitulo)));
    Image7->setGeometry(0, 0, W, kAltoTitulo);
    for (int i = 1; i <= 2; ++i) {
        auto* Image8 = new QLabel(this);
        Image8->setObjectName(QStringLiteral("Image8_%1").arg(i));
        Image8->setPixmap(QPixmap::fromImage(wizard::ImagenExtremoBarra(kAltoTitulo, i == 2)));
        Image8->setGeometry(i == 1 ? 0 : W - 4, 0, 6, kAltoTitulo);
    }
    Label4 = new QLabel(Q(Titulo.eng), this);
    QFont titulo("Arial");
    titulo.setPixelSize(14);
    titulo.setBold(true);
    Label4->setFont(titulo);
    Label4->setStyleSheet("color: rgb(64, 64, 128); background: transparent;");
    Label4->setGeometry(12, 0, W - 60, kAltoTitulo);
    Label4->raise();
    auto* drag = new wizard::ArrastreTitulo(this);
    drag->vigila(Image7);
    drag->vigila(Label4);
    Label6 = new wizard::MarcaCerrar(this, Q(Cerrar.eng));
    Label6->etiqueta()->move(W - 26, 4);
    connect(Label6, &wizard::MarcaCerrar::clicked, this, &frmImprimir::CmdCancelar_Click);

    // Group outlines (their places only: the caption boxes are drawn around them).
    const QRect Shape1[2] = {QRect(33, 70, W - 66, 76), QRect(33, 200, W - 66, 96)};

    // Background, drawn once.
    fondo_ = wizard::LienzoNitido(width(), height());
    fondo_.fill(Qt::white);
    {
        QPainter p(&fondo_);
        wizard::PintaFondoRayado(p, W, 384, 382);
        TitulosMarco[0] = Q(MarcoImpresora());
        TitulosMarco[1] = Q(MarcoPaginas());
        const QString* titulos = TitulosMarco;
        for (int k = 0; k < 2; ++k) {
            wizard::DibujaMarcoTitulo(p, Shape1[k].left() - 20, Shape1[k].top() - 30, Shape1[k].width() + 42,
                                      Shape1[k].height() + 52, titulos[k], true);
            wizard::DibujaContornoGrupo(p, Shape1[k]);
        }
        // Window outline (Shape2).
        p.setPen(QColor(130, 138, 170));
        p.drawRect(0, 0, W + 1, kAltoVentana - 1);
    }

    // Printer group.
    Combo1 = new QComboBox(this);
    Combo1->setGeometry(33, 72, W - 66, 24);
    Label1 = new QLabel(Q(Copias.eng), this);
    Label1->setGeometry(33, 112, 120, 22);
    Text1 = new QLineEdit(" 1", this);
    Text1->setGeometry(155, 111, 56, 24);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(211, 111, 17, 24);
    VScroll1->setRange(1, kMaxCopias);
    VScroll1->setInvertedControls(false);
    VScroll1->setInvertedAppearance(true);  // the upper arrow counts up
    VScroll1->setValue(1);
    ChkCOLLATE = new QCheckBox(Q(Intercalar.eng), this);
    ChkCOLLATE->setGeometry(250, 112, 80, 22);
    for (int i = 0; i < 2; ++i) {
        ImgCOLLATE[i] = new QLabel(this);
        ImgCOLLATE[i]->setPixmap(QPixmap::fromImage(ImagenIntercalar(i == 1)));
        ImgCOLLATE[i]->setGeometry(W - 33 - 112, 100, 112, 44);
        ImgCOLLATE[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
    ImgCOLLATE[1]->hide();

    // Pages group.
    Option1 = new QRadioButton(Q(Todas.eng), this);
    Option1->setGeometry(33, 200, 200, 20);
    Option3 = new QRadioButton(Q(Actual.eng), this);
    Option3->setGeometry(33, 221, 200, 20);
    Option2 = new QRadioButton(Q(Paginas.eng), this);
    Option2->setGeometry(33, 242, 80, 20);
    Text2 = new QLineEdit(this);
    Text2->setGeometry(115, 240, W - 66 - 82, 24);
    Label5 = new QLabel(Q(Ayuda.eng), this);
    QFont pequena("Arial");
    pequena.setPixelSize(11);
    Label5->setFont(pequena);
    Label5->setWordWrap(true);
    Label5->setStyleSheet("color: rgb(80, 80, 80); background: transparent;");
    Label5->setGeometry(33, 266, W - 66, 30);
    Option1->setChecked(true);

    // Drawn buttons: Print and Cancel.
    const int PosBotonX[2] = {W - 313, W - 151};
    const int PosBotonY = 339;
    auto* Print = new wizard::BotonDibujado(this, wizard::ImagenBoton(124, 34, true), Q(BotonImprimir.eng));
    auto* Cancel = new wizard::BotonDibujado(this, wizard::ImagenBoton(124, 34), Q(BotonCancelar.eng));
    Label3[0] = Print->etiqueta();
    Label3[1] = Cancel->etiqueta();
    Print->coloca(PosBotonX[0], PosBotonY);
    Cancel->coloca(PosBotonX[1], PosBotonY);
    Print->etiqueta()->setStyleSheet("color: rgb(40, 40, 90); background: transparent;");
    connect(Print, &wizard::BotonDibujado::clicked, this, &frmImprimir::cmdImprimir_Click);
    connect(Cancel, &wizard::BotonDibujado::clicked, this, &frmImprimir::CmdCancelar_Click);

    // Printer list in the system's order; the current printer selected.
    Combo1->clear();
    for (const auto& n : impresoras_.deviceNames()) Combo1->addItem(Q(n));
    const std::string actual = impresoras_.current();
    for (int i = 0; i < Combo1->count(); ++i)
        if (C(Combo1->itemText(i)) == actual) {
            Combo1->setCurrentIndex(i);
            break;
        }
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(ChkCOLLATE, &QCheckBox::toggled, this, [this] { ChkCOLLATE_Click(); });
    connect(Text2, &QLineEdit::textEdited, this, [this] { Text2_Change(); });
    Text1->installEventFilter(this);

    // The build language's captions.
    if (document::kIdioma == document::Idioma::ESP) Set2SPANISH();
    if (document::kIdioma == document::Idioma::DEU) Set2DEUTSCH();
}

void frmImprimir::Set2SPANISH() { PonTextos(document::Idioma::ESP); }
void frmImprimir::Set2DEUTSCH() { PonTextos(document::Idioma::DEU); }

void frmImprimir::PonTextos(document::Idioma idioma) {
    using namespace textos::impresion;
    auto t = [idioma](const document::Texto& x) { return Q(textos::EnIdioma(x, idioma)); };
    Label4->setText(t(Titulo));
    Label6->etiqueta()->setToolTip(t(Cerrar));
    Option1->setText(t(Todas));
    Option3->setText(t(Actual));
    Option2->setText(t(Paginas));
    Label5->setText(t(Ayuda));
    Label3[0]->setText(t(BotonImprimir));
    Label3[1]->setText(t(BotonCancelar));
    Label1->setText(t(Copias));
    ChkCOLLATE->setText(t(Intercalar));
}

bool frmImprimir::Ejecuta(QWidget* parent, ParametrosImpresion& par, platform::Printers& impresoras,
                          platform::MessageBoxes& mensajes, platform::Events& eventos, int paginaActual) {
    frmImprimir dlg(par, impresoras, mensajes, eventos, paginaActual, parent);
    dlg.exec();
    return par.ImpAceptado;
}

void frmImprimir::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, fondo_);
}

void frmImprimir::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!activado_) Form_Activate();
    activado_ = true;
}

void frmImprimir::Form_Activate() {
    Option1->setChecked(true);
    Option2->setChecked(false);
    Option3->setChecked(false);
}

void frmImprimir::Combo1_Click() {
    const std::string elegida = C(Combo1->currentText());
    for (const auto& n : impresoras_.deviceNames()) {
        if (n != elegida) continue;
        impresoras_.setCurrent(n);
        eventos_.runPending();
        impresoras_.setCurrent(n);
        break;
    }
}

bool frmImprimir::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Text1 && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const int key = k->key();
        const bool teclado = k->modifiers() & Qt::KeypadModifier;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const long long n = RedondeaPar(LeeNumero(C(Text1->text()))) + (key == Qt::Key_Up ? 1 : -1);
            Text1->setText(Q(document::NumeroS(n)));
            Text1_LostFocus();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Return ||
            key == Qt::Key_Enter)
            return false;
        const bool digito = key >= Qt::Key_0 && key <= Qt::Key_9 && !teclado;
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Delete || key == Qt::Key_Backspace ||
            digito)
            return false;
        return true;  // everything else is dropped (keypad digits too)
    }
    return QDialog::eventFilter(obj, ev);
}

void frmImprimir::Text1_Change() {
    if (cambiando_) return;
    cambiando_ = true;
    if (Recorta(C(Text1->text())).empty()) Text1->setText("1");
    const long long v = RedondeaPar(LeeNumero(C(Text1->text())));
    if (v >= 1 && v <= kMaxCopias) VScroll1->setValue(static_cast<int>(v));
    cambiando_ = false;
}

void frmImprimir::Text1_LostFocus() {
    const long long v = RedondeaPar(LeeNumero(C(Text1->text())));
    cambiando_ = true;
    if (v >= 1 && v <= kMaxCopias) VScroll1->setValue(static_cast<int>(v));
    Text1->setText(QString::number(VScroll1->value()));
    cambiando_ = false;
}

void frmImprimir::VScroll1_Change() {
    if (cambiando_) return;
    cambiando_ = true;
    Text1->setText(QString::number(VScroll1->value()));
    cambiando_ = false;
}

void frmImprimir::ChkCOLLATE_Click() {
    const bool si = ChkCOLLATE->isChecked();
    ImgCOLLATE[1]->setVisible(si);
    ImgCOLLATE[0]->setVisible(!si);
}

void frmImprimir::Text2_Change() {
    Option2->setChecked(true);
    Option1->setChecked(false);
    Option3->setChecked(false);
}

void frmImprimir::cmdImprimir_Click() {
    EleccionImpresion e;
    e.intercalar = ChkCOLLATE->isChecked();
    e.copias = C(Text1->text());
    e.rango = Option2->isChecked() ? Rango::Paginas : Option3->isChecked() ? Rango::Actual : Rango::Todas;
    e.paginas = C(Text2->text());
    e.paginaActual = paginaActual_;
    const ResultadoImprimir r = AceptaEleccion(e, par_);
    if (r == ResultadoImprimir::Aceptado) {
        cerrando_ = true;
        accept();
        return;
    }
    if (r == ResultadoImprimir::PaginasInvalidas) QApplication::beep();
    mensajes_.show(MensajeImprimir(r), textos::impresion::ErrorTitulo(), platform::Icon::Exclamation,
                   platform::Buttons::Ok);
}

void frmImprimir::CmdCancelar_Click() {
    par_.ImpAceptado = false;
    cerrando_ = true;
    QDialog::reject();
}

void frmImprimir::reject() { CmdCancelar_Click(); }

void frmImprimir::closeEvent(QCloseEvent* e) {
    // Closed by the window system after a refused Print: nothing is to be printed.
    if (!cerrando_) par_.ImpAceptado = false;
    QDialog::closeEvent(e);
}

}  // namespace app
