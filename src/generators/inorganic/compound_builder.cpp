#include "generators/inorganic/compound_builder.h"

#include <cmath>

#include "generators/inorganic/naming.h"
#include "generators/inorganic/tables.h"
#include "generators/random.h"

namespace generators::inorganic {

namespace {

class SharedSource final : public DrawSource {
public:
    float Rnd() override { return generators::Rnd(); }
    double Aleatorio(double min, double max, double paso, double noCero) override {
        return generators::Aleatorio(min, max, paso, noCero);
    }
};

SharedSource sharedSource;
DrawSource* current = &sharedSource;

}  // namespace

DrawSource& Draws() { return *current; }

ScopedDrawSource::ScopedDrawSource(DrawSource& source) : previous_(current) { current = &source; }
ScopedDrawSource::~ScopedDrawSource() { current = previous_; }

int DrawIndex(int n) {
    long i = std::lround(Draws().Aleatorio(1, n, 1, 1));
    // Aleatorio answers 0 only after giving up; keep the index inside the table anyway.
    if (i < 1) i = 1;
    if (i > n) i = n;
    return static_cast<int>(i);
}

namespace {

// Draws a row number, then keeps it with chance weight/10; otherwise both draws again.
template <typename Row, std::size_t N>
const Row& WeightedPick(const std::array<Row, N>& table) {
    for (;;) {
        int i = DrawIndex(static_cast<int>(N));
        float r = Draws().Rnd();
        if (r <= static_cast<float>(table[i - 1].weight) / 10.0f) return table[i - 1];
    }
}

template <typename Row, std::size_t N>
const Row& Pick(const std::array<Row, N>& table) {
    return table[DrawIndex(static_cast<int>(N)) - 1];
}

std::string Digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

const std::string kMinus = "^\x96";  // the en dash of Windows-1252

// Charge superscript: "^" and the digit when not 1, then the sign.
std::string Charge(int q, bool negative) {
    std::string s;
    if (q != 1) s += "^" + Digit(q);
    return s + (negative ? kMinus : std::string("^+"));
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool IsHydrogenLike(const CationRow& m) {
    std::string s = m.symbol;
    return s == "H" || s == "am" || s == "h3";
}

struct SpecialCase {
    const char* formula;
    const char* systematic;
    const char* stock;
    const char* traditional;
};

void Apply(const SpecialCase& sc, std::string& formula, Names& names) {
    formula = sc.formula;
    names.systematic = sc.systematic;
    names.stock = sc.stock;
    names.traditional = sc.traditional;
}

// The class step of one pass: false rejects the pass. Builds the formula (still with
// the "am" and "h3" place holders) and the names.
bool ClassStep(CompoundClass cls, CompoundPass& p, std::string& f, Names& names, bool& known) {
    using C = CompoundClass;
    // Mercury(I) enters the formulas as the place holder "hg" of Hg_2 with charge 2, as
    // ammonium does as "am"; the rejection tests still see the table's row.
    const std::string M = p.mercuryI ? "hg" : p.M->symbol;
    const std::string sym = p.M->symbol;
    const int c = p.mercuryI ? 2 : p.c;
    known = true;
    if (cls == C::E) {
        f = p.E->formula;
    } else if (cls == C::Cation) {
        f = M + Charge(c, false);
    } else if (cls == C::Anion) {
        p.anionIsY = Draws().Rnd() > 0.5f;
        if (p.anionIsY) {
            f = std::string(p.Y->symbol) + Charge(p.Y->charge, true);
        } else {
            f = std::string(p.Z->symbol) + Charge(p.Z->valence, true);
        }
    } else if (cls == C::MO) {
        if (IsHydrogenLike(*p.M)) return false;
        if (c % 2 == 1) {
            f = M + "_2O" + (c != 1 ? "_" + Digit(c) : "");
        } else {
            f = M + "O" + (c != 2 ? "_" + Digit(c / 2) : "");
        }
    } else if (cls == C::AO) {
        const std::string X = p.X->symbol;
        if (p.n % 2 == 1) {
            f = X + "_2O" + (p.n != 1 ? "_" + Digit(p.n) : "");
        } else {
            f = X + "O" + (p.n != 2 ? "_" + Digit(p.n / 2) : "");
        }
    } else if (cls == C::PEROX) {
        if (IsHydrogenLike(*p.M) || p.M->TwoCharges()) return false;
        // The peroxide ion O_2^2- stays one group: Na_2O_2, MgO_2, Al_2(O_2)_3.
        if (c % 2 == 0) {
            f = M + "O_" + Digit(c);
        } else if (c == 1) {
            f = M + "_2O_2";
        } else {
            f = M + "_2(O_2)_" + Digit(c);
        }
    } else if (cls == C::MH) {
        if (IsHydrogenLike(*p.M) || p.M->TwoCharges()) return false;
        f = M + "H" + (c != 1 ? "_" + Digit(c) : "");
    } else if (cls == C::MOH) {
        if (sym == "H" || sym == "h3") return false;
        f = c == 1 ? M + "OH" : M + "(OH)_" + Digit(c);
        p.anions = c;
    } else if (cls == C::AH) {
        f = std::string(p.Z->symbol) + "H" + (p.Z->valence != 1 ? "_" + Digit(p.Z->valence) : "");
    } else if (cls == C::HA || cls == C::HAac) {
        f = std::string("H") + (p.Y->charge != 1 ? "_" + Digit(p.Y->charge) : "") + p.Y->symbol;
    } else if (cls == C::MA) {
        if (sym == "H" || sym == "h3") return false;
        const std::string Y = p.Y->symbol;
        if (p.Y->charge == 1) {
            f = M + Y + (c != 1 ? "_" + Digit(c) : "");
            p.anions = c;
        } else if (c % 2 == 1) {
            f = M + "_2" + Y + (c != 1 ? "_" + Digit(c) : "");
            p.cations = 2;
            p.anions = c;
        } else {
            f = M + Y + (c != 2 ? "_" + Digit(c / 2) : "");
            p.anions = c / 2;
        }
    } else if (cls == C::MHA) {
        if (IsHydrogenLike(*p.M) || p.Y->charge != 2) return false;
        f = c == 1 ? M + "H" + p.Y->symbol : M + "(H" + p.Y->symbol + ")_" + Digit(c);
        p.anions = c;
    } else if (cls == C::HydrogenAnion) {
        if (p.Y->charge != 2) return false;
        f = std::string("H") + p.Y->symbol + kMinus;
    } else if (cls == C::AX) {
        int pX = ElectronegativityPosition(p.X->symbol);
        int pY = ElectronegativityPosition(p.Y->symbol);
        int pZ = ElectronegativityPosition(p.Z->symbol);
        if (pX >= pY && pX >= pZ) return false;
        if (pX < pY && pX >= pZ) {
            p.partnerIsZ = false;
        } else if (pX < pZ && pX >= pY) {
            p.partnerIsZ = true;
        } else {
            p.partnerIsZ = Draws().Rnd() > 0.5f;
        }
        int w = p.partnerIsZ ? p.Z->valence : p.Y->charge;
        int g = static_cast<int>(MCD(w, p.n));
        p.xCount = w / g;
        p.pCount = p.n / g;
        const char* partner = p.partnerIsZ ? p.Z->symbol : p.Y->symbol;
        f = std::string(p.X->symbol) + (p.xCount != 1 ? "_" + Digit(p.xCount) : "") + partner +
            (p.pCount != 1 ? "_" + Digit(p.pCount) : "");
    } else if (cls == C::HAOf || cls == C::HAOs) {
        int q = p.G->charge;
        f = std::string("H") + (q != 1 ? "_" + Digit(q) : "") + p.G->group;
    } else if (cls == C::Oxoanion) {
        f = std::string(p.G->group) + Charge(p.G->charge, true);
    } else if (cls == C::HydrogenOxoanion) {
        int q = p.G->charge;
        if (q < 2) return false;
        p.h = DrawIndex(q - 1);
        f = std::string("H") + (p.h != 1 ? "_" + Digit(p.h) : "") + p.G->group + Charge(q - p.h, true);
    } else if (cls == C::MAO) {
        if (sym == "H" || sym == "h3") return false;
        int q = p.G->charge;
        int g = static_cast<int>(MCD(q, c));
        int groups = c / g, metals = q / g;
        p.cations = metals;
        p.anions = groups;
        f = M + (metals != 1 ? "_" + Digit(metals) : "");
        f += groups != 1 ? "(" + std::string(p.G->group) + ")_" + Digit(groups) : std::string(p.G->group);
    } else if (cls == C::MHAO) {
        int q = p.G->charge;
        if (IsHydrogenLike(*p.M) || q < 2) return false;
        p.h = DrawIndex(q - 1);
        int g = static_cast<int>(MCD(q - p.h, c));
        int groups = c / g, metals = (q - p.h) / g;
        p.cations = metals;
        p.anions = groups;
        std::string acid = std::string("H") + (p.h != 1 ? "_" + Digit(p.h) : "") + p.G->group;
        f = M + (metals != 1 ? "_" + Digit(metals) : "");
        f += groups != 1 ? "(" + acid + ")_" + Digit(groups) : acid;
    } else {
        known = false;
        return true;
    }

    NameCompound(cls, p, names);

    // Species the tables cannot make from their parts, each behind a draw of its own.
    if (cls == C::MO) {
        static const SpecialCase manganeseDioxide = {"MnO_2", "manganese dioxide", "manganese(IV) oxide",
                                                     "manganese(IV) oxide"};
        static const SpecialCase water = {"H_2O", "water", "water", "water"};
        if (Draws().Rnd() < 0.1f) Apply(manganeseDioxide, f, names);
        if (Draws().Rnd() < 0.1f) Apply(water, f, names);
    } else if (cls == C::AO) {
        static const SpecialCase carbonMonoxide = {"CO", "carbon monoxide", "carbon(II) oxide",
                                                   "carbon monoxide"};
        if (Draws().Rnd() < 1.0f / 13.0f) Apply(carbonMonoxide, f, names);
    } else if (cls == C::Anion) {
        static const SpecialCase hydride = {"H^\x96", "hydride ion", "hydride ion", "hydride ion"};
        static const SpecialCase oxide = {"O^2^\x96", "oxide ion", "oxide ion", "oxide ion"};
        if (Draws().Rnd() < 1.0f / 14.0f) Apply(hydride, f, names);
        if (Draws().Rnd() < 1.0f / 14.0f) Apply(oxide, f, names);
    } else if (cls == C::Oxoanion) {
        static const SpecialCase hydroxide = {"OH^\x96", "hydroxide ion", "hydroxide ion", "hydroxide ion"};
        if (Draws().Rnd() < 1.0f / 14.0f) Apply(hydroxide, f, names);
    }
    return true;
}

}  // namespace

}  // namespace generators::inorganic

namespace generators {

void BuildCompound(const std::string& classCode, std::string& formula, std::string& systematicName,
                   std::string& traditionalName, std::string& stockName) {
    using namespace inorganic;
    DrawSource& draws = Draws();
    const CompoundClass cls = ClassOf(classCode);
    for (;;) {
        CompoundPass p;
        p.M = &WeightedPick(CationTable);
        float r = draws.Rnd();
        p.c = (p.M->TwoCharges() && r > 0.5f) ? p.M->charge2 : p.M->charge1;
        p.mercuryI = std::string(p.M->symbol) == "Hg" && p.c == 1;

        p.X = &WeightedPick(OxoNonmetalTable);
        int k = DrawIndex(p.X->Count());
        p.n = p.X->oxidation[k - 1];
        p.xAdjective = p.X->adjectives[k - 1];

        p.G = &WeightedPick(OxoanionTable);
        p.Y = &Pick(HydracidAnionTable);
        p.E = &WeightedPick(ElementTable);
        p.Z = &Pick(HydrideNonmetalTable);

        std::string f;
        Names names;
        bool known = false;
        bool accepted = ClassStep(cls, p, f, names, known);

        // The place holders of ammonium, oxonium and mercury(I) become their formulas.
        ReplaceAll(f, "am_", "(NH_4)_");
        ReplaceAll(f, "am", "NH_4");
        ReplaceAll(f, "h3", "H_3O");
        ReplaceAll(f, "hg_", "(Hg_2)_");
        ReplaceAll(f, "hg", "Hg_2");
        formula = f;
        if (!accepted) continue;
        if (known) {
            systematicName = names.systematic;
            traditionalName = names.traditional;
            stockName = names.stock;
        }
        return;
    }
}

}  // namespace generators
