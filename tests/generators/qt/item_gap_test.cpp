// The items of a problem as the worksheet draws them, with the fonts' real metrics: each
// item must end at least 2 mm before the next label, on the same line, or a pupil reads
// two items as one. Every row of every organic family is laid out as item a) of a
// naming and of a drawing problem, statement and answer; every inorganic formula in the
// narrowest column of the layouts that show formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "document/worksheet.h"
#include "engine/engine.h"
#include "generators/dispatch.h"
#include "generators/organic/organic_steps.h"
#include "generators/working_state.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_test_app.h"
#include "support/fake_surface.h"

namespace {

using platform::qt::Fuentes;
using testing_support::FakeSurface;
using testing_support::Llamada;

constexpr double kMinGapTwips = 2 * 1440 / 25.4;

// The recording surface, measuring with the advances and line metrics of the fonts the
// program draws with, and noting where the ink of each printed text ends.
class FakeSurfaceRealMetrics final : public FakeSurface {
public:
    double textWidth(const std::string& t) const override { return Tabla().AnchoEms(t) * em(); }
    double textHeight(const std::string&) const override {
        return (Tabla().ascenso + Tabla().descenso) * em();
    }
    double fontAscent() const override { return Tabla().ascenso * em(); }
    void print(const std::string& t) override {
        const std::size_t ink = t.find_last_not_of(' ');
        finTinta.push_back(currentX() + (ink == std::string::npos ? 0 : textWidth(t.substr(0, ink + 1))));
        FakeSurface::print(t);
    }
    // Right end of the ink of each text printed, in the order of llamadas' texts.
    std::vector<double> finTinta;

private:
    const platform::qt::TablaFuente& Tabla() const {
        return Fuentes::Global().Tabla(platform::qt::FamiliaDeNombre(fontName()), fontBold(), fontItalic());
    }
};

// Item x) as drawn: the right end of its ink and the next label.
struct Item {
    bool found = false;     // a next label follows
    double end = 0;         // right end of the item's ink
    double labelX = 0;      // left end of the next label
    bool sameLine = false;  // the next label on the item's line
};

// Every item labelled `from` on the page, in order, measured up to the next label
// `to`. The engine prints a text character by character: a label is a bold letter
// followed by a bold ")".
std::vector<Item> Measure(const FakeSurfaceRealMetrics& s, char from, char to) {
    std::vector<std::size_t> texts;  // indexes into llamadas of the printed texts
    for (std::size_t k = 0; k < s.llamadas.size(); ++k)
        if (s.llamadas[k].tipo == Llamada::Texto) texts.push_back(k);
    auto labelAt = [&](std::size_t t, char letter) {
        if (t + 1 >= texts.size()) return false;
        const Llamada& l = s.llamadas[texts[t]];
        const Llamada& next = s.llamadas[texts[t + 1]];
        return l.negrita && l.texto == std::string(1, letter) && next.negrita && next.texto == ")";
    };
    std::vector<Item> items;
    Item* open = nullptr;
    double y = 0;
    std::size_t t = 0;
    for (std::size_t k = 0; k < s.llamadas.size(); ++k) {
        const Llamada& l = s.llamadas[k];
        if (l.tipo == Llamada::Texto) {
            const std::size_t ti = t++;
            if (labelAt(ti, from)) {
                items.push_back({});
                open = &items.back();
                open->end = l.x;
                y = l.y;
                continue;
            }
            if (!open) continue;
            if (labelAt(ti, to)) {
                open->found = true;
                open->labelX = l.x;
                open->sameLine = std::abs(l.y - y) < 1;
                open = nullptr;
                continue;
            }
            open->end = std::max(open->end, s.finTinta[ti]);
        } else if (open && l.tipo == Llamada::Linea) {
            open->end = std::max({open->end, l.x, l.x2});
        } else if (open && l.tipo == Llamada::Circulo) {
            open->end = std::max(open->end, l.x + l.x2);
        }
    }
    return items;
}

// The items of a statement or answer of an inorganic problem: column code and text.
std::vector<std::pair<std::string, std::string>> InorganicItems(const std::string& markup) {
    std::vector<std::pair<std::string, std::string>> items;
    for (std::size_t at = markup.find("&SP="); at != std::string::npos;) {
        const std::size_t colon = markup.find(':', at);
        const std::size_t label = markup.find(")&-B ", colon);
        std::size_t text = label + 5;
        if (text < markup.size() && markup[text] == ' ') ++text;
        const std::size_t next = markup.find("&SP=", text);
        std::size_t stop = std::min(next, markup.find("&LF", text));
        items.push_back({markup.substr(at, colon + 1 - at), markup.substr(text, stop - text)});
        at = next;
    }
    return items;
}

class ItemGap : public ::testing::Test {
protected:
    void SetUp() override {
        qt_test::EnsureApp();
        engine::InicializaSimbolosNumero();
        engine::InicializaSimbolos();
        engine::Motor().NumImpresoras = 1;
    }
    void TearDown() override {
        engine::Motor().PaginaPantalla = nullptr;
        engine::Motor().Zoom = 1.0;
    }

