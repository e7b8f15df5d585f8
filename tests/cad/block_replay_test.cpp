// Temporary block files of the screen: what recording writes, and the replay with its
// transform, nesting, layer names and damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "cad/block_replay.h"
#include "cad/cad_layer.h"
#include "cad_test_helpers.h"
#include "graphics/display_list.h"
#include "support/display_texts.h"

namespace doza::test {
namespace {

// A block file made of entity records (group code line, value line) and the end mark.
std::string BlockFile(const std::vector<std::pair<int, std::string>>& pairs) {
    // Each group code is right-aligned in three characters, so 8 becomes "  8" and 10 becomes "
    // 10"; codes of three or more digits get no padding, because the min clamps the pad to zero.
    std::string content;
    for (const auto& [code, value] : pairs) {
        std::string codeLine = std::to_string(code);
        content += std::string(3 - std::min<std::size_t>(3, codeLine.size()), ' ') + codeLine + "\r\n" + value + "\r\n";
    }
    // The end mark is itself a pair with code 0, so the reader can stop on it like on any other
    // record.
    return content + "  0\r\nEOF\r\n";
}

std::vector<std::pair<int, std::string>> LineGroups(const std::string& layer, int x1, int y1, int x2, int y2) {
    return {{0, "LINE"}, {8, layer}, {10, std::to_string(x1)}, {20, std::to_string(y1)},
            {11, std::to_string(x2)}, {21, std::to_string(y2)}};
}

// The insert point (1, 0) carries no rotation or scale groups, so each nested level is shifted one
// unit right of the one that inserts it.
std::vector<std::pair<int, std::string>> InsertRecord(const std::string& name) {
    return {{0, "INSERT"}, {2, name}, {8, "0"}, {10, "1"}, {20, "0"}};
}

// The fold expression appends the parts in argument order.
template <typename... Parts>
std::vector<std::pair<int, std::string>> Joined(const Parts&... parts) {
    std::vector<std::pair<int, std::string>> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// The drawing records the screen got from `draw` (attributes left out).
std::vector<std::string> ScreenShapes(TestContext& t, const std::function<void(AppContext&)>& draw) {
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    EXPECT_FALSE(t.ctx.AbortFlag);
    // Records made by opening the drawing lie before this index and are left out.
    const std::size_t start = t.ctx.display.Records.size();
    draw(t.ctx);
    std::vector<std::string> shapes;
    for (std::size_t i = start; i < t.ctx.display.Records.size(); ++i) {
        const DisplayRecord& record = t.ctx.display.Records[i];
        const int code = RecordCode(record);
        if (code >= kRecordCircle && code <= kRecordSolid) shapes.push_back(DisplayRecordText(record));
    }
    return shapes;
}

TEST(BlockFiles, RecordingWritesEntityRecordsOnly) {
    TestContext t;
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    CadBeginBlocks(t.ctx);
    CadSetLayer(t.ctx, 2);
    CadBeginBlock(t.ctx, "MARK");
    CadLine(t.ctx, 0, 0, 5, 0);
    CadSetTextStyle(t.ctx, 2, 2.5, 2.5, 0);
    // The literal is split for the same reason: '1' is a hex digit and would join the escape.
    CadText(t.ctx, "\xF1" "1", 1, 1);
    CadEndBlock(t.ctx);
    CadEndBlocks(t.ctx);
    // Drawing inside a block definition puts nothing on the screen; only the line style set on
    // opening appears.
    EXPECT_EQ(DisplayTexts(t.ctx.display), std::vector<std::string>{"11;0"});  // the line style of a new drawing
    // Coordinates and height are written with six decimals, while the width factor and the angles
    // are written as whole numbers.
    const std::string block = ReadFile(t.folder / "$MARK.dx$");
    EXPECT_EQ(block,
              "  0\r\nLINE\r\n  8\r\n2\r\n 10\r\n0.000000\r\n 20\r\n0.000000\r\n 11\r\n5.000000\r\n 21\r\n0.000000\r\n"
              "  0\r\nTEXT\r\n  8\r\n2\r\n 10\r\n1.000000\r\n 20\r\n1.000000\r\n 40\r\n2.500000\r\n  1\r\n\xF1" "1\r\n"
              "  7\r\nSTANDARD\r\n 41\r\n1\r\n 50\r\n0\r\n 51\r\n0\r\n  0\r\nEOF\r\n");
    CadCloseDrawing(t.ctx);
    // Closing the drawing deletes the temporary block files.
    EXPECT_FALSE(std::filesystem::exists(t.folder / "$MARK.dx$"));
}

TEST(BlockFiles, ReplayPlacesRotatesAndScales) {
    TestContext t;
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) {
        CadBeginBlocks(ctx);
        CadBeginBlock(ctx, "B");
        CadLine(ctx, 0, 0, 5, 0);
        CadCircle(ctx, 0, 0, 2);
        CadArc(ctx, 0, 0, 0, 45, 1);
        CadEndBlock(ctx);
        CadEndBlocks(ctx);
        CadBeginEntities(ctx);
        CadSetOrigin(ctx, 100, 0);
        CadInsert(ctx, "B", 10, 20, 90, 2, 2);
    });
    ASSERT_EQ(shapes.size(), 3u);
    // The line (0,0)-(5,0) rotated by 90 degrees is (0,0)-(0,5); scaled by 2 it is (0,0)-(0,10);
    // placed at (10,20) it is (10,20)-(10,30); the origin then adds 100 to x.
    EXPECT_EQ(shapes[0], "4;110;20;110;30");
    // The circle of radius 2 becomes radius 4 at the insert point.
    EXPECT_EQ(shapes[1], "3;110;20;4");
    // The 0..45 degree arc of radius 1 becomes 90..135 degrees with radius 2, so its box is
    // 108..112 by 18..22 and it starts straight above the centre, at (110, 22).
    EXPECT_EQ(shapes[2].rfind("5;108;18;112;22;110;22;", 0), 0u) << shapes[2];  // 90..135 degrees
}

// Level n draws a vertical line of length n and inserts level n+1 at (1, 0), so with the outer
// insert at x = 10, level n lands at x = 9 + n.
TEST(BlockFiles, NestingFourDeepDrawsEveryLevel) {
    TestContext t;
    for (int level = 1; level <= 4; ++level) {
        auto records = LineGroups("0", 0, 0, 0, level);
        if (level < 4) records = Joined(records, InsertRecord("L" + std::to_string(level + 1)));
        t.folder.Write("$L" + std::to_string(level) + ".dx$", BlockFile(records));
    }
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "L1", 10, 0, 0, 1, 1); });
    EXPECT_EQ(shapes, (std::vector<std::string>{"4;10;0;10;1", "4;11;0;11;2", "4;12;0;12;3", "4;13;0;13;4"}));
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_TRUE(t.ctx.messages.Lines.empty());
    // After the replay the nesting level is back at zero, so later inserts start from the top.
    EXPECT_EQ(t.ctx.cad.NestingLevel, 0);
}

