// The entity layer: device choice and file naming, layers, text placement and conversion,
// polylines, dimensions and the plotter hand-off.
#include <gtest/gtest.h>

#include <functional>

#include "cad/cad_layer.h"
#include "cad_test_helpers.h"
#include "graphics/display_list.h"
#include "support/external_tools.h"
#include "support/display_texts.h"

namespace doza::test {
namespace {

// Entities written through `device` (a file device) and read back from the text entity list
// or the file itself.
std::string Draw(TestContext& t, CadDevice device, const std::function<void(AppContext&)>& draw) {
    // The caller's draw only adds entities: the entities section is opened before it and the
    // drawing is closed after it, and the written content comes back through WriteCadFile.
    return WriteCadFile(t, device, [&](AppContext& ctx) {
        CadBeginEntities(ctx);
        draw(ctx);
        CadCloseDrawing(ctx);
    });
}

// Drops the section header and the end marker of the text list, so a test compares only the
// records its own draw produced, such as a single TEXT line.
std::vector<std::string> ListRecords(TestContext& t, const std::function<void(AppContext&)>& draw) {
    std::vector<std::string> records;
    for (const std::string& line : FileLines(Draw(t, CadDevice::TextList, draw)))
        if (line != "SECTION ENTITIES" && line != "EOF") records.push_back(line);
    return records;
}

std::vector<std::string> ScreenRecords(TestContext& t, const std::function<void(AppContext&)>& draw) {
    // The screen device needs no file name or dialog, and the open is expected to leave the abort
    // flag clear.
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    EXPECT_FALSE(t.ctx.AbortFlag);
    // Records already in the display list, for instance from an earlier ScreenRecords call on the
    // same context, are skipped by starting at their count, so only this drawing's records come
    // back.
    const std::size_t start = t.ctx.display.Records.size();
    draw(t.ctx);
    CadCloseDrawing(t.ctx);
    return DisplayTexts(t.ctx.display, start);
}

// Each case queues the dialog answers in order. No answer or an empty one cancels. A bare name
// gets .dxf, and a given extension is kept. A dot in a folder name does not count as an extension,
// so dir.x/plan becomes dir.x/plan.dxf.
TEST(CadOpenDrawing, FileNameFromTheDialog) {
    struct Case {
        std::vector<std::string> answers;
        std::string expected;  // relative to the test folder; empty: cancelled
    };
    const Case cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"plan"}, "plan.dxf"},
        {{"plan.v2"}, "plan.v2"},
        {{"dir.x/plan"}, "dir.x/plan.dxf"},
    };
    for (const Case& c : cases) {
        TestContext t;
        // The folder has to exist for dir.x/plan to be a place the file can be saved.
        std::filesystem::create_directory(t.folder / "dir.x");
        // An empty answer stays an empty string instead of being joined to the folder, so it acts
        // as a dialog left blank.
        for (const auto& answer : c.answers) t.ui.FileChoices.push_back(answer.empty() ? "" : t.folder / answer);
        CadOpenDrawing(t.ctx, CadDevice::Dxf);
        // The DXF save dialog appears in every case, the cancelled ones included.
        EXPECT_TRUE(t.ui.Saw("save: DXF"));
        if (c.expected.empty()) {
            EXPECT_TRUE(t.ctx.AbortFlag);
            EXPECT_EQ(t.ctx.cad.OutputFileName, "");
            // The drawing code goes on until it tests the flag; nothing is written.
            CadBeginEntities(t.ctx);
            CadLine(t.ctx, 0, 0, 1, 1);
            CadCloseDrawing(t.ctx);
            continue;
        }
        EXPECT_FALSE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ctx.cad.OutputFileName, t.folder / c.expected);
        CadCloseDrawing(t.ctx);
        // Finding the end marker shows that closing wrote a complete file under the chosen name.
        EXPECT_NE(ReadFile(t.folder / c.expected).find("EOF"), std::string::npos) << c.expected;
    }
}

