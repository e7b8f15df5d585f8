// The DXF writer: the bytes of a short drawing, the number and record rules, and what an
// independent reader makes of the files.
#include <gtest/gtest.h>

#include <functional>

#include "cad/cad_layer.h"
#include "cad_test_helpers.h"
#include "support/write_faults.h"

namespace doza::test {
namespace {

std::string WriteDxf(TestContext& t, const std::function<void(AppContext&)>& draw) {
    return WriteCadFile(t, CadDevice::Dxf, draw);
}

// Entities only, between an empty header and the end.
std::string EntitiesOf(TestContext& t, const std::function<void(AppContext&)>& draw) {
    // No tables are written, so the file holds only the entities between the empty header and the
    // end.
    return WriteDxf(t, [&](AppContext& ctx) {
        CadBeginEntities(ctx);
        draw(ctx);
        CadCloseDrawing(ctx);
    });
}

TEST(DxfWriter, SampleDrawingMatchesGoldenFile) {
    TestContext t;
    // The golden file fixes every byte of the sample drawing as DXF.
    ExpectMatchesFixture(WriteDxf(t, DrawSampleDrawing), FixturePath("cad", "sample.dxf"));
}

TEST(DxfWriter, RealsHaveTheConfiguredDecimalsAndGroupCodesThreeColumns) {
    TestContext t;
    t.ctx.settings.CadDecimals = 3;
    // Separator 2 writes a comma in the text list, yet DXF numbers keep the point.
    t.ctx.settings.DecimalSeparator = 2;  // DXF numbers keep the point
    const std::string dxf = EntitiesOf(t, [](AppContext& ctx) { CadLine(ctx, 1, -2.5, 0.0000001, -0.0000001); });
    // Group codes are right-aligned in three columns, and reals carry 3 decimals; -0.0000001
    // rounds to 0.000 without a minus sign.
    EXPECT_NE(dxf.find("  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n1.000\r\n 20\r\n-2.500\r\n 11\r\n0.000\r\n 21\r\n0.000\r\n"),
              std::string::npos)
        << dxf;
}

TEST(DxfWriter, FullCirclesGivenAsArcsBecomeCircles) {
    struct Case {
        Real start, end;
        const char* record;
    };
    // Equal angles, or 0 and 360 in either order, make a full circle and so a CIRCLE; 359.99 or a
    // start of 0.00002 stays an ARC.
    for (const Case& c : {Case{0, 360, "CIRCLE"}, Case{360, 0, "CIRCLE"}, Case{45, 45, "CIRCLE"},
                          Case{0, 359.99L, "ARC"}, Case{0.00002L, 360, "ARC"}}) {
        TestContext t;
        const std::string dxf = EntitiesOf(t, [&](AppContext& ctx) { CadArc(ctx, 0, 0, c.start, c.end, 5); });
        EXPECT_NE(dxf.find(std::string("  0\r\n") + c.record + "\r\n"), std::string::npos) << c.start << " " << c.end;
    }
}

TEST(DxfWriter, TextAttributesUseShortNumbers) {
    TestContext t;
    t.ctx.settings.DecimalSeparator = 2;
    const std::string dxf = EntitiesOf(t, [](AppContext& ctx) {
        CadSetTextStyle(ctx, 2, 5, 5, 0);
        CadText(ctx, "A", 0, 0);
        CadSetTextStyle(ctx, 2, 2.5, 3.5, 12.5);
        CadText(ctx, "B", 0, 0);
    });
    // The short attributes drop trailing zeros: width factor 5 / 5 = 1 and rotation 0, while
    // coordinates keep six decimals.
    EXPECT_NE(dxf.find("  1\r\nA\r\n  7\r\nSTANDARD\r\n 41\r\n1\r\n 50\r\n0\r\n 51\r\n0\r\n"), std::string::npos) << dxf;
    // 2.5 / 3.5 gives width factor 0.714, and the angle 12.5 is written as given.
    EXPECT_NE(dxf.find("  1\r\nB\r\n  7\r\nSTANDARD\r\n 41\r\n0.714\r\n 50\r\n12.5\r\n"), std::string::npos) << dxf;
}

TEST(DxfWriter, PolylineWritesFlagsAndBulgesOnlyWhenNotZero) {
    TestContext t;
    const std::string dxf = EntitiesOf(t, [](AppContext& ctx) {
        CadPolylineBegin(ctx, 0);
        CadVertex(ctx, 0, 0, 0);
        CadVertex(ctx, 10, 0, 3.14159265358979323846L);
        CadPolylineEnd(ctx);
        CadPolylineBegin(ctx, 1);
        CadPolylineEnd(ctx);
    });
    // The open polyline with flag 0 writes no group 70 and goes straight from group 66 to its
    // first VERTEX; a vertex with angle 0 gets no group 42.
    EXPECT_NE(dxf.find("  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n  0\r\nVERTEX\r\n"), std::string::npos) << dxf;
    EXPECT_NE(dxf.find("VERTEX\r\n  8\r\n0\r\n 10\r\n0.000000\r\n 20\r\n0.000000\r\n  0\r\n"), std::string::npos);
    // A half circle: bulge tan(pi/4) = 1.
    EXPECT_NE(dxf.find(" 10\r\n10.000000\r\n 20\r\n0.000000\r\n 42\r\n1.000000\r\n"), std::string::npos);
    // The closed polyline writes 70 = 1, and with no vertices its SEQEND follows at once.
    EXPECT_NE(dxf.find("POLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n 70\r\n1\r\n  0\r\nSEQEND\r\n"), std::string::npos);
}

TEST(DxfWriter, TableKindsChooseTheLayerSet) {
    struct Case {
        int kind;
        bool monochrome;
        std::vector<std::string> names;
        std::vector<int> colors;
    };
    const std::vector<std::string> named{"0", "MITTE", "2", "3", "4", "KANTE"};
    std::vector<std::string> numbered, withHigh = named;
    std::vector<int> numberedColors, withHighColors{1, 7, 2, 2, 3, 1};
    // Kind 1 numbers layers 0..15 with colour = number + 1; kind 2 adds layers 16..31 to the named
    // set with colour = number - 15.
    for (int i = 0; i <= 15; ++i) numbered.push_back(std::to_string(i)), numberedColors.push_back(i + 1);
    for (int i = 16; i <= 31; ++i) withHigh.push_back(std::to_string(i)), withHighColors.push_back(i - 15);
    const Case cases[] = {
        {0, false, named, {1, 7, 2, 2, 3, 1}},
        {1, false, numbered, numberedColors},
        {2, false, withHigh, withHighColors},
        {2, true, withHigh, std::vector<int>(withHigh.size(), 1)},
    };
    for (const Case& c : cases) {
        TestContext t;
        t.ctx.settings.LayerNames = {"MITTE", "2", "3", "4", "KANTE"};
        t.ctx.settings.LayerColors = {7, 2, 2, 3, 1};
        t.ctx.settings.LayerMonochrome = c.monochrome;
        const std::string dxf = WriteDxf(t, [&](AppContext& ctx) {
            CadWriteTables(ctx, c.kind);
            CadCloseDrawing(ctx);
        });
        const auto lines = FileLines(dxf);
        std::vector<std::string> names;
        std::vector<int> colors;
        // In each LAYER record the name is 3 lines after the "  0" line and the colour 7 lines
        // after it.
        for (std::size_t i = 0; i + 7 < lines.size(); ++i)
            if (lines[i] == "  0" && lines[i + 1] == "LAYER") {
                names.push_back(lines[i + 3]);
                colors.push_back(std::stoi(lines[i + 7]));
            }
        EXPECT_EQ(names, c.names) << "kind " << c.kind;
        EXPECT_EQ(colors, c.colors) << "kind " << c.kind << " monochrome " << c.monochrome;
        // The count of the linetype table depends on the kind: 6, 17 or 23.
        EXPECT_NE(dxf.find(std::string("LTYPE\r\n 70\r\n") + (c.kind == 0 ? "6" : c.kind == 1 ? "17" : "23")),
                  std::string::npos);
    }
}

TEST(DxfWriter, FailedWriteKeepsTheOldFile) {
    TestContext t;
    const std::string target = t.folder / "sample.dxf";
    t.folder.Write("sample.dxf", "old drawing");
    PrepareBatchCad(t);
    CadOpenDrawing(t.ctx, CadDevice::Dxf);
    ASSERT_FALSE(t.ctx.AbortFlag);
    CadBeginEntities(t.ctx);
    {
        // FileSizeLimit caps the file at 4096 bytes within this scope; 2000 lines go past it, so
        // the write fails with EFBIG.
        FileSizeLimit fullDisk(4096);
        for (int i = 0; i < 2000; ++i) CadLine(t.ctx, i, 0, i, 1);
        CadCloseDrawing(t.ctx);
    }
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: I/O-Error " + std::to_string(EFBIG) + "  (" + target + ")"});
    // The old drawing stays in place, and no other file is left beside it.
    EXPECT_EQ(ReadFile(target), "old drawing");
    EXPECT_TRUE(FilesBeside(target).empty());
}

// The checker's verdict on a file, and ezdxf's own view of its model space.
TEST(DxfWriter, IndependentReaderLoadsTheSampleWithoutAuditErrors) {
    TestContext t;
    WriteDxf(t, DrawSampleDrawing);
    const std::string file = t.folder / "sample.dxf";
    const CommandResult check = JudgeDxf(file, true);
    // An exit code of -1 means no DXF reader is installed.
    if (check.exitCode == -1) GTEST_SKIP() << "no DXF reader installed";
    EXPECT_EQ(check.exitCode, 0) << check.out;

    const std::string script =
        "import sys, ezdxf, collections\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "msp = doc.modelspace()\n"
        "c = collections.Counter(e.dxftype() for e in msp)\n"
        "print(' '.join('%s=%d' % kv for kv in sorted(c.items())))\n"
        "for e in msp.query('LINE'):\n"
        "    print('LINE %.3f %.3f %.3f %.3f %s' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y, e.dxf.layer))\n"
        "for e in msp.query('INSERT'):\n"
        "    print('INSERT %s %.3f %.3f %.1f' % (e.dxf.name, e.dxf.insert.x, e.dxf.insert.y, e.dxf.rotation))\n"
        "print('BLOCK MARK', len(doc.blocks.get('MARK')))\n";
    const CommandResult read = RunCommand("/usr/bin/python3 -c " + Quoted(script) + " " + Quoted(file));
    ASSERT_EQ(read.exitCode, 0) << read.out;
    // 1 line, 1 arc, 2 circles, 9 texts, 1 solid, 1 polyline, 2 inserts; dimensions: 3 x
    // (2 extension lines, 1 dimension line, 2 arrows of a solid and a line each), texts.
    EXPECT_NE(read.out.find("ARC=1 CIRCLE=2 INSERT=2 LINE=16 POLYLINE=1 SOLID=7 TEXT=15"), std::string::npos)
        << read.out;
    EXPECT_NE(read.out.find("LINE 10.000 10.000 50.000 10.000 1"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("INSERT MARK 150.000 70.000 30.0"), std::string::npos) << read.out;
    // The block MARK holds its line and its circle.
    EXPECT_NE(read.out.find("BLOCK MARK 2"), std::string::npos) << read.out;
}

}  // namespace
}  // namespace doza::test
