// Recording fakes of the desktop services for the main window's tests.
#pragma once

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_logic.h"
#include "app/services.h"
#include "app/start_window.h"
#include "engine/engine.h"
#include "engine/motor.h"
#include "platform/desktop.h"
#include "support/fake_shell.h"

namespace main_test {

// Lowercases byte by byte. The cast to unsigned char keeps bytes above 127, such as parts of UTF-8
// text, from reaching std::tolower as negative values, which is undefined behaviour.
inline std::string Minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Settings kept in one map keyed by (app, section, key). Section and key are lowercased on every
// get, set and remove, so "INI_WIN"/"SHOW" and "ini_win"/"show" name the same entry, while the app
// name stays case-sensitive.
class AjustesFalsos : public platform::SettingsStore {
public:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> valores;
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& defecto) const override {
        auto it = valores.find({app, Minusculas(section), Minusculas(key)});
        // A missing entry returns the caller's default. Tests pass a default such as "x" to tell
        // an entry stored as empty from one never written.
        return it == valores.end() ? defecto : it->second;
    }
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
        valores[{app, Minusculas(section), Minusculas(key)}] = value;
    }
    void remove(const std::string& app, const std::string& section, const std::string& key) override {
        valores.erase({app, Minusculas(section), Minusculas(key)});
    }
};

class PortapapelesFalso : public platform::Clipboard {
public:
    std::string texto;
    // Counts calls to clear, so a test can check that a command left the clipboard alone.
    int vaciados = 0;
    std::string text() const override { return texto; }
    void setText(const std::string& t) override { texto = t; }
    void clear() override {
        texto.clear();
        ++vaciados;
    }
};

class ImpresorasFalsas : public platform::Printers {
public:
    // One printer is present by default; a test clears nombres to stand for a machine without
    // printers.
    std::vector<std::string> nombres{"Office laser"};
    std::string actual = "Office laser";
    std::vector<std::string> deviceNames() const override { return nombres; }
    // With an empty list this reports no printer, whatever actual still holds.
    std::string current() const override { return nombres.empty() ? std::string() : actual; }
    // Accepts any name, even one not in nombres, and always reports success.
    bool setCurrent(const std::string& n) override {
        actual = n;
        return true;
    }
};

using testing_support::ShellFalso;

class DialogosFalsos : public platform::FileDialogs {
public:
    // Answers handed out in order, one per open or save call; once the queue runs out, every
    // further dialog counts as cancelled.
    std::deque<std::optional<std::string>> respuestas;  // nothing = cancelled
    std::vector<platform::FileDialogRequest> pedidos;
    std::optional<std::string> open(const platform::FileDialogRequest& r) override { return Siguiente(r); }
    std::optional<std::string> save(const platform::FileDialogRequest& r) override { return Siguiente(r); }

private:
    // Each request is recorded before it is answered, so pedidos also lists the dialogs that were
    // cancelled.
    std::optional<std::string> Siguiente(const platform::FileDialogRequest& r) {
        pedidos.push_back(r);
        if (respuestas.empty()) return std::nullopt;
        auto v = respuestas.front();
        respuestas.pop_front();
        return v;
    }
};

class MensajesFalsos : public platform::MessageBoxes {
public:
    struct Visto {
        std::string texto, titulo;
        platform::Icon icono;
        platform::Buttons botones;
        bool defectoNo;
    };
    std::vector<Visto> vistos;
    std::deque<platform::Answer> respuestas;
    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons, bool defaultNo) override {
        vistos.push_back({text, title, icon, buttons, defaultNo});
        // With no queued answer, a box with only Ok answers Ok and any other box answers Cancel.
        if (respuestas.empty()) return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
        auto r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

class EventosFalsos : public platform::Events {
public:
    int veces = 0;
    void runPending() override { ++veces; }
};

// One fake of each service, plus srv, which points at them. A copy of Escritorio would still point
// at the original's members, so tests keep one in place for the whole test.
struct Escritorio {
    AjustesFalsos ajustes;
    PortapapelesFalso portapapeles;
    ImpresorasFalsas impresoras;
    ShellFalso shell;
    DialogosFalsos dialogos;
    MensajesFalsos mensajes;
    EventosFalsos eventos;
    std::vector<std::string> otrosProcesos;
    app::Servicios srv;

    Escritorio() {
        srv.ajustes = &ajustes;
        srv.portapapeles = &portapapeles;
        srv.impresoras = &impresoras;
        srv.shell = &shell;
        srv.dialogos = &dialogos;
        srv.mensajes = &mensajes;
        srv.eventos = &eventos;
        // Paths the program hands to another process are only recorded, so a test can check which
        // files would open elsewhere.
        srv.abrirEnOtroProceso = [this](const std::string& r) { otrosProcesos.push_back(r); };
    }
};


// The engine and the program's state as a main window expects them in a test: the symbol
// tables made, no command line, the start window done or still to come, and the engine's
// event hook replaced. Dropping it (after the window) clears the page and puts the hook back.
class MotorDeVentana {
public:
    // The engine's current event hook is saved before it is replaced, so the destructor can put it
    // back.
    explicit MotorDeVentana(bool inicioHecho, std::function<void()> dejarEventos = nullptr)
        : previo_(engine::Motor().DejarEventos) {
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        app::Estado().LineaComandos.clear();
        app::InicioHecho = inicioHecho;
        engine::Motor().DejarEventos = std::move(dejarEventos);
    }
    ~MotorDeVentana() {
        engine::Motor().PaginaPantalla = nullptr;
        engine::Motor().NumMarcas = 0;
        engine::Motor().DejarEventos = previo_;
    }
    MotorDeVentana(const MotorDeVentana&) = delete;
    MotorDeVentana& operator=(const MotorDeVentana&) = delete;

private:
    std::function<void()> previo_;
};

}  // namespace main_test