TEST(CadOpenDrawing, BatchRunNamesTheFileAfterTheProject) {
    // In a batch run no dialog is shown: the file takes the project name plus the device's
    // extension, here "ring" for each of the three file devices.
    for (CadDevice device : {CadDevice::Dxf, CadDevice::Iges, CadDevice::TextList}) {
        TestContext t;
        PrepareBatchCad(t, "ring");
        CadOpenDrawing(t.ctx, device);
        EXPECT_FALSE(t.ctx.AbortFlag);
        EXPECT_EQ(t.ctx.cad.OutputFileName, t.folder / ("ring" + CadFileExtension(device)));
        EXPECT_TRUE(t.ui.Shown.empty());
        CadCloseDrawing(t.ctx);
    }
}

TEST(CadOpenDrawing, DeviceZeroAsksAndCancelStops) {
    TestContext t;
    PrepareBatchCad(t);
    CadOpenDrawing(t.ctx, CadDevice::Ask);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The device question is shown once; with no queued answer it counts as a cancel and sets the
    // abort flag.
    ASSERT_EQ(t.ui.ChoicesShown.size(), 1u);
    EXPECT_EQ(t.ui.ChoicesShown[0].entries.at(2), "Kontrollausgabe auf Bildschirm");

    TestContext chosen;
    PrepareBatchCad(chosen);
    // Answer 5 chooses the text list, which goes to sample.txt under the batch project.
    chosen.ui.Choices.push_back(5);
    CadOpenDrawing(chosen.ctx, CadDevice::Ask);
    EXPECT_FALSE(chosen.ctx.AbortFlag);
    EXPECT_EQ(chosen.ctx.cad.Device, CadDevice::TextList);
    CadCloseDrawing(chosen.ctx);
    // No entities section was begun, so the list holds only its end marker.
    EXPECT_EQ(ReadFile(chosen.folder / "sample.txt"), "EOF\r\n");
}

TEST(CadOpenDrawing, UnknownDeviceIsRefused) {
    TestContext t;
    PrepareBatchCad(t);
    // Number 9 maps to no usable device; the refusal is a single error that names the number, and
    // the drawing aborts.
    CadOpenDrawing(t.ctx, CadDeviceOfNumber(9));
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: CAD-Code 9 ?"});
}

TEST(CadLayer, NumbersAbove31FoldInto16To31) {
    // Every case above 31 lands on 16 + layer % 16, e.g. 40 gives 16 + 8 = 24 and 100 gives 16 + 4
    // = 20; a negative layer gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {31, 31}, {32, 16}, {40, 24}, {47, 31}, {100, 20}, {-3, 0}};
    for (auto [layer, folded] : cases) EXPECT_EQ(CadFoldLayer(layer), folded) << layer;
    TestContext t;
    const std::string dxf = Draw(t, CadDevice::Dxf, [](AppContext& ctx) {
        CadSetLayer(ctx, 40);
        CadLine(ctx, 0, 0, 1, 1);
    });
    // The LINE's layer group 8 carries 24, the folded number, not the 40 that was set.
    EXPECT_NE(dxf.find("LINE\r\n  8\r\n24\r\n"), std::string::npos);
}

TEST(CadLayer, ScreenLayersSetStyleColourAndWidth) {
    TestContext t;
    t.ctx.settings.LayerColors = {2, 3, 4, 5, 6};
    t.ctx.settings.LayerPenWidths = {3, 4, 1, 1, 2, 5};
    // Index 3 of the 16-to-31 arrays is layer 19 and index 14 is layer 30.
    t.ctx.settings.LayerColors16to31[3] = 9;     // layer 19
    t.ctx.settings.PenWidths16to31[3] = 60;      // out of 2..50: width 1
    t.ctx.settings.PenWidths16to31[14] = 7;      // layer 30
    const auto records = ScreenRecords(t, [](AppContext& ctx) {
        CadSetLayer(ctx, 1);
        CadSetLayer(ctx, 2);
        CadSetLayer(ctx, 0);
        CadSetLayer(ctx, 10);  // keeps the colour
        CadSetLayer(ctx, 19);
        CadSetLayer(ctx, 30);
    });
    // Not every layer call yields style, colour and width records. Layer 10 adds none. Layer 19's
    // out-of-range width falls back to the 1 that layer 0 already left, so it adds only its
    // colour.
    const std::vector<std::string> expected = {
        "11;2", "8;14", "12;4",           // layer 1: dash-dot, colour 2, width 4
        "11;3", "8;10", "12;1",           // layer 2: dashed, colour 3, width 1
        "11;0", "8;12",                   // layer 0: solid, colour 1, width 1
        "8;2",                            // layer 19: colour 9
        "8;8", "12;7",                    // layer 30: colour 15, width 7
    };
    EXPECT_EQ(records, expected);
}

