// The change log, the drawing information and the linked documents.
#include <gtest/gtest.h>

#include "docs/change_log.h"
#include "docs/documentation_data.h"
#include "report/code_pages.h"
#include "report/date_time.h"
#include "report/text_output.h"
#include "shell/commands.h"
#include "spring/project_file.h"
#include "support/display_texts.h"
#include "support/test_context.h"

namespace doza::test {
namespace {

// Expected German texts are written in UTF-8 here and converted to code page 850, the form in
// which messages, choices and stored texts are compared.
std::string Dos(const char* utf8) { return Utf8ToCp850(utf8); }

// The change list as the screen showed it (the window file, Windows code page).
std::string ShownList(const TestContext& t) { return ReadFile(WindowFilePath(t.ctx.settings)); }

// One scripted answer for the change entry dialog: it fills the three fields and returns true, as
// OK. Each queued answer serves one dialog, and a dialog with none queued ends as Cancel, as the
// modify step below shows.
std::function<bool(Ui::ChangeEntryForm&)> Entry(std::string text, std::string editor, std::string description) {
    return [=](Ui::ChangeEntryForm& form) {
        form.changeText = text;
        form.editor = editor;
        form.description = description;
        return true;
    };
}

TEST(ChangeLog, NewModifyAndDeleteShowTheList) {
    TestContext t;
    // The drawn date and name given here must appear in the list header.
    t.ctx.docs.Info.Drawn = {"01.02.2026", "Meier"};
    t.ui.ChangeEntryScripts.push_back(Entry("Dicke 0,5 statt 0,4", "AB", "Kunde\r\nZweite Zeile"));
    ASSERT_TRUE(RunMenuCommand(t.ctx, "mi_docuNewChange"));
    ASSERT_EQ(t.ctx.docs.Changes.size(), 1u);
    const ChangeEntry& entry = t.ctx.docs.Changes[0];
    // A new entry is dated today, in the date format of the settings.
    EXPECT_EQ(entry.Date, TodayText(t.ctx.settings));
    EXPECT_EQ(entry.ChangeText, "Dicke 0,5 statt 0,4");
    EXPECT_TRUE(t.ctx.shell.ModifiedFlag);
    // The dialog was shown for entry 1.
    EXPECT_TRUE(t.ui.Saw("change entry: 1"));
    const std::string list = ShownList(t);
    // The list is read back from the window file; its header, column titles, entry row and
    // description lines must appear with this exact spacing.
    EXPECT_NE(list.find("       Erstellungsdatum: 01.02.2026     Erstellt von: Meier"), std::string::npos);
    EXPECT_NE(list.find("       Index   Datum        Bearb.   \xC4nderung"), std::string::npos);
    EXPECT_NE(list.find("         a     " + entry.Date + "   AB       Dicke 0,5 statt 0,4 "), std::string::npos);
    // Each description line gets eight spaces of indent and keeps its CR LF.
    EXPECT_NE(list.find("        Kunde\r\n        Zweite Zeile\r\n"), std::string::npos);

    // A change text of 25 characters keeps its first 20; Cancel keeps the entry as it was.
    t.ui.ChangeEntryScripts.push_back(Entry("1234567890123456789012345", "CDEFGH", ""));
    RunMenuCommand(t.ctx, "mi_docuModifyChanges");
    // The 25-character text keeps its first 20 characters, and the editor CDEFGH keeps its first
    // 5.
    EXPECT_EQ(t.ctx.docs.Changes[0].ChangeText, "12345678901234567890");
    EXPECT_EQ(t.ctx.docs.Changes[0].Editor, "CDEFG");
    // With no answer queued the dialog cancels: AbortFlag is set and the entry keeps CDEFG.
    RunMenuCommand(t.ctx, "mi_docuModifyChanges");
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ctx.docs.Changes[0].Editor, "CDEFG");

