// The main window: the page view with its toolbar, scroll bars and page buttons, the
// menus and every command on the open worksheet.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>

#include <QKeySequence>

#include <array>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_logic.h"
#include "app/services.h"
#include "document/view.h"
#include "document/worksheet.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;

namespace platform::qt {
class ScreenSurface;
}

namespace app {

class BotonBarra;
class LienzoPagina;
class BotonPagina;

class FormMain : public QMainWindow, public document::Vista {
    Q_OBJECT
public:
    FormMain(document::Documento& doc, Servicios& servicios, QWidget* parent = nullptr);
    ~FormMain() override;

    // --- The worksheet's view of the window ----------------------------------------
    void EmpiezaTrabajo() override;
    void FinTrabajo() override;
    void Puntero(bool relojDeArena) override;
    void EtiquetaPagina(const std::string& texto) override;
    void CaptionArchivo(const std::string& ruta) override;
    void EstadoDeshacer(const std::string& deshacer, bool hayDeshacer, const std::string& rehacer,
                        bool hayRehacer) override;
    void Mensaje(const std::string& texto, const std::string& titulo, document::Icono icono) override;
    void NoColeccion() override;
    void HayColeccion() override;
    void ActualizaMenusCheckeados() override;
    void ActualizarBotones() override;
    void ArchivoReciente(const std::string& ruta) override;
    void PaginaArriba() override;
    void GuardarComo() override;

    // Runs a command the user started (a menu item, a button, a key, a drop, the start
    // window, activation or closing): every way from the window system into the commands
    // comes through here. Should the command fail anywhere below, the worksheet is back
    // as it was (the document sees to that, with the message the failed step has) and
    // so is the window, which stays up for the next command. False when it failed.
    bool Orden(const std::function<void()>& orden);

    // --- Life of the window -------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // False refuses the closing.
    bool Form_QueryUnload();
    void Form_Unload();
    void Form_Resize();
    void OpenDRAGDROPFiles_Command();

    // --- File menu ---------------------------------------------------------------------------
    void mnu_File_New_Click();
    void mnu_File_Open_Click();
    void mnu_File_Repetir_Click();
    void mnu_File_Save_Click();
    void mnu_File_SaveAs_Click();
    void mnu_File_Print_Click();
    void mnu_File_Reciente_Click(int index);
    void mnu_File_Exit_Click();

    // --- Edit menu ---------------------------------------------------------------------------
    void mnu_Edicion_Click();
    void mnu_Edicion_Undo_Click();
    void mnu_Edicion_Redo_Click();
    void mnu_Edicion_Cut_Click();
    void mnu_Edicion_Copy_Click();
    void mnu_Edicion_Paste_Click();
    void mnu_Edicion_Del_Click();
    void mnu_Edicion_Mover_Click(int index);
    void mnu_Edicion_REGEN1_Click();
    void mnu_Edicion_INS_Click();
    void Timer5_Timer();

    // --- View and Worksheet menus ----------------------------------------------------------
    void mnu_zoom_Click(double zoom);
    void mnu_zoomANCHO_Click();
    void mnu_Ver_BotEdic_Click();
    void mnu_Ver_WIN_INI_Click();
    void mnu_COLEC_Prop_Click();
    void Respuestas(int modo);

    // --- Help menu -----------------------------------------------------------------------------
    void mnu_Help_Manual_Click();
    void mnu_Help_About_Click();
    // The start window's check box put on View > Start-up Options window.
    void MarcaVentanaInicio(bool marcado);
    // The page picture sized again for the zoom and the view laid out (print loop).
    void AjustaVista();

    // --- Page view -----------------------------------------------------------------------------
    void ImgLPage_Click();
    void ImgRPage_Click();
    // A key of the window; true when it was used.
    bool Form_KeyDown(int tecla, Qt::KeyboardModifiers mods);
    void MouseWheel(int keys, int rotation, int x, int y);
    // Mouse on the page (twips).
    void Picture1_MouseMove(double x, double y);
    void Picture1_MouseDown(Qt::MouseButton boton, double x, double y);
    // Whether a drag of these files may be dropped; the drop itself.
    static bool AceptaArrastre(const std::vector<std::string>& nombres);
    void Picture1_OLEDragDrop(const std::vector<std::string>& nombres);
    void PicToolB_Click(int k);
    void Timer6_Timer();

