// The one wave spring: inputs, material values, results and drawing texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/real.h"

namespace doza {

// One row of the material table, taken by field number. Texts are held in the DOS code page.
struct MaterialTableRow {
    std::string Name;     // 1, text 20: shown in reports and drawings
    std::string Text2;    // 2, text 30
    std::string Text3;    // 3, text 20
    std::string Text4;    // 4, text 20
    int E = 0;            // 5, modulus of elasticity, N/mm²
    Real rho = 0;         // 6, density, kg/dm³
    int Rm0 = 0;          // 7, tensile strength at the reference thickness
    Real DR0 = 0;         // 8, reference thickness, mm
    int RmMax = 0;        // 9, upper bound of the tensile strength
    int RmSlope = 0;      // 10, loss of tensile strength per decade of thickness
    Real Field11 = 0;
    std::array<int, 4> Fields12to15{};
    Real Field16 = 0;
    std::array<int, 4> Fields17to20{};
    std::array<Real, 3> Fields21to23{};
    int Field24 = 0;
    std::array<Real, 2> Fields25to26{};
    Real SigZulFactor = 0;  // 27, allowable bending stress over tensile strength
    std::string Text28;     // 28, text 15
    int Field29 = 0;
};

// How the turns of a spring of several turns stand: one on the other crest to crest (in
// series) or nested into one another (in parallel). A spring of one turn is Single.
enum class SpringArrangement { Single = 0, CrestToCrest = 1, Nested = 2 };

inline constexpr int kMaxTurns = 99;

inline constexpr std::size_t kDrawingNameLimit = 25;
inline constexpr std::size_t kDrawingName2Limit = 30;
inline constexpr std::size_t kDrawingNoLimit = 18;
inline constexpr std::size_t kRemarkLineLimit = 65;

struct SpringRecord {
    // Inputs.
    Real De = 32;
    Real Di = 26;
    Real t = 0.8L;
    Real L0 = 3.0L;
    Real L1 = 0;
    Real L2 = 0;
    Real N = 6;
    std::uint16_t MaterialRecNo = 1;
    // Turns and the bore the spring works in; the defaults are the single turn without a bore,
    // which is what a project file without its optional section holds.
    int Z = 1;
    SpringArrangement Arrangement = SpringArrangement::Single;
    bool ShimEnds = false;  // a flat turn at each end
    Real Dbore = 0;         // 0: no bore given

    // Material values.
    Real E = 210000;
    Real rho = 7.8L;
    Real Rm = 0;
    Real sigzul = 0;
    MaterialTableRow MaterialRow;

    // Results; the start values of Dm, b, s1 and s2 belong to the start geometry.
    Real Dm = 29;
    Real b = 3;
    Real s1 = 0.1L;
    Real s2 = 0.3L;
    Real sc = 0;
    Real sn = 0;
    Real Ln = 0;
    Real Lc = 0;
    Real R = 0;
    Real F1 = 0, F2 = 0, Fn = 0, Fc = 0;
    Real sigma1 = 0, sigma2 = 0, sigman = 0, sigmac = 0;
    Real m = 0;

    Real Ldraw = 0;

    std::string DrawingName;
    std::string DrawingName2;
    std::string DrawingNo;
    std::array<std::string, 3> RemarkLines;
};

// A spring of more than one turn in series or in parallel; everything else is the single turn.
bool IsMultiTurn(const SpringRecord& spring);
// Turns that share the deflection (crest to crest), turns that share the force (nested), and
// strip thicknesses in the solid height (with the shim ends).
Real SeriesTurns(const SpringRecord& spring);
Real ParallelTurns(const SpringRecord& spring);
Real SolidLayers(const SpringRecord& spring);
// The free height of one wavy turn: the whole height less the shim ends, shared by the turns
// in series, or less the (Z - 1) strips the nested turns lie on.
Real TurnFreeHeight(const SpringRecord& spring);

// Cuts the drawing texts to their limits and rebuilds the first remark line from them.
void NormalizeDrawingTexts(SpringRecord& spring);

}  // namespace doza
