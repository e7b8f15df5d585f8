// Error help: lookup by the first 14 characters, saving descriptions, the error window and summary.
#include "report/error_help.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/message_log.h"
#include "base/text_file.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// Cause text a lookup gives when the description file is read but no key matches; the remedy is
// then empty, and ShowErrorHelp shows this text as an info instead of opening the window.
const std::string kNoDescription = "keine Beschreibung dieser Fehlermeldung vorhanden.";
// Appended as the last entry of every summary choice list; with n messages its 1-based index is n
// + 1, and choosing it ends the summary.
const std::string kContinue =
    "Weiter/zur\x81"
    "ck...";

// A description file whose groups do not all start on every third line, with two keys that
// agree in their first 14 characters, a prefix key and a key on the last line.
const std::vector<std::string> kFileLines = {
    "Fatal  : L0 = 0 !",
    "H\x94he L0 ist null.",
    "L0 eingeben.",
    "Fehler : sig.2 > sig.zul !",
    "Spannung 2 zu hoch.",
    "Weg 2 verkleinern.",
    "Fehler : sig.2 und mehr",
    "nie gelesen",
    "nie gelesen",
    "eine Zeile au\xE1"
    "erhalb der Gruppen",
    "Warnung: sig.c > sig.zul !",
    "Spannung auf Block zu hoch.",
    "Anschlag vorsehen.",
    "Meldung",
    "Kurzer Schl\x81ssel.",
    "Kurz halten.",
    "DBF #*",
    "Satz fehlt.",
    "Werkstoff neu w\x84hlen.",
    "Fatal  : s2 > sc !",
};

// The help directory is the test's own folder, so every lookup and save uses the description file
// written there, or finds none.
class ErrorHelp : public ::testing::Test {
protected:
    // Until WriteDescriptions runs, the folder holds no description file, which the missing-file
    // tests rely on.
    ErrorHelp() { t.ctx.settings.HelpDirectory = t.folder.Path().string(); }

    // Lines are joined with CR LF into the named file. The default lower-case name is the one
    // FileContent reads back, and the written path is returned.
    std::string WriteDescriptions(const std::vector<std::string>& lines,
                                  const std::string& name = "zel13.err") {
        return t.folder.Write(name, JoinCrLf(lines));
    }
    std::string FileContent() const { return test::ReadFile(t.folder / "zel13.err"); }
    // Posting through PostMessageLine keeps the log's own rules, so a repeat or a twelfth line
    // would not get a new 1-based index.
    void Post(const std::vector<std::string>& lines) {
        for (const auto& line : lines) PostMessageLine(t.ctx.messages, line);
    }

    test::TestContext t;
};

// One lookup: the message posted as the second log line, with the cause and remedy expected for
// it.
struct LookupCase {
    const char* message;
    std::string cause;
    std::string remedy;
};

