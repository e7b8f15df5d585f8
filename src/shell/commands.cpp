// The main window's commands and the sequences they share.
#include "shell/commands.h"

#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "analysis/analysis_commands.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "docs/change_log.h"
#include "docs/documentation_data.h"
#include "drawing/drawing_texts.h"
#include "drawing/spring_views.h"
#include "drawing/view_3d.h"
#include "exchange/spreadsheet_exchange.h"
#include "graphics/display_list.h"
#include "graphics/start_picture.h"
#include "help/picture_index.h"
#include "report/date_time.h"
#include "report/error_help.h"
#include "report/results_report.h"
#include "report/text_functions.h"
#include "shell/main_menu.h"
#include "shell/menu_captions.h"
#include "shell/project_table.h"
#include "shell/recent_files.h"
#include "shell/startup.h"
#include "spring/calculation.h"
#include "spring/geometry_input.h"
#include "spring/material_table.h"
#include "spring/project_file.h"
#include "tables/print_settings.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Screen draws at once; Ask lets the user choose the CAD device.
constexpr CadDevice kScreen = CadDevice::Screen;
constexpr CadDevice kAskDevice = CadDevice::Ask;

// The full name of the current project, as the recent-file list stores it.
std::string CurrentFullName(const AppContext& ctx) { return ProjectFullName(ctx, ctx.shell.CurrentFileName); }

// Steps that end the command when AbortFlag is set.
bool Aborted(const AppContext& ctx) { return ctx.AbortFlag; }

}  // namespace

// Order: texts, material, geometry, then the calculation. A cancelled text dialog returns with
// AbortFlag set and skips the calculation, so callers stop. A cancel at material or geometry
// clears AbortFlag and recalculates from the current data without marking the project modified or
// showing the summary, so callers still redraw.
void InputSequence(AppContext& ctx) {
    EditDrawingTexts(ctx);
    if (Aborted(ctx)) return;
    const bool materialChosen = SelectMaterial(ctx, 1);
    bool geometryConfirmed = false;
    if (materialChosen && !Aborted(ctx)) {
        RunGeometryDialog(ctx);
        geometryConfirmed = !Aborted(ctx);
    }
    if (materialChosen && geometryConfirmed) {
        CalculateSpring(ctx);
        ctx.shell.ModifiedFlag = true;
        ShowMessageSummary(ctx);
    } else {
        ctx.AbortFlag = false;
        CalculateSpring(ctx);
    }
}

// ResultGraphic 3 shows view 4 (as ViewProductionDrawing), 4 shows view 5 (ViewForceDeflection), 5
// shows view 2 (ViewDrawing2D); any other value shows view 3, the quick view.
void ResultView(AppContext& ctx) {
    switch (ctx.settings.ResultGraphic) {
        case 3:
            DrawSpringViews(ctx, kScreen, 4);
            break;
        case 4:
            DrawSpringViews(ctx, kScreen, 5);
            break;
        case 5:
            DrawSpringViews(ctx, kScreen, 2);
            break;
        default:
            DrawSpringViews(ctx, kScreen, 3);
            break;
    }
}

// The caption ends with the message count, e.g. three messages give " (3)".
std::string MessagesItemCaption(const AppContext& ctx) {
    return MenuCaption(ctx.shell.Language, "mi_viewErrorMessages") + " (" +
           std::to_string(ctx.messages.Lines.size()) + ")";
}

bool MessagesItemEnabled(const AppContext& ctx) { return !ctx.messages.Lines.empty(); }

// Names under 50 characters, or with fewer than two separators, stay whole. Otherwise everything
// up to the first separator, "..." and the rest from the last separator are kept, so
// "C:\Projekte\Federn\Kunde\Serie\Varianten\feder_a.z13" (52 characters) becomes
// "C:\...\feder_a.z13".
std::string ShortenedRecentName(const std::string& name) {
    if (name.size() < 50) return name;
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    std::size_t first = std::string::npos, last = std::string::npos;
    int separators = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!isSeparator(name[i])) continue;
        if (first == std::string::npos) first = i;
        last = i;
        ++separators;
    }
    if (separators < 2) return name;
    return name.substr(0, first + 1) + "..." + name.substr(last);
}

// at() throws for an index outside the list. An empty entry gives an empty caption; index 0 gives
// "&1 " and the shortened name.
std::string RecentItemCaption(const AppContext& ctx, int index) {
    const std::string& entry = ctx.shell.RecentFiles.at(static_cast<std::size_t>(index));
    if (entry.empty()) return {};
    return "&" + std::to_string(index + 1) + " " + ShortenedRecentName(entry);
}

