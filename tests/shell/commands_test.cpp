// The main window's commands played through the scripted UI: the input sequence cancelled at
// each step, New with and without a template, the save prompt's answers, recent files, Abmess,
// the result view settings and the language switch.
#include "shell/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "config/configuration_file.h"
#include "drawing/spring_views.h"
#include "graphics/display_list.h"
#include "report/message_log.h"
#include "tables/dbf_table.h"
#include "shell/menu_captions.h"
#include "shell/startup.h"
#include "spring/geometry_input.h"
#include "spring/project_file.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// A started desktop with the delivered material table and the example spring beside it.
struct Desk {
    // The context bundles the application state (ctx), the scripted UI (ui) whose queued answers
    // are used in turn, and a temporary folder.
    test::TestContext t;
    std::string ring;
    // The material table is copied into a dbf subfolder and set in the settings before the desktop
    // starts, so that the browse step has records to move to.
    Desk() {
        const std::string dbf = t.folder / "dbf";
        fs::create_directories(dbf);
        fs::copy_file(test::SourceDataFile("zel9wst.dbf"), dbf + "/zel9wst.dbf");
        t.ctx.settings.DbfDirectory = dbf;
        ring = t.folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
        // StartDesktop's result must be empty on a successful start.
        EXPECT_FALSE(StartDesktop(t.ctx, {}).has_value());
        // A spring without findings, so that a summary leads through nothing.
        EXPECT_TRUE(LoadProject(t.ctx, ring));
        // Both are cleared so that each test starts with no file name and an empty record of what
        // the UI showed; with no name, the save prompt asks to drop the input instead of saving.
        t.ctx.shell.CurrentFileName.clear();
        t.ui.Shown.clear();
    }
    // A line no calculation posts: a calculation empties the log.
    void ForgetResults() { PostMessageLine(t.ctx.messages, "stale"); }
    // True once "stale" has left the log; this works only if ForgetResults was called before the
    // command ran.
    bool Calculated() const {
        return std::find(t.ctx.messages.Lines.begin(), t.ctx.messages.Lines.end(), "stale") ==
               t.ctx.messages.Lines.end();
    }
    // The dialogs of the input sequence answered in turn; nullptr leaves a step to cancel.
    void AnswerTexts(bool ok) {
        // The script sets the name "Welle" even when it then cancels, so a cancelled texts step
        // must leave that name unused.
        t.ui.DrawingTextsScripts.push_back([ok](Ui::DrawingTextsForm& form) {
            form.name = "Welle";
            return ok;
        });
    }
    void AnswerMaterial(bool ok) {
        t.ui.BrowseScripts.push_back([ok](AppContext& c) {
            // It moves to record 12; the tests read MaterialRecNo == 12 as proof that the material
            // step was kept.
            DbfGoto(c, 12);
            return ok;
        });
    }
    void AnswerGeometry(FormEnd end, const std::string& de = "40") {
        // The current field texts are read and the outer diameter text is replaced, but the fields
        // are stored only on Ok, so Cancel and Closed leave De as it was.
        t.ui.GeometryScripts.push_back([end, de](AppContext& c) {
            GeometryTexts texts = GeometryFieldTexts(c);
            texts[kFieldDe] = de;
            if (end == FormEnd::Ok) StoreGeometryFields(c, texts);
            return end;
        });
        // The message summary that follows goes on past the messages.
        t.ui.Choices.push_back(99);
    }
    // A summary counts as shown when there was either a choice list or the success message.
    bool SawSummary() const { return t.ui.Saw("choice: ") || t.ui.Saw("info: Berechnung erfolgreich"); }
};