// A message finds a file line when both agree in their first 14 characters. The cause is the next
// line and the remedy the one after it.
TEST_F(ErrorHelp, CauseAndRemedyByTheFirstFourteenCharacters) {
    WriteDescriptions(kFileLines);
    // The first 14 characters of "Fehler : sig.2 > sig.zul !" are "Fehler : sig.2", so "Fehler :
    // sig.2>" finds the same group and the later key with that start is never reached. "Meldung 2"
    // misses the key "Meldung", letter case counts, and a key on the last line has no group. The
    // key "DBF #*" answers a message beginning "DBF #17".
    const std::vector<LookupCase> cases = {
        {"Fatal  : L0 = 0 !", "H\x94he L0 ist null.", "L0 eingeben."},
        {"Fatal  : L0 = 0 ! und mehr", "H\x94he L0 ist null.", "L0 eingeben."},
        // The first of two keys agreeing in 14 characters serves both messages.
        {"Fehler : sig.2 > sig.zul !", "Spannung 2 zu hoch.", "Weg 2 verkleinern."},
        {"Fehler : sig.2 und mehr", "Spannung 2 zu hoch.", "Weg 2 verkleinern."},
        // The 14th character decides, the 15th no longer does.
        {"Fehler : sig.2>", "Spannung 2 zu hoch.", "Weg 2 verkleinern."},
        {"Fehler : sig.3 > sig.zul !", kNoDescription, ""},
        // Every line is a candidate, not only every third.
        {"Warnung: sig.c > sig.zul !", "Spannung auf Block zu hoch.", "Anschlag vorsehen."},
        {"Meldung", "Kurzer Schl\x81ssel.", "Kurz halten."},
        {"Meldung 2", kNoDescription, ""},
        {"fatal  : L0 = 0 !", kNoDescription, ""},
        {"DBF #17 not found.", "Satz fehlt.", "Werkstoff neu w\x84hlen."},
        {"Fatal  : s2 > sc !", kNoDescription, ""},
        {"Fatal  : L1 = 0 !", kNoDescription, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing keeps each case at index 2. Otherwise "Warnung: davor" would be a repeat that
        // is not stored again, and the case message would land past index 2.
        ClearMessageLog(t.ctx.messages);
        // The leading message makes the case the second line, so the 1-based index is tested as
        // well.
        Post({"Warnung: davor", c.message});
        EXPECT_EQ(GetMessageCause(t.ctx, 2), c.cause);
        EXPECT_EQ(GetMessageRemedy(t.ctx, 2), c.remedy);
    }
    // Indexes outside 1..size give empty strings, not kNoDescription, since there is no message to
    // look up.
    EXPECT_EQ(GetMessageCause(t.ctx, 0), "");
    EXPECT_EQ(GetMessageCause(t.ctx, 3), "");
    // A lookup only returns text: even a failed one neither aborts nor shows anything.
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ui.Shown.empty());
}

// Without a description file both texts are empty rather than kNoDescription, and nothing is
// shown.
TEST_F(ErrorHelp, MissingFileGivesEmptyTexts) {
    Post({"Fatal  : L0 = 0 !"});
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "");
    EXPECT_EQ(GetMessageRemedy(t.ctx, 1), "");
    EXPECT_TRUE(t.ui.Shown.empty());
}

// No real description file comes near the limit; a larger one is treated as missing rather than
// read into memory at every lookup.
TEST_F(ErrorHelp, FileFarLargerThanAnyRealOneIsNotRead) {
    std::vector<std::string> lines = kFileLines;
    // One line of kErrorDescriptionSizeLimit characters puts the file above the limit whatever the
    // other lines hold, and the lookup then acts as if there were no file.
    lines.push_back(std::string(kErrorDescriptionSizeLimit, 'x'));
    WriteDescriptions(lines);
    Post({"Fatal  : L0 = 0 !"});
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "");
    EXPECT_EQ(GetMessageRemedy(t.ctx, 1), "");
    // At 100 characters the file is under the limit again, and the lookup reads it without the
    // message being posted anew.
    lines.back().resize(100);
    WriteDescriptions(lines);
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "H\x94he L0 ist null.");
}

// The file is read at the first lookup and kept; a changed file (time, size or a new file in
// its place, as the error window's save makes) is read again.
TEST_F(ErrorHelp, DescriptionsAreKeptUntilTheFileChanges) {
    const std::string path = WriteDescriptions(kFileLines);
    Post({"Fatal  : L0 = 0 !"});
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "H\x94he L0 ist null.");

    std::vector<std::string> lines = kFileLines;
    // The same byte count keeps the size equal, so only the modification time can reveal the
    // change.
    lines[1] = "H\x94he L0 ist NULL.";  // as many bytes as before
    const auto time = fs::last_write_time(path);
    {
        // Opening with in and out overwrites the bytes in place without truncating, so the file
        // and its size stay the same.
        std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        const std::string content = JoinCrLf(lines);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    // With time, size and file unchanged, the kept text is served although the bytes differ.
    fs::last_write_time(path, time);
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "H\x94he L0 ist null.");
    // A time one second later counts as a change, so the new cause is read.
    fs::last_write_time(path, time + std::chrono::seconds(1));
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "H\x94he L0 ist NULL.");

    // The save puts a new file in place, and the next lookup notices it without any change of
    // timestamps.
    SaveErrorDescription(t.ctx, "Fatal  : L0 = 0 !", "gespeichert", "auch");
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "gespeichert");
    EXPECT_EQ(GetMessageRemedy(t.ctx, 1), "auch");

    // Once the file is gone the kept descriptions are not served; the lookup gives the empty
    // missing-file result.
    fs::remove(path);
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "");
}