// The text is 4 characters × height 5 × width factor 1 = 20 long. Centring moves x from 100 to 90
// and right alignment to 80; vertical 1 lowers y by half the height to 47.5, vertical 2 by the
// full height to 45.
TEST(CadText, PlacementByAlignment) {
    struct Case {
        int horizontal, vertical;
        const char* record;
    };
    // Four characters, height 5, width factor 1: 20 units long.
    const Case cases[] = {
        {0, 0, "TEXT\t100.000000\t50.000000\tABCD"}, {1, 0, "TEXT\t90.000000\t50.000000\tABCD"},
        {2, 0, "TEXT\t80.000000\t50.000000\tABCD"},  {0, 1, "TEXT\t100.000000\t47.500000\tABCD"},
        {1, 2, "TEXT\t90.000000\t45.000000\tABCD"},
    };
    for (const Case& c : cases) {
        TestContext t;
        const auto records = ListRecords(t, [&](AppContext& ctx) {
            // Equal second and third sizes give width factor 1; in the DXF tests 2.5 and 3.5 give
            // 0.714.
            CadSetTextStyle(ctx, 2, 5, 5, 0);
            CadSetTextAlign(ctx, c.horizontal, c.vertical);
            CadText(ctx, "ABCD", 100, 50);
            // An empty text writes no record, since each case expects exactly one.
            CadText(ctx, "", 0, 0);
        });
        EXPECT_EQ(records, std::vector<std::string>{c.record}) << c.horizontal << c.vertical;
    }
}

TEST(CadText, TextsAreConvertedByTheCadTextModeExceptOnScreen) {
    const std::string text = "H\x94he \xF1" "0,1";
    struct Case {
        int mode;
        std::string written;
    };
    const Case cases[] = {
        {1, "H\xF6he \xB1" "0,1"}, {2, "H\xF6he \xB1" "0,1"}, {3, "Hoehe +/-0,1"}, {0, "H\xF6he \xB1" "0,1"}};
    for (const Case& c : cases) {
        TestContext t;
        t.ctx.settings.CadTextMode = c.mode;
        const std::string dxf = Draw(t, CadDevice::Dxf, [&](AppContext& ctx) { CadText(ctx, text, 0, 0); });
        EXPECT_NE(dxf.find("  1\r\n" + c.written + "\r\n"), std::string::npos) << c.mode;
        const auto screen = ScreenRecords(t, [&](AppContext& ctx) { CadText(ctx, text, 0, 0); });
        // Whatever the mode, the screen record carries the text exactly as given.
        EXPECT_EQ(screen, std::vector<std::string>{"6;0;0;" + text}) << c.mode;
        // The screen's block files keep the text as the screen shows it.
        std::string blockFile;
        ScreenRecords(t, [&](AppContext& ctx) {
            CadBeginBlocks(ctx);
            CadBeginBlock(ctx, "T");
            CadText(ctx, text, 0, 0);
            CadEndBlock(ctx);
            CadEndBlocks(ctx);
            // The block file is read while the block section and the drawing are still open.
            blockFile = ReadFile(t.folder / "$T.dx$");
        });
        EXPECT_NE(blockFile.find("  1\r\n" + text + "\r\n"), std::string::npos) << c.mode;
    }
}