// Each row sets the answer of the texts, material and geometry steps and the expected results. A
// cancelled texts step aborts before any calculation; a cancelled material step still calculates;
// the geometry form closed by its box still leads to the summary.
TEST(InputSequence, EachStepCancelledOrConfirmed) {
    struct Case {
        const char* name;
        bool texts, material;
        FormEnd geometry;
        bool calculates, summary, aborted, geometryShown;
        Real de;  // 0: unchanged
    };
    const Case cases[] = {
        {"TextsCancelled", false, true, FormEnd::Ok, false, false, true, false, 0},
        {"MaterialCancelled", true, false, FormEnd::Ok, true, false, false, false, 0},
        {"GeometryCancelled", true, true, FormEnd::Cancel, true, false, false, true, 0},
        {"GeometryClosedByItsBox", true, true, FormEnd::Closed, true, true, false, true, 0},
        {"AllConfirmed", true, true, FormEnd::Ok, true, true, false, true, 40},
    };
    // A new Desk per row keeps queued scripts and earlier state from carrying over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        d.AnswerTexts(c.texts);
        d.AnswerMaterial(c.material);
        d.AnswerGeometry(c.geometry);
        d.ForgetResults();
        const Real de = d.t.ctx.spring.De;
        // Set to 1 first, so that ending with 12 shows the material step was stored.
        d.t.ctx.spring.MaterialRecNo = 1;
        InputSequence(d.t.ctx);
        EXPECT_EQ(d.Calculated(), c.calculates);
        EXPECT_EQ(d.SawSummary(), c.summary);
        EXPECT_EQ(d.t.ctx.AbortFlag, c.aborted);
        EXPECT_EQ(d.t.ui.Saw("geometry"), c.geometryShown);
        EXPECT_EQ(d.t.ctx.spring.De, c.de == 0 ? de : c.de);
        // The material is stored only when both texts and material are confirmed. TextsCancelled
        // queues a confirming material answer, yet expects 1, because the sequence stops after the
        // texts step.
        EXPECT_EQ(d.t.ctx.spring.MaterialRecNo, c.material && c.texts ? 12 : 1);
    }
}

// No scripts are queued for the first run, so every dialog cancels: this must set AbortFlag, leave
// the spring unmodified and draw nothing. With all three answered, the spring is marked modified
// and the result view is drawn.
TEST(EditQuick, DrawsTheResultViewUnlessCancelledInTheTexts) {
    Desk d;
    d.t.ctx.shell.ModifiedFlag = false;
    Clear(d.t.ctx.display);
    RunMenuCommand(d.t.ctx, "mi_EditQuick");  // every dialog cancels
    EXPECT_TRUE(d.t.ctx.AbortFlag);
    EXPECT_FALSE(d.t.ctx.shell.ModifiedFlag);
    EXPECT_TRUE(d.t.ctx.display.Records.empty());

    d.AnswerTexts(true);
    d.AnswerMaterial(true);
    d.AnswerGeometry(FormEnd::Ok);
    RunMenuCommand(d.t.ctx, "mi_EditQuick");
    EXPECT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);
    EXPECT_FALSE(d.t.ctx.display.Records.empty());
}

// When NULL.z13 is in the current directory, New loads it (De 77); otherwise it keeps the spring
// that was open (De 55). In both cases the file name is cleared and the spring counts as modified.
TEST(FileNew, StartsFromTheTemplateWhenThereIsOneOtherwiseFromThePreviousSpring) {
    for (bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate ? "with NULL.z13" : "without template");
        Desk d;
        d.t.ctx.shell.CurrentDirectory = d.t.folder.Path().string() + "/";
        if (withTemplate) {
            // The template is the example spring with another outer diameter.
            d.t.ctx.spring.De = 77;
            // The template is saved while De is 77, before De is set to 55 for the open spring.
            ASSERT_TRUE(SaveProject(d.t.ctx, d.t.folder / "NULL.z13", false));
        }
        d.t.ctx.spring.De = 55;
        d.t.ctx.shell.CurrentFileName = "old";
        d.t.ctx.shell.ModifiedFlag = false;
        d.AnswerTexts(true);
        d.AnswerMaterial(true);
        d.AnswerGeometry(FormEnd::Closed);
        RunMenuCommand(d.t.ctx, "mi_fileNew");
        EXPECT_FALSE(d.t.ctx.AbortFlag);
        EXPECT_EQ(d.t.ctx.spring.De, withTemplate ? 77 : 55);
        EXPECT_EQ(d.t.ctx.shell.CurrentFileName, "");
        EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);
        // Only the first five characters are compared with the name the texts script set.
        EXPECT_EQ(d.t.ctx.spring.DrawingName.substr(0, 5), "Welle");
    }
}

