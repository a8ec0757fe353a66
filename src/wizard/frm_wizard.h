// The worksheet wizard: a borderless modal window of seven steps (start page, subject,
// document types, topics with problem types and amounts, numbering, answers and
// sorting, title) that edits the worksheet's settings record live and leaves the
// chosen problem types in the worksheet's topic tree.
//
// How the main window uses it (File > New): set ColeccionAceptada to false, take the
// undo snapshot, then
//     bool aceptado = wizard::FrmWizard::Ejecutar(this, ajustes, mensajes, aplicacion);
// which shows the wizard modally and returns ColeccionAceptada. On true (Finish) the
// worksheet's Coleccion holds the settings (NumProblemas = the total of the amounts,
// at most 500) and Arbol/NumItemsArbol the checked types with their amounts: run
// Arbol_to_Var and CrearColeccion(1). On false Coleccion is as it was when the wizard
// opened (Cancel) or as edited (the window was closed otherwise); the tree is never
// restored. The remembered settings (section "Wizard" under the application's name,
// the one the main window keeps its own settings under; it also titles the wizard's
// messages) are read at load and written only on Finish.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/types.h"
#include "platform/desktop.h"
#include "wizard/topic_tree.h"
#include "wizard/wizard_texts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace wizard {

class BotonDibujado;
class EditoresColeccion;
class FrmWizard;

// The tree canvas of the topics step: paints the rows FrmWizard laid out and turns
// presses, releases, double clicks, keys and the wheel into the wizard's handlers.
class LienzoArbol : public QWidget {
    Q_OBJECT
public:
    explicit LienzoArbol(FrmWizard* w, QWidget* padre);

    // The pieces of one displayed row (canvas pixels).
    struct Fila {
        int nodo = 0;
        int y = 0;
        QRect expansor, carpeta, casilla, icono, etiqueta;
    };
    enum class Pieza { Ninguna, Expansor, Carpeta, Casilla, Icono, Etiqueta };
    // Which piece of which node lies under a point (node 0 when none).
    std::pair<int, Pieza> PiezaEn(QPoint p) const;

    std::vector<Fila> filas;
    std::vector<QPoint> puntos;  // connector pixels
    int casillaPulsada = 0;      // check picture shown pressed

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    FrmWizard* w_;
    std::pair<int, Pieza> pulsado_{0, Pieza::Ninguna};
    bool trasDobleClic_ = false;
};

class FrmWizard : public QDialog {
    Q_OBJECT
public:
    FrmWizard(platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes, std::string aplicacion,
              QWidget* padre = nullptr);
    ~FrmWizard() override;

    // Shows the wizard modally over `padre`; true when it was finished with Finish.
    static bool Ejecutar(QWidget* padre, platform::SettingsStore& ajustes, platform::MessageBoxes& mensajes,
                         const std::string& aplicacion);

    // --- Steps and commands ------------------------------------------------------
    int PasoActual() const { return pasoActual_; }
    bool PasoActivo(int k) const { return pasoActivo_[k]; }
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdCancel_Click();
    bool NextHabilitado() const;
    bool BackHabilitado() const;
    QString TextoNext() const;
    // The two boxes beside the buttons, as a click on their captions does.
    void Check2_Click();
    void Check3_Click();
    void MarcaAvanzadas(bool ticked);
    void MarcaInicio(bool ticked);
    // Document-type box k (1..3) ticked or not.
    void MarcaTipo(int k, bool ticked);
    // Keys seen before any control (Esc, and the subject keys on step 2).
    bool Form_KeyDown(int tecla, Qt::KeyboardModifiers mods);

    // --- Subject step ------------------------------------------------------------
    const std::vector<std::string>& Asignaturas() const { return asignaturas_; }
    std::string AsignaturaElegida() const;
    void ImageASIG_Click(int indice);  // 1..NumAsignaturas
    void ImageASIG_DblClick(int indice);