// The upper-case file is found, and saving writes into that file instead of creating a lower-case
// one beside it.
TEST_F(ErrorHelp, FileNameInAnotherLetterCaseIsFound) {
    const std::string path = WriteDescriptions(kFileLines, "ZEL13.ERR");
    Post({"Fatal  : L0 = 0 !"});
    EXPECT_EQ(GetMessageCause(t.ctx, 1), "H\x94he L0 ist null.");
    SaveErrorDescription(t.ctx, "Fatal  : L0 = 0 !", "neu", "neu");
    // Line index 1 is the cause line of the first group.
    EXPECT_EQ(SplitLines(test::ReadFile(path))[1], "neu");
    EXPECT_FALSE(fs::exists(t.folder / "zel13.err"));
}

TEST_F(ErrorHelp, SaveRewritesOnlyTheGroupOfTheMessage) {
    // The temporary directory is the help directory here; saving must still work.
    ASSERT_EQ(t.ctx.settings.TempDirectory, t.ctx.settings.HelpDirectory);
    WriteDescriptions(kFileLines);
    // Each text must fill exactly one file line. The cause's CR LF becomes a single space, so
    // "Neue Ursache\r\nzweite Zeile" is stored as "Neue Ursache zweite Zeile", and the remedy's
    // trailing line feed is dropped.
    SaveErrorDescription(t.ctx, "Warnung: sig.c > sig.zul !", "Neue Ursache\r\nzweite Zeile",
                         "Neue Abhilfe\n");
    // Indexes 11 and 12 follow the key at index 10, which is not a multiple of three; every other
    // line stays byte for byte.
    std::vector<std::string> expected = kFileLines;
    expected[11] = "Neue Ursache zweite Zeile";
    expected[12] = "Neue Abhilfe";
    EXPECT_EQ(FileContent(), JoinCrLf(expected));
    EXPECT_TRUE(t.ui.Shown.empty());
    // Nothing is left beside the file.
    std::vector<std::string> names;
    // A listing of exactly one name shows the save left no temporary or backup file behind, even
    // with the temp directory being this folder.
    for (const auto& entry : fs::directory_iterator(t.folder.Path()))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"zel13.err"});
}

TEST_F(ErrorHelp, SaveFindsTheGroupByFourteenCharacters) {
    WriteDescriptions(kFileLines);
    // The message agrees with the first key in 14 characters, so the group at indexes 3 to 5 is
    // rewritten. The later key with the same start keeps its lines.
    SaveErrorDescription(t.ctx, "Fehler : sig.2 und mehr", "U", "A");
    std::vector<std::string> expected = kFileLines;
    expected[4] = "U";
    expected[5] = "A";
    EXPECT_EQ(FileContent(), JoinCrLf(expected));
}

TEST_F(ErrorHelp, SaveCompletesAGroupCutShortAtTheEnd) {
    // The key has a cause but no remedy line; saving adds the missing remedy line instead of
    // failing.
    WriteDescriptions({"Fatal  : L0 = 0 !", "alt"});
    SaveErrorDescription(t.ctx, "Fatal  : L0 = 0 !", "U", "A");
    EXPECT_EQ(FileContent(), JoinCrLf({"Fatal  : L0 = 0 !", "U", "A"}));
}