// The question shows CurrentDirectory plus CurrentFileName with ".z13" added. Yes writes
// spring.z13 and goes on to open ring; No goes on without writing; Cancel keeps the unsaved
// spring, its De of 44 and its modified mark.
TEST(SavePrompt, YesSavesNoDropsCancelStops) {
    for (Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        Desk d;
        d.t.ctx.shell.CurrentDirectory = d.t.folder.Path().string() + "/";
        d.t.ctx.shell.CurrentFileName = "spring";
        d.t.ctx.shell.ModifiedFlag = true;
        d.t.ctx.spring.De = 44;
        d.t.ui.Answers = {answer};
        d.t.ui.FileChoices = {d.ring};
        RunMenuCommand(d.t.ctx, "mi_fileOpen");
        const std::string question = "question: Datei speichern (" + d.t.folder.Path().string() + "/spring.z13) ?";
        EXPECT_TRUE(d.t.ui.Saw(question));
        EXPECT_EQ(fs::exists(d.t.folder / "spring.z13"), answer == Answer::Yes);
        // Cancel keeps the spring; the other answers go on to open the chosen file.
        EXPECT_EQ(d.t.ctx.shell.CurrentFileName, answer == Answer::Cancel ? "spring" : "ring");
        EXPECT_EQ(d.t.ctx.spring.De == 44, answer == Answer::Cancel);
        EXPECT_EQ(d.t.ctx.shell.ModifiedFlag, answer == Answer::Cancel);
    }
}

// With no file name, the prompt asks to drop the input instead. Answering No here aborts, and the
// open dialog is never shown.
TEST(SavePrompt, WithoutAFileNameAsksToDropTheInput) {
    Desk d;
    d.t.ctx.shell.ModifiedFlag = true;
    d.t.ui.Answers = {Answer::No};
    RunMenuCommand(d.t.ctx, "mi_fileOpen");
    EXPECT_TRUE(d.t.ui.Saw("question: Bisherige Eingaben verwerfen ?"));
    EXPECT_TRUE(d.t.ctx.AbortFlag);
    EXPECT_FALSE(d.t.ui.Saw("open: "));
}

TEST(RecentFiles, OpenedFilesGoToTheTopOnceAndAMissingOneIsRemoved) {
    Desk d;
    const std::string gone = d.t.folder / "gone.z13";
    d.t.ctx.shell.RecentFiles = {gone, d.ring, "", ""};
    RunMenuCommand(d.t.ctx, "mi_file2");
    EXPECT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_EQ(d.t.ctx.shell.CurrentFileName, "ring");
    EXPECT_EQ(d.t.ctx.shell.RecentFiles[0], d.ring);
    EXPECT_EQ(d.t.ctx.shell.RecentFiles[1], gone);
    EXPECT_FALSE(d.t.ctx.shell.ModifiedFlag);

    RunMenuCommand(d.t.ctx, "mi_file2");
    EXPECT_TRUE(d.t.ui.Saw("message: File " + gone + " not found !"));
    EXPECT_EQ(d.t.ctx.shell.RecentFiles, (std::array<std::string, 4>{d.ring, "", "", ""}));
    EXPECT_EQ(RecentItemCaption(d.t.ctx, 0), "&1 " + d.ring);
    EXPECT_EQ(RecentItemCaption(d.t.ctx, 1), "");
}

