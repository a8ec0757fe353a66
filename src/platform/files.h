// File paths as the markup and the worksheets write them (cp1252, "\" or "/" between
// folders, any letter case) turned into paths of this file system.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Calls `cada` with the name of each entry of the folder but "." and "..", until it
// returns false. False when the folder cannot be read. Memory running out comes out as
// std::bad_alloc, as anywhere else: the standard library's folder iterators end the
// program instead when it happens inside them.
bool RecorreCarpeta(const std::filesystem::path& carpeta, const std::function<bool(const std::string&)>& cada);

// The UTF-8 path for a cp1252 path: backslashes become "/", and where a folder or file of
// the path does not exist as written, an entry of its folder whose name differs only in
// letter case is taken (pictures are named in upper case whatever their files are called).
// When nothing matches, the converted path is returned unchanged.
std::string NativePath(const std::string& cp1252Path);

// The program's data folder (Examples/ or Ejemplos/, img/, the manual) for an executable in
// exeFolder (native paths): beside the executable; else the installed
// <exeFolder>/../share/chemsheets; else, for programs run inside a build tree, the
// nearest folder above that has the data; else exeFolder itself.
std::string DataFolder(const std::string& exeFolder);

}  // namespace platform