TEST(CadText, GermanLettersReadAsTypedByOtherPrograms) {
    // "Änderung Höhe ±0,1" as this program holds it (CP850).
    const std::string text = "\x8E" "nderung H\x94he \xF1" "0,1";
    struct Case {
        int mode;
        std::string utf8;
    };
    const Case cases[] = {{1, "Änderung Höhe ±0,1"}, {2, "Änderung Höhe ±0,1"}, {3, "Aenderung Hoehe +/-0,1"}};
    // ezdxf counts as present when python3 can import it.
    const bool ezdxf = RunCommand("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null").exitCode == 0;
    const std::string igesReader = IgesReader();
    // The test is skipped only when both readers are missing; each reader that is present checks
    // the texts on its own.
    if (!ezdxf && igesReader.empty()) GTEST_SKIP() << "neither ezdxf nor the IGES reader installed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestContext t;
        t.ctx.settings.CadTextMode = c.mode;
        const auto draw = [&](AppContext& ctx) { CadText(ctx, text, 0, 0); };
        if (ezdxf) {
            Draw(t, CadDevice::Dxf, draw);
            // Each text is printed in brackets and encoded as UTF-8, so blanks at its ends stay
            // visible and the console's encoding plays no part.
            const std::string script =
                "import sys, ezdxf\n"
                "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'):\n"
                "    sys.stdout.buffer.write(('[' + e.dxf.text + ']\\n').encode('utf-8'))\n";
            const CommandResult read =
                RunCommand("/usr/bin/python3 -c " + Quoted(script) + " " + Quoted(t.folder / "sample.dxf"));
            EXPECT_NE(read.out.find("[" + c.utf8 + "]"), std::string::npos) << read.out;
        }
        if (!igesReader.empty()) {
            Draw(t, CadDevice::Iges, draw);
            const CommandResult read = RunCommand(Quoted(igesReader) + " " + Quoted(t.folder / "sample.igs"));
            // Open CASCADE hands the bytes over as they stand: the Windows code page.
            const CommandResult windows = RunCommand("printf '%s' " + Quoted(c.utf8) + " | iconv -f UTF-8 -t CP1252");
            EXPECT_NE(read.out.find("text [" + windows.out + "]"), std::string::npos) << read.out;
        }
    }
}

// Each text line sits 4 below the previous one (100, 96, 92, 88) at height 2.5, starting from the
// CadMoveTo point.
TEST(CadText, TextLinesMoveDownAndCarryUnits) {
    TestContext t;
    // Units 1 writes imperial units: 25.4 mm becomes 1 in, and 100 N becomes 22.48 lbf (100 /
    // 4.448).
    t.ctx.settings.Units = 1;
    const auto records = ListRecords(t, [](AppContext& ctx) {
        CadSetTextStyle(ctx, 2, 2.5, 2.5, 0);
        CadMoveTo(ctx, 10, 100);
        CadTextLength(ctx, "De", 25.4);
        CadTextForce(ctx, "F1", 100);
        // The units setting is read at each call, so switching back to 0 mid-drawing gives mm and
        // N/mm for the later lines.
        ctx.settings.Units = 0;
        CadTextLength(ctx, "t", 0.5);
        CadTextRate(ctx, "R", 12.5);
    });
    const std::vector<std::string> expected = {
        "TEXT\t10.000000\t100.000000\tDe = 1 in",
        "TEXT\t10.000000\t96.000000\tF1 = 22.48 lbf",
        "TEXT\t10.000000\t92.000000\tt = 0.5 mm",
        "TEXT\t10.000000\t88.000000\tR = 12.5 N/mm",
    };
    EXPECT_EQ(records, expected);
}

TEST(CadArc, RadiusZeroProducesNothingOnAnyDevice) {
    for (CadDevice device : {CadDevice::Dxf, CadDevice::Iges, CadDevice::TextList}) {
        TestContext t;
        // A fresh context gives the reference file, so nothing from the first drawing reaches it.
        TestContext reference;
        // A radius-0 arc must add no bytes: the file with it is compared with an empty drawing's
        // file in size and in its last 20 bytes.
        const std::string withArc = Draw(t, device, [](AppContext& ctx) { CadArc(ctx, 5, 5, 0, 90, 0); });
        const std::string empty = Draw(reference, device, [](AppContext&) {});
        EXPECT_EQ(withArc.substr(withArc.size() - 20), empty.substr(empty.size() - 20))
            << CadDeviceNumber(device);
        EXPECT_EQ(withArc.size(), empty.size()) << CadDeviceNumber(device);
    }
    TestContext t;
    // On screen the same arc adds no display record.
    EXPECT_TRUE(ScreenRecords(t, [](AppContext& ctx) { CadArc(ctx, 5, 5, 0, 90, 0); }).empty());
}

