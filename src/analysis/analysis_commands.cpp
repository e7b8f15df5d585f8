// View -> Analyse and Edit -> Auslegen on the UI port.
#include "analysis/analysis_commands.h"

#include "analysis/analysis_table.h"
#include "analysis/inverse_design.h"
#include "analysis/spring_analysis.h"
#include "base/app_context.h"
#include "report/code_pages.h"
#include "report/error_help.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

namespace {

// A stress in the unit shown, for the diagram.
double DisplayStress(const Settings& settings, Real value) {
    // In English units the MPa value is multiplied by kPsiPerMpa; otherwise it passes through
    // unchanged. Either way it becomes a double for the diagram.
    return static_cast<double>(EnglishUnits(settings) ? value * kPsiPerMpa : value);
}

}  // namespace

void ShowAnalysisPage(AppContext& ctx) {
    // The help number is set first, so it is current even when only the message summary is shown.
    ctx.shell.CurrentHelpNumber = kAnalysisHelpNumber;
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    const Settings& settings = ctx.settings;
    // The analysis is recomputed from the current spring on every call; nothing is kept between
    // calls.
    const SpringAnalysis analysis = AnalyseSpring(ctx.spring);
    Ui::AnalysisPage page;
    for (const AnalysisRow& row : AnalysisRows(settings, ctx.spring, analysis))
        page.rows.push_back({row.label, row.symbol, row.unit, Trim(row.value)});
    for (const DesignFinding& finding : analysis.findings)
        page.findings.push_back({finding.line, finding.cause, finding.remedy});
    page.sources = AnalysisSourceLines();
    page.stressUnit = StressUnit(settings);
    // The strength, the endurance stress, the mean stress and the alternating stress feed the
    // diagram in the unit the page shows.
    page.Rm = DisplayStress(settings, ctx.spring.Rm);
    page.sigmaW = DisplayStress(settings, analysis.sigmaEndurance);
    page.sigmaMean = DisplayStress(settings, analysis.sigmaMean);
    page.sigmaAlternating = DisplayStress(settings, analysis.sigmaAlternating);
    page.helpNumber = kAnalysisHelpNumber;
    ctx.ui().ShowAnalysis(page);
}

bool RunInverseDesign(AppContext& ctx) {
    ctx.shell.CurrentHelpNumber = kDesignHelpNumber;
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        // Unlike the analysis page, the design stops here with AbortFlag set and false returned.
        ctx.AbortFlag = true;
        return false;
    }
    const Settings& settings = ctx.settings;
    Ui::DesignForm form;
    // The form is prefilled with the current F2, and with L1 and L2 for reference.
    form.force = Trim(FormatForce(settings, ctx.spring.F2, 1, 3));
    form.forceUnit = ForceUnit(settings);
    form.lengths = "L1 = " + FormatThickness(settings, ctx.spring.L1) + " " + LengthUnit(settings) +
                   ", L2 = " + FormatThickness(settings, ctx.spring.L2) + " " + LengthUnit(settings);
    form.helpNumber = kDesignHelpNumber;
    // A cancelled form counts as an abort.
    if (!ctx.ui().EditDesign(form)) {
        ctx.AbortFlag = true;
        return false;
    }
    DesignRequest request;
    // unknown 1 means waves, 2 means free height, and any other value means thickness. target 0
    // means F1, and any other value means F2.
    request.unknown = form.unknown == 1 ? DesignUnknown::Waves
                      : form.unknown == 2 ? DesignUnknown::FreeHeight
                                          : DesignUnknown::Thickness;
    request.target = form.target == 0 ? DesignTarget::ForceAtL1 : DesignTarget::ForceAtL2;
    const Real typed = ParseReal(form.force);
    // SolveDesign compares this force with the calculated F1 or F2, so a typed lbf value is turned
    // back into newtons by dividing by kLbfPerNewton.
    request.force = EnglishUnits(settings) ? typed / kLbfPerNewton : typed;

    const DesignSolution solution = SolveDesign(ctx, request);
    // The text is built for both outcomes: an error box without a solution, an information box
    // with one.
    const std::string text = DesignSolutionText(ctx, request, solution);
    if (!solution.found) {
        ctx.ui().ShowError(text);
        ctx.AbortFlag = true;
        return false;
    }
    // ApplyDesign writes the value and recalculates the spring; ModifiedFlag then marks the
    // project as changed.
    ApplyDesign(ctx, request.unknown, solution.value);
    ctx.shell.ModifiedFlag = true;
    ctx.ui().ShowInformation(text);
    return true;
}

}  // namespace doza