// Saving must keep the whole dotted name instead of cutting it at the first dot, which would give
// "ring.v2". Reopening through the first recent item brings back the saved De of 35 and does not
// add a second entry to the list.
TEST(RecentFiles, ADottedNameIsReopenedAndSavedAsTheSameFile) {
    Desk d;
    const std::string dotted = d.t.folder.Write("ring.v2.z13", test::ReadFile(d.ring));
    d.t.ui.FileChoices = {dotted};
    RunMenuCommand(d.t.ctx, "mi_fileOpen");
    ASSERT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_EQ(d.t.ctx.shell.RecentFiles[0], dotted);
    d.t.ctx.spring.De = 35;
    RunMenuCommand(d.t.ctx, "mi_FileSave");
    EXPECT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_FALSE(fs::exists(d.t.folder / "ring.v2"));
    d.t.ctx.spring.De = 30;
    RunMenuCommand(d.t.ctx, "mi_file1");
    EXPECT_FALSE(d.t.ctx.AbortFlag);
    EXPECT_EQ(d.t.ctx.spring.De, 35);
    EXPECT_EQ(d.t.ctx.shell.RecentFiles[0], dotted);
    EXPECT_EQ(d.t.ctx.shell.RecentFiles[1], "");
}

// The 58-character path keeps only its first and last parts with "..." between them, and so does
// the deeper POSIX path. A name with a single separator stays whole even at 55 characters, and a
// short path is unchanged.
TEST(RecentFiles, LongNamesAreShortenedBetweenTheFirstAndLastSeparator) {
    const std::string sixty = "C:\\" + std::string(44, 'x') + "\\spring.z13";
    ASSERT_EQ(sixty.size(), 58u);
    EXPECT_EQ(ShortenedRecentName(sixty), "C:\\...\\spring.z13");
    EXPECT_EQ(ShortenedRecentName("/home/" + std::string(40, 'y') + "/deep/ring.z13"), "/.../ring.z13");
    const std::string oneSeparator = std::string(49, 'z') + "/a.z13";
    EXPECT_EQ(ShortenedRecentName(oneSeparator), oneSeparator);
    EXPECT_EQ(ShortenedRecentName("/a/b/c.z13"), "/a/b/c.z13");
}

// A cancelled geometry dialog still recalculates and redraws but does not mark the spring
// modified. Confirming with "41" stores De 41 and marks it modified.
TEST(EditAbmess, CancelStillRecalculatesAndRedraws) {
    Desk d;
    d.t.ctx.shell.ModifiedFlag = false;
    Clear(d.t.ctx.display);
    d.ForgetResults();
    RunMenuCommand(d.t.ctx, "mi_editabmess");  // the geometry dialog cancels
    EXPECT_TRUE(d.Calculated());
    EXPECT_FALSE(d.t.ctx.display.Records.empty());
    EXPECT_FALSE(d.t.ctx.shell.ModifiedFlag);

    d.AnswerGeometry(FormEnd::Ok, "41");
    RunMenuCommand(d.t.ctx, "mi_editabmess");
    EXPECT_EQ(d.t.ctx.spring.De, 41);
    EXPECT_TRUE(d.t.ctx.shell.ModifiedFlag);
}

// Settings 0 to 2 and the unknown 9 all draw view 3; setting 3 draws view 4, 4 draws 5, and 5
// draws 2. The expected records come from a second Desk that draws the view directly on the screen
// device.
TEST(ResultView, TheConfiguredViewIsDrawn) {
    // Setting and the view it draws on the screen.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {9, 3}};
    for (auto [setting, view] : cases) {
        SCOPED_TRACE(setting);
        Desk expected;
        DrawSpringViews(expected.t.ctx, CadDevice::Screen, view);
        Desk d;
        d.t.ctx.settings.ResultGraphic = setting;
        ResultView(d.t.ctx);
        EXPECT_EQ(d.t.ctx.display.Records, expected.t.ctx.display.Records);
    }
}

