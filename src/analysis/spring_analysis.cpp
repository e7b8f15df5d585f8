// The engineering analysis of the calculated spring and its design rules.
#include "analysis/spring_analysis.h"

#include <cmath>

#include "analysis/maker_formulas.h"
#include "report/code_pages.h"

namespace doza {

namespace {

// Each limit is a multiple of the thickness t or a share of the available travel sc, and the
// finding texts quote these numbers literally.
constexpr Real kMinWidthPerThickness = 3;
constexpr Real kMaxWidthPerThickness = 10;
constexpr Real kMinTravelShare = 0.30L;
constexpr Real kMaxTravelShare = 0.70L;
constexpr Real kMinTurnHeightPerThickness = 2;

// A zero reference gives 0 rather than dividing, so a value the program left at 0 yields a ratio
// of 0.
Real Ratio(Real value, Real reference) { return reference != 0 ? value / reference : 0; }

// The texts are written in UTF-8 here and stored converted to CP850, like the message log lines
// they imitate.
void Add(std::vector<DesignFinding>& findings, const char* line, const char* cause, const char* remedy) {
    findings.push_back({Utf8ToCp850(line), Utf8ToCp850(cause), Utf8ToCp850(remedy)});
}

// The share of the travel L0 - solid height a working deflection takes.
void TravelRule(std::vector<DesignFinding>& findings, Real s, Real travel, const char* low, const char* high) {
    // Without positive travel no share can be judged, so neither warning is added. With travel 4
    // mm, s = 1 is below 1.2 and draws the low warning, and s = 3 is above 2.8 and draws the high
    // one.
    if (!(travel > 0)) return;
    if (s < kMinTravelShare * travel)
        Add(findings, low, "Der Arbeitsweg nutzt weniger als 30 % des verfügbaren Federwegs.",
            "Einbaulänge verkleinern oder eine flachere Feder (kleineres L0) wählen.");
    else if (s > kMaxTravelShare * travel)
        Add(findings, high, "Der Arbeitsweg nutzt mehr als 70 % des verfügbaren Federwegs.",
            "Einbaulänge vergrößern oder eine höhere Feder (größeres L0) wählen.");
}

}  // namespace

std::vector<DesignFinding> DesignFindings(const SpringRecord& s, Real DeMax, Real stressFraction) {
    std::vector<DesignFinding> findings;
    // Only one of the two width warnings can appear; b equal to 3 t or 10 t passes.
    if (s.b < kMinWidthPerThickness * s.t)
        Add(findings, "Warnung: b < 3 t !", "Die Ringbreite ist kleiner als die dreifache Federstärke.",
            "Ringbreite vergrößern oder dünneres Band wählen.");
    else if (s.b > kMaxWidthPerThickness * s.t)
        Add(findings, "Warnung: b > 10 t !", "Die Ringbreite ist größer als die zehnfache Federstärke.",
            "Ringbreite verkleinern oder dickeres Band wählen.");

    const Real travel = s.sc;  // L0 less the solid height
    TravelRule(findings, s.s1, travel, "Warnung: s1 < 30% von L0-Lc !", "Warnung: s1 > 70% von L0-Lc !");
    TravelRule(findings, s.s2, travel, "Warnung: s2 < 30% von L0-Lc !", "Warnung: s2 > 70% von L0-Lc !");
    // This error is independent of the share rule above, so s2 >= sc also adds the 70 % warning
    // for s2.
    if (s.s2 >= s.sc)
        Add(findings, "Fehler : L2 auf Block !", "Bei der Einbaulänge L2 liegt die Feder auf Block.",
            "L2 vergrößern: eine Wellenfeder darf im Betrieb nie auf Block gehen.");

    // A bore of 0 means none was given, and the check is skipped.
    if (s.Dbore > 0 && DeMax > s.Dbore)
        Add(findings, "Fehler : De,max > Bohrung !",
            "Flachgedrückt wird der Außendurchmesser größer als die Bohrung.",
            "Kleineren Außendurchmesser, mehr Wellen oder eine größere Bohrung wählen.");

    // The checks run from the worst case down: above Rm is an error, and above the loosest table
    // class (0.80, the 1e4-cycle entry) only static loading is left.
    if (stressFraction > kStaticFraction)
        Add(findings, "Fehler : sig2 > Rm !", "Die Spannung bei L2 übersteigt die Zugfestigkeit.",
            "Federweg verkleinern, dünneres Band oder mehr Windungen wählen.");
    else if (stressFraction > kLifeClasses.back().fraction)
        Add(findings, "Warnung: nur statisch belastbar !",
            "Die Spannung bei L2 liegt über 80 % der Zugfestigkeit (unter 10000 Lastspielen).",
            "Für dynamische Last die Spannung senken: kleinerer Federweg oder dünneres Band.");

    // These two rules apply only to several turns stacked crest to crest.
    if (IsMultiTurn(s) && s.Arrangement == SpringArrangement::CrestToCrest) {
        const Real shims = s.ShimEnds ? 2 * s.t : 0;
        // The shims take 2 t off L2. For example, L2 = 10, Z = 3, t = 0.5 and shims gives 3 mm per
        // turn against a minimum of 1 mm.
        if ((s.L2 - shims) / s.Z < kMinTurnHeightPerThickness * s.t)
            Add(findings, "Warnung: L2 < 2 t je Windung !",
                "Bei L2 bleibt je Windung weniger als die doppelte Federstärke an Höhe.",
                "L2 vergrößern oder weniger Windungen wählen.");
        const Real halfSteps = 2 * s.N;
        // The tolerance absorbs round-off in N. N = 3.5 gives 7 half steps and passes, while N =
        // 3.3 gives 6.6 and warns.
        if (std::fabs(halfSteps - std::round(halfSteps)) > 1e-9L)
            Add(findings, "Warnung: N nicht in halben Schritten",
                "Die Wellen je Windung müssen ganz oder halb sein, damit Berg auf Tal trifft.",
                "Wellenzahl auf ganze oder halbe Wellen runden (z.B. 3,5).");
    }
    return findings;
}

SpringAnalysis AnalyseSpring(const SpringRecord& s) {
    SpringAnalysis a;
    const Real series = SeriesTurns(s);
    const Real parallel = ParallelTurns(s);
    a.K = MakerFactorK(s.N);
    // The installed deflection is split over the turns in series to get one turn's deflection, and
    // the force of one turn is multiplied by the turns in parallel.
    a.F1H = parallel * MakerForce(s.E, s.De, s.Di, s.t, s.N, s.s1 / series);
    a.F2H = parallel * MakerForce(s.E, s.De, s.Di, s.t, s.N, s.s2 / series);
    // The stress belongs to one turn, so it uses the force per parallel turn, not the total.
    a.sigma2H = MakerStress(a.F2H / parallel, s.De, s.Di, s.t, s.N);
    a.F1Ratio = Ratio(a.F1H, s.F1);
    a.F2Ratio = Ratio(a.F2H, s.F2);
    a.sigma2Ratio = Ratio(a.sigma2H, s.sigma2);

    a.DeMax = FlatOuterDiameter(s.De, s.Di, s.t, s.N, TurnFreeHeight(s));

    a.stressFraction = Ratio(s.sigma2, s.Rm);
    a.cycles = LifeCycles(a.stressFraction);
    a.sigmaEndurance = EnduranceStress(s.Rm);
    const GoodmanPoint point = GoodmanSafety(s.sigma1, s.sigma2, s.Rm);
    a.sigmaMean = point.sigmaMean;
    a.sigmaAlternating = point.sigmaAlternating;
    a.goodmanSafety = point.safety;

    // The rules are run last because they need DeMax and the stress fraction computed above.
    a.findings = DesignFindings(s, a.DeMax, a.stressFraction);
    return a;
}

// The 0.24/0.76 quoted here is what EnduranceStress yields from the 0.48 entry of the 1e7 class.
std::vector<std::string> AnalysisSourceLines() {
    return {
        Utf8ToCp850("Herstellerformel: Einwindungsformel der Berechnungsblätter der Hersteller von "
                    "Sicherungsringen und Wellenfedern, P = E b t^3 N^4 s / (K Dm^3) (De/Di), "
                    "K = 3,88 (N 2-4), 2,90 (4,5-6,5), 2,30 (7-9,5), 2,13 (ab 10); "
                    "sigma = 3 pi P Dm / (4 b t^2 N^2)."),
        Utf8ToCp850("De,max: Bogenlänge der flachgedrückten Wellen durch pi plus b (dieselben Blätter)."),
        Utf8ToCp850("Lebensdauer: zulässige Anteile von Rm bei dynamischer Last nach den Tabellen der "
                    "Hersteller: 80 % für 1E4, 53 % für 1E5, 50 % für 1E6, 48 % für 1E7 Lastspiele; "
                    "statisch bis 100 %."),
        Utf8ToCp850("Goodman: Gerade von sigmaW bis Rm durch den Schwellpunkt der 1E7-Tabelle "
                    "(sigmaW = 0,24/0,76 Rm); S = 1 / (sigmaA/sigmaW + sigmaM/Rm)."),
    };
}

}  // namespace doza