TEST(CadPolyline, EmulatedAsLinesAndArcs) {
    TestContext t;
    const Real quarter = 3.14159265358979323846L / 2;
    // In the text list the polyline comes out as LINE and ARC records, shifted by the origin (100,
    // 0).
    const auto records = ListRecords(t, [&](AppContext& ctx) {
        CadSetOrigin(ctx, 100, 0);
        CadPolylineBegin(ctx, 1);
        CadVertex(ctx, 0, 0, 0);
        // The third value is the turning angle to the next vertex; a positive one turns
        // counter-clockwise.
        CadVertex(ctx, 10, 0, quarter);   // quarter circle to the next vertex
        CadVertex(ctx, 20, 10, -quarter); // clockwise back to the first
        CadPolylineEnd(ctx);
    });
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "LINE\t100.000000\t0.000000\t110.000000\t0.000000");
    // From (110, 0) to (120, 10) the chord is 10√2. Turning 90° gives radius 10√2 / (2 sin 45°) =
    // 10 and centre (110, 10) on the left, so the start angle is -90 and the end angle 0.
    EXPECT_EQ(records[1], "ARC\t110.000000\t10.000000\t10.000000\t-90.000000\t0.000000");
    // Closing segment from (20, 10) to (0, 0) turning clockwise by 90 degrees: drawn as the
    // counter-clockwise arc from the first point to the last.
    EXPECT_EQ(records[2].rfind("ARC\t", 0), 0u) << records[2];
}

TEST(CadPolyline, OpenPolylineOnScreenHasNoClosingSegment) {
    TestContext t;
    const auto records = ScreenRecords(t, [](AppContext& ctx) {
        // Flag 0 leaves the polyline open: three vertices give two screen lines and no segment
        // back to the first.
        CadPolylineBegin(ctx, 0);
        CadVertex(ctx, 0, 0, 0);
        CadVertex(ctx, 10, 0, 0);
        CadVertex(ctx, 10, 10, 0);
        CadPolylineEnd(ctx);
    });
    EXPECT_EQ(records, (std::vector<std::string>{"4;0;0;10;0", "4;10;0;10;10"}));
}

TEST(CadPolyline, ScreenBlockFilesTakeLinesAndArcs) {
    TestContext t;
    const Real quarter = 3.14159265358979323846L / 2;
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    CadBeginBlocks(t.ctx);
    CadBeginBlock(t.ctx, "P");
    // Flag 1 closes the polyline. The last vertex's zero angle makes the closing segment a line,
    // hence LINE, ARC, LINE.
    CadPolylineBegin(t.ctx, 1);
    CadVertex(t.ctx, 0, 0, 0);
    CadVertex(t.ctx, 10, 0, quarter);
    CadVertex(t.ctx, 20, 10, 0);
    CadPolylineEnd(t.ctx);
    CadEndBlock(t.ctx);
    // The replay of a block file draws a polyline's arcs through the bulge; lines and arcs
    // reach the screen as they were drawn.
    std::vector<std::string> records;
    // Only entity type names are counted. No POLYLINE or VERTEX shows up, because the block file
    // holds the polyline as separate lines and arcs.
    for (const std::string& line : FileLines(ReadFile(t.folder / "$P.dx$")))
        if (line == "LINE" || line == "ARC" || line == "POLYLINE" || line == "VERTEX")
            records.push_back(line);
    EXPECT_EQ(records, (std::vector<std::string>{"LINE", "ARC", "LINE"}));
    CadEndBlocks(t.ctx);
    CadCloseDrawing(t.ctx);
}

