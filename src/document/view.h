// What the worksheet does to the windows: menus, toolbar, captions, pointer and
// messages. The main window implements it; the document never touches a widget.
#pragma once

#include <string>

namespace document {

enum class Icono { Ninguno, Exclamacion, Critico };

class Vista {
public:
    virtual ~Vista() = default;

    // Work under way: hourglass, page hidden with a white shadow, toolbar, File and
    // Help menus and page buttons disabled. FinTrabajo, after the page is drawn, enables
    // them again, shows the page with its dark shadow and the Edit and Worksheet menus.
    // Pending events run during the work (engine::Motor().DejarEventos): let only paint
    // and timer events through there, the commands are refused while Ocupado is set.
    virtual void EmpiezaTrabajo() {}
    virtual void FinTrabajo() {}
    virtual void Puntero(bool relojDeArena) { (void)relojDeArena; }
    virtual void EtiquetaPagina(const std::string& texto) { (void)texto; }
    // The caption for the worksheet's file (a path): the program's title and the file's
    // name, or the title alone when there is no file.
    virtual void CaptionArchivo(const std::string& ruta) { (void)ruta; }
    // Undo and Redo items and toolbar buttons 4 and 5 (caption doubles as tooltip).
    virtual void EstadoDeshacer(const std::string& deshacer, bool hayDeshacer,
                                const std::string& rehacer, bool hayRehacer) {
        (void)deshacer; (void)hayDeshacer; (void)rehacer; (void)hayRehacer;
    }
    virtual void Mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
        (void)texto; (void)titulo; (void)icono;
    }
    // Window state without / with a worksheet (the document clears its own state).
    virtual void NoColeccion() {}
    virtual void HayColeccion() {}
    virtual void ActualizaMenusCheckeados() {}
    virtual void ActualizarBotones() {}
    // The file (a path) opened or saved goes first among the recent files.
    virtual void ArchivoReciente(const std::string& ruta) { (void)ruta; }
    // Vertical scroll bar of the page view back to the top.
    virtual void PaginaArriba() {}
    // The save failed because the file is write-protected: offer Save As.
    virtual void GuardarComo() {}
};

}  // namespace document
