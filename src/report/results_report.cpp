// The results report of the calculated spring, written through the text output engine.
#include "report/results_report.h"

#include "report/error_help.h"
#include "report/message_section.h"
#include "report/number_format.h"
#include "report/text_output.h"
#include "base/app_context.h"
#include "base/program_identity.h"

namespace doza {

namespace {

// The first material line joins Name and Text2 and is cut to this length. The second line joins
// Text3 and Text4 and is cut to the next constant. If the joined text is shorter, substr keeps all
// of it.
constexpr std::size_t kMaterialLine1Length = 51;
constexpr std::size_t kMaterialLine2Length = 41;

// An empty line, the heading and a separator.
void Section(AppContext& ctx, const std::string& heading) {
    // In HTML output this blank BodyLine also closes any open table. The ValueRows of each section
    // therefore open a table of their own.
    BodyLine(ctx, "");
    BodyLine(ctx, heading);
    // Tab-separated and HTML output recognise the separator and skip it. In style 4 it is the
    // dropped-line marker, which text output skips too.
    BodyLine(ctx, SingleSeparator(ctx.settings));
}

void WriteSections(AppContext& ctx) {
    const Settings& s = ctx.settings;
    const SpringRecord& spring = ctx.spring;
    // Each unit text is taken once from the settings and reused for every row of its kind.
    const std::string length = LengthUnit(s);
    const std::string stress = StressUnit(s);
    const std::string force = ForceUnit(s);

    Section(ctx, "ABMESSUNGEN");
    ValueRow(ctx,
             "Au\xE1"
             "endurchmesser",
             "De", length, FormatLength(s, spring.De, 5, 2));
    ValueRow(ctx, "Innendurchmesser", "Di", length, FormatLength(s, spring.Di, 5, 2));
    ValueRow(ctx, "Mittlerer Durchmesser", "Dm", length, FormatLength(s, spring.Dm, 5, 2));
    ValueRow(ctx, "H\x94he", "L0", length, FormatLength(s, spring.L0, 5, 2));
    ValueRow(ctx, "Ringbreite", "b", length, FormatLength(s, spring.b, 5, 2));
    ValueRow(ctx, "Federst\x84rke", "t", length, FormatLength(s, spring.t, 5, 2));
    ValueRow(ctx, "Anzahl Wellen", "z", "", FormatReal(s, spring.N, 6, 1));
    // Only a spring of several turns has this row; the report of one turn stays as it was.
    if (IsMultiTurn(spring)) ValueRow(ctx, "Anzahl Windungen", "Z", "", FormatReal(s, spring.Z, 6, 0));

    Section(ctx, "WERKSTOFF");
    const MaterialTableRow& row = spring.MaterialRow;
    BodyLine(ctx, (row.Name + " " + row.Text2).substr(0, kMaterialLine1Length));
    BodyLine(ctx, (row.Text3 + " " + row.Text4).substr(0, kMaterialLine2Length));
    // The material text lines are plain BodyLines, which carry no separator of their own. This
    // line closes them off before the value rows.
    BodyLine(ctx, SingleSeparator(s));
    ValueRow(ctx, "Elastizit\x84tsmodul", "E", stress, FormatStress(s, spring.E, 6, 0));
    ValueRow(ctx, "Dichte", "rho", "kg/dm^3", FormatReal(s, spring.rho, 3, 2));
    // The label includes the formatted thickness, so the row shows which thickness the tensile
    // strength belongs to.
    ValueRow(ctx, "Zugfestigkeit (t=" + FormatThickness(s, spring.t) + ")", "Rm", stress,
             FormatStress(s, spring.Rm, 4, 0));
    ValueRow(ctx, "zul.Biegespannung", "sig.zul", stress, FormatStress(s, spring.sigzul, 4, 0));

    Section(ctx, "Federkraft");
    // Every force goes through ToDisplayForce before FormatTotal with width 7. All four force rows
    // therefore share one conversion and one width.
    const auto forceText = [&](Real value) { return FormatTotal(s, ToDisplayForce(s, value), 7); };
    ValueRow(ctx, "Federkraft bei s1", "F1", force, forceText(spring.F1));
    ValueRow(ctx, "Federkraft bei s2", "F2", force, forceText(spring.F2));
    ValueRow(ctx, "Federkraft bei sn", "Fn", force, forceText(spring.Fn));
    ValueRow(ctx, "Federkraft bei sc", "Fc", force, forceText(spring.Fc));

    // Row mode 0 is passed on to WritePageHeader if a new page is started here.
    CheckPageRoom(ctx, 0);
    Section(ctx, "Federweg");
    ValueRow(ctx, "Federweg", "s1", length, FormatLength(s, spring.s1, 5, 2));
    ValueRow(ctx, "Federweg", "s2", length, FormatLength(s, spring.s2, 5, 2));
    ValueRow(ctx, "Federweg", "sn", length, FormatLength(s, spring.sn, 5, 2));
    ValueRow(ctx, "Federweg", "sc", length, FormatLength(s, spring.sc, 5, 2));

    CheckPageRoom(ctx, 0);
    // One text serves both as the heading and as the label of every length row.
    const std::string springLength = "Federl\x84nge";
    Section(ctx, springLength);
    ValueRow(ctx, springLength, "L0", length, FormatLength(s, spring.L0, 5, 2));
    ValueRow(ctx, springLength, "L1", length, FormatLength(s, spring.L1, 5, 2));
    ValueRow(ctx, springLength, "L2", length, FormatLength(s, spring.L2, 5, 2));
    ValueRow(ctx, springLength, "Ln", length, FormatLength(s, spring.Ln, 5, 2));
    ValueRow(ctx, springLength, "Lc", length, FormatLength(s, spring.Lc, 5, 2));

    CheckPageRoom(ctx, 0);
    Section(ctx, "Biegespannung");
    ValueRow(ctx, "Biegespannung", "sigma1", stress, FormatStress(s, spring.sigma1, 6, 0));
    ValueRow(ctx, "Biegespannung", "sigma2", stress, FormatStress(s, spring.sigma2, 6, 0));
    ValueRow(ctx, "Biegespannung", "sigman", stress, FormatStress(s, spring.sigman, 6, 0));
    ValueRow(ctx, "Biegespannung", "sigmac", stress, FormatStress(s, spring.sigmac, 6, 0));

    CheckPageRoom(ctx, 0);
    // Rate and weight get only a blank line before them and no heading or separator.
    BodyLine(ctx, "");
    ValueRow(ctx, "Federrate", "R", RateUnit(s), FormatRateAuto(s, spring.R));
    ValueRow(ctx, "Gewicht", "m", "g", FormatAuto(s, spring.m));

    // The message section is written only when there are messages. Page room is checked first, and
    // a blank line sets the section apart.
    if (!ctx.messages.Lines.empty()) {
        CheckPageRoom(ctx, 0);
        BodyLine(ctx, "");
        WriteMessageSection(ctx);
    }
}

}  // namespace

void WriteResultsReport(AppContext& ctx) {
    const SpringRecord& spring = ctx.spring;
    // The header is set before the fatal check, so it is in place on either path.
    SetReportHeader(ctx, std::string(kApplicationTitle) + " V" + kVersionText + "  Wellfedern",
                    NameNumberLine(spring.DrawingName, spring.DrawingNo), spring.DrawingName2, 0,
                    spring.RemarkLines[2], spring.RemarkLines[1]);
    // After a fatal message no output is opened; only the message summary is shown.
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    // The name already contains a point, so OpenOutput adds no ".txt" to it.
    OpenOutput(ctx, 0, ctx.shell.CurrentFileName + ".TXT");
    // A cancelled dialog while opening sets AbortFlag. CloseOutput returns at once when nothing
    // was opened.
    if (ctx.AbortFlag) {
        CloseOutput(ctx);
        return;
    }
    WritePageHeader(ctx, 0, 0);
    // A failed write in the header sets AbortFlag through WriteBytes, so the sections are skipped.
    if (ctx.AbortFlag) {
        CloseOutput(ctx);
        return;
    }
    WriteSections(ctx);
    // The page is ended before closing. CloseOutput then hands the finished file on according to
    // its target.
    EndPage(ctx);
    CloseOutput(ctx);
}

}  // namespace doza