TEST(CadPolyline, ArcBetweenCoincidingVerticesIsReportedAndLeftOut) {
    TestContext t;
    const auto records = ListRecords(t, [](AppContext& ctx) {
        // The first vertex asks for an arc to a vertex at the same point. That arc is reported
        // once in the messages and dropped, while the line to (8, 5) is still written.
        CadPolylineBegin(ctx, 0);
        CadVertex(ctx, 5, 5, 1);
        CadVertex(ctx, 5, 5, 0);
        CadVertex(ctx, 8, 5, 0);
        CadPolylineEnd(ctx);
    });
    EXPECT_EQ(records, std::vector<std::string>{"LINE\t5.000000\t5.000000\t8.000000\t5.000000"});
    EXPECT_EQ(t.ctx.messages.Lines, std::vector<std::string>{"GetArcCenter l12=0"});
}

// The border around the extents on the sheets (screen and plot), the footer on the screen only.
TEST(CadSetExtents, SheetsGetTheBorderAndTheScreenTheFooter) {
    struct Case {
        CadDevice device;
        int borderLines;
        bool footer;
    };
    // Only the sheets, plotter and screen, get the 4 border lines; the file devices get none, and
    // only the screen gets the footer.
    for (const Case& c : {Case{CadDevice::Dxf, 0, false}, Case{CadDevice::Iges, 0, false},
                          Case{CadDevice::TextList, 0, false}, Case{CadDevice::Plotter, 4, false},
                          Case{CadDevice::Screen, 4, true}}) {
        TestContext t;
        PrepareBatchCad(t);
        t.ctx.settings.PrintBorder = true;
        CadOpenDrawing(t.ctx, c.device);
        ASSERT_FALSE(t.ctx.AbortFlag);
        CadSetExtents(t.ctx, 0, 0, 400, 300);
        // The display texts are taken before the drawing is closed.
        const std::vector<std::string> screen = DisplayTexts(t.ctx.display);
        CadCloseDrawing(t.ctx);
        int lines = 0;
        bool footer = false;
        if (c.device == CadDevice::Screen) {
            for (const std::string& record : screen) {
                // On screen, "4;" records are lines and "6;" records are texts.
                lines += record.rfind("4;", 0) == 0;
                footer =
                    footer || (record.rfind("6;", 0) == 0 && record.find(" - ZOLTREM ") != std::string::npos);
            }
        } else {
            // The plotter writes its fixed kalipen.dxf; the other devices write the batch
            // project's sample file with their own extension.
            const std::string file =
                ReadFile(c.device == CadDevice::Plotter ? t.folder / "kalipen.dxf"
                                                        : t.folder / ("sample" + CadFileExtension(c.device)));
            for (std::size_t p = file.find("LINE"); p != std::string::npos; p = file.find("LINE", p + 1))
                ++lines;
            footer = file.find(" - ZOLTREM ") != std::string::npos;
        }
        EXPECT_EQ(lines, c.borderLines) << CadDeviceNumber(c.device);
        EXPECT_EQ(footer, c.footer) << CadDeviceNumber(c.device);
    }
}

TEST(CadDimension, DeviationTexts) {
    struct Case {
        const char* upper;
        const char* lower;
        std::vector<std::string> texts;  // after the dimension text: offset from the line and text
    };
    // Equal upper and lower magnitudes give one text at 1.25 with a prefix byte. Unequal ones put
    // the lower at 0.5 and the upper at 2.5, and a positive value gets a plus sign only when both
    // are given. A zero or empty deviation writes no text, and a lone 0.2 stays unsigned.
    const Case cases[] = {
        {"0.1", "-0.1", {"1.250000\t\xF1" "0.1"}},
        {"0.1", "-0.2", {"0.500000\t-0.2", "2.500000\t+0.1"}},
        {"+0.1", "0.05", {"0.500000\t+0.05", "2.500000\t+0.1"}},
        {"0", "0", {}},
        {"0", "-0.1", {"0.500000\t-0.1"}},
        {"", "-0.1", {"0.500000\t-0.1"}},
        {"0.2", "", {"2.500000\t0.2"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        TestContext t;
        const auto records = ListRecords(t, [&](AppContext& ctx) {
            // The dimension places its own texts, and the check at the end shows that the
            // alignment set here is back in place afterwards.
            CadSetTextAlign(ctx, 1, 1);  // dimensions place their texts themselves
            CadDimensionH(ctx, "40", c.upper, c.lower, 10, 10, 50, 10, 0);
        });
        std::vector<std::string> texts;
        for (const std::string& record : records)
            if (record.rfind("TEXT\t", 0) == 0) {
                // "TEXT\t" is 5 characters, so the next tab ends the x field and the rest is y and
                // text.
                const std::size_t y = record.find('\t', 5) + 1;
                texts.push_back(record.substr(y));
            }
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "1.000000\t40");
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), c.texts) << c.upper << " " << c.lower;
        EXPECT_EQ(t.ctx.cad.AlignHorizontal, 1);
    }
}