// A cancelled save prompt ends the command before anything changes. AbortFlag is cleared after the
// template loads so the input steps run; the emptied name and the reset documents with today's
// date make a new unnamed project. The redraw and modified mark follow only when the input
// sequence did not abort.
void FileNew(AppContext& ctx) {
    SavePrompt(ctx);
    if (Aborted(ctx)) return;
    LoadNewProjectTemplate(ctx);
    ctx.AbortFlag = false;
    ctx.shell.CurrentFileName.clear();
    ResetForNewProject(ctx.docs, TodayText(ctx.settings));
    Clear(ctx.display);
    InputSequence(ctx);
    if (Aborted(ctx)) return;
    ResultView(ctx);
    ctx.shell.ModifiedFlag = true;
}

void FileOpen(AppContext& ctx) {
    SavePrompt(ctx);
    if (Aborted(ctx)) return;
    // Only a successful load marks the project unchanged, leaves command-line file mode and enters
    // the file in the recent list.
    if (LoadProject(ctx, "")) {
        ctx.shell.ModifiedFlag = false;
        ctx.shell.CommandLineFileMode = false;
        AddRecentFile(ctx, CurrentFullName(ctx));
    }
    // The result view follows whether the file was read or not: a partly read file shows
    // what it holds, a failed one the spring as it was.
    ctx.AbortFlag = false;
    ResultView(ctx);
}

void FileSave(AppContext& ctx) {
    // The modified mark is cleared only when saving succeeds.
    if (SaveProject(ctx, ctx.shell.CurrentFileName, false)) ctx.shell.ModifiedFlag = false;
}

void FileSaveAs(AppContext& ctx) {
    // Cleared first so an earlier abort does not stop the save; the new name is added to the
    // recent list only on success.
    ctx.AbortFlag = false;
    if (SaveProject(ctx, "", true)) {
        ctx.shell.ModifiedFlag = false;
        AddRecentFile(ctx, CurrentFullName(ctx));
    }
}

void FileOpenRecent(AppContext& ctx, int index) {
    auto& entries = ctx.shell.RecentFiles;
    // An invalid index or empty entry returns before the save prompt.
    if (index < 0 || index >= static_cast<int>(entries.size()) || entries[index].empty()) return;
    SavePrompt(ctx);
    if (Aborted(ctx)) return;
    const std::string entry = entries[index];
    std::error_code error;
    if (!fs::is_regular_file(entry, error)) {
        // A missing file is removed and the entries after it move up one: {a, b, c, d} with b
        // missing becomes {a, c, d, ""}.
        for (std::size_t j = index; j + 1 < entries.size(); ++j) entries[j] = entries[j + 1];
        entries.back().clear();
        ctx.ui().ShowMessage("File " + entry + " not found !");
        ctx.AbortFlag = true;
        return;
    }
    const fs::path path(entry);
    // Name and directory are set before loading, so they keep this entry even when LoadProject
    // fails; the recent list, modified mark and redraw follow only success.
    ctx.shell.CurrentFileName = CurrentNameOfFile(entry);
    ctx.shell.CurrentDirectory = WithBackslash(path.parent_path().string());
    ctx.shell.CommandLineFileMode = false;
    if (!LoadProject(ctx, entry)) return;
    AddRecentFile(ctx, entry);
    ctx.shell.ModifiedFlag = false;
    ResultView(ctx);
}

void EditQuick(AppContext& ctx) {
    InputSequence(ctx);
    // A cancelled text dialog leaves the view and the modified mark as they were.
    if (Aborted(ctx)) return;
    ResultView(ctx);
    ctx.shell.ModifiedFlag = true;
}

void EditText(AppContext& ctx) {
    EditDrawingTexts(ctx);
    if (!Aborted(ctx)) ctx.shell.ModifiedFlag = true;
}

void EditMaterial(AppContext& ctx) {
    // A cancelled material choice ends with AbortFlag set, without recalculating.
    if (!SelectMaterial(ctx, 1) || Aborted(ctx)) {
        ctx.AbortFlag = true;
        return;
    }
    ctx.shell.ModifiedFlag = true;
    CalculateSpring(ctx);
    ResultView(ctx);
}

void EditAbmess(AppContext& ctx) {
    if (RunGeometryDialog(ctx)) ctx.shell.ModifiedFlag = true;
    // A cancelled dialog still recalculates and redraws.
    ctx.AbortFlag = false;
    CalculateSpring(ctx);
    ResultView(ctx);
}

