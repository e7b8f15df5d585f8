// The main window's commands, toolkit-free: one function per menu item, the shared sequences
// (input sequence, result view, recent files) and the menu texts that follow the spring.
// They talk to the user only through the UI port; the window maps its items onto them.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// The input sequence of Edit -> Quick and File -> New: texts, material, geometry, calculation.
// Cancel in the texts ends it without a calculation (AbortFlag stays set); a cancelled material
// or geometry step still calculates, without the message summary.
void InputSequence(AppContext& ctx);

// The view chosen by the result graphic setting, drawn on the screen after every input change.
void ResultView(AppContext& ctx);

// The caption of the messages item with the message count, and whether it is enabled.
std::string MessagesItemCaption(const AppContext& ctx);
bool MessagesItemEnabled(const AppContext& ctx);

// The caption of recent entry `index` (0-based) as the File menu shows it ("&1 name", long
// names shortened); empty when the entry is empty and the item is hidden.
std::string RecentItemCaption(const AppContext& ctx, int index);
// A name of 50 characters or more shortened to its start up to the first separator, "..."
// and its end from the last separator on.
std::string ShortenedRecentName(const std::string& name);

// File menu.
void FileNew(AppContext& ctx);
void FileOpen(AppContext& ctx);
void FileSave(AppContext& ctx);
void FileSaveAs(AppContext& ctx);
void FileOpenRecent(AppContext& ctx, int index);  // 0-based
// The print dialog, then the graphics window on the printer; the setup mode ends with the
// printer's information instead. The window draws its view again unless cancelled.
void FilePrint(AppContext& ctx);
void FilePrinterSetup(AppContext& ctx);
// The configuration dialog; afterwards the drawing area takes the configured background colour.
void FileConfig(AppContext& ctx);

// Edit menu.
void EditQuick(AppContext& ctx);
void EditText(AppContext& ctx);
void EditMaterial(AppContext& ctx);
void EditAbmess(AppContext& ctx);
// The inverse design; the result view follows a solution.
void EditAuslegen(AppContext& ctx);

// View, CAD, Database and Help menus.
void ViewStandard(AppContext& ctx);
void ViewQuick(AppContext& ctx);
void ViewForceDeflection(AppContext& ctx);
void ViewForceLength(AppContext& ctx);
void ViewDrawing3D(AppContext& ctx);
void ViewDrawing2D(AppContext& ctx);
void ViewProductionDrawing(AppContext& ctx);
void ViewErrorMessages(AppContext& ctx);
void ViewAnalyse(AppContext& ctx);
void CadWorkingPlan(AppContext& ctx);
void CadSpring3D(AppContext& ctx);
void CadSpring2D(AppContext& ctx);
void CadDiagrams(AppContext& ctx);
void DatabaseMaterial(AppContext& ctx);
void HelpErrorMessages(AppContext& ctx);
void HelpHistory(AppContext& ctx);
void HelpWww(AppContext& ctx);
void HelpEmail(AppContext& ctx);
// Clears the drawing and draws the start picture; the window shows its About box after it.
void HelpAbout(AppContext& ctx);

// Stores language 1..9 as the current language; the window applies its captions.
void SwitchLanguage(AppContext& ctx, int language);

// Whether menu item `itemName` can be chosen now: the spreadsheet's Export and Import only after
// a successful Start.
bool MenuItemEnabled(const AppContext& ctx, const std::string& itemName);

// Runs the command of menu item `itemName` after clearing AbortFlag. False for an unknown
// item or one whose command is not in the core.
bool RunMenuCommand(AppContext& ctx, const std::string& itemName);

}  // namespace doza
