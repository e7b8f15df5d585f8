// The documentation commands: the change log with its choice list, entry dialog and listing,
// the drawing information dialog, the document setup and the opening of linked documents.
#pragma once

#include <string>

#include "base/ui.h"

namespace doza {

struct AppContext;
struct DocumentationData;
struct Settings;

// The change log actions of the choice list "Änderungen", numbered as it lists them.
enum class ChangeAction { Ask = 0, New = 1, Modify = 2, Delete = 3, Show = 4, Print = 5, DrawingInfo = 6, Back = 7 };

// The change log command: with Ask the choice list opens (default "anzeigen"); Cancel and
// "zurück...." do nothing.
void ChangeLogCommand(AppContext& ctx, ChangeAction action);

// The change list through the text output engine: on the screen (target 1) or the printer
// (target 4); other targets as the engine offers them.
void WriteChangeList(AppContext& ctx, int target);

// The index of change entry `number` (1-based): the number with index style 1, otherwise the
// letters a, b, c ...
std::string ChangeIndex(const Settings& settings, int number);

// The drawing information dialog; OK stores the form, Cancel sets AbortFlag.
void EditDrawingInformation(AppContext& ctx);
// The dialog's form of the drawing information and back; the free texts count from row 1 up
// to the last row before the first empty text (at least 1, at most 8).
Ui::DrawingInfoForm DrawingInfoFormOf(const AppContext& ctx);
void StoreDrawingInfoForm(DocumentationData& docs, const Ui::DrawingInfoForm& form);

// The document setup; OK stores the five pairs (cut to 50 characters) and marks the project
// as modified.
void DocumentSetup(AppContext& ctx);

// Starts document `number` (1..5): its program with its file, without waiting. A file that
// does not exist or a program that cannot be started is named in an error box.
void OpenDocument(AppContext& ctx, int number);

}  // namespace doza
