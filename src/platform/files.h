// The file system as the core sees it: picture names turned into file names, names
// compared without regard to case, folders read, the program's data folder and the
// user's folders. Paths are the file system's own bytes and are never converted.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The name of the file holding a picture a worksheet names: the picture's name is a
// cp1252 text, the file's name is what this file system holds (UTF-8). The one
// conversion between the two, for every part of the program that writes, finds, draws
// or saves a picture; folders are paths already and are never converted.
std::string NombreArchivoImagen(std::string_view nombre);

// Two names equal but for the case of ASCII letters: the one case-blind comparison of
// names (picture names, file names). Other bytes compare exactly, so it holds alike for
// cp1252 names and for UTF-8 file names.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

// Calls `cada` with the name of each entry of the folder but "." and "..", until it
// returns false. False when the folder cannot be read. Memory running out comes out as
// std::bad_alloc, as anywhere else: the standard library's folder iterators end the
// program instead when it happens inside them.
bool RecorreCarpeta(const std::filesystem::path& carpeta, const std::function<bool(const std::string&)>& cada);

// The program's data folder (Examples/ or Ejemplos/, img/, the manual) for an executable in
// exeFolder (native paths): beside the executable; else the installed
// <exeFolder>/../share/chemsheets; else, for programs run inside a build tree, the
// nearest folder above that has the data; else exeFolder itself.
std::string DataFolder(const std::string& exeFolder);

// The user's folders as the environment names them, its bytes as they are (a name that
// is not UTF-8 stays itself). The home is HOME, or the password database's when HOME is
// unset or empty. Data: XDG_DATA_HOME when absolute, else <home>/.local/share; settings:
// XDG_CONFIG_HOME when absolute, else <home>/.config.
std::string CarpetaPersonal();
std::string CarpetaDatosUsuario();
std::string CarpetaAjustesUsuario();
// The folder of an application's own data (its pictures folder is inside it):
// <data>/<aplicacion>, the application's name as the file system holds it.
std::string CarpetaDatosAplicacion(const std::string& aplicacion);

}  // namespace platform
