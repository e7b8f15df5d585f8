// The IGES writer: fixed-format records of a short drawing, the parameter and directory
// rules, and Open CASCADE's reading of the files.
#include <gtest/gtest.h>

#include <functional>
#include <cerrno>
#include <regex>

#include "cad/cad_layer.h"
#include "cad_test_helpers.h"

namespace doza::test {
namespace {

// The date of the global section changes every day; the rest of the file does not.
std::string WithoutDate(const std::string& iges) {
    // The six digits before ".081107" become zeros, so the file compares the same on any day.
    return std::regex_replace(iges, std::regex("13H[0-9]{6}\\.081107"), "13H000000.081107");
}

std::string WriteIges(TestContext& t, const std::function<void(AppContext&)>& draw) {
    return WriteCadFile(t, CadDevice::Iges, draw);
}

std::string EntitiesOf(TestContext& t, const std::function<void(AppContext&)>& draw) {
    return WriteIges(t, [&](AppContext& ctx) {
        // The extents come first, ahead of the entities section.
        CadSetExtents(ctx, 0, 0, 100, 50);
        CadBeginEntities(ctx);
        draw(ctx);
        CadCloseDrawing(ctx);
    });
}

// The records of one section, without letter and sequence number.
std::vector<std::string> Section(const std::string& iges, char letter) {
    std::vector<std::string> records;
    for (const std::string& line : FileLines(iges))
        if (line.size() == 80 && line[72] == letter) records.push_back(line.substr(0, 72));
    return records;
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

TEST(IgesWriter, SampleDrawingMatchesGoldenFile) {
    TestContext t;
    // The date is zeroed before comparing with the golden file.
    ExpectMatchesFixture(WithoutDate(WriteIges(t, DrawSampleDrawing)), FixturePath("cad", "sample.igs"));
}

TEST(IgesWriter, EveryRecordHasEightyColumnsAndTheTerminateCounts) {
    TestContext t;
    const std::string iges = EntitiesOf(t, [](AppContext& ctx) {
        CadLine(ctx, 0, 0, 10, 5);
        CadLine(ctx, 10, 5, 20, 0);
    });
    const auto lines = FileLines(iges);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 80u) << line;
    // The terminate record counts 2 start, 5 global, 4 directory and 2 parameter records: each of
    // the two lines takes two directory records and one parameter record.
    EXPECT_EQ(lines.back(),
              std::string("S0000002G0000005D0000004P0000002") + std::string(40, ' ') + "T0000001");
    // The first line ends in CR LF.
    EXPECT_EQ(iges.find('\n'), iges.find("\r\n") + 1);
}

TEST(IgesWriter, ParameterTextsOfTheEntities) {
    struct Case {
        const char* name;
        std::function<void(AppContext&)> draw;
        std::vector<std::string> parameters;  // P records, columns 1..64 without trailing blanks
    };
    // A circle is written as an arc from (15, 20) back to (15, 20), radius 5 right of the centre.
    // The solid's corners (0,0), (1,0), (0,1), (1,1) become a closed 5-point path with the last
    // two swapped. The text is 2 × 5 = 10 wide and 5 high, at 90° = 1.570796 radians, with the
    // string as 2HAB. Radius 0 writes no parameter record.
    const std::vector<Case> cases = {
        {"line",
         [](AppContext& ctx) { CadLine(ctx, 0, 0, 10, 5); },
         {"110,0.000,0.000,0.0,10.000,5.000,0.0;"}},
        {"circle",
         [](AppContext& ctx) { CadCircle(ctx, 10, 20, 5); },
         {"100,0.0,10.000,20.000,15.000,20.000,15.000,20.000;"}},
        {"arc",
         [](AppContext& ctx) { CadArc(ctx, 0, 0, 0, 90, 2); },
         {"100,0.0,0.000,0.000,2.000,0.000,0.000,2.000;"}},
        {"arc of radius 0", [](AppContext& ctx) { CadArc(ctx, 0, 0, 0, 90, 0); }, {}},
        {"origin",
         [](AppContext& ctx) {
             CadSetOrigin(ctx, 100, 200);
             CadLine(ctx, 0, 0, 1, 1);
         },
         {"110,100.000,200.000,0.0,101.000,201.000,0.0;"}},
        {"solid",
         [](AppContext& ctx) { CadSolid(ctx, 0, 0, 1, 0, 0, 1, 1, 1); },
         {"106,1,5,0.0,0.000,0.000,1.000,0.000,1.000,1.000,0.000,1.000,", "0.000,0.000;"}},
        {"text",
         [](AppContext& ctx) {
             CadSetTextStyle(ctx, 2, 5, 5, 90);
             CadText(ctx, "AB", 1, 2);
         },
         {"212,1,2,10.000,5.000,1,,1.570796,0,0,1.000,2.000,0.0,", "2HAB;"}},
    };
    for (const Case& c : cases) {
        TestContext t;
        const std::string iges = EntitiesOf(t, c.draw);
        std::vector<std::string> parameters;
        // Columns 1 to 64 hold the parameters; columns 65 to 72 hold the pointer back to the
        // directory entry.
        for (const std::string& record : Section(iges, 'P'))
            parameters.push_back(TrimRight(record.substr(0, 64)));
        EXPECT_EQ(parameters, c.parameters) << c.name;
    }
}

TEST(IgesWriter, NumbersFollowTheDecimalPlacesButAlwaysUseThePoint) {
    TestContext t;
    // IGES follows DecimalPlaces, not CadDecimals: 5.123456 rounds to 5.12346, and separator 2
    // still writes a point.
    t.ctx.settings.DecimalPlaces = 5;
    t.ctx.settings.DecimalSeparator = 2;
    const std::string iges = EntitiesOf(t, [](AppContext& ctx) { CadLine(ctx, 0, 0, 10, 5.123456); });
    EXPECT_EQ(TrimRight(Section(iges, 'P').at(0).substr(0, 64)),
              "110,0.00000,0.00000,0.0,10.00000,5.12346,0.0;");
}

TEST(IgesWriter, LongTextFillsEveryColumnOfItsRecords) {
    TestContext t;
    std::string text = std::string(40, 'A') + "," + std::string(29, 'B');  // 70 characters
    const std::string iges = EntitiesOf(t, [&](AppContext& ctx) { CadText(ctx, text, 0, 0); });
    const auto records = Section(iges, 'P');
    // The first record holds the numbers before the string, so the string starts on the second.
    ASSERT_EQ(records.size(), 3u);
    // No padding blank may fall inside the string.
    EXPECT_EQ(records[1].substr(0, 64), "70H" + std::string(40, 'A') + "," + std::string(20, 'B'));
    EXPECT_EQ(TrimRight(records[2].substr(0, 64)), std::string(9, 'B') + ";");
    // Every record points back to directory entry 1, the text.
    for (const auto& record : records) EXPECT_EQ(record.substr(64), "       1");
}

TEST(IgesWriter, OpenCascadeReadsEveryTextAsTyped) {
    const std::string reader = IgesReader();
    if (reader.empty()) GTEST_SKIP() << "no IGES reader installed";
    struct Case {
        const char* name;
        std::string typed, read;
    };
    // Blanks, delimiters and text that looks like a string start must all come back unchanged. The
    // far coordinates lengthen the number list ahead of each string.
    const std::vector<Case> cases = {
        {"blanks only", "     ", "     "},
        {"trailing blanks", "Ende  ", "Ende  "},
        {"delimiters inside", "a,b;c", "a,b;c"},
        {"starts like a string", "3H,;", "3H,;"},
        {"longer than a record", std::string(40, 'A') + "," + std::string(29, 'B'),
         std::string(40, 'A') + "," + std::string(29, 'B')},
        {"after a long number list", std::string(50, 'x') + " " + std::string(30, 'y'),
         std::string(50, 'x') + " " + std::string(30, 'y')},
    };
    TestContext t;
    EntitiesOf(t, [&](AppContext& ctx) {
        for (const Case& c : cases) CadText(ctx, c.typed, 12345.678, -9876.543);
    });
    const CommandResult read = RunCommand(Quoted(reader) + " " + Quoted(t.folder / "sample.igs"));
    EXPECT_EQ(read.exitCode, 0) << read.out;
    std::vector<std::string> texts;
    for (const std::string& line : FileLines(read.out))
        if (line.rfind("text [", 0) == 0) texts.push_back(line.substr(6, line.size() - 7));
    ASSERT_EQ(texts.size(), cases.size()) << read.out;
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(texts[i], cases[i].read) << cases[i].name;
}

TEST(IgesWriter, SubfigureListsItsMembersInGroupsOfTwelve) {
    TestContext t;
    const std::string iges = EntitiesOf(t, [](AppContext& ctx) {
        CadBeginBlock(ctx, "LONGBLOCKNAME");
        // The 30 lines take directory records 1 to 60, the 308 takes 61 and 62, and the 408 takes
        // 63 and 64.
        for (int i = 0; i < 30; ++i) CadLine(ctx, i, 0, i, 1);
        CadEndBlock(ctx);
        CadInsert(ctx, "LONGBLOC", 5, 5, 0, 1, 1);
        CadInsert(ctx, "LONGBLOCKNAME", 5, 5, 0, 1, 1);  // longer than the stored name: not found
    });
    const auto d = Section(iges, 'D');
    // 30 lines, the 308, one 408.
    ASSERT_EQ(d.size(), 64u);
    // Columns 65 to 72 of the first directory record hold the status: the members are marked
    // subordinate, the subfigure is not.
    EXPECT_EQ(d[0].substr(64, 8), "00010000");  // members are subordinate
    EXPECT_EQ(d[60].substr(0, 8), "     308");
    EXPECT_EQ(d[60].substr(64, 8), "00000000");
    // The entity label holds the name cut to 8 characters, so only "LONGBLOC" finds the block.
    EXPECT_EQ(d[61].substr(56, 8), "LONGBLOC");
    std::string parameters;
    std::vector<std::string> pieces;
    for (const std::string& record : Section(iges, 'P'))
        if (record.substr(64) == "      61") pieces.push_back(TrimRight(record.substr(0, 64)));
    ASSERT_GE(pieces.size(), 4u);
    // The 308 parameters are depth 0, the name, 30 members, then the members' directory pointers
    // 1, 3, …, 59, twelve to a record.
    EXPECT_EQ(pieces[0], "308,0,8HLONGBLOC,30,");
    EXPECT_EQ(pieces[1].rfind("1,3,5,7,9,11,13,15,17,19,21,23,", 0), 0u);
    EXPECT_EQ(pieces.back().substr(pieces.back().size() - 3), "59;");
    EXPECT_EQ(d[62].substr(0, 8), "     408");
    // The 408 points to directory entry 61 and places it at (5, 5) with scale 1.0.
    EXPECT_NE(iges.find("408,61,5.000,5.000,0.0,1.0;"), std::string::npos);
    // The not-found message is cut to 36 characters.
    EXPECT_TRUE(t.ctx.messages.Lines.size() == 1 &&
                t.ctx.messages.Lines[0] == std::string("Blockname LONGBLOCKNAME not found !").substr(0, 36));
}

TEST(IgesWriter, RotatedInsertGetsATransformationMatrix) {
    TestContext t;
    const std::string iges = EntitiesOf(t, [](AppContext& ctx) {
        CadBeginBlock(ctx, "B");
        CadLine(ctx, 0, 0, 1, 0);
        CadEndBlock(ctx);
        CadInsert(ctx, "B", 10, 20, 30, 1, 1);
    });
    const auto d = Section(iges, 'D');
    // The line takes D1 and D2, the 308 D3 and D4, the 124 D5 and D6, and the 408 D7 and D8.
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[4].substr(0, 8), "     124");
    EXPECT_EQ(d[4].substr(64, 8), "00010000");
    EXPECT_EQ(d[5].substr(32, 8), "       0");  // form
    EXPECT_EQ(d[6].substr(0, 8), "     408");
    EXPECT_EQ(d[6].substr(48, 8), "       5");  // the matrix
    // 30 degrees gives cos 0.866025 and sin 0.5, and the matrix also carries the insert point (10,
    // 20).
    EXPECT_NE(iges.find("124,0.866025,-0.500000,0.0,10.000,"), std::string::npos);
    EXPECT_NE(iges.find("0.500000,0.866025,0.0,20.000,"), std::string::npos);
    EXPECT_NE(iges.find("0.0,0.0,1.0,0.0;"), std::string::npos);
    // The 408 points to the subfigure at directory entry 3, and its matrix field points to entry
    // 5.
    EXPECT_NE(iges.find("408,3,0.0,0.0,0.0,1.0;"), std::string::npos);
}

TEST(IgesWriter, ParameterFileLeavesNothingBehind) {
    TestContext t;
    t.ctx.settings.TempDirectory = t.folder / "temp";
    std::filesystem::create_directory(t.ctx.settings.TempDirectory);
    EntitiesOf(t, [](AppContext& ctx) { CadLine(ctx, 0, 0, 1, 1); });
    // The parameter file made in the temporary folder is removed again once the drawing closes.
    EXPECT_TRUE(std::filesystem::is_empty(t.ctx.settings.TempDirectory));
}

TEST(IgesWriter, MissingTemporaryFolderFailsCleanly) {
    TestContext t;
    t.ctx.settings.TempDirectory = t.folder / "missing";
    PrepareBatchCad(t);
    CadOpenDrawing(t.ctx, CadDevice::Iges);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The parameter file cannot be made in the missing folder; its name ends in six random
    // characters.
    ASSERT_EQ(t.ui.Shown.size(), 1u);
    // The six random characters are replaced so the message can be compared.
    const std::string shown = std::regex_replace(t.ui.Shown[0], std::regex("-iges-[^/]{6}\\)$"), "-iges-XXXXXX)");
    EXPECT_EQ(shown, "error: I/O-Error " + std::to_string(ENOENT) + "  (" + t.ctx.settings.TempDirectory +
                         "/zel13-iges-XXXXXX)");
    // Nothing is written when the open fails.
    EXPECT_FALSE(std::filesystem::exists(t.folder / "sample.igs"));
    // The rest of the drawing writes nothing and does not fail.
    CadSetExtents(t.ctx, 0, 0, 1, 1);
    CadLine(t.ctx, 0, 0, 1, 1);
    CadCloseDrawing(t.ctx);
    EXPECT_FALSE(std::filesystem::exists(t.folder / "sample.igs"));
}

TEST(IgesWriter, OpenCascadeReadsTheSampleWithTheSameEntities) {
    TestContext t;
    WriteIges(t, DrawSampleDrawing);
    const auto d = Section(ReadFile(t.folder / "sample.igs"), 'D');
    const std::string reader = IgesReader();
    if (!reader.empty()) {
        const CommandResult read = RunCommand(Quoted(reader) + " " + Quoted(t.folder / "sample.igs"));
        EXPECT_EQ(read.exitCode, 0) << read.out;
        // Each entity takes two directory records, so the expected count is half of them.
        EXPECT_EQ(read.out.rfind("entities " + std::to_string(d.size() / 2) + " ", 0), 0u) << read.out;
    }
    const std::string checker = Checker("iges-check");
    // The test is skipped only when neither the reader nor the checker is available.
    if (checker.empty()) {
        if (reader.empty()) GTEST_SKIP() << "no IGES reader installed";
        return;
    }
    const CommandResult check = RunCommand(Quoted(checker) + " --strict " + Quoted(t.folder / "sample.igs"));
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("\"entities\": " + std::to_string(d.size() / 2) + ","), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("\"roots_without_result\": []"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace doza::test
