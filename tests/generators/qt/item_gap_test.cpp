// Every row of every organic family laid out as item a) of a naming and of a drawing
// problem, statement and answer, as the worksheet composes and draws them, with the
// fonts' real metrics: the item must end at least 2 mm before the label of item b),
// on the same line, or a pupil reads the two items as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/worksheet.h"
#include "engine/engine.h"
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

struct Item {
    bool found = false;
    double end = 0;         // right end of item a)'s ink
    double labelX = 0;      // left end of label b)
    bool sameLine = false;  // label b) on item a)'s line
};

// Item a) of the first (statement) or second (answer) pair of labels on the page. The
// engine prints a text character by character: a label is a bold letter followed by a
// bold ")".
Item Measure(const FakeSurfaceRealMetrics& s, int which) {
    std::vector<std::size_t> texts;  // indexes into llamadas of the printed texts
    for (std::size_t k = 0; k < s.llamadas.size(); ++k)
        if (s.llamadas[k].tipo == Llamada::Texto) texts.push_back(k);
    auto labelAt = [&](std::size_t t, char letter) {
        if (t + 1 >= texts.size()) return false;
        const Llamada& l = s.llamadas[texts[t]];
        const Llamada& next = s.llamadas[texts[t + 1]];
        return l.negrita && l.texto == std::string(1, letter) && next.negrita && next.texto == ")";
    };
    Item r;
    int seen = 0;
    std::size_t t = 0;
    for (; t < texts.size(); ++t)
        if (labelAt(t, 'a') && ++seen == which) break;
    if (t >= texts.size()) return r;
    const double yA = s.llamadas[texts[t]].y;
    r.end = s.llamadas[texts[t]].x;
    for (std::size_t k = texts[t]; k < s.llamadas.size(); ++k) {
        const Llamada& l = s.llamadas[k];
        if (l.tipo == Llamada::Texto) {
            const std::size_t ti = static_cast<std::size_t>(std::find(texts.begin(), texts.end(), k) - texts.begin());
            if (labelAt(ti, 'b')) {
                r.found = true;
                r.labelX = l.x;
                r.sameLine = std::abs(l.y - yA) < 1;
                return r;
            }
            r.end = std::max(r.end, s.finTinta[ti]);
        } else if (l.tipo == Llamada::Linea) {
            r.end = std::max({r.end, l.x, l.x2});
        } else if (l.tipo == Llamada::Circulo) {
            r.end = std::max(r.end, l.x + l.x2);
        }
    }
    return r;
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
                    for (int which : {1, 2}) {
                        const char* part = which == 1 ? "statement" : "answer";
                        const Item it = Measure(s, which);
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

}  // namespace