    // A second entry is lettered b; deleting removes the last one.
    t.ui.ChangeEntryScripts.push_back(Entry("Zweite", "XY", ""));
    RunMenuCommand(t.ctx, "mi_docuNewChange");
    // The second entry is lettered b in the list, and deleting it drops that row.
    EXPECT_NE(ShownList(t).find("         b     "), std::string::npos);
    RunMenuCommand(t.ctx, "mi_docudeleteChange");
    ASSERT_EQ(t.ctx.docs.Changes.size(), 1u);
    EXPECT_EQ(ShownList(t).find("         b     "), std::string::npos);
}

// What the user sees after recording a change: the production drawing's title block holds it.
TEST(ChangeLog, ARecordedChangeStandsInTheTitleBlock) {
    TestContext t;
    // The shipped example project gives the production drawing view a part to draw.
    ASSERT_TRUE(LoadProject(t.ctx, SourceDataFile("examples/ring.z13")));
    t.ui.ChangeEntryScripts.push_back(Entry("Dicke 0,35", "KM", ""));
    RunMenuCommand(t.ctx, "mi_docuNewChange");
    RunMenuCommand(t.ctx, "mi_viewfertigungszeichnung");
    ASSERT_FALSE(t.ctx.AbortFlag);
    const std::string date = TodayText(t.ctx.settings);
    int found = 0;
    for (const std::string& record : DisplayTexts(t.ctx.display)) {
        // Only records starting with 6; are looked at. Each one that ends with the change text,
        // today's date or the editor counts, and at least three such endings must be found.
        if (record.rfind("6;", 0) != 0) continue;
        for (const std::string& text : {std::string("Dicke 0,35"), date, std::string("KM")})
            if (record.size() >= text.size() && record.compare(record.size() - text.size(), text.size(), text) == 0)
                ++found;
    }
    EXPECT_GE(found, 3);
}

TEST(ChangeLog, EmptyLogChangesNothingAndStillListsOnDelete) {
    TestContext t;
    // With no entries, modify opens neither the entry dialog nor the list, but delete still shows
    // the list file.
    RunMenuCommand(t.ctx, "mi_docuModifyChanges");
    EXPECT_FALSE(t.ui.Saw("change entry"));
    EXPECT_FALSE(t.ui.Saw("text file"));
    RunMenuCommand(t.ctx, "mi_docudeleteChange");
    EXPECT_TRUE(t.ctx.docs.Changes.empty());
    EXPECT_TRUE(t.ui.Saw("text file"));
}

TEST(ChangeLog, TheTwentySixthEntryIsRefused) {
    TestContext t;
    // The log is filled to kMaxChangeEntries, 25, with empty entries.
    t.ctx.docs.Changes.resize(kMaxChangeEntries);
    RunMenuCommand(t.ctx, "mi_docuNewChange");
    // The refusal message names the maximum, and the log keeps its size.
    EXPECT_TRUE(t.ui.Saw("error: " + Dos("Max. Änderungen = 25 !")));
    EXPECT_EQ(t.ctx.docs.Changes.size(), kMaxChangeEntries);
}

TEST(ChangeLog, ChoiceListOffersTheSixActions) {
    TestContext t;
    // Choices holds the 1-based pick for the next list: 7 is the last entry, zurück...., which
    // closes without action.
    t.ui.Choices = {7};
    ChangeLogCommand(t.ctx, ChangeAction::Ask);
    ASSERT_EQ(t.ui.ChoicesShown.size(), 1u);
    EXPECT_EQ(t.ui.ChoicesShown[0].entries,
              (std::vector<std::string>{"neu", Dos("ändern"), Dos("löschen"), "anzeigen", "Ausdruck", "Zeichnungsinfo",
                                        Dos("zurück....")}));
    EXPECT_EQ(t.ui.ChoicesShown[0].current, 4);
    EXPECT_EQ(t.ui.Shown.size(), 1u);  // "zurück...." does nothing

    // Pick 6 is Zeichnungsinfo, which opens the drawing info dialog.
    t.ui.Choices = {6};
    ChangeLogCommand(t.ctx, ChangeAction::Ask);
    EXPECT_TRUE(t.ui.Saw("drawing info"));
}

TEST(ChangeLog, PrintingGoesToThePrinter) {
    TestContext t;
    // The second value is the date printed in the row, and the third is the editor.
    t.ctx.docs.Changes.push_back({"Neu", "03.04.2026", "AB", ""});
    RunMenuCommand(t.ctx, "mi_docuPrintChanges");
    ASSERT_EQ(t.ui.PrintJobs.size(), 1u);
    bool found = false;
    // Only the first page of the single print job is searched.
    for (const auto& line : t.ui.PrintJobs[0].pages[0])
        found = found || line.find("  a     03.04.2026   AB") != std::string::npos;
    EXPECT_TRUE(found);
}

// Style 1 numbers the entries; styles 0 and 2 both letter them, a for 1 and c for 3.
TEST(ChangeIndexStyle, NumbersOrLetters) {
    Settings s;
    s.ChangeIndexStyle = 1;
    EXPECT_EQ(ChangeIndex(s, 1), "1");
    EXPECT_EQ(ChangeIndex(s, 3), "3");
    s.ChangeIndexStyle = 0;
    EXPECT_EQ(ChangeIndex(s, 1), "a");
    EXPECT_EQ(ChangeIndex(s, 3), "c");
    s.ChangeIndexStyle = 2;
    EXPECT_EQ(ChangeIndex(s, 2), "b");
}

TEST(DrawingInfo, FreeTextCountEndsBeforeTheFirstEmptyText) {
    // Each grid row is x, y, height, angle and text. Decimal commas are accepted, so 1,5 reads as
    // 1.5.
    struct Case {
        const char* name;
        std::vector<std::string> texts;  // rows from 1
        std::size_t count;
    };
    const Case cases[] = {
        {"rows_1_and_2", {"eins", "zwei"}, 2},
        {"empty_grid_keeps_row_1", {}, 1},
        {"gap_ends_the_count", {"eins", "", "drei"}, 1},
        {"all_eight", {"1", "2", "3", "4", "5", "6", "7", "8"}, 8},
    };
    // A fresh context is used for each case, so no count carries over between cases.
    for (const auto& c : cases) {
        TestContext t;
        // Start from the form as the current info fills it, then change only the free text rows.
        Ui::DrawingInfoForm form = DrawingInfoFormOf(t.ctx);
        for (std::size_t i = 0; i < c.texts.size(); ++i) form.freeTexts[i] = {"1,5", "2", "3.5", "90", c.texts[i]};
        StoreDrawingInfoForm(t.ctx.docs, form);
        // The count stops before the first empty text, so texts after a gap are not counted; an
        // empty grid still counts one row.
        EXPECT_EQ(t.ctx.docs.Info.FreeTextCount, c.count) << c.name;
        if (!c.texts.empty()) {
            EXPECT_EQ(t.ctx.docs.Info.FreeTexts[0].x, 1.5L) << c.name;
            EXPECT_EQ(t.ctx.docs.Info.FreeTexts[0].h, 3.5L) << c.name;
        }
    }
}

TEST(DrawingInfo, RoundTripThroughSaveAndLoad) {
    TestContext t;
    // The approvals are date and name pairs: the second fills Approved and the third NormCheck.
    // Each free text row is x, y, height, angle and text.
    t.ui.DrawingInfoScripts.push_back([](Ui::DrawingInfoForm& form) {
        form.replaces = "ZN-4711-alt";
        form.replacedBy = "ZN-4712";
        form.approvals[0] = {"01.02.2026", "Meier"};
        form.approvals[1] = {"02.02.2026", "Schulze"};
        form.approvals[2] = {"03.02.2026", "Norm"};
        form.freeTexts[0] = {"10", "20", "3.5", "0", Dos("Oberfläche gestrahlt")};
        form.freeTexts[1] = {"10", "30", "2.5", "90", "zweite"};
        return true;
    });
    RunMenuCommand(t.ctx, "mi_docdrawinginfo");
    ASSERT_FALSE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ctx.shell.ModifiedFlag);
    // A copy is kept to compare with what the second context loads.
    const DrawingInfo saved = t.ctx.docs.Info;
    ASSERT_TRUE(SaveProject(t.ctx, t.folder / "info.z13", false));

