// The change log, the drawing information and the linked documents: commands and listing.
#include "docs/change_log.h"

#include <filesystem>
#include <system_error>

#include "base/app_context.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "docs/documentation_data.h"
#include "report/code_pages.h"
#include "report/date_time.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "report/text_output.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Source texts are UTF-8; the program holds CP850.
std::string Dos(const char* utf8) { return Utf8ToCp850(utf8); }

// Puts entry `index` (a valid position in Changes, shown 1-based) into the entry dialog. On OK it
// writes the fields back and cuts change text, date and editor to their widths, while the
// description is kept whole. Cancel sets AbortFlag, returns false and leaves the entry as it was.
bool EditEntry(AppContext& ctx, std::size_t index) {
    ChangeEntry& entry = ctx.docs.Changes[index];
    Ui::ChangeEntryForm form;
    form.number = static_cast<int>(index + 1);
    form.changeText = entry.ChangeText;
    form.date = entry.Date;
    form.editor = entry.Editor;
    form.description = entry.Description;
    form.today = TodayText(ctx.settings);
    form.helpNumber = ctx.shell.CurrentHelpNumber;
    if (!ctx.ui().EditChangeEntry(form)) {
        ctx.AbortFlag = true;
        return false;
    }
    entry.ChangeText = CutTo(form.changeText, kChangeTextLimit);
    entry.Date = CutTo(form.date, kChangeDateLimit);
    entry.Editor = CutTo(form.editor, kChangeEditorLimit);
    entry.Description = form.description;
    ctx.shell.ModifiedFlag = true;
    return true;
}

// Appends an entry dated today and opens it in the dialog. With 25 entries already present it
// shows an error box and sets AbortFlag instead. The entry is appended and the project marked
// modified before the dialog opens, so a cancelled dialog leaves the new entry in the list.
void NewEntry(AppContext& ctx) {
    auto& changes = ctx.docs.Changes;
    if (changes.size() >= kMaxChangeEntries) {
        ctx.ui().ShowError(Dos("Max. Änderungen = ") + std::to_string(kMaxChangeEntries) + " !");
        ctx.AbortFlag = true;
        return;
    }
    ChangeEntry entry;
    entry.Date = CutTo(TodayText(ctx.settings), kChangeDateLimit);
    changes.push_back(entry);
    ctx.shell.ModifiedFlag = true;
    // The listing goes to the screen (target 1) only after the dialog was confirmed.
    if (!EditEntry(ctx, changes.size() - 1)) return;
    WriteChangeList(ctx, 1);
}

// The description's lines, each behind one blank.
void DescriptionLines(AppContext& ctx, const std::string& description) {
    // An empty description still gives one blank body line, so every entry takes at least three
    // lines up to its separator.
    if (description.empty()) {
        BodyLine(ctx, " ");
        return;
    }
    for (const auto& line : SplitLines(description)) BodyLine(ctx, " " + line);
}

}  // namespace

// For example, entry 3 gives "3" with index style 1 and "c" with any other style, since 'a' + 3 -
// 1 is 'c'.
std::string ChangeIndex(const Settings& settings, int number) {
    if (settings.ChangeIndexStyle == 1) return std::to_string(number);
    // Past "z" the letters go on in the character set, as the table holds at most 25.
    return std::string(1, static_cast<char>('a' + number - 1));
}

