// The help picture index and the manager's commands: reading, the damaged index, and each
// command's dialogs and rewrite of the index.
#include <gtest/gtest.h>

#include "help/picture_index.h"
#include "support/test_context.h"

namespace doza {
namespace {

TEST(PictureIndex, ReadsQuotedNamesAndDescriptions) {
    // Fields are double-quoted. The comma between them may be missing, as in the second entry, and
    // the blank line in between is skipped.
    const auto entries = ParsePictureIndex("\"feder\",\"Die Wellenfeder\"\r\n\r\n\"seite\"\"Seitenansicht\"\r\n");
    ASSERT_TRUE(entries);
    EXPECT_EQ(*entries, (std::vector<HelpPictureEntry>{{"feder", "Die Wellenfeder"}, {"seite", "Seitenansicht"}}));
}

// Any unquoted field, a missing description or a stray unquoted line after a good one makes the
// whole parse fail rather than return the good entries.
TEST(PictureIndex, FieldWithoutQuoteIsDamaged) {
    for (const char* content : {"feder,\"x\"", "\"feder\",x", "\"feder\"", "\"a\",\"b\"\r\nc"})
        EXPECT_FALSE(ParsePictureIndex(content)) << content;
}

// Of 140 well-formed lines, only the first 130 are kept.
TEST(PictureIndex, ReadsAtMost130Pictures) {
    std::string content;
    for (int i = 0; i < 140; ++i) content += "\"p" + std::to_string(i) + "\",\"x\"\r\n";
    EXPECT_EQ(ParsePictureIndex(content)->size(), 130u);
}

TEST(PictureIndex, LinesCutFieldsToTheirWidths) {
    // Names are cut to 8 characters and descriptions to 50, so "abcdefghij" is written as
    // "abcdefgh".
    EXPECT_EQ(PictureIndexLine({"abcdefghij", std::string(60, 'x')}),
              "\"abcdefgh\",\"" + std::string(50, 'x') + "\"");
    // Double quotes inside a field become single quotes, so the written line still parses.
    EXPECT_EQ(PictureIndexLine({"a", "sagt \"ja\""}), "\"a\",\"sagt 'ja'\"");
}

TEST(PictureIndex, ManagerListEndsWithTheCommands) {
    // Each picture line pads its name to 8 characters before ": "; the five command lines follow
    // the pictures.
    EXPECT_EQ(PictureManagerLines({{"feder", "Wellenfeder"}}),
              (std::vector<std::string>{"feder   : Wellenfeder", "-----  Erweitern  -----", "-----  L\x94schen  -----",
                                        "-----  \x8Endern  ------", "-----  Einf\x81gen ------",
                                        "-----  HP-GL/2 drucken/plotten  ------"}));
}

class PictureManager : public testing::Test {
protected:
    // Every test starts from an index of two pictures, eins and zwei, each with a picture file,
    // already read into the context's index list.
    PictureManager() {
        t.ctx.settings.HelpDirectory = t.folder.Path().string();
        t.folder.Write("zel13.dbh", "\"eins\",\"Erstes Bild\"\r\n\"zwei\",\"Zweites Bild\"\r\n");
        t.folder.Write("eins.plt", "PU0,0;PD400,0;");
        t.folder.Write("zwei.plt", "PU0,0;PD0,400;");
        // The read is checked here, so a failing fixture shows up before any command runs.
        EXPECT_EQ(ReadPictureIndex(t.ctx, t.ctx.help.Index), PictureIndexRead::Ok);
    }
    // Reads the index file back from disk, so a test checks what a command wrote, not just the
    // list in memory.
    std::string Index() const { return test::ReadFile(t.folder / "zel13.dbh"); }
    test::TestContext t;
};

TEST_F(PictureManager, DamagedIndexReportsAndOpensNothing) {
    // Overwrites the index after the fixture read it; the manager rereads the file and must stop
    // at the error.
    t.folder.Write("zel13.dbh", "eins,zwei\r\n");
    HelpPictureManager(t.ctx);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"error: DBH file error"}));
}

TEST_F(PictureManager, OpensOnTheFirstPicture) {
    // Opening selects the first entry's picture file and sets the current help number to the
    // manager's own, so help asked for inside it shows the manager's text.
    HelpPictureManager(t.ctx);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"help pictures"}));
    EXPECT_EQ(t.ctx.help.PictureFile, t.folder / "eins.plt");
    EXPECT_EQ(t.ctx.shell.CurrentHelpNumber, kPictureManagerHelpNumber);
}

TEST_F(PictureManager, WithoutIndexAPictureFileIsChosenFirst) {
    // Without an index file, a picture is chosen through the file dialog first, and the list stays
    // empty.
    std::filesystem::remove(t.folder / "zel13.dbh");
    t.ui.FileChoices.push_back(t.folder / "zwei.plt");
    HelpPictureManager(t.ctx);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"open: Hilfebild", "help pictures"}));
    EXPECT_EQ(t.ctx.help.PictureFile, t.folder / "zwei.plt");
    EXPECT_TRUE(t.ctx.help.Index.empty());
}

TEST_F(PictureManager, AddAppendsALine) {
    // The chosen file name Langername is cut to 8 characters in the index line, and the line is
    // appended after the existing ones.
    t.ui.FileChoices.push_back(t.folder / "Langername.plt");
    t.ui.TextEntries.push_back("Neues Bild");
    EXPECT_TRUE(AddHelpPicture(t.ctx));
    EXPECT_EQ(Index(), "\"eins\",\"Erstes Bild\"\r\n\"zwei\",\"Zweites Bild\"\r\n\"Langerna\",\"Neues Bild\"\r\n");
    EXPECT_TRUE(t.ui.Saw("text: Information zum Hilfebild"));
}

