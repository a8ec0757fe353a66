// Vertical branches that stand side by side in a chain, joined only by a bond: the
// groups the left branch carries on the same side as the right one. A group wider than
// one atom there runs into its neighbour on the page.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "generators/organic/organic_steps.h"

namespace organic_test {

struct GrupoVecino {
    std::size_t fila;     // 1-based row of the table
    int lado;             // 0 above the chain, 1 below
    std::string grupo;    // the left branch's group, without its left text ("#LP(" ... "#LP)")
};

inline std::vector<GrupoVecino> GruposVecinos(const generators::CompoundTable& filas,
                                              const std::set<std::string>& enlaces) {
    auto grupo = [](const std::string& bloque, const std::string& abre, const std::string& cierra) {
        const std::size_t a = bloque.find(abre);
        if (a == std::string::npos) return std::string();
        const std::size_t b = bloque.find(cierra, a);
        std::string t = bloque.substr(a + abre.size(), b - a - abre.size());
        const std::size_t lp = t.find("#LP)");
        return lp == std::string::npos ? t : t.substr(lp + 4);
    };
    struct Rama {
        std::size_t inicio, fin;  // the construct, "#UDB(" to "#UDB)" included
        std::string lado[2];
    };
    std::vector<GrupoVecino> r;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const std::string& s = filas[i].Structure;
        std::vector<Rama> ramas;
        for (std::size_t k = s.find("#UDB("); k != std::string::npos; k = s.find("#UDB(", k + 1)) {
            const std::size_t e = s.find("#UDB)", k) + 5;
            const std::string bloque = s.substr(k, e - k);
            ramas.push_back({k, e, {grupo(bloque, "#R1(", "#R1)"), grupo(bloque, "#R2(", "#R2)")}});
        }
        for (std::size_t b = 0; b + 1 < ramas.size(); ++b) {
            if (!enlaces.contains(s.substr(ramas[b].fin, ramas[b + 1].inicio - ramas[b].fin))) continue;
            for (int lado = 0; lado < 2; ++lado)
                if (!ramas[b].lado[lado].empty() && !ramas[b + 1].lado[lado].empty())
                    r.push_back({i + 1, lado, ramas[b].lado[lado]});
        }
    }
    return r;
}

}  // namespace organic_test