    // A second context loads the saved file, so only what was written to it can reach this
    // context.
    TestContext other;
    ASSERT_TRUE(LoadProject(other.ctx, t.folder / "info.z13"));
    const DrawingInfo& loaded = other.ctx.docs.Info;
    EXPECT_EQ(loaded.Replaces, saved.Replaces);
    EXPECT_EQ(loaded.ReplacedBy, "ZN-4712");
    EXPECT_EQ(loaded.Approved.Name, "Schulze");
    EXPECT_EQ(loaded.NormCheck.Date, "03.02.2026");
    ASSERT_EQ(loaded.FreeTextCount, 2u);
    EXPECT_EQ(loaded.FreeTexts[0].Text, Dos("Oberfläche gestrahlt"));
    EXPECT_EQ(loaded.FreeTexts[1].phi, 90);
    // The dialog shows the loaded values again.
    const Ui::DrawingInfoForm form = DrawingInfoFormOf(other.ctx);
    EXPECT_EQ(form.freeTexts[0][2], "3.5");
    EXPECT_EQ(form.approvals[0][1], "Meier");

    // Cancel changes nothing.
    RunMenuCommand(other.ctx, "mi_docdrawinginfo");
    // With no answer queued the dialog was cancelled: AbortFlag is set and both free texts stay.
    EXPECT_TRUE(other.ctx.AbortFlag);
    EXPECT_EQ(other.ctx.docs.Info.FreeTextCount, 2u);
}

