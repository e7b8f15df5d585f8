// Graphics printing: print values, the print dialog's start values, the named print settings.
#include "tables/print_settings.h"

#include <filesystem>
#include <system_error>

#include "base/app_context.h"
#include "base/error_report.h"
#include "graphics/display_list.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "tables/dbf_table.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// This is the name passed to DbfOpen when printout.dbf is not found in the start folder.
constexpr const char* kTableName = "printout";

// Shading is passed in because it is not taken from these settings. Any orientation number other
// than 1 counts as landscape.
PrintValues ValuesOfConfiguration(const Settings& settings, int shading) {
    PrintValues values;
    values.ScaleX = settings.PrintScaleX;
    values.ScaleY = settings.PrintScaleY;
    values.OriginX = settings.PrintOriginX;
    values.OriginY = settings.PrintOriginY;
    values.Frame = settings.PrintBorder;
    values.Landscape = settings.PrinterOrientation != 1;
    values.Shading = shading;
    return values;
}

// The production drawing is printed at its own fixed scale on a portrait page.
PrintValues ProductionDrawingValues(int shading) {
    // Origins, frame and fit keep their defaults (0 and false), and Landscape stays false, which
    // gives portrait.
    PrintValues values;
    values.ScaleX = 1.9L;
    values.ScaleY = 1.0L;
    values.Shading = shading;
    return values;
}

// The table is looked for in the start folder first, then in the DBF folder.
bool OpenPrintoutTable(AppContext& ctx) {
    const std::string local = (fs::path(ctx.shell.StartDirectory) / "printout.dbf").string();
    std::error_code error;
    // The local file is used only when a start folder is set, a regular file of that name exists
    // there, and it opens. If any of these fails, the named table is opened instead.
    if (!ctx.shell.StartDirectory.empty() && fs::is_regular_file(local, error) && DbfOpenPath(ctx, local))
        return true;
    // The flag is cleared before the named open, whether or not the local attempt was made.
    ctx.AbortFlag = false;
    return DbfOpen(ctx, kTableName);
}

std::string FieldText(AppContext& ctx, const char* name) {
    // A field number of 0 or less means the field is missing, and its text then reads as empty.
    const int number = DbfFieldNumber(ctx, name);
    return number > 0 ? Trim(DbfGetText(ctx, number)) : std::string();
}

bool FieldTrue(AppContext& ctx, const char* name) {
    const std::string text = UpperAscii(FieldText(ctx, name));
    // Case is ignored, J counts as true alongside T and Y, and a missing field is false.
    return text == "T" || text == "Y" || text == "J";
}

}  // namespace

PrintValues& PrintValuesInForce(AppContext& ctx) {
    PrintState& state = ctx.print;
    // The configuration is read only on the first call in a run; later calls return what PrintConf
    // last stored through the returned reference. WindowsPrintMode 2 selects shading 2, and any
    // other mode selects 1.
    if (!state.Started) {
        state.Values = ValuesOfConfiguration(ctx.settings, ctx.settings.WindowsPrintMode == 2 ? 2 : 1);
        state.Started = true;
    }
    return state.Values;
}

PrintSettingsForm PrintFormDefaults(AppContext& ctx, bool setupMode, bool printerLandscape) {
    const PrintValues& inForce = PrintValuesInForce(ctx);
    PrintValues shown = inForce;
    switch (ctx.cad.DrawingKind) {
        case 0:
        case 1:
            // Kinds 0 and 1 recompute the values from the configuration but keep the shading in
            // force.
            shown = ValuesOfConfiguration(ctx.settings, inForce.Shading);
            break;
        case 2:
            shown = ProductionDrawingValues(inForce.Shading);
            break;
        // Other kinds show the values in force unchanged.
        default:
            break;
    }
    PrintSettingsForm form;
    form.SetupMode = setupMode;
    form.ScaleX = FormatAuto(ctx.settings, shown.ScaleX);
    form.ScaleY = FormatAuto(ctx.settings, shown.ScaleY);
    form.OriginX = std::to_string(shown.OriginX);
    form.OriginY = std::to_string(shown.OriginY);
    form.Frame = shown.Frame;
    // Fit always comes from the values in force, whatever the kind.
    form.Fit = inForce.Fit;
    form.Monochrome = shown.Shading != 2;
    // The orientation is the printer's unless the sheet's kind fixes it.
    const bool kindFixesOrientation = ctx.cad.DrawingKind >= 0 && ctx.cad.DrawingKind <= 2;
    // For the production drawing this is always portrait, because its fixed values leave Landscape
    // false.
    form.Landscape = kindFixesOrientation ? shown.Landscape : printerLandscape;
    return form;
}

PrintValues PrintValuesOfForm(const PrintSettingsForm& form) {
    PrintValues values;
    values.ScaleX = ParseReal(form.ScaleX);
    values.ScaleY = ParseReal(form.ScaleY);
    values.OriginX = ParseInt(form.OriginX);
    values.OriginY = ParseInt(form.OriginY);
    values.Frame = form.Frame;
    values.Fit = form.Fit;
    // Monochrome maps back to shading 1 and colour to 2, the inverse of the mapping in
    // PrintFormDefaults.
    values.Shading = form.Monochrome ? 1 : 2;
    values.Landscape = form.Landscape;
    return values;
}

