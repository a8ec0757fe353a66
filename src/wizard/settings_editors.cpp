/*
 * Builds the editors for a collection's title, sorting, answers placement, problem numbering with
 * a highlight colour, and page numbering, shared by the wizard and the properties dialog.
 * EditoresColeccion creates hidden groups of Qt controls and connects each control's change signal
 * to a handler that writes into col(). The Carga* routines push the stored values back into the
 * controls. Preview pixmaps are drawn once into Image5 and swapped into labels as choices change.
 * doc_.CargandoForm keeps combo changes from rewriting the page-number code while the lists are
 * being filled; PresetPaginas clears it before its final recompute.
 */
#include "wizard/settings_editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QValidator>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/qt/qt_fonts.h"
#include "wizard/dialog_frame.h"

namespace wizard {

using platform::qt::FromQString;
using platform::qt::ToQString;

// Colour strip palette of the properties dialog: 22 entries, entry k painted in cell k of
// TiraColores. Built once on first call and returned by reference.
const Paleta& PaletaPropiedades() {
    static const Paleta p{
        RGB(255, 255, 255), RGB(224, 224, 224), RGB(192, 192, 192), RGB(224, 224, 255),
        RGB(192, 192, 224), RGB(192, 192, 255), RGB(192, 224, 255), RGB(192, 224, 224),
        RGB(192, 255, 255), RGB(224, 255, 255), RGB(192, 224, 192), RGB(192, 255, 192),
        RGB(192, 255, 224), RGB(224, 255, 192), RGB(255, 255, 192), RGB(255, 255, 224),
        RGB(255, 224, 192), RGB(255, 192, 192), RGB(255, 192, 255), RGB(224, 192, 255),
        RGB(255, 224, 255), RGB(255, 224, 224)};
    return p;
}

// The wizard's palette, in another order. RGB(192, 224, 255) sits at both 15 and 19, which
// PresetMarcador has to deal with.
const Paleta& PaletaAsistente() {
    static const Paleta p{
        RGB(255, 255, 255), RGB(224, 192, 192), RGB(255, 192, 192), RGB(224, 255, 192),
        RGB(192, 255, 224), RGB(192, 255, 192), RGB(192, 192, 255), RGB(192, 255, 255),
        RGB(255, 192, 255), RGB(255, 224, 224), RGB(255, 255, 192), RGB(255, 224, 192),
        RGB(192, 192, 192), RGB(255, 255, 224), RGB(255, 224, 255), RGB(192, 224, 255),
        RGB(224, 224, 255), RGB(192, 224, 192), RGB(224, 255, 255), RGB(192, 224, 255),
        RGB(224, 192, 255), RGB(192, 224, 224)};
    return p;
}

// Reads a box as a whole number in -32768..32767 after rounding to nearest. On failure n is left
// untouched. A NaN also fails, since both comparisons are false.
bool NumeroCaja(const std::string& texto, int& n) {
    const double v = std::nearbyint(engine::Val(texto));
    if (!(v >= -32768.0 && v <= 32767.0)) return false;
    n = static_cast<int>(v);
    return true;
}

namespace {

// Unpacks red from the low byte, green from the next and blue from the third; the top byte is
// ignored.
QColor ColorDe(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QString Decimal(std::int32_t n) { return QString::number(n); }

// Blanks (spaces only) off both ends, as the title is stored.
std::string SinBlancos(const std::string& s) {
    // Only spaces count, so tabs stay. For example "  ab " gives a=2 and b=3, and substr(2, 2) is
    // "ab".
    const size_t a = s.find_first_not_of(' ');
    // An empty or all-space text gives an empty title.
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A length limit on typing only: a longer text put into the box by the program (a
// suffix made in the wizard, say) is shown and kept whole.
class LimiteLongitud : public QValidator {
public:
    LimiteLongitud(int n, QObject* padre) : QValidator(padre), n_(n) {}
    // The cursor position is not used. Any text longer than n_ is Invalid, so there is no
    // Intermediate state.
    State validate(QString& texto, int&) const override { return texto.size() > n_ ? Invalid : Acceptable; }

private:
    int n_;
};

// 22 cells at a 20-pixel pitch from x=3: the last outline ends at 3+420+14 = 437, inside the 445
// width.
constexpr int kAnchoTira = 22 * 20 + 5;
constexpr int kAltoTira = 21;

// A small page outline with its shadow.
void DibujaHoja(QPainter& p, const QRect& r) {
    // The shadow goes first, 2 px down and right, so the white page covers all of it but the lower
    // and right edges.
    p.fillRect(r.translated(2, 2), QColor(150, 150, 160));
    p.fillRect(r, Qt::white);
    p.setPen(QColor(110, 110, 120));
    // Shrunk by one so the one-pixel outline stays inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// One problem on a preview page: a coloured number box and two statement lines.
int DibujaProblema(QPainter& p, int x, int y, int ancho) {
    p.fillRect(QRect(x, y, 6, 5), QColor(192, 224, 255));
    p.setPen(QColor(70, 70, 90));
    p.drawRect(QRect(x, y, 6, 5));
    p.fillRect(QRect(x + 9, y + 1, ancho - 11, 2), QColor(60, 60, 60));
    p.fillRect(QRect(x + 9, y + 5, (ancho - 11) * 2 / 3, 2), QColor(60, 60, 60));
    // Returns the next row's y: each problem takes 10 px, a 5-px box plus a gap.
    return y + 10;
}

int DibujaRespuesta(QPainter& p, int x, int y, int ancho) {
    p.fillRect(QRect(x + 9, y, (ancho - 11) / 2, 2), QColor(40, 110, 40));
    // An answer line takes 5 px.
    return y + 5;
}

void Etiqueta(QPainter& p, const QRect& r, const QString& texto) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(QColor(40, 110, 40));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// The previews are drawn on a see-through canvas: only the pages show over the ruled
// background of their group.
QPixmap VistaSoluciones(int indice, const QString& palabra) {
    // indice is the slot chosen by ImagenVistaPrevia. 12 shows problems only, 0 puts each answer
    // right after its problem, and 2 puts the answers on a following page. The else branch draws
    // slot 1, answers under a rule after all problems.
    QImage img = LienzoNitido(112, 132);
    QPainter p(&img);
    const int x = 6, ancho = 84;
    if (indice == 2) {
        // Problems on one page, the answers on the next.
        DibujaHoja(p, QRect(2, 2, 70, 110));
        DibujaHoja(p, QRect(38, 18, 70, 110));
        int y = 8;
        // Three narrow problems fill y 8 to 38 on the left page.
        for (int i = 0; i < 3; ++i) y = DibujaProblema(p, 6, y, 30);
        y = 26;
        Etiqueta(p, QRect(44, y - 2, 60, 10), palabra);
        y += 10;
        for (int i = 0; i < 6; ++i) y = DibujaRespuesta(p, 38, y, 64);
        return QPixmap::fromImage(img);
    }
    DibujaHoja(p, QRect(2, 2, 104, 126));
    int y = 8;
    if (indice == 12) {
        for (int i = 0; i < 6; ++i) y = DibujaProblema(p, x, y, ancho);
    } else if (indice == 0) {
        for (int i = 0; i < 5; ++i) {
            y = DibujaProblema(p, x, y, ancho);
            y = DibujaRespuesta(p, x, y, ancho) + 4;
        }
    } else {
        // Trace for slot 1: five problems end at y=58, the rule is at 59, the caption at 62, and
        // answers run from 73 to 98.
        for (int i = 0; i < 5; ++i) y = DibujaProblema(p, x, y, ancho);
        p.fillRect(QRect(x, y + 1, ancho, 1), QColor(120, 120, 120));
        y += 5;
        Etiqueta(p, QRect(x + 8, y - 1, 80, 10), palabra);
        y += 10;
        // y < 122 keeps answers above the page's bottom edge at 128.
        for (int i = 0; i < 5 && y < 122; ++i) y = DibujaRespuesta(p, x, y, ancho);
    }
    return QPixmap::fromImage(img);
}

QPixmap VistaPagina(int indice) {
    QImage img = LienzoNitido(60, 80);
    QPainter p(&img);
    DibujaHoja(p, QRect(2, 2, 54, 74));
    // Ruled text lines every 5 px from y=16 to 56.
    for (int y = 16; y < 60; y += 5) p.fillRect(QRect(8, y, 42, 2), QColor(150, 150, 150));
    // Slots 5-7 put the number at the top, 8-10 at the bottom.
    const bool abajo = indice >= 8;
    const int alin = (indice - 5) % 3;  // 0 left, 1 center, 2 right
    const int ancho = 9, alto = 9;
    // For example, indice 9 gives abajo, alin 1, x = 29-4 = 25 and y = 64: a centred number at the
    // foot of the page.
    const int x = alin == 0 ? 6 : alin == 1 ? 29 - ancho / 2 : 52 - ancho;
    const int y = abajo ? 64 : 4;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(180, 30, 30));
    p.drawText(QRect(x, y, ancho, alto), Qt::AlignCenter, QStringLiteral("1"));
    return QPixmap::fromImage(img);
}

}  // namespace

// Returns a null pixmap for any index outside 0-2, 12 and 5-10. The caption is Spanish or German
// for those languages, English otherwise.
QPixmap ImagenVistaPrevia(int indice, document::Idioma idioma) {
    const Texto& palabra = textos::PalabraSoluciones;
    const char* t = idioma == document::Idioma::ESP ? palabra.esp : idioma == document::Idioma::DEU ? palabra.deu : palabra.eng;
    if (indice == 12 || (indice >= 0 && indice <= 2)) return VistaSoluciones(indice, ToQString(t));
    if (indice >= 5 && indice <= 10) return VistaPagina(indice);
    return QPixmap();
}

// --- Colour strip -------------------------------------------------------------------

TiraColores::TiraColores(const Paleta& paleta, QWidget* padre)
    : QWidget(padre), dibujo_(LienzoNitido(kAnchoTira, kAltoTira)) {
    setObjectName(QStringLiteral("Picture2"));
    setFixedSize(kAnchoTira, kAltoTira);
    // Only the cells are drawn; between them the group's ruled background shows.
    {
        QPainter p(&dibujo_);
        // Cell k fills (x+1,4)-(x+14,17) with paleta[k], where x=3+20k. For example, k=2 fills x
        // 44 to 57.
        for (int k = 0; k < 22; ++k) {
            const int x = 3 + 20 * k;
            p.fillRect(QRect(QPoint(x + 1, 4), QPoint(x + 14, 17)), ColorDe(paleta[k]));
            p.setPen(QColor(96, 96, 96));
            p.drawRect(QRect(QPoint(x, 3), QPoint(x + 13, 16)));  // outline (x,3)-(x+14,17)
        }
    }
    // The selection marker: placed at 20k+2, its 17-px box surrounds cell k's outline, which spans
    // 20k+3 to 20k+17.
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(2, 2, 17, 17);
    Shape2->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(0, 0, 128); background: transparent; }"));
    // Clicks on the marker still reach the strip's mousePressEvent.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::int32_t TiraColores::Punto(int x, int y) const {
    // A point outside the strip gives -1.
    if (!QRect(0, 0, kAnchoTira, kAltoTira).contains(x, y)) return -1;
    // The strip is drawn at the screen's pixel ratio; read the pixel under the point.
    const qreal r = dibujo_.devicePixelRatio();
    const QRgb c = dibujo_.pixel(static_cast<int>(x * r), static_cast<int>(y * r));
    // Between the cells nothing is drawn: that reads as the white of the page.
    if (qAlpha(c) == 0) return RGB(255, 255, 255);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void TiraColores::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, dibujo_);
}

void TiraColores::mousePressEvent(QMouseEvent* e) {
    // Every mouse button is forwarded; Picture2_MouseDown ignores which one it was.
    emit Pulsado(static_cast<int>(e->button()), e->position().x(), e->position().y());
}

// --- Editors --------------------------------------------------------------------------

EditoresColeccion::EditoresColeccion(Ventana tipo, QWidget* ventana, document::Documento& doc)
    : QObject(ventana),
      tipo_(tipo),
      doc_(doc),
      paleta_(tipo == Ventana::Asistente ? PaletaAsistente() : PaletaPropiedades()),
      textos_(tipo == Ventana::Asistente ? TextosPosicionIdioma() : TextosPosicionIngles()) {
    setObjectName(QStringLiteral("EditoresColeccion"));
    // The wizard's previews are those of the build language; the properties dialog's English.
    const document::Idioma idioma = tipo == Ventana::Asistente ? document::kIdioma : document::Idioma::ENG;
    // Only these ten Image5 slots are filled, the ones Soluciones and Combo1_Click look up. Other
    // slots stay null.
    for (int i : {12, 0, 1, 2, 5, 6, 7, 8, 9, 10}) Image5[i] = ImagenVistaPrevia(i, idioma);
    CreaControles(ventana);
}

// Five groups are created here and stay hidden. Signals are connected only at the end, after every
// pointer exists, because handlers touch other controls: Soluciones uses Image2, and Combo1_Click
// uses Combo2, Check1 and Image4.
void EditoresColeccion::CreaControles(QWidget* ventana) {
    auto grupo = [&](const char* nombre, int ancho, int alto) {
        auto* g = new QWidget(ventana);
        g->setObjectName(QString::fromLatin1(nombre));
        g->setFixedSize(ancho, alto);
        // No style sheet: the captions, options and check boxes paint no background of
        // their own, so they stand on the ruled page around the group and keep the
        // style's own indicators.
        g->hide();
        return g;
    };
    // Captions come from the wizard's table: the build language in the wizard, English
    // in the properties dialog.
    auto texto = [this](const char* nombre) {
        const Texto* t = TextoDeControl(nombre);
        // A control with no caption entry gets an empty text.
        return ToQString(!t ? "" : tipo_ == Ventana::Asistente ? (*t)() : t->eng);
    };
    auto etiqueta = [&](QWidget* padre, const char* nombre, QRect r) {
        auto* l = new QLabel(texto(nombre), padre);
        l->setObjectName(QString::fromLatin1(nombre));
        // As wide as its text (with a little room), not as wide as the designed box.
        l->setGeometry(r.x(), r.y(), std::min(r.width(), l->sizeHint().width() + 4), r.height());
        return l;
    };
    auto caja = [](QWidget* padre, const char* nombre, QRect r) {
        auto* t = new QLineEdit(padre);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setGeometry(r);
        return t;
    };
    auto opcion = [&](QWidget* padre, const char* nombre, QRect r) {
        auto* o = new QRadioButton(texto(nombre), padre);
        o->setObjectName(QString::fromLatin1(nombre));
        o->setGeometry(r.x(), r.y(), std::min(r.width(), o->sizeHint().width() + 4), r.height());
        return o;
    };

    // Title.
    GrupoTitulo = grupo("GrupoTitulo", 460, 40);
    TxTITULO = caja(GrupoTitulo, "TxTITULO", QRect(0, 8, 460, 24));

    // Sorting.
    GrupoOrden = grupo("GrupoOrden", 260, 60);
    Option11 = opcion(GrupoOrden, "Option11", QRect(0, 4, 250, 22));
    Option12 = opcion(GrupoOrden, "Option12", QRect(0, 32, 250, 22));

    // Answers placement with its preview.
    GrupoSoluciones = grupo("GrupoSoluciones", 400, 136);
    Option1 = opcion(GrupoSoluciones, "Option1", QRect(0, 8, 220, 22));
    Option13 = opcion(GrupoSoluciones, "Option13", QRect(0, 38, 220, 22));
    Option19 = opcion(GrupoSoluciones, "Option19", QRect(0, 68, 220, 22));
    Option5 = opcion(GrupoSoluciones, "Option5", QRect(0, 98, 220, 22));
    Image2 = new QLabel(GrupoSoluciones);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(260, 2, 112, 132);
    // Shows slot 0 until a loading routine checks an answers option.
    Image2->setPixmap(Image5[0]);

    // Problem numbers and their colour.
    GrupoNumeros = grupo("GrupoNumeros", 460, 96);
    etiqueta(GrupoNumeros, "Label1_0", QRect(0, 2, 70, 22));
    TxNumProbINI = caja(GrupoNumeros, "TxNumProbINI", QRect(72, 2, 56, 22));
    etiqueta(GrupoNumeros, "Label1_5", QRect(156, 2, 50, 22));
    TxProPre = caja(GrupoNumeros, "TxProPre", QRect(208, 2, 56, 22));
    etiqueta(GrupoNumeros, "Label1_9", QRect(292, 2, 50, 22));
    TxProSuf = caja(GrupoNumeros, "TxProSuf", QRect(344, 2, 56, 22));
    etiqueta(GrupoNumeros, "Label1_14", QRect(0, 40, 400, 20));
    Picture2 = new TiraColores(paleta_, GrupoNumeros);
    Picture2->move(0, 66);
    // Aliases the strip's marker so the handlers can move it directly.
    Shape2 = Picture2->Shape2;
    // The 4-digit and 3-character limits apply only in the properties dialog.
    if (tipo_ == Ventana::Propiedades) {
        TxNumProbINI->setValidator(new LimiteLongitud(4, TxNumProbINI));
        TxProSuf->setValidator(new LimiteLongitud(3, TxProSuf));
    }
    // The digit filter in eventFilter works in both windows.
    TxNumProbINI->installEventFilter(this);

    // Page numbers.
    GrupoPaginas = grupo("GrupoPaginas", 460, 128);
    Check1 = new QCheckBox(texto("Check1"), GrupoPaginas);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(0, 2, std::min(250, Check1->sizeHint().width() + 4), 22);
    Frame2 = new QWidget(GrupoPaginas);
    Frame2->setObjectName(QStringLiteral("Frame2_6"));
    Frame2->setGeometry(0, 30, 460, 96);
    // Holds the page-number settings; it is shown only while Check1 is ticked.
    Frame2->hide();
    etiqueta(Frame2, "Label1_11", QRect(0, 4, 76, 22));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(80, 4, 110, 22);
    etiqueta(Frame2, "Label1_12", QRect(0, 36, 76, 22));
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(80, 36, 220, 22);
    etiqueta(Frame2, "Label1_13", QRect(0, 68, 76, 22));
    TxINIPAG = caja(Frame2, "TxINIPAG", QRect(80, 68, 56, 22));
    for (int i = 0; i < 2; ++i) {
        Image4[i] = new QLabel(Frame2);
        Image4[i]->setObjectName(QStringLiteral("Image4_%1").arg(i));
        Image4[i]->setGeometry(320 + 68 * i, 8, 60, 80);
    }
    // Slots 9 and 8 are bottom-centre and bottom-left, matching the Abajo/Centro default that
    // PresetListas selects.
    Image4[0]->setPixmap(Image5[9]);
    Image4[1]->setPixmap(Image5[8]);
    Image4[1]->hide();

    // toggled fires for both the newly checked and the unchecked button, so each handler tests
    // isChecked.
    connect(Option1, &QRadioButton::toggled, this, &EditoresColeccion::Option1_Click);
    connect(Option13, &QRadioButton::toggled, this, &EditoresColeccion::Option13_Click);
    connect(Option19, &QRadioButton::toggled, this, &EditoresColeccion::Option19_Click);
    connect(Option5, &QRadioButton::toggled, this, &EditoresColeccion::Option5_Click);
    connect(Option11, &QRadioButton::toggled, this, &EditoresColeccion::Option11_Click);
    connect(Option12, &QRadioButton::toggled, this, &EditoresColeccion::Option12_Click);
    connect(Picture2, &TiraColores::Pulsado, this, &EditoresColeccion::Picture2_MouseDown);
    connect(TxINIPAG, &QLineEdit::textChanged, this, &EditoresColeccion::TxINIPAG_Change);
    connect(TxNumProbINI, &QLineEdit::textChanged, this, &EditoresColeccion::TxNumProbINI_Change);
    connect(TxProPre, &QLineEdit::textChanged, this, &EditoresColeccion::TxProPre_Change);
    connect(TxProSuf, &QLineEdit::textChanged, this, &EditoresColeccion::TxProSuf_Change);
    connect(TxTITULO, &QLineEdit::textChanged, this, &EditoresColeccion::TxTITULO_Change);
    // Clearing or filling a combo also emits currentIndexChanged and reaches Combo1_Click, hence
    // its CargandoForm check.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &EditoresColeccion::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &EditoresColeccion::Combo2_Click);
    connect(Check1, &QCheckBox::toggled, this, &EditoresColeccion::Check1_Click);
}

// --- Answers placement and sorting ------------------------------------------------

void EditoresColeccion::Soluciones(QRadioButton* opcion, int imagen, int valor) {
    // Ignores the unchecking half of a toggle, so only the selected option writes PosSol.
    if (!opcion->isChecked()) return;
    Image2->setPixmap(Image5[imagen]);
    col().PosSol = valor;
}

// Option to preview slot and PosSol: Option1 gives 12 and 0, Option13 gives 0 and 1, Option19
// gives 1 and 2, Option5 gives 2 and 3. PresetOrdenSoluciones uses the same 0-3 order.
void EditoresColeccion::Option1_Click() { Soluciones(Option1, 12, 0); }
void EditoresColeccion::Option13_Click() { Soluciones(Option13, 0, 1); }
void EditoresColeccion::Option19_Click() { Soluciones(Option19, 1, 2); }
void EditoresColeccion::Option5_Click() { Soluciones(Option5, 2, 3); }

void EditoresColeccion::Option11_Click() {
    // Option11 stores sorted, Option12 unsorted; each acts only when checked.
    if (Option11->isChecked()) col().Ordena = true;
}

void EditoresColeccion::Option12_Click() {
    if (Option12->isChecked()) col().Ordena = false;
}

// --- Highlight colour --------------------------------------------------------------

void EditoresColeccion::Picture2_MouseDown(int, double x, double) {
    // Picks the cell from x at a 20-px pitch. x=57 gives k=2, and so do the gaps at 40-43 and
    // 58-59. x from 440 to 444 gives 22 and is rejected.
    const int k = static_cast<int>(std::floor(x / 20.0));
    if (k < 0 || k > 21) return;
    // The wizard takes the colour drawn in the cell, the dialog its palette entry.
    col().ColResPro = tipo_ == Ventana::Propiedades ? paleta_[k] : Picture2->Punto(20 * k + 14, 8);
    // The marker keeps its y.
    Shape2->move(20 * k + 2, Shape2->y());
}

// --- Numbers and texts -------------------------------------------------------------

void EditoresColeccion::TxINIPAG_Change() {
    int n = 0;
    // Accepts 1..1999. For example "25" stores 25, while "0" or "2000" puts the stored PagIni
    // back.
    if (NumeroCaja(FromQString(TxINIPAG->text()), n) && n >= 1 && n <= 1999) {
        col().PagIni = n;
        return;
    }
    // The box shows the stored number again; that change finds a valid number (or the
    // same text, which raises nothing).
    TxINIPAG->setText(Decimal(col().PagIni));
}

void EditoresColeccion::TxNumProbINI_Change() {
    const std::string texto = FromQString(TxNumProbINI->text());
    // An emptied box stores 1 but stays empty, so the user can clear it and type again. TxINIPAG
    // has no such case.
    if (texto.empty()) {
        col().ProIni = 1;
        return;
    }
    int n = 0;
    if (NumeroCaja(texto, n) && n >= 1 && n <= 1999) {
        col().ProIni = n;
        return;
    }
    TxNumProbINI->setText(Decimal(col().ProIni));
}

bool EditoresColeccion::eventFilter(QObject* objeto, QEvent* evento) {
    // Looks only at key presses on TxNumProbINI; everything else goes to the base filter.
    if (objeto == TxNumProbINI && evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(evento)->text();
        if (!t.isEmpty()) {
            // Only the first character of the key's text is tested.
            const QChar c = t.at(0);
            const bool cifra = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            // Backspace and the control keys (copy, paste, ...) pass; typed characters
            // other than digits are dropped.
            if (!cifra && c.isPrint()) return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// Prefix and suffix are stored as typed.
void EditoresColeccion::TxProPre_Change() { col().ProPre = FromQString(TxProPre->text()); }
void EditoresColeccion::TxProSuf_Change() { col().ProSuf = FromQString(TxProSuf->text()); }
// The title is stored trimmed, while the box keeps the spaces as typed.
void EditoresColeccion::TxTITULO_Change() { col().Titulo = SinBlancos(FromQString(TxTITULO->text())); }

// --- Page numbers -------------------------------------------------------------------

void EditoresColeccion::Combo1_Click() {
    // While a loading routine fills the lists and combos, no page-number code is derived.
    if (doc_.CargandoForm) return;
    const std::string A = FromQString(Combo2->currentText());
    const std::string P = FromQString(Combo1->currentText());
    // The two alternating choices show a second page preview.
    const bool alterna = A == textos_.ImparDerecha || A == textos_.ImparIzquierda;
    Image4[1]->setVisible(alterna);

    struct Fila {
        const std::string* alineacion;
        int codigo;  // alignment part of the code
        int img0, img1;  // top place; bottom adds 3 (-1: leave Image4(1))
    };
    const Fila filas[] = {
        {&textos_.Derecha, 1, 7, 5},      {&textos_.Izquierda, 2, 5, 7},
        {&textos_.Centro, 3, 6, -1},      {&textos_.ImparDerecha, 4, 7, 5},
        {&textos_.ImparIzquierda, 5, 5, 7},
    };
    // A position other than Arriba or Abajo, such as an empty combo, leaves PosNumPag and the
    // previews as they are.
    int lugar = -1;
    if (P == textos_.Arriba)
        lugar = 0;
    else if (P == textos_.Abajo)
        lugar = 1;
    if (lugar >= 0) {
        for (const Fila& f : filas) {
            if (A != *f.alineacion) continue;
            // The preview slot is img0 for the top and img0+3 for the bottom. For example, Derecha
            // at the bottom gives slot 10 and Centro gives 9.
            Image4[0]->setPixmap(Image5[f.img0 + 3 * lugar]);
            if (f.img1 >= 0) Image4[1]->setPixmap(Image5[f.img1 + 3 * lugar]);
            // PresetPaginas reads this code back with bit 8 marking the bottom and bits 0-2
            // holding the codigo column.
            col().PosNumPag = CodigoPosicion(lugar, f.codigo);
            break;
        }
    }
    // With page numbers off, the previews still follow the combos but the stored code is 0.
    if (!Check1->isChecked()) col().PosNumPag = 0;
}

// A change in either combo recomputes the code from both.
void EditoresColeccion::Combo2_Click() { Combo1_Click(); }

void EditoresColeccion::Check1_Click() {
    if (Check1->isChecked()) {
        Frame2->show();
        // Ticking recomputes the code from the combos' current choice, so it does not stay 0.
        Combo1_Click();
    } else {
        Frame2->hide();
        col().PosNumPag = 0;
    }
}

// --- Load routines --------------------------------------------------------------------

void EditoresColeccion::PresetListas() {
    // clear and addItem emit index changes; both loading routines set CargandoForm first so
    // Combo1_Click ignores them.
    Combo1->clear();
    Combo1->addItem(ToQString(textos_.Arriba));
    Combo1->addItem(ToQString(textos_.Abajo));
    // Defaults to Abajo; Combo2 defaults to row 1, Centro, in the Izquierda, Centro, Derecha,
    // ImparDerecha, ImparIzquierda order.
    Combo1->setCurrentIndex(1);
    Combo2->clear();
    for (const std::string* t : {&textos_.Izquierda, &textos_.Centro, &textos_.Derecha, &textos_.ImparDerecha,
                                 &textos_.ImparIzquierda})
        Combo2->addItem(ToQString(*t));
    Combo2->setCurrentIndex(1);
}

void EditoresColeccion::PresetOrdenSoluciones() {
    (col().Ordena ? Option11 : Option12)->setChecked(true);
    // Checking an option fires its handler, which writes the same Ordena and PosSol back. A PosSol
    // outside 0-3 leaves the answer options as they were.
    QRadioButton* opciones[] = {Option1, Option13, Option19, Option5};
    const std::int32_t pos = col().PosSol;
    if (pos >= 0 && pos <= 3) opciones[pos]->setChecked(true);
}

void EditoresColeccion::PresetMarcador() {
    // The marker falls back to cell 0 when no cell holds the stored colour. The first matching
    // cell wins, so in the wizard palette a colour picked at cell 19 is marked on cell 15.
    Shape2->move(2, 2);
    for (int k = 0; k < 22; ++k) {
        if (paleta_[k] == col().ColResPro) {
            Shape2->move(20 * k + 2, 2);
            break;
        }
    }
}

// Loads page numbering from PosNumPag. For example, a code with bit 8 set and low bits 3 selects
// Abajo and Centro.
void EditoresColeccion::PresetPaginas(bool llenaInicio) {
    const std::int32_t codigo = col().PosNumPag;
    if (codigo != 0) {
        if (llenaInicio) TxINIPAG->setText(Decimal(col().PagIni));
        // Checking fires Check1_Click, whose Combo1_Click returns at once while CargandoForm is
        // still true.
        Check1->setChecked(true);
        Frame2->show();
        Combo1->setCurrentIndex((codigo & 8) == 0 ? 0 : 1);
        // Maps the low bits to Combo2 rows. Values 0, 6 and 7 leave the preset Centro row, and the
        // call below then stores the Centro code.
        switch (codigo & 7) {
            case 1: Combo2->setCurrentIndex(2); break;
            case 2: Combo2->setCurrentIndex(0); break;
            case 3: Combo2->setCurrentIndex(1); break;
            case 4: Combo2->setCurrentIndex(3); break;
            case 5: Combo2->setCurrentIndex(4); break;
            default: break;
        }
        // The flag must be cleared before this call, or Combo1_Click would return without setting
        // the previews or PosNumPag.
        doc_.CargandoForm = false;
        Combo1_Click();
    } else {
        // With a zero code, Check1 is not touched; the flag is just cleared.
        doc_.CargandoForm = false;
    }
}

void EditoresColeccion::CargaAsistente() {
    // Setting the prefix and suffix boxes below fires their change handlers, which write the
    // values just read back into col().
    PresetOrdenSoluciones();
    TxProPre->setText(ToQString(col().ProPre));
    TxProSuf->setText(ToQString(col().ProSuf));
    // A new worksheet is numbered from 1 on both counts and has no title yet.
    col().ProIni = 1;
    col().PagIni = 1;
    col().Titulo.clear();
    TxNumProbINI->setText(QStringLiteral("1"));
    TxINIPAG->setText(QStringLiteral("1"));
    TxTITULO->clear();
    PresetMarcador();
    // Set just before the combos are filled; PresetPaginas clears it.
    doc_.CargandoForm = true;
    PresetListas();
    // false because TxINIPAG already shows "1".
    PresetPaginas(false);
}

void EditoresColeccion::CargaPropiedades() {
    // Set before any control is filled, so that every combo change during loading is ignored.
    doc_.CargandoForm = true;
    PresetListas();
    TxTITULO->setText(ToQString(col().Titulo));
    PresetOrdenSoluciones();
    TxProPre->setText(ToQString(col().ProPre));
    TxProSuf->setText(ToQString(col().ProSuf));
    TxNumProbINI->setText(Decimal(col().ProIni));
    PresetMarcador();
    // true: the start page box is filled only when page numbers are on.
    PresetPaginas(true);
}

}  // namespace wizard
