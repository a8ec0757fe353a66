#include "generators/catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "generators/dispatch.h"

namespace generators {

std::array<std::string, kMaxBuiltCode + 1> BUILT_CODE;
long NumBUILT_CODE = 0;

namespace {

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The last `width` characters of zeros followed by the trimmed text.
std::string RightZeros(const std::string& s, std::size_t width) {
    std::string t = std::string(width, '0') + Trim(s);
    return t.substr(t.size() - width);
}

// The first `width` characters of the text followed by blanks.
std::string LeftBlanks(const std::string& s, std::size_t width) {
    std::string t = s.substr(0, width);
    t.resize(width, ' ');
    return t;
}

std::string Digits3(long id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03ld", id);
    return buf;
}

void Split(const std::string& result) {
    std::size_t colon = result.find(':');
    if (colon == std::string::npos) return;
    const std::string prefix = result.substr(0, colon + 1);
    std::string rest = result.substr(colon + 1);
    const auto count = static_cast<std::size_t>(
        std::nearbyint(static_cast<double>(rest.size()) / kCatalogueRecordLength));
    std::size_t pos = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (NumBUILT_CODE >= kMaxBuiltCode) return;
        ++NumBUILT_CODE;
        BUILT_CODE[static_cast<std::size_t>(NumBUILT_CODE)] =
            prefix + (pos < rest.size() ? rest.substr(pos, kCatalogueRecordLength) : std::string());
        pos += kCatalogueRecordLength;
    }
}

}  // namespace

std::string CatalogueRecord(const WorkingState& w, long id) {
    std::string kind = Trim(w.CatKind) + "3";
    return RightZeros(w.CatTopicCode, 3) + RightZeros(w.CatTypeCode, 3) + LeftBlanks(w.CatSubject, 65) +
           LeftBlanks(w.CatTopic, 80) + LeftBlanks(w.CatTitle, 80) + kind.substr(0, 1) + Digits3(id) +
           RightZeros(w.CatMaxItems, 3) + LeftBlanks(w.CatDescription, 160) + "\r\n";
}

std::string TopicHeadingRecord(const WorkingState& w) {
    return RightZeros(w.CatTopicCode, 3) + "000" + LeftBlanks(w.CatSubject, 65) + LeftBlanks(w.CatTopic, 80) +
           std::string(80, ' ') + "5" + "000000" + std::string(160, ' ') + "\r\n";
}

void CargaBUILT_CODE() {
    NumBUILT_CODE = 0;
    std::string enunciado, solucion;
    try {
        Split(RunRoutineFIN("", enunciado, solucion, true));
    } catch (...) {
        // a failing module contributes nothing
    }
    try {
        Split(RunRoutineFOR("", enunciado, solucion, true));
    } catch (...) {
    }
}

CatalogueEntry ReadCatalogueEntry(const std::string& entry) {
    CatalogueEntry e;
    std::size_t colon = entry.find(':');
    std::string rec;
    if (colon == std::string::npos) {
        rec = entry;
    } else {
        e.module = entry.substr(0, colon);
        rec = entry.substr(colon + 1);
    }
    rec.resize(kCatalogueRecordLength, ' ');
    e.topicCode = rec.substr(0, 3);
    e.typeCode = rec.substr(3, 3);
    e.subject = rec.substr(6, 65);
    e.topic = rec.substr(71, 80);
    e.title = rec.substr(151, 80);
    e.kind = rec.substr(231, 1);
    e.routineId = std::atol(rec.substr(232, 3).c_str());
    e.maxItems = std::atol(rec.substr(235, 3).c_str());
    e.description = rec.substr(238, 160);
    return e;
}

}  // namespace generators