TEST(BlockFiles, FifthLevelIsRefusedWithAMessage) {
    TestContext t;
    // A block that inserts itself would nest without end.
    t.folder.Write("$SELF.dx$", BlockFile(Joined(LineGroups("0", 0, 0, 1, 0), InsertRecord("SELF"))));
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "SELF", 0, 0, 0, 1, 1); });
    // Four lines are drawn, one per accepted level, before the fifth insert is refused without
    // aborting the command.
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"error blockno. 5"});
    EXPECT_FALSE(t.ctx.AbortFlag);
}

// Levels 1 to 3 each insert the next level twenty times, and level 4 draws twenty lines, so
// unbounded this would be 20^4 = 160000 lines.
TEST(BlockFiles, InsertsMultipliedByNestingAreBoundedPerReplay) {
    TestContext t;
    // Twenty inserts per level draw 20^4 lines unbounded; a few kB of file.
    for (int level = 1; level <= 4; ++level) {
        std::vector<std::pair<int, std::string>> records;
        for (int i = 0; i < 20; ++i)
            records = level < 4 ? Joined(records, InsertRecord("L" + std::to_string(level + 1)))
                                : Joined(records, LineGroups("0", 0, 0, 1, i));
        t.folder.Write("$L" + std::to_string(level) + ".dx$", BlockFile(records));
    }
    t.folder.Write("$SMALL.dx$", BlockFile(LineGroups("0", 0, 0, 1, 1)));
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) {
        CadInsert(ctx, "L1", 0, 0, 0, 1, 1);
        CadInsert(ctx, "SMALL", 0, 0, 0, 1, 1);
    });
    // The allowance of one is for the single line of SMALL.
    EXPECT_LE(shapes.size(), static_cast<std::size_t>(kCadMaxReplayRecords) + 1);
    // The bound holds for one replay; the next insert is drawn.
    ASSERT_FALSE(shapes.empty());
    // SMALL's line is still drawn, so the entity count starts again with each insert from the
    // drawing.
    EXPECT_EQ(shapes.back(), "4;0;0;1;1");
    EXPECT_EQ(t.ctx.messages.Lines,
              std::vector<std::string>{"Block L1: over 20000 entities"});
    EXPECT_EQ(t.ctx.cad.NestingLevel, 0);
}