TEST(CadDimension, ShortSpansPutTheArrowsOutside) {
    struct Case {
        Real span, scale;
        bool outside;
    };
    // Going by the cases, a span of 10 × scale or less puts the arrows outside (10 at scale 1, 20
    // at scale 2), and a longer span keeps them inside.
    for (const Case& c : {Case{10, 1, true}, Case{10.5, 1, false}, Case{20, 2, true}, Case{21, 2, false}}) {
        TestContext t;
        const auto records = ListRecords(t, [&](AppContext& ctx) {
            CadSetScale(ctx, c.scale);
            CadDimensionH(ctx, "X", "", "", 0, 10, c.span, 10, 0);
        });
        // The first arrow points along +x from its tip: at the left end inside the span, at
        // the right end (after the exchange) outside it.
        std::vector<Real> solid;
        for (const std::string& record : records)
            if (record.rfind("SOLID\t", 0) == 0) {
                // Position 5 is the tab after "SOLID"; each number is read after a tab, giving 8
                // numbers for the four corners.
                std::size_t p = 5;
                while (p != std::string::npos) {
                    solid.push_back(std::stold(record.substr(p + 1)));
                    p = record.find('\t', p + 1);
                }
                break;
            }
        ASSERT_EQ(solid.size(), 8u);
        EXPECT_EQ(solid[0], c.outside ? c.span : 0) << c.span;
        // The fourth corner's x lies 3.5 × scale from the tip, e.g. 7 at scale 2.
        EXPECT_NEAR(solid[6], solid[0] + 3.5 * c.scale, 1e-6) << c.span;
    }
}

TEST(CadPlotter, WritesThePlotFileAndStartsTheProgram) {
    TestContext t;
    // PlotterLineSelected 2 picks index 1 of the command lines. The three expected arguments show
    // that the doubled blank in the line makes no empty argument.
    t.ctx.settings.PlotterCommandLines[1] = "/opt/plot/wkalipen  kalipen.dxf /M1.0";
    t.ctx.cad.PlotterLineSelected = 2;
    CadOpenDrawing(t.ctx, CadDevice::Plotter);
    ASSERT_FALSE(t.ctx.AbortFlag);
    const std::string plotFile = t.folder / "kalipen.dxf";
    // The info message appears at open, before any entity is written.
    EXPECT_TRUE(t.ui.Saw("info: " + plotFile + " wird geplottet.."));
    CadSetExtents(t.ctx, 0, 0, 10, 10);
    CadBeginEntities(t.ctx);
    CadLine(t.ctx, 0, 0, 10, 10);
    CadCloseDrawing(t.ctx);
    // Closing finishes the plot file with ENDSEC and EOF and starts the plot program exactly once.
    EXPECT_NE(ReadFile(plotFile).find("ENDSEC\r\n  0\r\nEOF\r\n"), std::string::npos);
    ASSERT_EQ(t.ui.StartedPrograms.size(), 1u);
    EXPECT_EQ(t.ui.StartedPrograms[0], (std::vector<std::string>{"/opt/plot/wkalipen", "kalipen.dxf", "/M1.0"}));
}

}  // namespace
}  // namespace doza::test