TEST_F(ErrorHelp, SaveOfAnUnknownMessageLeavesTheFileIntact) {
    const std::string original = JoinCrLf(kFileLines);
    t.folder.Write("zel13.err", original);
    // The key on the last line has no group to rewrite, so it is reported like a key that is
    // absent.
    for (const std::string message : {"Fatal  : L1 = 0 !", "Fatal  : s2 > sc !"}) {
        SCOPED_TRACE(message);
        t.ui.Shown.clear();
        SaveErrorDescription(t.ctx, message, "U", "A");
        // Each failed save shows exactly one message naming the text and leaves the bytes as they
        // were.
        EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"message: " + message + " not found."});
        EXPECT_EQ(FileContent(), original);
    }
}

TEST_F(ErrorHelp, SaveWithoutFileReportsAndWritesNothing) {
    SaveErrorDescription(t.ctx, "Fatal  : L0 = 0 !", "U", "A");
    // The error text carries the full path the save looked for, and that path must still not exist
    // afterwards.
    const std::string path = ErrorDescriptionFileName(t.ctx.settings);
    EXPECT_EQ(t.ui.Shown,
              std::vector<std::string>{"error: Datei " + path + " nicht gefunden oder kein Zugriffsrecht !"});
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_FALSE(fs::exists(path));
}

// One run of the error window: what the window returns, the answers queued for the save question,
// and whether the file changes, AbortFlag ends set and the question appeared.
struct WindowCase {
    const char* name;
    ErrorWindowAnswer window;
    std::vector<Answer> answers;
    bool saved;
    bool aborted;
    bool asked;
};

// Only Changed leads to the save question. Yes writes the edited texts into the group, No leaves
// the file and does not abort, and Cancel aborts without writing. Closing the window aborts
// without asking.
TEST_F(ErrorHelp, ErrorWindowSavesOnlyConfirmedChanges) {
    const std::vector<WindowCase> cases = {
        {"OK unchanged", ErrorWindowAnswer::Unchanged, {}, false, false, false},
        {"OK changed, Yes", ErrorWindowAnswer::Changed, {Answer::Yes}, true, false, true},
        {"OK changed, No", ErrorWindowAnswer::Changed, {Answer::No}, false, false, true},
        {"OK changed, Cancel", ErrorWindowAnswer::Changed, {Answer::Cancel}, false, true, true},
        {"window closed", ErrorWindowAnswer::Cancel, {}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten each round, so a Yes in an earlier case cannot show up in a later
        // one.
        WriteDescriptions(kFileLines);
        t.ui.Shown.clear();
        t.ctx.AbortFlag = false;
        ClearMessageLog(t.ctx.messages);
        Post({"Fatal  : L0 = 0 !"});
        // The scripted window returns this answer together with the edited cause and remedy texts.
        t.ui.ErrorWindows.push_back({c.window, "Neue Ursache", "Neue Abhilfe"});
        t.ui.Answers.assign(c.answers.begin(), c.answers.end());

        ShowErrorHelp(t.ctx, 1);

        // The window opens first, with the message, its cause and its remedy joined by " | ".
        EXPECT_EQ(t.ui.Shown.front(),
                  "error window: Fatal  : L0 = 0 ! | H\x94he L0 ist null. | L0 eingeben.");
        EXPECT_EQ(t.ui.Saw("question: Save Changes ?"), c.asked);
        EXPECT_EQ(t.ctx.AbortFlag, c.aborted);
        std::vector<std::string> expected = kFileLines;
        if (c.saved) {
            expected[1] = "Neue Ursache";
            expected[2] = "Neue Abhilfe";
        }
        EXPECT_EQ(FileContent(), JoinCrLf(expected));
    }
}

// Without a file the window reports the file error and aborts. With a file but no group, it shows
// kNoDescription as an info and does not abort.
TEST_F(ErrorHelp, ErrorWindowNeedsFileAndDescription) {
    Post({"Fatal  : L1 = 0 !"});
    ShowErrorHelp(t.ctx, 1);
    EXPECT_EQ(t.ui.Shown,
              std::vector<std::string>{"error: Datei " + ErrorDescriptionFileName(t.ctx.settings) +
                                       " nicht gefunden oder kein Zugriffsrecht !"});
    EXPECT_TRUE(t.ctx.AbortFlag);

    WriteDescriptions(kFileLines);
    t.ui.Shown.clear();
    t.ctx.AbortFlag = false;
    ShowErrorHelp(t.ctx, 1);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"info: " + kNoDescription});
    EXPECT_FALSE(t.ctx.AbortFlag);
}

