#include "engine/engine.h"
namespace engine {
void InicializaSimbolosNumero() {}
void InicializaSimbolos() {}
void ComponePagina(const std::string&, double&, Surface&) {}
void EscribeLinea(const std::string&, Surface&, std::string& a) { a.clear(); }
std::string SustituyeEscapes(const std::string& t) { return t; }
Color ColorDeNombre(const std::string&) { return 0; }
std::string ExtraeBloque(const std::string& t, const std::string&, const std::string&) { return t; }
void SeparaTresCampos(const std::string&, std::string& w, double& a, double& b) { w.clear(); a = b = 0; }
double Val(const std::string&) { return 0; }
}
