// The editors of a worksheet's settings (numbering, prefix and suffix, first numbers,
// highlight colour, page-number position, answers placement, sorting, title). One set
// serves the wizard (steps 5 to 7) and the properties dialog (five tab pages): the
// window makes one EditoresColeccion, moves its five groups onto its own pages, and
// calls the load routine for its kind. Every change lands in the worksheet's settings
// record at once; nothing is buffered, so the window's Cancel puts back its copy.
//
// Use from a window:
//     auto* ed = new wizard::EditoresColeccion(wizard::Ventana::Asistente, this);
//     ed->GrupoNumeros->setParent(paginaCinco); ed->GrupoNumeros->move(x, y);
//     ed->GrupoNumeros->show();  // ... likewise the other groups
//     ed->CargaAsistente();      // after the remembered settings are in Coleccion
#pragma once

#include <QObject>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "document/worksheet.h"
#include "wizard/wizard_texts.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace wizard {

// Which window the editors live in; the two differ in palette, in how a colour is
// picked, in the length limits of two boxes and in what their load routine fills.
enum class Ventana { Asistente, Propiedades };

// 22 highlight colours as RGB numbers (red in the low byte).
using Paleta = std::array<std::int32_t, 22>;
const Paleta& PaletaAsistente();
const Paleta& PaletaPropiedades();

constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Page-number position code from its place (0 top, 1 bottom) and alignment (1 right,
// 2 left, 3 center, 4 odd right - even left, 5 odd left - even right).
constexpr std::int32_t CodigoPosicion(int lugar, int alineacion) { return alineacion + 8 * lugar; }

// The number at the start of a box's text, rounded to the nearest 16-bit integer with
// ties to even; false when there is none in range of 16 bits (an empty text reads 0).
bool NumeroCaja(const std::string& texto, int& n);

// The colour strip: 22 cells of the palette, drawn once, and the marker around the
// chosen one. Reports presses with the press position in its own pixels.
class TiraColores : public QWidget {
    Q_OBJECT
public:
    TiraColores(const Paleta& paleta, QWidget* padre = nullptr);
    // The colour of a drawn pixel as an RGB number (red in the low byte).
    std::int32_t Punto(int x, int y) const;
    QFrame* Shape2;  // 17 x 17 marker; its left is 20k + 2 for cell k
signals:
    void Pulsado(int boton, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage dibujo_;
};

class EditoresColeccion : public QObject {
    Q_OBJECT
public:
    // ventana: the window the groups start in (hidden) until moved onto their pages.
    EditoresColeccion(Ventana tipo, QWidget* ventana, document::Documento& doc = document::Actual());

    Ventana tipo() const { return tipo_; }
    const Paleta& PaletaResalte() const { return paleta_; }

    // --- The five groups, each a plain white panel with its controls ---------------
    QWidget* GrupoTitulo;      // TxTITULO
    QWidget* GrupoOrden;       // Option11, Option12
    QWidget* GrupoSoluciones;  // Option1, Option13, Option19, Option5, preview Image2
    QWidget* GrupoNumeros;     // "Start at:" TxNumProbINI, "Prefix:" TxProPre,
                               // "Suffix:" TxProSuf, the colour strip Picture2
    QWidget* GrupoPaginas;     // Check1 and Frame2 (Combo1, Combo2, TxINIPAG, Image4)

    // --- Controls (the names both windows use) --------------------------------------
    QLineEdit* TxTITULO;
    QRadioButton *Option11, *Option12;
    QRadioButton *Option1, *Option13, *Option19, *Option5;
    QLabel* Image2;
    QLineEdit *TxNumProbINI, *TxProPre, *TxProSuf;
    TiraColores* Picture2;
    QFrame* Shape2;            // the strip's marker
    QCheckBox* Check1;
    QWidget* Frame2;           // shown only while page numbers are on
    QComboBox *Combo1, *Combo2;
    QLineEdit* TxINIPAG;
    std::array<QLabel*, 2> Image4{};
    // Source pictures of the previews: answers 12 none, 0 after each problem, 1 together
    // at the end, 2 separate page; page number 5..7 top left/center/right, 8..10 bottom.
    std::array<QPixmap, 13> Image5;
    // Captions of the groups' labels, for the wizard's texts: "Label1_0" "Start at:",
    // "Label1_5" "Prefix:", "Label1_9" "Suffix:", "Label1_14" the colour caption,
    // "Label1_11" "Position", "Label1_12" "Alignment", "Label1_13" "Start at:".

    // --- Load routines -------------------------------------------------------------
    // The wizard's: options from Ordena and PosSol, prefix and suffix boxes, a new
    // worksheet's ProIni = 1, PagIni = 1 and empty title (boxes "1", "1", ""), the colour
    // marker, then the page-number editors under CargandoForm.
    void CargaAsistente();
    // The properties dialog's: under CargandoForm the two lists, title, sorting,
    // answers, prefix, suffix, first number, colour marker, then the page numbers.
    void CargaPropiedades();

public slots:
    // --- Handlers: each writes straight into Coleccion -----------------------------
    void Option1_Click();
    void Option13_Click();
    void Option19_Click();
    void Option5_Click();
    void Option11_Click();
    void Option12_Click();
    void Picture2_MouseDown(int boton, double x, double y);
    void TxINIPAG_Change();
    void TxNumProbINI_Change();
    void TxProPre_Change();
    void TxProSuf_Change();
    void TxTITULO_Change();
    void Combo1_Click();
    void Combo2_Click();
    void Check1_Click();

protected:
    // The digit filter of the first-number box.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CreaControles(QWidget* ventana);
    void PresetListas();
    void PresetOrdenSoluciones();
    void PresetMarcador();
    void PresetPaginas(bool llenaInicio);
    void Soluciones(QRadioButton* opcion, int imagen, int valor);
    document::TipoColeccion& col() { return doc_.Coleccion; }

    Ventana tipo_;
    document::Documento& doc_;
    const Paleta& paleta_;
    TextosPosicion textos_;
};

// The preview pictures (answers layouts and page-number places), drawn here, with the
// words of the given language.
QPixmap ImagenVistaPrevia(int indice, document::Idioma idioma);

}  // namespace wizard