// The summary dialogue: what the choices preselected and which windows opened.
struct SummaryCase {
    const char* name;
    int helpLevel;
    std::vector<std::string> messages;
    std::vector<int> choices;  // answers to the choice dialog; running out cancels
    // The preselected 1-based entry of each choice dialogue, in order; n + 1 with n messages is
    // the continue entry.
    std::vector<int> expectedCurrents;
    std::vector<std::string> expectedWindows;  // messages whose window opened
    std::vector<std::string> expectedInfos;
    bool aborted;
};

TEST_F(ErrorHelp, SummaryLeadsThroughTheMessages) {
    const std::string l0 = "Fatal  : L0 = 0 !";
    const std::string sig2 = "Fehler : sig.2 > sig.zul !";
    const std::string sigc = "Warnung: sig.c > sig.zul !";
    const std::string unknown = "Fatal  : L1 = 0 !";
    // Help level 2 preselects the first message and level 1 the continue entry. After a message's
    // window the next message is preselected, and after the last one the summary ends without
    // another dialogue. In the jump case, 3 messages start on 4; choosing 2 opens its window and
    // preselects 3, and choosing 4 ends. An empty choice list cancels and aborts, and a message
    // without a description shows kNoDescription and the summary goes on.
    const std::vector<SummaryCase> cases = {
        {"one message ends after its window", 2, {l0}, {1}, {1}, {l0}, {}, false},
        {"help level 1 starts on continue", 1, {l0}, {2}, {2}, {}, {}, false},
        {"three messages one after the other",
         2,
         {l0, sig2, sigc},
         {1, 2, 3},
         {1, 2, 3},
         {l0, sig2, sigc},
         {},
         false},
        {"jumping to the second, then continue", 1, {l0, sig2, sigc}, {2, 4}, {4, 3}, {sig2}, {}, false},
        {"cancelled choice", 2, {l0, sig2}, {}, {1}, {}, {}, true},
        {"message without description goes on",
         2,
         {unknown, sig2},
         {1, 2},
         {1, 2},
         {sig2},
         {kNoDescription},
         false},
    };
    // Every window returns Unchanged, so the file written once holds for all cases.
    WriteDescriptions(kFileLines);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.ui.Shown.clear();
        t.ui.ChoicesShown.clear();
        t.ui.Choices.assign(c.choices.begin(), c.choices.end());
        // One scripted window per message covers the most windows any case can open.
        t.ui.ErrorWindows.assign(c.messages.size(), {ErrorWindowAnswer::Unchanged, "", ""});
        t.ctx.AbortFlag = true;  // left over from an earlier command; the summary clears it
        t.ctx.settings.HelpLevel = c.helpLevel;
        ClearMessageLog(t.ctx.messages);
        Post(c.messages);

        ShowMessageSummary(t.ctx);

        std::vector<int> currents;
        // Every dialogue lists all messages in log order, followed by the continue entry.
        for (const auto& shown : t.ui.ChoicesShown) {
            currents.push_back(shown.current);
            std::vector<std::string> entries = c.messages;
            entries.push_back(kContinue);
            EXPECT_EQ(shown.entries, entries);
        }
        EXPECT_EQ(currents, c.expectedCurrents);
        std::vector<std::string> windows, infos;
        for (const auto& shown : t.ui.Shown) {
            if (shown.starts_with("error window: "))
                windows.push_back(shown.substr(14, shown.find(" | ") - 14));
            if (shown.starts_with("info: ")) infos.push_back(shown.substr(6));
            if (shown.starts_with("choice: ")) {
                EXPECT_EQ(
                    shown,
                    "choice: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe.");
            }
        }
        EXPECT_EQ(windows, c.expectedWindows);
        EXPECT_EQ(infos, c.expectedInfos);
        EXPECT_EQ(t.ctx.AbortFlag, c.aborted);
        // Every case, the cancelled one included, leaves the shell's help number at 1210.
        EXPECT_EQ(t.ctx.shell.CurrentHelpNumber, 1210);
    }
}