    // One problem of the row and a short neighbour, composed with the answers after it
    // (posSol 1) or gathered at the end (posSol 2), and drawn as page 1.
    static void Draw(FakeSurfaceRealMetrics& s, const generators::CompoundTable& rows, int row, int other,
                     const std::string& mode, int posSol) {
        generators::WorkingState& w = generators::State();
        w.StmtText.clear();
        w.SolText.clear();
        generators::WriteItems(mode, rows, {row, other});
        document::Documento d;
        d.Pantalla = &s;
        auto& c = d.Coleccion;
        c.NumProblemas = 1;
        c.ProIni = 1;
        c.ProSuf = ")";
        c.ColResPro = 0x80C0FF;
        c.PosSol = posSol;
        auto& p = d.Problemas[1];
        p.Modulo = "SUDE_CHEM_FOR";
        p.Enunciado = w.StmtText;
        p.Solucion = w.SolText;
        ASSERT_TRUE(d.ComponerColeccion(1));
        s.limpia();
        s.finTinta.clear();
        d.PaginaActual = 1;
        d.MostrarPagina();
    }
};

TEST_F(ItemGap, EveryRowEndsBeforeTheNextLabel) {
    int checked = 0;
    for (generators::Family f : generators::AllFamilies()) {
        const generators::CompoundTable rows = generators::FamilyRows(f);
        for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
            // The neighbour is a short row, so that only item a) can run long.
            const int other = row == 1 ? 2 : 1;
            for (const char* mode : {"F", "N"}) {
                for (int posSol : {1, 2}) {
                    FakeSurfaceRealMetrics s;
                    Draw(s, rows, row, other, mode, posSol);
                    const std::vector<Item> items = Measure(s, 'a', 'b');
                    ASSERT_EQ(items.size(), 2u);
                    for (int which : {1, 2}) {
                        const char* part = which == 1 ? "statement" : "answer";
                        const Item& it = items[static_cast<std::size_t>(which - 1)];
                        const std::string where = std::string(generators::FamilyName(f)) + " row " +
                                                  std::to_string(row) + " (" + rows[row - 1].Name + ") " +
                                                  (*mode == 'F' ? "drawing " : "naming ") + part +
                                                  ", answers " + std::to_string(posSol);
                        ASSERT_TRUE(it.found) << where;
                        EXPECT_TRUE(it.sameLine) << where << ": b) went to the next line";
                        EXPECT_GE(it.labelX - it.end, kMinGapTwips)
                            << where << ": gap " << (it.labelX - it.end) * 25.4 / 1440 << " mm";
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// The formulas of the inorganic problems stand four or eight to a line. Every formula
// the generators make (found over every seed) is laid out in the narrowest column of
// each layout that shows formulas: the naming types' statements and the formula types'
// answers.
TEST_F(ItemGap, EveryInorganicFormulaEndsBeforeTheNextColumn) {
    auto& m = engine::Motor();
    const double margin = 16 * 1440 / 25.4;
    int checked = 0;
    for (int naming = 2; naming <= 12; naming += 2) {
        std::set<std::string> formulas;
        std::vector<std::string> stmtColumns, answerColumns;
        for (int seed = 0; seed < 10000; ++seed) {
            char code[32];
            std::snprintf(code, sizeof code, "%03d000%04d260101", naming, seed);
            std::string stmt, sol;
            generators::RecrearProblema("SUDE_CHEM_FIN", code, stmt, sol);
            for (auto& [column, text] : InorganicItems(stmt)) {
                formulas.insert(text);
                if (seed == 0) stmtColumns.push_back(column);
            }
            if (seed == 0) {
                std::snprintf(code, sizeof code, "%03d000%04d260101", naming - 1, seed);
                generators::RecrearProblema("SUDE_CHEM_FIN", code, stmt, sol);
                for (auto& [column, text] : InorganicItems(sol)) answerColumns.push_back(column);
            }
        }
        struct Layout {
            const char* part;
            std::vector<std::string> columns;
            const char* bold;
            const char* afterLabel;
        };
        for (const Layout& layout : {Layout{"statement", stmtColumns, "&+B", ")&-B  "},
                                     Layout{"answer", answerColumns, "&-I&+B", ")&-B "}}) {
            // One line of the problem: the columns up to the first line break.
            std::vector<int> at;
            for (const std::string& c : layout.columns) {
                const int percent = std::atoi(c.c_str() + 4);
                if (!at.empty() && percent <= at.back()) break;
                at.push_back(percent);
            }
            ASSERT_GE(at.size(), 4u) << naming;
            std::size_t narrow = 0;
            for (std::size_t k = 1; k + 1 < at.size(); ++k)
                if (at[k + 1] - at[k] < at[narrow + 1] - at[narrow]) narrow = k;
            const std::vector<std::string> all(formulas.begin(), formulas.end());
            for (std::size_t first = 0; first < all.size(); first += 40) {
                std::string page;
                const std::size_t last = std::min(all.size(), first + 40);
                for (std::size_t k = first; k < last; ++k) {
                    page += layout.columns[narrow] + layout.bold + "a" + layout.afterLabel + all[k];
                    page += layout.columns[narrow + 1] + layout.bold + "b" + layout.afterLabel + "He&LF";
                }
                FakeSurfaceRealMetrics s;
                m.PaginaPantalla = &s;
                m.Impresora = nullptr;
                m.Zoom = 1.0;
                m.MargenSup = m.MargenInf = m.MargenIzq = m.MargenDer = margin;
                double size = 12;
                engine::ComponePagina(page, size, s);
                const std::vector<Item> items = Measure(s, 'a', 'b');
                ASSERT_EQ(items.size(), last - first) << naming;
                for (std::size_t k = first; k < last; ++k) {
                    const Item& it = items[k - first];
                    const std::string where = "routine " + std::to_string(naming) + " " + layout.part + " " + all[k];
                    EXPECT_TRUE(it.found && it.sameLine) << where << ": the next label went to the next line";
                    EXPECT_GE(it.labelX - it.end, kMinGapTwips)
                        << where << ": gap " << (it.labelX - it.end) * 25.4 / 1440 << " mm";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 5000);
}

}  // namespace