    // --- State (public for the other windows and the tests) -----------------------------
    document::Documento& doc;
    Servicios& srv;
    std::array<bool, 12> BotonVisible{};
    std::array<bool, 12> BotonActivo{};
    ListaReciente Reciente;
    std::string UltimaCarpeta;
    std::vector<std::string> ArchivosPendientes;
    bool AnchoPaginaPendiente = true;
    bool Enganchado = false;  // takes the mouse wheel
    Barra HScroll1, VScroll1;
    std::string TagLienzo = "Normal";
    // Ends the process at once (closing while busy).
    std::function<void()> terminarProceso;
    // The modal wizard and properties dialog (the real windows unless replaced).
    std::function<void()> asistente, propiedades;
    // The modal start window (returns its start command) and the print command's dialog
    // with its print loop.
    std::function<std::string()> inicio;
    std::function<void()> imprimir;

    // Menu items by name.
    QAction* accion(const std::string& nombre) const;
    QMenu* menuEdicion() const { return mnuEdicion_; }
    QMenu* menuColec() const { return mnuColec_; }
    QMenu* menuContexto() const { return cmnuEdicion_; }
    QLabel* etiquetaPagina() const { return lbPage_; }
    QWidget* lienzo() const;
    QWidget* botonBarra(int k) const;
    // Where the page stands in the window.
    QRect rectPagina() const;
    // Number of selected marks on the page; s = the problem of the last one.
    int Seleccionadas(int* s = nullptr) const;
    // The page image as shown (with the selection inverted).
    QImage imagenPagina() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void ControlesDeTrabajo(bool activos);
    friend class LienzoPagina;
    void construyeMenus();
    void construyeVentana();
    QAction* nueva(QMenu* m, const std::string& nombre, const QString& texto, const QKeySequence& tecla = {});
    bool PreguntaGuardar();
    void MuestraPagina();
    void DibujaPagina();
    void TerminaEtiqueta();
    void CambiaPantalla();
    void MarcaZoom();
    void AplicaBarras();
    void PonPagina(double izq, double arriba);
    void Deselecciona();
    void AsignaCutCopy(bool activo);
    void ActualizaMenuReciente();
    void AbreArchivoOtroProceso(const std::string& ruta);
    // False, with the message the generators give for it, when the problem's module is
    // not one this program carries.
    bool Recreable(const document::TipoProblema& p);

    std::map<std::string, QAction*> acciones_;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuEdicion_ = nullptr;
    QMenu* mnuVer_ = nullptr;
    QMenu* mnuZoom_ = nullptr;
    QMenu* mnuColec_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QMenu* mnuProg_ = nullptr;
    QMenu* cmnuEdicion_ = nullptr;
    QAction* zep04_ = nullptr;

    QWidget* area_ = nullptr;
    QWidget* tbToolbar1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    QWidget* sombra_ = nullptr;
    LienzoPagina* lienzo_ = nullptr;
    BotonPagina* imgLPage_ = nullptr;
    BotonPagina* imgRPage_ = nullptr;
    QLabel* lbPage_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    std::array<BotonBarra*, 12> botones_{};
    QTimer* timer5_ = nullptr;
    QTimer* timer6_ = nullptr;
    bool moviendoBarras_ = false;
    bool activada_ = false;
    // Composing: the progress label changes at most every kIntervaloEtiquetaMs.
    static constexpr int kIntervaloEtiquetaMs = 50;
    bool trabajando_ = false;
    QElapsedTimer relojEtiqueta_;
    std::optional<std::string> etiquetaPendiente_;
    int guardadosComo_ = 0;  // Save As commands that wrote their file
    // The zoom item chosen last, the one with the check mark (Qt has already moved the
    // mark when the command starts, so a failed zoom puts it back from here).
    std::string zoomElegido_;

    std::unique_ptr<platform::qt::ScreenSurface> pantalla_;
    std::unique_ptr<platform::qt::ScreenSurface> maqueta_;
};

}  // namespace app