TEST(BlockFiles, LayerNamesSelectTheirLayers) {
    TestContext t;
    t.ctx.settings.LayerNames = {"MITTE", "2", "3", "4", "KANTE"};
    t.ctx.settings.LayerColors = {2, 2, 2, 3, 6};  // layer 5: CAD colour 6, palette 13
    t.folder.Write("$B.dx$", BlockFile(Joined(LineGroups("KANTE", 0, 0, 1, 0), LineGroups("MITTE", 0, 0, 1, 0),
                                              LineGroups("17", 0, 0, 1, 0), LineGroups("UNBEKANNT", 0, 0, 1, 0))));
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    // Layer 4 is current before the insert, so the last attributes restore it, and the layer
    // itself is checked afterwards.
    CadSetLayer(t.ctx, 4);
    const std::size_t start = t.ctx.display.Records.size();
    CadInsert(t.ctx, "B", 0, 0, 0, 1, 1);
    std::vector<std::string> attributes;
    // Records starting with "4;" are lines; everything else is an attribute change.
    for (const std::string& record : DisplayTexts(t.ctx.display, start))
        if (record.rfind("4;", 0) != 0) attributes.push_back(record);
    // KANTE: layer 5 (colour 13, width 3); MITTE: layer 1 (dash-dot, colour 14, width 1);
    // "17": layer 17 (colour 2 -> 14, solid); an unknown name: layer 0 (colour 12); then layer 4 again.
    const std::vector<std::string> expected = {"8;13", "12;3", "11;2", "8;14", "12;1", "11;0",
                                               "8;12", "8;10", "12;2"};
    EXPECT_EQ(attributes, expected);
    EXPECT_EQ(t.ctx.cad.Layer, 4);
}

TEST(BlockFiles, UnknownRecordsAreSkippedAndPolylinesDrawn) {
    TestContext t;
    // The stray SEQEND record and the unknown group code 999 are skipped, and reading continues
    // with the next record.
    t.folder.Write("$B.dx$", BlockFile(Joined(
                                 std::vector<std::pair<int, std::string>>{{0, "SEQEND"}, {8, "0"}, {999, "x"}},
                                 LineGroups("0", 0, 0, 1, 0),
                                 std::vector<std::pair<int, std::string>>{
                                     {0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, "1"},
                                     {0, "VERTEX"}, {8, "0"}, {10, "0"}, {20, "0"}, {42, "1"},
                                     {0, "VERTEX"}, {8, "0"}, {10, "10"}, {20, "0"},
                                     {0, "VERTEX"}, {8, "0"}, {10, "10"}, {20, "10"},
                                     {0, "SEQEND"}, {8, "0"}},
                                 LineGroups("0", 5, 5, 6, 6))));
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "B", 0, 0, 0, 1, 1); });
    // The line, a half circle (bulge 1) from (0, 0) to (10, 0) counter-clockwise, a line up,
    // the closing line back to the start, the last line.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0], "4;0;0;1;0");
    const auto parsed = ParseDisplayRecord(shapes[1]);
    ASSERT_TRUE(parsed);
    const auto* arc = std::get_if<ArcRecord>(&*parsed);
    ASSERT_NE(arc, nullptr) << shapes[1];
    // Bulge 1 gives a half circle with centre (5, 0) and radius 5, so its box is 0..10 by -5..5;
    // counter-clockwise from (0,0) to (10,0) it passes below, through (5, -5).
    const std::vector<double> expected{0, -5, 10, 5, 0, 0, 10, 0};
    const std::vector<double> actual{arc->left,   arc->bottom, arc->right, arc->top,
                                     arc->startX, arc->startY, arc->endX,  arc->endY};
    // Arc values come from trigonometry, so they are compared with a tolerance rather than as
    // text.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << shapes[1];
    EXPECT_EQ(shapes[2], "4;10;0;10;10");
    // Flag 70 = 1 closes the polyline, so a line runs from the last vertex back to the first.
    EXPECT_EQ(shapes[3], "4;10;10;0;0");
    EXPECT_EQ(shapes[4], "4;5;5;6;6");
}

TEST(BlockFiles, PolylineWithoutVertexIsReportedAndSkipped) {
    TestContext t;
    t.folder.Write("$B.dx$", BlockFile(Joined(std::vector<std::pair<int, std::string>>{{0, "POLYLINE"}, {8, "0"}},
                                              LineGroups("0", 1, 2, 3, 4))));
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "B", 0, 0, 0, 1, 1); });
    // A polyline with no vertex is reported in a box, and the line after it is still drawn.
    EXPECT_TRUE(t.ui.Saw("error: Error in DXF File"));
    EXPECT_EQ(shapes, std::vector<std::string>{"4;1;2;3;4"});
}

