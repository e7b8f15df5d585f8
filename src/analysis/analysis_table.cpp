// The analysis as table rows and as the tab-separated analysis file.
#include "analysis/analysis_table.h"

#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/replacing_file.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

namespace {

// The conversion works character by character and holds a limited length, so long lines
// convert in pieces.
std::string WindowsLine(const Settings& settings, const std::string& dosText) {
    // Splitting cannot change the result, because the conversion works character by character. A
    // text 2.5 limits long converts in three pieces, the last half a limit long; an empty text
    // returns empty.
    std::string converted;
    for (std::size_t start = 0; start < dosText.size(); start += kCodePageTextLimit)
        converted += DosToWindows(settings, dosText.substr(start, kCodePageTextLimit));
    return converted;
}

}  // namespace

std::vector<AnalysisRow> AnalysisRows(const Settings& s, const SpringRecord& spring, const SpringAnalysis& a) {
    const std::string length = LengthUnit(s);
    const std::string force = ForceUnit(s);
    const std::string stress = StressUnit(s);
    // Forces are converted to the display unit and written 7 wide. Ratios use 2 integer places and
    // 3 decimals.
    const auto forceText = [&](Real value) { return FormatTotal(s, ToDisplayForce(s, value), 7); };
    const auto ratioText = [&](Real value) { return FormatReal(s, value, 2, 3); };

    std::vector<AnalysisRow> rows;
    const auto row = [&](const char* label, const char* symbol, const std::string& unit, const std::string& value) {
        // Labels are written in UTF-8 and converted to CP850. The symbol, unit and value are
        // stored as given.
        rows.push_back({Utf8ToCp850(label), symbol, unit, value});
    };
    // The number of turns Z appears only for multi-turn springs.
    if (IsMultiTurn(spring)) {
        row("Anzahl Windungen", "Z", "", FormatReal(s, spring.Z, 3, 0));
    }
    row("Beiwert der Herstellerformel", "K", "", FormatReal(s, a.K, 2, 2));
    // Each value of the makers' formula follows the program's own, then their ratio.
    row("Federkraft bei s1", "F1", force, forceText(spring.F1));
    row("Federkraft bei s1 (Herstellerformel)", "F1H", force, forceText(a.F1H));
    row("Verhältnis zur Federkraft F1", "F1H/F1", "", ratioText(a.F1Ratio));
    row("Federkraft bei s2", "F2", force, forceText(spring.F2));
    row("Federkraft bei s2 (Herstellerformel)", "F2H", force, forceText(a.F2H));
    row("Verhältnis zur Federkraft F2", "F2H/F2", "", ratioText(a.F2Ratio));
    row("Biegespannung bei s2", "sigma2", stress, FormatStress(s, spring.sigma2, 6, 0));
    row("Biegespannung bei s2 (Herstellerformel)", "sig2H", stress, FormatStress(s, a.sigma2H, 6, 0));
    row("Verhältnis zur Biegespannung sigma2", "sig2H/sigma2", "", ratioText(a.sigma2Ratio));
    row("Außendurchmesser flachgedrückt", "Demax", length, FormatLength(s, a.DeMax, 5, 2));
    // The bore row appears only when Dbore is positive.
    if (spring.Dbore > 0) row("Bohrungsdurchmesser", "Dbore", length, FormatLength(s, spring.Dbore, 5, 2));
    // The fraction becomes a percentage: 0.85 shows as 85.0 with %.
    row("Spannung bei L2 durch Zugfestigkeit", "sig2/Rm", "%", FormatReal(s, a.stressFraction * 100, 4, 1));
    row("Lastspiele nach Herstellertabelle", "N_D", "", FormatReal(s, a.cycles, 9, 0));
    row("Mittelspannung L1-L2", "sigm", stress, FormatStress(s, a.sigmaMean, 6, 0));
    row("Ausschlagspannung L1-L2", "siga", stress, FormatStress(s, a.sigmaAlternating, 6, 0));
    row("Wechselfestigkeit (Goodman)", "sigW", stress, FormatStress(s, a.sigmaEndurance, 6, 0));
    row("Sicherheit nach Goodman", "SGoodman", "", FormatReal(s, a.goodmanSafety, 3, 2));
    return rows;
}

std::string AnalysisFileText(const Settings& s, const SpringRecord& spring, const SpringAnalysis& a) {
    std::string text;
    // Each line is built in the DOS code page, converted on its own to the Windows code page, and
    // ended with CR LF.
    const auto line = [&](const std::string& dosText) { text += WindowsLine(s, dosText) + "\r\n"; };
    line(std::string(kApplicationTitle) + " V" + kVersionText + "  Wellfedern  Analyse");
    line(spring.DrawingName + "\t" + spring.DrawingNo);
    line("");
    for (const AnalysisRow& row : AnalysisRows(s, spring, a))
        line(row.label + "\t" + row.symbol + "\t" + row.unit + "\t" + TxtDecimal(s, row.value));
    // The findings heading and its lines appear only when the analysis found something.
    if (!a.findings.empty()) {
        line("");
        line("BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN");
        for (const DesignFinding& finding : a.findings) line(finding.line + "\t" + finding.cause + "\t" + finding.remedy);
    }
    line("");
    // The sources section is always written, after a blank line.
    line("QUELLEN");
    for (const std::string& source : AnalysisSourceLines()) line(source);
    return text;
}

std::string AnalysisFileName(const AppContext& ctx) {
    // A project named ring gives ring-analyse.txt in the current directory.
    return WithBackslash(ctx.shell.CurrentDirectory) + ctx.shell.CurrentFileName + "-analyse.txt";
}

bool WriteAnalysisFile(AppContext& ctx) {
    // The analysis is recomputed from the current spring, so the file always matches the spring as
    // it now stands.
    const std::string text = AnalysisFileText(ctx.settings, ctx.spring, AnalyseSpring(ctx.spring));
    ReplacingFile file;
    // The analysis can always be made again: no wait for the disk.
    if (file.Open(AnalysisFileName(ctx))) {
        file.Write(text);
        if (file.Commit(Durability::RenameOnly)) return true;
    }
    // A failed Open and a failed Commit both end here, and the file's own error is reported in
    // either case.
    ReportError(ctx, file.Error());
    return false;
}

}  // namespace doza