// The device comes from the choice list and the coordinate system dialog is confirmed. The
// extension follows from the device (1 dxf, 2 igs, 5 txt), and a size above 1000 bytes shows that
// a drawing was written.
TEST(CadCommands, WriteTheChosenDeviceToTheChosenFile) {
    // Item, device chosen, file name typed without extension, file expected.
    struct Case {
        const char* item;
        int device;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"mi_cadworkingplan", 1, "plan", "plan.dxf"},
        {"mi_cadfeder2D", 2, "outline", "outline.igs"},
        {"mi_cadfeder3D", 5, "wire", "wire.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Desk d;
        d.t.ui.Choices = {c.device};
        d.t.ui.CoordinateSystemScripts.push_back([](Ui::CoordinateSystemForm&) { return true; });
        d.t.ui.FileChoices = {d.t.folder / c.typed};
        EXPECT_TRUE(RunMenuCommand(d.t.ctx, c.item));
        EXPECT_FALSE(d.t.ctx.AbortFlag);
        EXPECT_GT(fs::file_size(d.t.folder / c.written), 1000u);
    }
    // The diagrams item asks for the view as well; "zurück .." leaves without a file.
    Desk d;
    d.t.ui.Choices = {1, 7};
    d.t.ui.FileChoices = {d.t.folder / "none"};
    RunMenuCommand(d.t.ctx, "mi_caddiagrams");
    EXPECT_FALSE(fs::exists(d.t.folder / "none.dxf"));
}

// The desktop starts in language 1. The English item switches to 2 and changes the captions, while
// an unknown item returns false. SwitchLanguage(10) leaves language 2 in place.
TEST(Language, SwitchesAndFallsBackToGerman) {
    Desk d;
    EXPECT_EQ(d.t.ctx.shell.Language, 1);
    EXPECT_TRUE(RunMenuCommand(d.t.ctx, "mi_helplanguageEnglish"));
    EXPECT_EQ(d.t.ctx.shell.Language, 2);
    EXPECT_EQ(MessagesItemCaption(d.t.ctx).substr(0, 15), "&Error messages");
    EXPECT_FALSE(RunMenuCommand(d.t.ctx, "mi_nothing"));
    SwitchLanguage(d.t.ctx, 10);
    EXPECT_EQ(d.t.ctx.shell.Language, 2);
    // A caption missing in a language falls back to German; untranslated items keep theirs.
    EXPECT_EQ(MenuCaption(7, "mi_nonexistent"), "mi_nonexistent");
    EXPECT_EQ(MenuCaption(9, "mi_OleStartExcel"), MenuCaption(1, "mi_OleStartExcel"));
    EXPECT_EQ(MenuCaption(2, "mi_helphistory"), MenuCaption(1, "mi_helphistory"));
    // The New caption of every language must carry an accelerator mark.
    for (int language = 1; language <= kLanguageCount; ++language)
        EXPECT_NE(MenuCaption(language, "mi_fileNew").find('&'), std::string::npos) << language;

}

// A configuration naming language 2 is written where the program looks for it before the desktop
// starts. When ConfigurationPath is empty, only the test folder is created.
TEST(Language, TheConfiguredLanguageIsSwitchedAtStart) {
    test::TestContext t;
    Settings configured;
    configured.LanguageNumber = 2;
    fs::create_directories(ConfigurationPath(t.ctx).empty() ? t.folder.Path() : fs::path(ConfigurationPath(t.ctx)).parent_path());
    std::ofstream(ConfigurationPath(t.ctx), std::ios::binary) << ConfigurationText(configured);
    ASSERT_FALSE(StartDesktop(t.ctx, {}).has_value());
    EXPECT_EQ(t.ctx.shell.Language, 2);
}

}  // namespace
}  // namespace doza