TEST(BlockFiles, DamagedFilesEndQuietly) {
    const std::string damaged[] = {
        "",
        "  0\r\nLINE\r\n 10",                              // cut in the middle of a pair
        "  0\r\nLINE\r\n 1x\r\n5\r\n 10\r\nabc\r\n",        // a bad code line and a bad number
        "\r\n\r\n\r\n",
        "  0\r\nINSERT\r\n 10\r\n1\r\n",                   // an insert without a name
    };
    // Each damaged file is replayed in a fresh context; the replay must stop without setting the
    // abort flag and must leave the nesting level at zero.
    for (const std::string& content : damaged) {
        TestContext t;
        t.folder.Write("$B.dx$", content);
        ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "B", 0, 0, 0, 1, 1); });
        EXPECT_FALSE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ctx.cad.NestingLevel, 0);
    }
}

TEST(BlockFiles, MissingBlockFileSetsAbortFlag) {
    TestContext t;
    const auto shapes = ScreenShapes(t, [](AppContext& ctx) { CadInsert(ctx, "NONE", 0, 0, 0, 1, 1); });
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(t.ctx.AbortFlag);
    // A block file that is not there is reported as a temp-directory problem and aborts the
    // command.
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"Invalid temp directory"});
}

TEST(BlockFiles, BlockFileThatCannotBeCreatedSkipsTheBlock) {
    TestContext t;
    t.ctx.settings.TempDirectory = t.folder / "missing";
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    CadBeginBlocks(t.ctx);
    CadBeginBlock(t.ctx, "B");
    // With the temp directory missing, the block file cannot be created, so beginning the block
    // sets the abort flag and ending it clears the flag again.
    EXPECT_TRUE(t.ctx.AbortFlag);
    CadLine(t.ctx, 0, 0, 1, 1);
    CadEndBlock(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag);
    CadEndBlocks(t.ctx);
    CadCloseDrawing(t.ctx);
    // The line inside the failed block reaches neither a file nor the screen.
    EXPECT_EQ(DisplayTexts(t.ctx.display), std::vector<std::string>{"11;0"});
}

TEST(BlockFiles, LogosByDeviceAndDrawingKind) {
    struct Case {
        CadDevice device;
        int kind;
        bool logoDrawn;
    };
    for (const Case& c : {Case{CadDevice::Screen, 0, true}, Case{CadDevice::Screen, 2, false},
                          Case{CadDevice::Plotter, 0, true}, Case{CadDevice::Plotter, 2, false},
                          Case{CadDevice::Dxf, 0, false}, Case{CadDevice::TextList, 0, false}}) {
        TestContext t;
        PrepareBatchCad(t);
        t.folder.Write("$LOGO_2.dx$", BlockFile(LineGroups("0", 0, 0, 480, 0)));
        CadOpenDrawing(t.ctx, c.device);
        CadSetExtents(t.ctx, 0, 0, 480, 360);
        // The kind is set before CadBeginEntities, because the logo is drawn there and this is
        // where its records are captured.
        t.ctx.cad.DrawingKind = c.kind;
        const std::size_t start = t.ctx.display.Records.size();
        CadBeginEntities(t.ctx);
        const std::vector<std::string> screen = DisplayTexts(t.ctx.display, start);
        CadCloseDrawing(t.ctx);
        bool drawn = false;
        if (c.device == CadDevice::Screen) {
            for (const auto& record : screen) drawn = drawn || record == "4;436.8;3.6;916.8;3.6";
        } else {
            // Plotter output goes to kalipen.dxf; the other devices write "sample" with their own
            // extension.
            const std::string file = ReadFile(c.device == CadDevice::Plotter ? t.folder / "kalipen.dxf"
                                                                              : t.folder / ("sample" + CadFileExtension(c.device)));
            // The logo's start x, written with six decimals, shows that its entities were copied
            // into the file.
            drawn = file.find("436.800000") != std::string::npos;
            // A logo never appears as an insert of a block the file does not define.
            EXPECT_EQ(file.find("INSERT"), std::string::npos) << CadDeviceNumber(c.device);
        }
        EXPECT_EQ(drawn, c.logoDrawn) << "device " << CadDeviceNumber(c.device) << " kind " << c.kind;
    }
}

}  // namespace
}  // namespace doza::test
