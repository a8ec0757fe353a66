// The symbol entities of the markup: name, code in its symbol font, and the character
// that code shows. Shared by the tests of the font mappings.
#pragma once

namespace entity_table {

struct Entidad {
    int slot;
    const char* nombre;
    int codigo;
    bool mtExtra;  // else the "Symbol" font
    char32_t muestra;
};

inline constexpr Entidad kEntidades[78] = {
    {1, "&alfa", 97, false, U'α'},     {2, "&beta", 98, false, U'β'},     {3, "&gamma", 103, false, U'γ'},
    {4, "&Gamma", 71, false, U'Γ'},    {5, "&delta", 100, false, U'δ'},   {6, "&Delta", 68, false, U'Δ'},
    {7, "&epsilon", 101, false, U'ε'}, {8, "&zeta", 122, false, U'ζ'},    {9, "&eta", 104, false, U'η'},
    {10, "&teta", 113, false, U'θ'},   {11, "&Teta", 81, false, U'Θ'},    {12, "&iota", 105, false, U'ι'},
    {13, "&kappa", 107, false, U'κ'},  {14, "&lambda", 108, false, U'λ'}, {15, "&Lambda", 76, false, U'Λ'},
    {16, "&mu", 109, false, U'μ'},     {17, "&nu", 110, false, U'ν'},     {18, "&xi", 120, false, U'ξ'},
    {19, "&Xi", 88, false, U'Ξ'},      {20, "&pi", 112, false, U'π'},     {21, "&Pi", 80, false, U'Π'},
    {22, "&ro", 114, false, U'ρ'},     {23, "&sigma", 115, false, U'σ'},  {24, "&Sigma", 83, false, U'Σ'},
    {25, "&tau", 116, false, U'τ'},    {26, "&ypsilon", 117, false, U'υ'}, {27, "&Ypsilon", 161, false, U'ϒ'},
    {28, "&fi", 106, false, U'ϕ'},     {29, "&Fi", 70, false, U'Φ'},      {30, "&ji", 99, false, U'χ'},
    {31, "&psi", 121, false, U'ψ'},    {32, "&Psi", 89, false, U'Ψ'},     {33, "&omega", 119, false, U'ω'},
    {34, "&Omega", 87, false, U'Ω'},   {35, "&ald", 220, false, U'⇐'},    {36, "&aud", 221, false, U'⇑'},
    {37, "&ard", 222, false, U'⇒'},    {38, "&add", 223, false, U'⇓'},    {39, "&alrd", 219, false, U'⇔'},
    {40, "&als", 172, false, U'←'},    {41, "&aus", 173, false, U'↑'},    {42, "&ars", 174, false, U'→'},
    {43, "&ads", 175, false, U'↓'},    {44, "&alrs", 171, false, U'↔'},   {45, "&divi", 184, false, U'÷'},
    {46, "&!=", 185, false, U'≠'},     {47, "&vacio", 198, false, U'∅'},  {48, "&iorden", 187, false, U'≈'},
    {49, "&aprox", 64, false, U'≅'},   {50, "&real", 194, false, U'ℜ'},   {51, "&<=", 163, false, U'≤'},
    {52, "&>=", 179, false, U'≥'},     {53, "&oo", 165, false, U'∞'},     {54, "&Vacio", 198, false, U'∅'},
    {55, "&theta", 113, false, U'θ'},  {56, "&Theta", 81, false, U'Θ'},   {57, "&perte", 206, false, U'∈'},
    {58, "&nabla", 209, false, U'∇'},  {59, "&perpen", 94, false, U'⊥'},  {60, "&todo", 34, false, U'∀'},
    {61, "&exist", 36, false, U'∃'},   {62, "&parci", 182, false, U'∂'},  {63, "&itg", 242, false, U'∫'},
    {64, "&pm", 177, false, U'±'},     {65, "&aspa", 180, false, U'×'},   {66, "&noperte", 207, false, U'∉'},
    {67, "&vacio", 102, false, U'φ'},  {68, "&TRE", 167, false, U'♣'},    {69, "&DIA", 168, false, U'♦'},
    {70, "&COR", 169, false, U'♥'},    {71, "&PIC", 170, false, U'♠'},    {72, "&rho", 114, false, U'ρ'},
    {73, "&and", 217, false, U'∧'},    {74, "&or", 218, false, U'∨'},     {75, "&union", 85, true, U'∪'},
    {76, "&inter", 73, true, U'∩'},    {77, "&mp", 109, true, U'∓'},      {78, "&hbar", 104, true, U'ℏ'},
};

}  // namespace entity_table