    // --- Topic tree (step 4) -----------------------------------------------------
    int ItemSeleccionado() const { return itemSeleccionado_; }
    std::int32_t DesplazamientoV() const { return desplazamientoV_; }
    std::int32_t DesplazamientoH() const { return desplazamientoH_; }
    void ActualizaTree();
    void ActualizaSeleccion();
    void CompruebaScroll();
    void AE_ItemEXProyect();
    void RESIZE();
    void RECUENTA();
    void Seleccionar(int indice);
    void ItemCHK_MouseDown(int indice);
    void ItemCHK_MouseUp(int indice);
    void ItemCHK_Click(int indice);
    void LblItem_DblClick(int indice);
    void HeadIMG_DblClick(int indice);
    void PMImg_MouseDown(int indice, Qt::MouseButton boton);
    void Picture1_KeyDown(int tecla);
    void MouseWheel(int rotacion);
    void TxCan_Change(int k);
    void VScroll2_Change(int k);
    void TxCan_KeyDown(int k, int tecla);
    // The amount editor (k 0) and the items-per-problem editor (k 1).
    QLineEdit* TxCan(int k) const { return txCan_[k]; }
    QScrollBar* VScroll2(int k) const { return vScroll2_[k]; }
    bool EditorVisible(int k) const;
    QString TextoTotal() const;
    QString TextoItems() const;
    QScrollBar* VScroll1() const { return vScroll1_; }
    QScrollBar* HScroll1() const { return hScroll1_; }
    LienzoArbol* Picture1() const { return lienzo_; }
    QString Descripcion() const;
    bool ProgresivaVisible() const;

    // --- Title (step 7) ----------------------------------------------------------
    QLineEdit* TxTITULO() const { return txTitulo_; }

    EditoresColeccion* Editores() const { return editores_; }

    // The page of step k (1..7), for pictures of the steps.
    QWidget* Pagina(int k) const { return frame1_[k]; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void reject() override;
    void changeEvent(QEvent* ev) override;

private:
    void Form_Load();
    void CreaPaginas();
    void CreaPasoInicio();
    void CreaPasoAsignatura();
    void CreaPasoTipos();
    void CreaPasoArbol();
    void CreaPasoTitulo();
    void CajaAlrededor(int paso, QWidget* grupo, const Texto& texto);
    void DibujaCaja(int paso, int x, int y, int w, int h, const Texto& texto, bool activo);
    void MuestraPaso(int paso);
    void Timer1_Timer();
    void HabilitaNext(bool si);
    void HabilitaBack(bool si);
    void LlegaAlArbol();
    void ChkTIP_Click();
    void PintaLabel34(bool negro);
    // Scroll bars in their stored sense: top/left end 0, bottom/right end 0 or negative.
    int ValorV() const;
    void FijaV(int valor);
    int ValorH() const;
    void FijaH(int valor);
    void Cierra(bool aceptado);
    void Unload();

    platform::SettingsStore& ajustes_;
    platform::MessageBoxes& mensajes_;
    const std::string aplicacion_;  // settings store name and title of the messages
    document::TipoColeccion coleccionInicial_;
    std::array<bool, 8> pasoActivo_{};
    int pasoActual_ = 1;
    std::string claveArbol_;
    int itemSeleccionado_ = 1;
    std::int32_t desplazamientoV_ = 0;
    std::int32_t desplazamientoH_ = 0;
    bool enganchado_ = false;   // the wheel scrolls the tree
    bool descargado_ = false;

    std::vector<std::string> asignaturas_;
    int asignatura_ = -1;  // index into asignaturas_, -1 none

    std::array<QWidget*, 8> frame1_{};
    std::array<QImage, 8> fondo_{};
    QLabel* label1_3_ = nullptr;
    QLabel* label1_4_ = nullptr;
    QLabel* label1_18_ = nullptr;
    QLabel* label1_30_ = nullptr;
    QWidget* shaSelec_ = nullptr;
    std::vector<QLabel*> imageAsig_;  // 1-based; [0] unused
    std::array<QCheckBox*, 5> chkTip_{};
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    std::array<BotonDibujado*, 3> botones_{};
    QImage imagenActiva_, imagenInactiva_;
    QTimer* timer1_ = nullptr;

    LienzoArbol* lienzo_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QLabel* label2_ = nullptr;
    std::array<QLineEdit*, 2> txCan_{};
    std::array<QScrollBar*, 2> vScroll2_{};
    std::array<QWidget*, 2> shapeCan_{};
    QLabel* label1_16_ = nullptr;
    QLabel* label1_21_ = nullptr;
    QLabel* label1_6_ = nullptr;
    QLabel* label1_10_ = nullptr;
    QLabel* imageProgre_ = nullptr;
    QLineEdit* txTot_ = nullptr;

    EditoresColeccion* editores_ = nullptr;
    QLineEdit* txTitulo_ = nullptr;
};

// The pictures of the tree rows (drawn, no artwork files).
QImage ImagenTipo(int clase);
// The letter on the icon of a kind (1 Questions, 2 Exercises, 3 Problems, 4 Theory): the
// initial of the kind's word in the build language.
QString LetraTipo(int clase);

}  // namespace wizard
