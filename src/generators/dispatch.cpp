#include "generators/dispatch.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "generators/catalogue.h"
#include "generators/inorganic/inorganic.h"
#include "generators/organic/families.h"
#include "generators/random.h"
#include "generators/working_state.h"

namespace generators {

namespace {

const Routine kOrganic[] = {D_Alkanes,       N_Alkanes,       D_AlkenesAlkynes, N_AlkenesAlkynes,
                            D_OxygenGroups,  N_OxygenGroups,  D_NitrogenGroups, N_NitrogenGroups,
                            D_CycloBenzene,  N_CycloBenzene};

const Routine kInorganic[] = {F_Elements,        N_Elements,        F_OxidesHydrides, N_OxidesHydrides,
                              F_HydrogenHalides, N_HydrogenHalides, F_Oxoacids,       N_Oxoacids,
                              F_MonoatomicIons,  N_MonoatomicIons,  F_PolyatomicIons, N_PolyatomicIons};

// The decimal number at the start of a text: blanks are skipped anywhere, reading stops
// at the first character that cannot continue the number; no number reads as 0.
double NumberOf(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num += s[i++], digits = true;
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num += s[i++], digits = true;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        std::size_t k = j;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ex += s[k++];
        if (k > j) num += ex;
    }
    return std::strtod(num.c_str(), nullptr);
}

// Characters start..start+width-1 (1-based) of the code; empty beyond its end.
std::string Field(const std::string& code, std::size_t start, std::size_t width) {
    if (code.size() < start) return "";
    return code.substr(start - 1, width);
}

// A field's number rounded half to even into a 32-bit whole number.
long WholeField(const std::string& code, std::size_t start, std::size_t width) {
    double v = std::nearbyint(NumberOf(Field(code, start, width)));
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) throw GeneratorError(6, "Overflow");
    return static_cast<long>(v);
}

std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

std::string RunModule(const char* tag, std::span<const Routine> table, const std::string& codigo,
                      std::string& enunciado, std::string& solucion, bool describir) {
    const long n = static_cast<long>(table.size());
    WorkingState& w = State();
    w.DescribeMode = describir;
    double first = 1, last = static_cast<double>(n);
    if (!describir) {
        w.RoutineID = codigo.substr(0, 3);
        w.SeedB = WholeField(codigo, 4, 3);
        w.Seed = WholeField(codigo, 7, 4);
        w.NumItems = WholeField(codigo, 11, 2);
        w.TypeCount = NumberOf(Field(codigo, 13, 2));
        w.TypeIndex = NumberOf(Field(codigo, 15, 2));
        first = last = std::nearbyint(NumberOf(w.RoutineID));
        w.StmtText.clear();
        w.SolText.clear();
        Randomize(w.Seed);
        for (int k = 0; k < 4; ++k) Rnd();
    }
    std::vector<std::string> headings;
    std::string result;
    {
        for (double id = first; id <= last; id += 1) {
            if (describir) w.CatSubject.clear();
            if (id >= 1 && id <= n) {
                table[static_cast<std::size_t>(id) - 1]();
            } else if (!describir) {
                w.StmtText = std::string("<ERROR IN MODULE ") + tag + ". THE ROUTINE ID = " + w.RoutineID +
                             " IS NOT FOUND>&LF";
                w.SolText = "&LF";
            }
            if (describir && !w.CatSubject.empty()) {
                char digits[24];
                std::snprintf(digits, sizeof digits, "%03ld", static_cast<long>(id));
                w.RoutineID = digits;
                std::string heading = TopicHeadingRecord(w);
                bool seen = false;
                for (const std::string& h : headings) seen = seen || h == Upper(heading);
                if (!seen) {
                    result += heading;
                    if (static_cast<long>(headings.size()) < n) headings.push_back(Upper(heading));
                }
                result += CatalogueRecord(w, static_cast<long>(id));
            }
        }
    }
    if (describir) return tag + result;
    enunciado = w.StmtText;
    solucion = w.SolText;
    return "";
}

std::string RunRoutineFOR(const std::string& codigo, std::string& enunciado, std::string& solucion,
                          bool describir) {
    return RunModule("SUDE_CHEM_FOR:", kOrganic, codigo, enunciado, solucion, describir);
}

std::string RunRoutineFIN(const std::string& codigo, std::string& enunciado, std::string& solucion,
                          bool describir) {
    return RunModule("SUDE_CHEM_FIN:", kInorganic, codigo, enunciado, solucion, describir);
}

namespace {

using Dispatcher = std::string (*)(const std::string&, std::string&, std::string&, bool);

// The dispatcher of a module this program carries (any letter case), or none.
Dispatcher DispatcherDe(const std::string& modulo) {
    const std::string m = Upper(modulo);
    if (m == "SUDE_CHEM_FIN") return RunRoutineFIN;
    if (m == "SUDE_CHEM_FOR") return RunRoutineFOR;
    return nullptr;
}

}  // namespace

bool ModuloDisponible(const std::string& modulo) { return DispatcherDe(modulo) != nullptr; }

void RecrearProblema(const std::string& modulo, const std::string& codigo, std::string& enunciado,
                     std::string& solucion) {
    long number = 0;
    std::string description;
    try {
        if (const Dispatcher run = DispatcherDe(modulo)) {
            run(codigo, enunciado, solucion, false);
        } else {
            enunciado = "<ERROR: Cannot re-create the problem.> Perhaps its a wrong version.&LF";
            solucion = "<ERROR>&LF";
        }
        return;
    } catch (const GeneratorError& e) {
        number = e.number;
        description = e.what();
    } catch (const std::bad_alloc&) {
        number = 7;
        description = "Out of memory";
    } catch (const std::out_of_range& e) {
        number = 9;
        description = std::string("Subscript out of range: ") + e.what();
    } catch (const std::exception& e) {
        number = 5;
        description = e.what();
    } catch (...) {
        number = 51;
        description = "Internal error";
    }
    // one line: a description never breaks the markup's line structure
    for (char& c : description)
        if (c == '\r' || c == '\n') c = ' ';
    enunciado = "<ERROR>  Number= " + std::string(number >= 0 ? " " : "") + std::to_string(number) +
                "&LFError description =" + description + " &LFCommand=" + codigo + "&LFModule=" + modulo + "&LF";
    solucion = "<ERROR>&LF";
}

std::string CodigoProblema(long rutina, long semillaB, long semillaA, long itemsProblema, long totalTipo,
                           long indiceTipo) {
    auto field = [](long v, int width) {
        // the magnitude in unsigned arithmetic, so that the most negative value has one too
        const unsigned long long u = static_cast<unsigned long long>(v);
        std::string d = std::to_string(v < 0 ? 0ULL - u : u);
        if (static_cast<int>(d.size()) > width) return d.substr(d.size() - static_cast<std::size_t>(width));
        return std::string(static_cast<std::size_t>(width) - d.size(), '0') + d;
    };
    return field(rutina, 3) + field(semillaB, 3) + field(semillaA, 4) + field(itemsProblema, 2) +
           field(totalTipo, 2) + field(indiceTipo, 2);
}

}  // namespace generators
