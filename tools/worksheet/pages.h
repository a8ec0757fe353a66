// The tool's page surfaces (Qt builds only).
#pragma once

#include <string>

#include "document/worksheet.h"

namespace worksheet_tool {

// Gives the worksheet a screen page at the zoom and the engine a picture holder.
void PreparaPaginas(document::Documento& d, double zoom);
// Writes every page as PREFIX-n.png and/or through the printer into a PDF file.
// Returns false when a file could not be written.
bool EscribePaginas(document::Documento& d, const std::string& png, const std::string& pdf);

}  // namespace worksheet_tool