void WriteChangeList(AppContext& ctx, int target) {
    const SpringRecord& spring = ctx.spring;
    const DrawingInfo& info = ctx.docs.Info;
    SetReportHeader(ctx, std::string(kApplicationTitle) + " V" + kVersionText + "  " + Dos("Änderungsprotokoll"),
                    NameNumberLine(spring.DrawingName, spring.DrawingNo), spring.DrawingName2, 0,
                    spring.RemarkLines[2], spring.RemarkLines[1]);
    OpenOutput(ctx, target, ctx.shell.CurrentFileName + ".TXT");
    // Output stops on AbortFlag, both after opening and after the page header, and the output is
    // closed on either path.
    if (ctx.AbortFlag) {
        CloseOutput(ctx);
        return;
    }
    WritePageHeader(ctx, 0, 0);
    if (ctx.AbortFlag) {
        CloseOutput(ctx);
        return;
    }
    BodyLine(ctx, "");
    BodyLine(ctx, "Erstellungsdatum: " + info.Drawn.Date + "     Erstellt von: " + info.Drawn.Name);
    if (!info.Replaces.empty()) {
        BodyLine(ctx, "");
        BodyLine(ctx, Dos("Ersatz für: ") + PadRight(info.Replaces, static_cast<int>(kReplacementLimit)));
    }
    if (!info.ReplacedBy.empty()) {
        BodyLine(ctx, "");
        BodyLine(ctx, "Ersetzt durch: " + PadRight(info.ReplacedBy, static_cast<int>(kReplacementLimit)));
    }
    BodyLine(ctx, "");
    BodyLine(ctx, PadRight("Index", 6) + "  " + PadRight("Datum", 10) + "   " + PadRight("Bearb.", 6) + "   " +
                      PadRight(Dos("Änderung"), 20));
    BodyLine(ctx, DoubleSeparator(ctx.settings));
    int number = 0;
    // The running number gives each entry its index, so the indexes always follow list order from
    // 1.
    for (const ChangeEntry& entry : ctx.docs.Changes) {
        ++number;
        // CheckPageRoom runs once per entry, before its index line; it does not run before the
        // description lines.
        CheckPageRoom(ctx, 0);
        BodyLine(ctx, "  " + ChangeIndex(ctx.settings, number) + "     " + PadRight(entry.Date, 10) + "   " +
                          PadRight(entry.Editor, 6) + "   " + PadRight(entry.ChangeText, 20));
        DescriptionLines(ctx, entry.Description);
        BodyLine(ctx, SingleSeparator(ctx.settings));
    }
    EndPage(ctx);
    CloseOutput(ctx);
}

void ChangeLogCommand(AppContext& ctx, ChangeAction action) {
    // The chosen position is taken as the ChangeAction value directly, so the list order must
    // match the enum: "neu" is New = 1, and the default 4 marks "anzeigen". "zurück...." (Back)
    // reaches the default branch and does nothing.
    if (action == ChangeAction::Ask) {
        static const std::vector<std::string> kEntries = {"neu",      Dos("ändern"),       Dos("löschen"),
                                                          "anzeigen", "Ausdruck",          "Zeichnungsinfo",
                                                          Dos("zurück....")};
        const auto choice = ctx.ui().ChooseEntry(Dos("Änderungen"), kEntries,
                                                 static_cast<int>(ChangeAction::Show), ctx.shell.CurrentHelpNumber);
        if (!choice) {
            ctx.AbortFlag = true;
            return;
        }
        action = static_cast<ChangeAction>(*choice);
    }
    auto& changes = ctx.docs.Changes;
    switch (action) {
        case ChangeAction::New:
            NewEntry(ctx);
            break;
        case ChangeAction::Modify:
            // Only the last entry can be modified; with an empty log nothing is shown.
            if (changes.empty()) return;
            if (EditEntry(ctx, changes.size() - 1)) WriteChangeList(ctx, 1);
            break;
        case ChangeAction::Delete:
            // Delete removes the last entry only. The list is shown even when the log was already
            // empty.
            if (!changes.empty()) {
                changes.pop_back();
                ctx.shell.ModifiedFlag = true;
            }
            WriteChangeList(ctx, 1);
            break;
        case ChangeAction::Show:
            WriteChangeList(ctx, 1);
            break;
        case ChangeAction::Print:
            WriteChangeList(ctx, 4);
            break;
        case ChangeAction::DrawingInfo:
            EditDrawingInformation(ctx);
            break;
        default:
            break;
    }
}

// The approval rows go to the form in the order Drawn, Approved, NormCheck, FourthRow, and
// StoreDrawingInfoForm reads them back in that order. Up to min(FreeTextCount, 8) free texts are
// filled, with their numbers formatted by FormatAuto; later rows keep the form's defaults.
Ui::DrawingInfoForm DrawingInfoFormOf(const AppContext& ctx) {
    const DrawingInfo& info = ctx.docs.Info;
    Ui::DrawingInfoForm form;
    form.replaces = info.Replaces;
    form.replacedBy = info.ReplacedBy;
    form.fourthLabel = ctx.settings.FourthRowLabel;
    const ApprovalRow* rows[4] = {&info.Drawn, &info.Approved, &info.NormCheck, &info.FourthRow};
    for (std::size_t i = 0; i < 4; ++i) form.approvals[i] = {rows[i]->Date, rows[i]->Name};
    const std::size_t count = std::min(info.FreeTextCount, kMaxFreeTexts);
    for (std::size_t i = 0; i < count; ++i) {
        const FreeText& text = info.FreeTexts[i];
        form.freeTexts[i] = {FormatAuto(ctx.settings, text.x), FormatAuto(ctx.settings, text.y),
                             FormatAuto(ctx.settings, text.h), FormatAuto(ctx.settings, text.phi), text.Text};
    }
    form.today = TodayText(ctx.settings);
    form.helpNumber = ctx.shell.CurrentHelpNumber;
    return form;
}