// With no description file the first window cannot open. The file error is shown, AbortFlag is
// set, and the second queued choice is never used.
TEST_F(ErrorHelp, SummaryEndsWhenTheWindowCannotOpen) {
    Post({"Fatal  : L0 = 0 !", "Fehler : sig.2 > sig.zul !"});
    t.ctx.settings.HelpLevel = 2;
    t.ui.Choices = {1, 2};
    ShowMessageSummary(t.ctx);
    EXPECT_EQ(t.ui.ChoicesShown.size(), 1u);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{
                              "choice: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe.",
                              "error: Datei " + ErrorDescriptionFileName(t.ctx.settings) +
                                  " nicht gefunden oder kein Zugriffsrecht !"}));
    EXPECT_TRUE(t.ctx.AbortFlag);
}

// Both the summary and the list report a run without messages instead of opening a dialogue.
TEST_F(ErrorHelp, SummaryWithoutMessagesSaysSo) {
    ShowMessageSummary(t.ctx);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"info: Berechnung erfolgreich ohne Fehlermeldungen"});
    t.ui.Shown.clear();
    ShowMessageList(t.ctx);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"info: Berechnung erfolgreich ohne Fehlermeldungen"});
}

// Where nobody can choose, the summary is written out: every message with its cause and remedy.
TEST_F(ErrorHelp, SummaryWithoutAPersonListsCauseAndRemedyOfEveryMessage) {
    // With Interactive false no choice dialogue opens. A message without a group gets its
    // kNoDescription cause line and no remedy line.
    WriteDescriptions(kFileLines);
    t.ui.Interactive = false;
    Post({"Fatal  : L0 = 0 !", "Meldung ohne Beschreibung", "Warnung: sig.c > sig.zul !"});
    ShowMessageSummary(t.ctx);
    EXPECT_TRUE(t.ui.ChoicesShown.empty());
    EXPECT_EQ(t.ui.Shown,
              (std::vector<std::string>{
                  "message: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe.",
                  "message: Fatal  : L0 = 0 !",
                  "message:   Ursache: H\x94he L0 ist null.",
                  "message:   Abhilfe: L0 eingeben.",
                  "message: Meldung ohne Beschreibung",
                  "message:   Ursache: " + kNoDescription,
                  "message: Warnung: sig.c > sig.zul !",
                  "message:   Ursache: Spannung auf Block zu hoch.",
                  "message:   Abhilfe: Anschlag vorsehen.",
              }));
}

TEST_F(ErrorHelp, NoGuiRunsOpenNothing) {
    WriteDescriptions(kFileLines);
    // With /nogui among the shell parameters the summary shows nothing: neither the no-messages
    // info nor the dialogue for a posted message.
    t.ctx.shell.Parameters = {"ring.z13", "/I", "/nogui"};
    ShowMessageSummary(t.ctx);
    Post({"Fatal  : L0 = 0 !"});
    t.ui.Choices = {1};
    ShowMessageSummary(t.ctx);
    EXPECT_TRUE(t.ui.Shown.empty());
}

}  // namespace
}  // namespace doza