TEST(Documents, SetupStoresAndOpensWithTheOpener) {
    TestContext t;
    // Write returns the path of the file it creates.
    const std::string document = t.folder.Write("plan.pdf", "%PDF");
    t.ui.DocumentSetupScripts.push_back([&](Ui::DocumentSetupForm& form) {
        // The first opener slot starts with the default program.
        EXPECT_EQ(form.programs[0], kDefaultDocumentProgram);
        form.programs[1] = "stand-in-opener";
        // Slot 1 of the arrays is the second document, opened by mi_Document2; slot 2 names a file
        // that is never created.
        form.files[1] = document;
        form.files[2] = t.folder / "missing.pdf";
        return true;
    });
    RunMenuCommand(t.ctx, "mi_DocumentSetup");
    EXPECT_TRUE(t.ctx.shell.ModifiedFlag);
    RunMenuCommand(t.ctx, "mi_Document2");
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    // StartedPrograms records each argument list: the opener, then the file.
    EXPECT_EQ(t.ui.StartedPrograms[0], (std::vector<std::string>{"stand-in-opener", document}));

    // A linked file that is not there is named; nothing is started.
    RunMenuCommand(t.ctx, "mi_Document3");
    // Slot 2's missing file is reported by its full path.
    EXPECT_TRUE(t.ui.Saw("error: Datei " + t.folder / "missing.pdf" + " nicht gefunden !"));
    EXPECT_EQ(t.ui.StartedPrograms.size(), 1u);
}

TEST(Documents, AnOpenerThatCannotStartIsNamed) {
    TestContext t;
    // The real start of programs.
    struct RealStart : ScriptedUi {
        // This calls the base Ui::StartProgram instead of the scripted one, so an opener that does
        // not exist fails as it would in use.
        bool StartProgram(const std::vector<std::string>& argv) override { return Ui::StartProgram(argv); }
    } ui;
    t.ctx.SetUi(ui);
    // Documents[0] is the first document, opened by OpenDocument with number 1; its program path
    // does not exist.
    t.ctx.docs.Documents[0] = {"/no/such/opener", ""};
    OpenDocument(t.ctx, 1);
    // The error names the opener that could not be started.
    EXPECT_TRUE(ui.Saw("error: /no/such/opener not found"));
}

}  // namespace
}  // namespace doza::test