void EditAuslegen(AppContext& ctx) {
    // Redraws only when the design run reports success.
    if (RunInverseDesign(ctx)) ResultView(ctx);
}

void ViewStandard(AppContext& ctx) { WriteResultsReport(ctx); }
void ViewQuick(AppContext& ctx) { DrawSpringViews(ctx, kScreen, 3); }
void ViewForceDeflection(AppContext& ctx) { DrawSpringViews(ctx, kScreen, 5); }
void ViewForceLength(AppContext& ctx) { DrawSpringViews(ctx, kScreen, 6); }
void ViewDrawing3D(AppContext& ctx) { Show3DView(ctx, kScreen, 1); }
void ViewDrawing2D(AppContext& ctx) { DrawSpringViews(ctx, kScreen, 2); }
void ViewProductionDrawing(AppContext& ctx) { DrawSpringViews(ctx, kScreen, 4); }
void ViewErrorMessages(AppContext& ctx) { ShowMessageList(ctx); }
void ViewAnalyse(AppContext& ctx) { ShowAnalysisPage(ctx); }
// The CAD commands use the same view numbers as the view commands but let the user choose the
// device; view 0 draws the diagrams.
void CadWorkingPlan(AppContext& ctx) { DrawSpringViews(ctx, kAskDevice, 4); }
void CadSpring3D(AppContext& ctx) { Show3DView(ctx, kAskDevice, 1); }
void CadSpring2D(AppContext& ctx) { DrawSpringViews(ctx, kAskDevice, 2); }
void CadDiagrams(AppContext& ctx) { DrawSpringViews(ctx, kAskDevice, 0); }

// Mode 0 opens the material table without recalculating or marking the project modified.
void DatabaseMaterial(AppContext& ctx) { SelectMaterial(ctx, 0); }

void HelpErrorMessages(AppContext& ctx) { ShowMessageSummary(ctx); }

void HelpHistory(AppContext& ctx) {
    // The history file lies in the program directory, named after kShortName with "_history.txt".
    const std::string path = WithBackslash(ctx.ProgramDirectory) + kShortName + "_history.txt";
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        ctx.ui().ShowError(path + " nicht gefunden !");
        ctx.AbortFlag = true;
        return;
    }
    ctx.ui().ShowTextFile(path, std::string(kProgramTitle) + " - History");
}

void HelpWww(AppContext& ctx) {
    // The browser is started with the home page; if it fails to start, its configured name is
    // shown with "?".
    if (!ctx.ui().StartProgram({ctx.settings.HtmlBrowser, ctx.settings.HomePage}))
        ctx.ui().ShowError(ctx.settings.HtmlBrowser + " ?");
}

void HelpEmail(AppContext& ctx) {
    // The subject names the program and its version; blanks are escaped for the mail address.
    const std::string address = "mailto:" + ctx.settings.MailAddress + "?subject=" + kApplicationTitle +
                                "%20Version%20" + kVersionText;
    // The mail link goes to the same browser program as the home page.
    if (!ctx.ui().StartProgram({ctx.settings.HtmlBrowser, address}))
        ctx.ui().ShowError(ctx.settings.HtmlBrowser + " ?");
}

void FileConfig(AppContext& ctx) {
    ctx.ui().EditConfiguration(ctx);
    // Also after Abbrechen: "&Speichern" may have applied settings before.
    ctx.display.BackgroundColor = ctx.settings.BackgroundColor;
}

void FilePrint(AppContext& ctx) { PrintConf(ctx, false); }
void FilePrinterSetup(AppContext& ctx) { PrintConf(ctx, true); }

void HelpAbout(AppContext& ctx) {
    // The display is cleared first so the logo stands alone.
    Clear(ctx.display);
    DrawZoltremLogo(ctx.display);
}

void SwitchLanguage(AppContext& ctx, int language) {
    // Numbers outside 1 to kLanguageCount leave the language unchanged.
    if (language >= 1 && language <= kLanguageCount) ctx.shell.Language = language;
}

