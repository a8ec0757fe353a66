// The inorganic compound builder: one random species of a requested class, as formula
// markup and three names (systematic, traditional, Stock).
#pragma once

#include <string>

namespace generators::inorganic {

// Where the builder and the inorganic problem types take their random numbers from.
// The default forwards to the shared random source; tests swap in a scripted one to
// replay the order of the draws.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual float Rnd() = 0;
    virtual double Aleatorio(double min, double max, double paso, double noCero) = 0;
};

// The source in force.
DrawSource& Draws();

// Puts a source in force for its lifetime (tests only), then the previous one back.
class ScopedDrawSource {
public:
    explicit ScopedDrawSource(DrawSource& source);
    ~ScopedDrawSource();
    ScopedDrawSource(const ScopedDrawSource&) = delete;
    ScopedDrawSource& operator=(const ScopedDrawSource&) = delete;

private:
    DrawSource* previous_;
};

// A whole number in 1..n drawn through Aleatorio (step 1, zero not allowed).
int DrawIndex(int n);

}  // namespace generators::inorganic

namespace generators {

// Class codes: "E", "M+", "A-", "MO", "AO", "PEROX", "MH", "MOH", "AH", "HA", "HA/ac",
// "MA", "MHA", "AX", "HAO/f", "HAO/s", "MAO", "MHAO", "HA-", "AO-", "HAO-".
// An unknown code leaves the formula empty and the names untouched.
void BuildCompound(const std::string& classCode, std::string& formula, std::string& systematicName,
                   std::string& traditionalName, std::string& stockName);

}  // namespace generators