bool ChooseStoredPrintSetting(AppContext& ctx, PrintSettingsForm& form) {
    if (!OpenPrintoutTable(ctx)) return false;
    // The cursor returns to the record chosen last only if that record number still lies within
    // the table.
    if (ctx.print.LastRecord > 0 && ctx.print.LastRecord <= DbfRecordCount(ctx))
        DbfGoto(ctx, ctx.print.LastRecord);
    ctx.shell.CurrentHelpNumber = kPrintoutBrowseHelp;
    // An empty table is shown too, so the user sees that nothing is stored yet.
    const bool chosen = ctx.ui().BrowseTable(ctx, "Printout", "", 1) && DbfRecordCount(ctx) > 0;
    if (chosen) {
        // The record is remembered so the next browse in this run starts at it.
        ctx.print.LastRecord = DbfRecNo(ctx);
        // Fields 2 to 5 are copied as their texts.
        form.ScaleX = Trim(DbfGetText(ctx, 2));
        form.ScaleY = Trim(DbfGetText(ctx, 3));
        form.OriginX = Trim(DbfGetText(ctx, 4));
        form.OriginY = Trim(DbfGetText(ctx, 5));
        form.Landscape = FieldTrue(ctx, "landscape");
        form.Monochrome = FieldTrue(ctx, "monochrom");
        form.Fit = FieldTrue(ctx, "variable");
        form.Frame = FieldTrue(ctx, "borderline");
    }
    // The table is closed whether or not a record was chosen, and AbortFlag is then left unset
    // even after a cancelled browse.
    DbfClose(ctx);
    ctx.AbortFlag = false;
    return chosen;
}

bool StorePrintSetting(AppContext& ctx, const PrintSettingsForm& form) {
    if (!OpenPrintoutTable(ctx)) return false;
    std::string name;
    if (!ctx.ui().InputText("Name", "Name", name, static_cast<int>(kPrintSettingNameLimit))) {
        DbfClose(ctx);
        // Cancelling the name dialog closes the table and sets AbortFlag before anything is
        // appended.
        ctx.AbortFlag = true;
        return false;
    }
    const PrintValues values = PrintValuesOfForm(form);
    // The steps run in order and stop at the first one that fails, through short-circuiting. The
    // name is converted with DosToWindows using the configuration's settings.
    const bool stored = DbfAppend(ctx) && DbfSetText(ctx, "name", DosToWindows(ctx.settings, name)) &&
                        DbfSetReal(ctx, "xscale", values.ScaleX) && DbfSetReal(ctx, "yscale", values.ScaleY) &&
                        DbfSetInteger(ctx, "xorigin", values.OriginX) &&
                        DbfSetInteger(ctx, "yorigin", values.OriginY) &&
                        DbfSetLogical(ctx, "landscape", form.Landscape) &&
                        DbfSetLogical(ctx, "monochrom", form.Monochrome) &&
                        DbfSetLogical(ctx, "variable", form.Fit) &&
                        DbfSetLogical(ctx, "borderline", form.Frame) && DbfPost(ctx);
    DbfClose(ctx);
    return stored;
}

// Numbers without a name here, such as 3, give "?".
std::string PrinterTechnologyName(int technology) {
    switch (technology) {
        case 0:
            return "Plotter";
        case 1:
            return "Rasterbildschirm";
        case 2:
            return "Rasterdrucker";
        case 4:
            return "Zeichendrucker";
        case 5:
            return "Metafile";
        default:
            return "?";
    }
}

void PrintConf(AppContext& ctx, bool setupMode) {
    Ui& ui = ctx.ui();
    ctx.shell.CurrentHelpNumber = kPrintSettingsHelp;
    // PrinterLandscape is queried every time but is used only for sheet kinds outside 0 to 2.
    PrintSettingsForm form = PrintFormDefaults(ctx, setupMode, ui.PrinterLandscape());
    if (!ui.EditPrintSettings(ctx, form)) {
        // Cancelling leaves the values in force untouched.
        ctx.AbortFlag = true;
        return;
    }
    ctx.AbortFlag = false;
    PrintValues& values = PrintValuesInForce(ctx);
    // The form replaces the values in force before printing, so Fit and shading carry over to the
    // next dialog in this run.
    values = PrintValuesOfForm(form);
    // Setup mode stores the values but prints nothing.
    if (setupMode) {
        ui.ShowPrinterInfo(ctx);
        return;
    }
    // Fit resets the limit, the zoom and the window so that the whole drawing is printed.
    if (values.Fit) {
        RestoreLimit(ctx.display);
        ResetZoom(ctx.display);
        ReSetWindow(ctx.display);
    }
    std::string error;
    // The wait cursor is switched back off whether or not printing succeeded.
    ui.SetWaitCursor(true);
    const bool printed = ui.PrintGraphics(ctx, error);
    ui.SetWaitCursor(false);
    if (printed) return;
    // An empty error means the user cancelled (the PDF file's name, for one).
    if (error.empty())
        ctx.AbortFlag = true;
    else
        ReportError(ctx, error);
}

}  // namespace doza