namespace {

using Command = std::function<void(AppContext&)>;

// Built once on the first call and shared by every later lookup. Keys are compared exactly, so
// each must match the menu item name letter for letter; the four recent-file items pass indexes 0
// to 3, the document items numbers 1 to 5.
const std::map<std::string, Command>& CommandTable() {
    static const std::map<std::string, Command> commands = {
        {"mi_fileNew", FileNew},
        {"mi_fileOpen", FileOpen},
        {"mi_fileOpenTable", FileOpenTable},
        {"mi_FileSave", FileSave},
        {"mi_FileSaveAs", FileSaveAs},
        {"mi_file1", [](AppContext& c) { FileOpenRecent(c, 0); }},
        {"mi_file2", [](AppContext& c) { FileOpenRecent(c, 1); }},
        {"mi_file3", [](AppContext& c) { FileOpenRecent(c, 2); }},
        {"mi_file4", [](AppContext& c) { FileOpenRecent(c, 3); }},
        {"mi_fileprint", FilePrint},
        {"mi_filePrinterSetup", FilePrinterSetup},
        {"mi_fileConfig", FileConfig},
        {"mi_EditQuick", EditQuick},
        {"mi_EditText", EditText},
        {"mi_EditMaterial", EditMaterial},
        {"mi_editabmess", EditAbmess},
        {"mi_ViewStandard", ViewStandard},
        {"mi_ViewQuick1", ViewQuick},
        {"mi_viewfs", ViewForceDeflection},
        {"mi_viewFL", ViewForceLength},
        {"mi_ViewDrawing3D", ViewDrawing3D},
        {"mi_viewdrawing2D", ViewDrawing2D},
        {"mi_viewfertigungszeichnung", ViewProductionDrawing},
        {"mi_viewErrorMessages", ViewErrorMessages},
        {"mi_viewAnalyse", ViewAnalyse},
        {"mi_editAuslegen", EditAuslegen},
        {"mi_cadworkingplan", CadWorkingPlan},
        {"mi_cadfeder3D", CadSpring3D},
        {"mi_cadfeder2D", CadSpring2D},
        {"mi_caddiagrams", CadDiagrams},
        {"mi_dbfmaterial", DatabaseMaterial},
        {"mi_docdrawinginfo", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::DrawingInfo); }},
        {"mi_docuShowChanges1", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::Show); }},
        {"mi_docuPrintChanges", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::Print); }},
        {"mi_docuNewChange", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::New); }},
        {"mi_docuModifyChanges", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::Modify); }},
        {"mi_docudeleteChange", [](AppContext& c) { ChangeLogCommand(c, ChangeAction::Delete); }},
        {"mi_Document1", [](AppContext& c) { OpenDocument(c, 1); }},
        {"mi_Document2", [](AppContext& c) { OpenDocument(c, 2); }},
        {"mi_Document3", [](AppContext& c) { OpenDocument(c, 3); }},
        {"mi_Document4", [](AppContext& c) { OpenDocument(c, 4); }},
        {"mi_Document5", [](AppContext& c) { OpenDocument(c, 5); }},
        {"mi_DocumentSetup", DocumentSetup},
        {"mi_OleStartExcel", OleStartExcel},
        {"mi_OleExportExcel", OleExportExcel},
        {"mi_OleImportExcel", OleImportExcel},
        {"mi_OlePrintoutExcel", OlePrintoutExcel},
        {"mi_HelpHilfebild", HelpPictureManager},
        {"mi_helpErrorMessages", HelpErrorMessages},
        {"mi_helphistory", HelpHistory},
        {"mi_helpwww", HelpWww},
        {"mi_helpemail", HelpEmail},
        {"mi_HelpAbout", HelpAbout},
    };
    return commands;
}

}  // namespace

bool HasMenuCommand(const std::string& itemName) {
    // "mi_helplanguage" counts as a command here although the table has no entry for it, so
    // RunMenuCommand returns false for it unless LanguageOfItem gives it a language.
    return CommandTable().count(itemName) > 0 || LanguageOfItem(itemName) > 0 || itemName == "mi_helplanguage";
}

bool MenuItemEnabled(const AppContext& ctx, const std::string& itemName) {
    // Excel export and import stay disabled until the exchange has been started; "mi_fileexit" is
    // enabled though it is not run from the table.
    if (itemName == "mi_OleExportExcel" || itemName == "mi_OleImportExcel") return ctx.exchange.Started;
    return itemName == "mi_fileexit" || HasMenuCommand(itemName);
}

bool RunMenuCommand(AppContext& ctx, const std::string& itemName) {
    const auto& commands = CommandTable();
    // Cleared before each command so an abort left by an earlier command does not end this one's
    // first steps.
    ctx.AbortFlag = false;
    if (auto it = commands.find(itemName); it != commands.end()) {
        it->second(ctx);
        return true;
    }
    // Items outside the table are tried as language items; 0 means neither, and false tells the
    // caller nothing ran.
    const int language = LanguageOfItem(itemName);
    if (language == 0) return false;
    SwitchLanguage(ctx, language);
    return true;
}

}  // namespace doza