TEST_F(PictureManager, DeleteSelectedAfterConfirmation) {
    // Declining the confirmation leaves both entries; the second call, answered yes, removes entry
    // 0 and rewrites the file.
    t.ui.YesNoChoices.push_back(false);
    EXPECT_FALSE(DeleteHelpPicture(t.ctx, 0));
    EXPECT_EQ(t.ctx.help.Index.size(), 2u);
    t.ui.YesNoChoices.push_back(true);
    EXPECT_TRUE(DeleteHelpPicture(t.ctx, 0));
    EXPECT_EQ(Index(), "\"zwei\",\"Zweites Bild\"\r\n");
    EXPECT_TRUE(t.ui.Saw("yes/no: L\x94schen ?"));
}

TEST_F(PictureManager, DeleteWithoutSelectionAsksForTheLine) {
    // With no selection the user picks a line. The choice is counted from 1, so 2 deletes zwei,
    // and the list offered holds only the pictures, without the command lines.
    t.ui.Choices.push_back(2);
    t.ui.YesNoChoices.push_back(true);
    EXPECT_TRUE(DeleteHelpPicture(t.ctx, std::nullopt));
    EXPECT_TRUE(t.ui.Saw("choice: Zu l\x94schende Zeile w\x84hlen..."));
    EXPECT_EQ(t.ui.ChoicesShown.back().entries,
              (std::vector<std::string>{"eins    : Erstes Bild", "zwei    : Zweites Bild"}));
    EXPECT_EQ(Index(), "\"eins\",\"Erstes Bild\"\r\n");
}

TEST_F(PictureManager, ChangeReplacesNameAndInformation) {
    // The two text entries answer the name prompt and then the information prompt; index 1 is the
    // second line.
    t.ui.TextEntries = {"drei", "Drittes Bild"};
    EXPECT_TRUE(ChangeHelpPicture(t.ctx, 1));
    EXPECT_EQ(Index(), "\"eins\",\"Erstes Bild\"\r\n\"drei\",\"Drittes Bild\"\r\n");
    EXPECT_TRUE(t.ui.Saw("text: Dateiname (ohne Endung .plt)"));
}

TEST_F(PictureManager, InsertGoesBeforeTheChosenLine) {
    // Choice 2 inserts before the second line, so the new entry lands between eins and zwei.
    t.ui.Choices.push_back(2);
    t.ui.FileChoices.push_back(t.folder / "neu.plt");
    t.ui.TextEntries.push_back("Dazwischen");
    EXPECT_TRUE(InsertHelpPicture(t.ctx));
    EXPECT_TRUE(t.ui.Saw("choice: Vor welche Zeile einf\x81gen ?"));
    EXPECT_EQ(Index(), "\"eins\",\"Erstes Bild\"\r\n\"neu\",\"Dazwischen\"\r\n\"zwei\",\"Zweites Bild\"\r\n");
}

TEST_F(PictureManager, CancelLeavesTheIndex) {
    const std::string before = Index();
    // Only one file choice is queued, and no further answers follow. Add gets a file but no
    // information, and Change and Insert get no input; each returns false, and neither the file
    // nor the list changes.
    t.ui.FileChoices.push_back(t.folder / "neu.plt");
    EXPECT_FALSE(AddHelpPicture(t.ctx));  // the information is cancelled
    EXPECT_FALSE(ChangeHelpPicture(t.ctx, 0));
    EXPECT_FALSE(InsertHelpPicture(t.ctx));
    EXPECT_EQ(Index(), before);
    EXPECT_EQ(t.ctx.help.Index.size(), 2u);
    // A cancelled command leaves the abort flag set.
    EXPECT_TRUE(t.ctx.AbortFlag);
}

TEST_F(PictureManager, PrintCopiesThePictureWithTheLaserSequence) {
    // The printer port is a plain file here, so what is sent can be read back.
    t.ctx.settings.PrinterPortDevice = t.folder / "lpt";
    t.ui.TextEntries.push_back("2");
    // Answering yes wraps the picture in the PCL sequence: ESC E resets the printer and ESC %0B
    // switches to HP-GL/2. After the picture, ESC %0A returns to PCL before a final reset.
    t.ui.YesNoChoices.push_back(true);
    EXPECT_TRUE(PrintHelpPicture(t.ctx, 1));
    EXPECT_EQ(test::ReadFile(t.folder / "lpt"), "\x1B" "E\x1B%0BPU0,0;PD0,400;\x1B%0A\x1B" "E");
    EXPECT_TRUE(t.ui.Saw("text: Druckerschnittstelle (max = 3, default=1)"));
    EXPECT_TRUE(t.ui.Saw("status: Hilfebild wird ausgegeben .."));

    // Without a selection the picture is chosen from a list counted from 1, so 1 prints eins.
    // Answering no sends the file unwrapped, and the port file then holds only this copy.
    t.ui.Choices.push_back(1);
    t.ui.TextEntries.push_back("9");
    t.ui.YesNoChoices.push_back(false);
    EXPECT_TRUE(PrintHelpPicture(t.ctx, std::nullopt));
    EXPECT_TRUE(t.ui.Saw("choice: Welches Bild ausdrucken ?"));
    EXPECT_EQ(test::ReadFile(t.folder / "lpt"), "PU0,0;PD400,0;");
}

}  // namespace
}  // namespace doza
