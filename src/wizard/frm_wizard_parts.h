#pragma once
// What the files of the wizard share.

#include <QString>

#include <optional>
#include <string>

#include "document/worksheet.h"
#include "platform/cp1252.h"

namespace wizard {

inline constexpr int AltoFila = 17;

inline QString Q(const std::string& s) { return QString::fromStdString(platform::Cp1252ToUtf8(s)); }
inline std::string C(const QString& s) { return platform::Utf8ToCp1252(s.toStdString()); }

inline document::Documento& Doc() { return document::Actual(); }

// The number at the start of a text ("." as the decimal point), rounded to the nearest
// integer with ties to even; nothing when it does not fit in `limite`.
std::optional<long long> NumeroInicial(const std::string& t, long long limite);

}  // namespace wizard