void StoreDrawingInfoForm(DocumentationData& docs, const Ui::DrawingInfoForm& form) {
    DrawingInfo& info = docs.Info;
    info.Replaces = CutTo(form.replaces, kReplacementLimit);
    info.ReplacedBy = CutTo(form.replacedBy, kReplacementLimit);
    ApprovalRow* rows[4] = {&info.Drawn, &info.Approved, &info.NormCheck, &info.FourthRow};
    for (std::size_t i = 0; i < 4; ++i) {
        rows[i]->Date = CutTo(form.approvals[i][0], kApprovalDateLimit);
        rows[i]->Name = CutTo(form.approvals[i][1], kApprovalNameLimit);
    }
    // Row 0 always counts, even when empty. Counting stops at the first row whose trimmed text is
    // empty. For example, with texts in rows 0, 1 and 3 and row 2 blank, count is 2 and row 3 is
    // dropped.
    std::size_t count = 1;
    while (count < kMaxFreeTexts && !Trim(form.freeTexts[count][4]).empty()) ++count;
    for (std::size_t i = 0; i < kMaxFreeTexts; ++i) {
        const auto& row = form.freeTexts[i];
        FreeText& text = info.FreeTexts[i];
        // Rows from count on are reset to an empty FreeText, so no old text or position remains
        // past the count.
        if (i >= count) {
            text = FreeText{};
            continue;
        }
        text.x = ParseReal(row[0]);
        text.y = ParseReal(row[1]);
        text.h = ParseReal(row[2]);
        text.phi = ParseReal(row[3]);
        text.Text = CutTo(row[4], kFreeTextLimit);
    }
    info.FreeTextCount = count;
}

// OK marks the project as modified even when no field changed.
void EditDrawingInformation(AppContext& ctx) {
    Ui::DrawingInfoForm form = DrawingInfoFormOf(ctx);
    if (!ctx.ui().EditDrawingInfo(form)) {
        ctx.AbortFlag = true;
        return;
    }
    StoreDrawingInfoForm(ctx.docs, form);
    ctx.shell.ModifiedFlag = true;
}

// The form starts from the five stored program and file pairs; Cancel leaves them unchanged and
// sets AbortFlag.
void DocumentSetup(AppContext& ctx) {
    Ui::DocumentSetupForm form;
    for (std::size_t i = 0; i < kDocumentCount; ++i) {
        form.programs[i] = ctx.docs.Documents[i].Program;
        form.files[i] = ctx.docs.Documents[i].File;
    }
    if (!ctx.ui().EditDocumentSetup(form)) {
        ctx.AbortFlag = true;
        return;
    }
    for (std::size_t i = 0; i < kDocumentCount; ++i) {
        ctx.docs.Documents[i].Program = CutTo(form.programs[i], kDocumentFieldLimit);
        ctx.docs.Documents[i].File = CutTo(form.files[i], kDocumentFieldLimit);
    }
    ctx.shell.ModifiedFlag = true;
}

void OpenDocument(AppContext& ctx, int number) {
    // Numbers outside 1..kDocumentCount return without a message.
    if (number < 1 || number > static_cast<int>(kDocumentCount)) return;
    const DocumentLink& link = ctx.docs.Documents[static_cast<std::size_t>(number - 1)];
    std::error_code error;
    // The file is checked only when one is named. The error_code overload turns a filesystem error
    // into false, so such a file also counts as not found.
    if (!link.File.empty() && !fs::exists(link.File, error)) {
        ctx.ui().ShowError("Datei " + link.File + " nicht gefunden !");
        ctx.AbortFlag = true;
        return;
    }
    // A blank program falls back to kDefaultDocumentProgram. The program is started with the file
    // as its single argument, or alone when no file is named.
    const std::string program = Trim(link.Program).empty() ? kDefaultDocumentProgram : Trim(link.Program);
    std::vector<std::string> argv{program};
    if (!link.File.empty()) argv.push_back(link.File);
    if (!ctx.ui().StartProgram(argv)) {
        ctx.ui().ShowError(program + " not found");
        ctx.AbortFlag = true;
    }
}

}  // namespace doza
