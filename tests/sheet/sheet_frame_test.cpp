// The sheet of the production drawing: frame, title block, change rows, texts, margin lines,
// maker line and logo; the drawing texts form.
#include <gtest/gtest.h>

#include "cad/cad_layer.h"
#include "drawing/drawing_texts.h"
#include "drawing/sheet_frame.h"
#include "report/date_time.h"
#include "support/cad_files.h"
#include "support/dxf_reader.h"
#include "support/external_tools.h"

namespace doza::test {
namespace {

// Draws the frame with name, second line and number, and returns the DXF entities written.
std::vector<DxfEntity> DrawSheet(TestContext& t) {
    return DrawToDxf(t, [](AppContext& ctx) { DrawSheetFrame(ctx, "Wellfeder", "Zweite Zeile", "Z-4711"); });
}

// Entry j: text "Aenderung j", a date from j % 10 (j = 12 gives "02.01.2024"), author "ab", last
// field empty.
ChangeEntry Change(int j) {
    return {"Aenderung " + std::to_string(j), "0" + std::to_string(j % 10) + ".01.2024", "ab", ""};
}

TEST(SheetFrame, FrameTitleBlockAndSheetEdgeOnTheirLayers) {
    TestContext t;
    const auto all = DrawSheet(t);
    // Sheet edge 210 x 297 and the drawing frame, each drawn as four lines.
    EXPECT_TRUE(HasLine(all, 0, 0, 0, 297, "3"));
    EXPECT_TRUE(HasLine(all, 0, 297, 210, 297, "3"));
    EXPECT_TRUE(HasLine(all, 210, 297, 210, 0, "3"));
    // The frame sits inside the sheet: x from 18 to 205, y from 5 to 292.
    EXPECT_TRUE(HasLine(all, 18, 5, 18, 292, "5"));
    EXPECT_TRUE(HasLine(all, 205, 292, 205, 5, "5"));
    // Top rule of the title block at y 43, from which the change and approval rules count down.
    EXPECT_TRUE(HasLine(all, 18, 43, 205, 43, "5"));
    // On layer 4, from y 9.4 up to 22 at x 192.
    EXPECT_TRUE(HasLine(all, 192, 9.4, 192, 22, "4"));
    // A 15-long line at mid-height, 297 / 2 = 148.5, starting at the left sheet edge.
    EXPECT_TRUE(HasLine(all, 0, 148.5, 15, 148.5, "3"));
    // Eight change-table rules and four approval rules, 4.2 apart below the title block's top.
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(HasLine(all, 18, 43 - 4.2 * i, 73, 43 - 4.2 * i, "3")) << i;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(HasLine(all, 73, 43 - 4.2 * i, 116, 43 - 4.2 * i, "3")) << i;
    // No fifth approval rule at y 22 (43 - 21).
    EXPECT_FALSE(HasLine(all, 73, 43 - 4.2 * 5, 116, 43 - 4.2 * 5));
    // Drawing the frame sets DrawingKind to 2.
    EXPECT_EQ(t.ctx.cad.DrawingKind, 2);
}

// Where a text must start, with its height, rotation and layer.
struct TextCase {
    std::string text;
    double x, y, height, rotation;
    std::string layer;
};

TEST(SheetFrame, FixedTextsNoticesAndDrawingTexts) {
    TestContext t;
    // The settings' fourth-row label is the text drawn in the fourth approval row.
    t.ctx.settings.FourthRowLabel = "Frei";
    const auto all = DrawSheet(t);
    // The file carries the texts in the Windows code page.
    const std::vector<TextCase> cases = {
        {"Zust.", 19, 6, 1.6, 0, "3"},
        {"\xC4" "nderung", 30, 6, 1.6, 0, "3"},
        {"Bearb.", 74, 35.6, 1.8, 0, "3"},
        {"Frei", 74, 23.2, 1.8, 0, "3"},
        {"Bl.", 200, 10.4, 1.8, 0, "3"},
        {"Copying of this document and giving it to other and the use", 4, 10, 1.8, 90, "3"},
        {"erteilung oder Gebrauchsmuster-Eintragung vorbehalten.", 14.8, 200, 1.8, 90, "3"},
        {"nicht ausdr\xFC" "cklich zugestanden. Zuwiderhandlungen verpflich-", 9.4, 200, 1.8, 90, "3"},
        {"Wellfeder", 120, 32.5, 5, 0, "5"},
        {"Z-4711", 120, 12, 5, 0, "5"},
        {"Zweite Zeile", 120, 25, 3.5, 0, "5"},
    };
    // Each text, found by its content, must start at its point with its height, rotation and
    // layer; the margin notices are turned 90 degrees.
    for (const auto& c : cases) {
        const DxfEntity* e = FindText(all, c.text);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_NEAR(e->points[0].x, c.x, 1e-4) << c.text;
        EXPECT_NEAR(e->points[0].y, c.y, 1e-4) << c.text;
        EXPECT_NEAR(e->height, c.height, 1e-4) << c.text;
        EXPECT_NEAR(e->rotation, c.rotation, 1e-4) << c.text;
        EXPECT_EQ(e->layer, c.layer) << c.text;
    }
}

TEST(SheetFrame, ApprovalValuesAndReplacementTextsOnlyWhenGiven) {
    TestContext t;
    DrawingInfo& info = t.ctx.docs.Info;
    // The drawn date and name fill the first approval row, the FourthRow values the fourth.
    info.Drawn = {"01.02.2024", "Meier"};
    info.FourthRow = {"03.04.2024", "Huber"};
    info.Replaces = "Z-0815";
    auto all = DrawSheet(t);
    ASSERT_NE(FindText(all, "Meier"), nullptr);
    // Same y as "Bearb.", so the name shares that row.
    EXPECT_NEAR(FindText(all, "Meier")->points[0].y, 35.6, 1e-4);
    ASSERT_NE(FindText(all, "03.04.2024"), nullptr);
    // The fourth row's date stands at (83.5, 23.0), right of the label and 0.2 below its 23.2.
    EXPECT_NEAR(FindText(all, "03.04.2024")->points[0].x, 83.5, 1e-4);
    EXPECT_NEAR(FindText(all, "03.04.2024")->points[0].y, 23.0, 1e-4);
    // A replaced number is drawn with its prefix at x 118.
    const DxfEntity* replaces = FindText(all, "Ersatz f\xFCr Z-0815");
    ASSERT_NE(replaces, nullptr);
    EXPECT_NEAR(replaces->points[0].x, 118, 1e-4);
    // With no replacing number, no text starts with "Ersetzt durch".
    for (const auto& e : OfType(all, "TEXT")) EXPECT_NE(e.text.rfind("Ersetzt durch", 0), 0u);
}

struct ChangeCase {
    const char* name;
    int entries;
    int style;
    std::vector<std::string> indexes;  // bottom row first
};

class ChangeRows : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRows, LastEightEntriesGrowUpwardsWithTheirIndex) {
    const ChangeCase& c = GetParam();
    TestContext t;
    // The style picks lower-case letters, numbers or capitals.
    t.ctx.settings.ChangeIndexStyle = c.style;
    for (int j = 1; j <= c.entries; ++j) t.ctx.docs.Changes.push_back(Change(j));
    const auto all = DrawSheet(t);
    std::vector<std::string> indexes;
    for (std::size_t k = 1; k <= c.indexes.size(); ++k) {
        // Row k's index sits at y 6.5 + 4.2k: row 1 at 10.7, row 8 at 40.1.
        const double y = 6.5 + 4.2 * static_cast<double>(k);
        for (const auto& e : OfType(all, "TEXT"))
            if (Near(e.points[0].x, 21) && Near(e.points[0].y, y)) {
                indexes.push_back(e.text);
                EXPECT_EQ(e.layer, "3");
                EXPECT_NEAR(e.height, 1.7, 1e-4);
            }
    }
    EXPECT_EQ(indexes, c.indexes);
    // Nothing above the eighth row.
    for (const auto& e : OfType(all, "TEXT")) EXPECT_FALSE(Near(e.points[0].x, 21) && e.points[0].y > 41);
    if (c.entries == 0) return;
    // Only the last eight are drawn: 12 entries start at entry 5 (12 - 7).
    const int first = c.entries <= 8 ? 1 : c.entries - 7;
    const DxfEntity* text = FindText(all, "Aenderung " + std::to_string(first));
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->points[0].x, 27, 1e-4);
    // The oldest shown entry fills the bottom row at (27, 10.7).
    EXPECT_NEAR(text->points[0].y, 10.7, 1e-4);
    // The entry before it is not drawn; with first = 1 the name "Aenderung 0" exists in no case.
    const DxfEntity* older = FindText(all, "Aenderung " + std::to_string(first - 1));
    EXPECT_EQ(older, nullptr);
}

// Unknown style 7 falls back to lower-case letters; twelve capitals run E to L, the letter
// following the entry's number rather than its row.
INSTANTIATE_TEST_SUITE_P(
    Entries, ChangeRows,
    ::testing::Values(ChangeCase{"None", 0, 0, {}}, ChangeCase{"LowerCaseLetters", 3, 0, {"a", "b", "c"}},
                      ChangeCase{"Numbers", 3, 1, {"1", "2", "3"}}, ChangeCase{"CapitalLetters", 3, 2, {"A", "B", "C"}},
                      ChangeCase{"UnknownStyleAsLetters", 2, 7, {"a", "b"}},
                      ChangeCase{"TwelveShowFiveToTwelve", 12, 1, {"5", "6", "7", "8", "9", "10", "11", "12"}},
                      ChangeCase{"TwelveAsCapitals", 12, 2, {"E", "F", "G", "H", "I", "J", "K", "L"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetFrame, FreeTextWithoutHeightKeepsThePreviousStyle) {
    TestContext t;
    DrawingInfo& info = t.ctx.docs.Info;
    info.FreeTextCount = 2;
    info.FreeTexts[0] = {50, 100, 4, 30, "Erster"};
    // The second text gives height and rotation as 0.
    info.FreeTexts[1] = {50, 90, 0, 0, "Zweiter"};
    const auto all = DrawSheet(t);
    const DxfEntity* first = FindText(all, "Erster");
    const DxfEntity* second = FindText(all, "Zweiter");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->height, 4, 1e-4);
    EXPECT_NEAR(first->rotation, 30, 1e-4);
    // It takes the 4 and 30 of the text before, while its own y of 90 stays.
    EXPECT_NEAR(second->height, 4, 1e-4);
    EXPECT_NEAR(second->rotation, 30, 1e-4);
    EXPECT_NEAR(second->points[0].y, 90, 1e-4);
}

struct MarginCase {
    const char* name;
    bool hideMaker, hideFile, hideDate;
};

class MarginLines : public ::testing::TestWithParam<MarginCase> {};

TEST_P(MarginLines, MakerLineFileNameAndDateFollowTheirSwitches) {
    const MarginCase& c = GetParam();
    TestContext t;
    t.ctx.settings.HideMakerLine = c.hideMaker;
    t.ctx.settings.HideFileName = c.hideFile;
    t.ctx.settings.HideDateTime = c.hideDate;
    const auto all = DrawSheet(t);
    const DxfEntity* maker = FindText(all, "ZOLTREM   ZEL13 - Wellfedern  V1.8");
    EXPECT_EQ(maker != nullptr, !c.hideMaker);
    if (maker) {
        // Above the sheet, inside the sheet extents.
        EXPECT_NEAR(maker->points[0].x, 1, 1e-4);
        EXPECT_NEAR(maker->points[0].y, 300, 1e-4);
        EXPECT_NEAR(maker->height, 3.5, 1e-4);
    }
    bool file = false, date = false;
    for (const auto& e : OfType(all, "TEXT")) {
        // The file name at (18, 1) is the full path of probe.z13.
        if (Near(e.points[0].x, 18) && Near(e.points[0].y, 1)) {
            file = true;
            EXPECT_EQ(e.text, t.folder / "probe.z13");
            EXPECT_NEAR(e.height, 1.5, 1e-4);
        }
        // The date at (186, 1) starts with today's text and a blank.
        if (Near(e.points[0].x, 186) && Near(e.points[0].y, 1)) {
            date = true;
            EXPECT_EQ(e.text.rfind(TodayText(t.ctx.settings) + " ", 0), 0u);
        }
    }
    EXPECT_EQ(file, !c.hideFile);
    EXPECT_EQ(date, !c.hideDate);
}

INSTANTIATE_TEST_SUITE_P(Switches, MarginLines,
                         ::testing::Values(MarginCase{"AllShown", false, false, false},
                                           MarginCase{"NoMaker", true, false, false},
                                           MarginCase{"NoFileName", false, true, false},
                                           MarginCase{"NoDateTime", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetFrame, NothingWhileAborted) {
    TestContext t;
    const auto all = DrawToDxf(t, [](AppContext& ctx) {
        // AbortFlag is set only around the frame call and cleared before DrawToDxf goes on.
        ctx.AbortFlag = true;
        DrawSheetFrame(ctx, "A", "B", "C");
        ctx.AbortFlag = false;
    });
    EXPECT_TRUE(all.empty());
}

TEST(SheetFrame, ExtentsReachAboveTheMakerLine) {
    TestContext t;
    PrepareBatchCad(t, "extents");
    CadOpenDrawing(t.ctx, CadDevice::TextList);
    SheetExtents(t.ctx);
    CadCloseDrawing(t.ctx);
    const std::string list = ReadFile(t.folder / "extents.txt");
    // The list opens with MINMAX: 5 beyond the sheet's 0 to 210 in x, 5 below it, and up to 310,
    // above the maker line at 300.
    EXPECT_EQ(list.rfind("MINMAX\t-5.000000\t-5.000000\t225.000000\t310.000000\r\n", 0), 0u) << list;
}

// The sheet as the block of a production drawing, judged by an independent DXF reader.
TEST(SheetFrame, SheetBlockLoadsInAnIndependentReader) {
    TestContext t;
    t.ctx.docs.Changes = {Change(1), Change(2)};
    t.ctx.docs.Info.FreeTextCount = 1;
    t.ctx.docs.Info.FreeTexts[0] = {40, 80, 3, 0, "Frei"};
    PrepareBatchCad(t, "sheet");
    // The calls keep the DXF section order: extents, tables, the blocks with the frame block, then
    // the entities with one insert.
    CadOpenDrawing(t.ctx, CadDevice::Dxf);
    SheetExtents(t.ctx);
    CadWriteTables(t.ctx, 2);
    CadBeginBlocks(t.ctx);
    CadBeginBlock(t.ctx, "frame_1");
    DrawSheetFrame(t.ctx, "Wellfeder", "Zeile 2", "Z-1");
    CadEndBlock(t.ctx);
    CadEndBlocks(t.ctx);
    CadBeginEntities(t.ctx);
    CadInsert(t.ctx, "frame_1", 0, 0, 0, 1, 1);
    CadCloseDrawing(t.ctx);
    ASSERT_FALSE(t.ctx.AbortFlag);
    const CommandResult result = JudgeDxf(t.folder / "sheet.dxf", true);
    // Exit code -1 means no reader was found, so the test is skipped.
    if (result.exitCode == -1) GTEST_SKIP() << "no DXF reader installed";
    EXPECT_EQ(result.exitCode, 0) << result.out;
    const auto all = ReadDxfEntities(ReadFile(t.folder / "sheet.dxf"));
    const DxfEntity* name = FindText(all, "Wellfeder");
    ASSERT_NE(name, nullptr);
    // The frame's texts belong to block frame_1.
    EXPECT_EQ(name->block, "frame_1");
}

// --- The logo ---

const char* const kLogoBlock = "  0\r\nLINE\r\n  8\r\n3\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 11\r\n21.0\r\n 21\r\n7.0\r\n  0\r\nEOF\r\n";

TEST(SheetLogo, NeverInsertedIntoDxfFiles) {
    TestContext t;
    t.folder.Write("$logo_1.dx$", kLogoBlock);
    const auto all = DrawSheet(t);
    EXPECT_TRUE(OfType(all, "INSERT").empty());
    // The logo's line (1, 2)-(21, 7) moved by (75, 10) would give (76, 12)-(96, 17); it must be
    // absent.
    EXPECT_FALSE(HasLine(all, 76, 12, 96, 17));
}

TEST(SheetLogo, DrawnOutInThePlotFileSoNoUndefinedBlockIsReferenced) {
    // Once with the logo shown, once hidden.
    for (bool hidden : {false, true}) {
        TestContext t;
        t.folder.Write("$logo_1.dx$", kLogoBlock);
        t.ctx.settings.HideSheetLogo = hidden;
        t.ctx.shell.CurrentFileName = "plot";
        // The plotter device writes kalipen.dxf.
        CadOpenDrawing(t.ctx, CadDevice::Plotter);
        ASSERT_FALSE(t.ctx.AbortFlag);
        CadSetExtents(t.ctx, -5, -5, 225, 310);
        CadWriteTables(t.ctx, 2);
        CadBeginBlocks(t.ctx);
        CadBeginBlock(t.ctx, "frame_1");
        DrawSheetFrame(t.ctx, "N", "N2", "Nr");
        CadEndBlock(t.ctx);
        CadEndBlocks(t.ctx);
        CadBeginEntities(t.ctx);
        CadInsert(t.ctx, "frame_1", 0, 0, 0, 1, 1);
        CadCloseDrawing(t.ctx);
        const auto all = ReadDxfEntities(ReadFile(t.folder / "kalipen.dxf"));
        // The logo's line moved to (75, 10), inside the block of the sheet.
        EXPECT_EQ(HasLine(all, 76, 12, 96, 17, "3"), !hidden);
        // Each INSERT refers to the sheet block only, never to a logo block.
        for (const auto& insert : OfType(all, "INSERT")) EXPECT_EQ(insert.text, "frame_1");
    }
}

TEST(SheetLogo, ScreenReplaysTheLogoBlock) {
    auto records = [](bool withLogo) {
        TestContext t;
        if (withLogo) t.folder.Write("$logo_1.dx$", kLogoBlock);
        CadOpenDrawing(t.ctx, CadDevice::Screen);
        CadSetExtents(t.ctx, -5, -5, 225, 310);
        CadBeginEntities(t.ctx);
        DrawSheetFrame(t.ctx, "N", "N2", "Nr");
        // Counted before the drawing is closed.
        const std::size_t count = t.ctx.display.Records.size();
        CadCloseDrawing(t.ctx);
        return count;
    };
    // The logo file adds display records.
    EXPECT_GT(records(true), records(false));
}

// --- The drawing texts form ---

TEST(DrawingTexts, FormShowsTheTextsAndOkStoresThemCut) {
    TestContext t;
    SpringRecord& s = t.ctx.spring;
    s.DrawingName = "Alt";
    s.DrawingName2 = "Alt 2";
    s.DrawingNo = "A-1";
    s.RemarkLines = {"Alt  Zeichn.Nr.: A-1", "Bemerkung 1", "Bemerkung 2"};
    // The script edits the form and returns true for OK.
    t.ui.DrawingTextsScripts.push_back([](Ui::DrawingTextsForm& form) {
        form.name = std::string(30, 'N');
        form.name2 = "Gr\x94\xE1" "e 2";
        form.number = std::string(20, '9');
        form.remark1 = std::string(70, 'r');
        form.remark2 = "";
        return true;
    });
    EditDrawingTexts(t.ctx);
    ASSERT_EQ(t.ui.DrawingTextsFormsShown.size(), 1u);
    const auto& shown = t.ui.DrawingTextsFormsShown[0];
    EXPECT_EQ(shown.caption, "ZEL13 - Wellfedern");
    EXPECT_EQ(shown.name, "Alt");
    EXPECT_EQ(shown.name2, "Alt 2");
    EXPECT_EQ(shown.number, "A-1");
    EXPECT_EQ(shown.remark1, "Bemerkung 1");
    EXPECT_EQ(shown.remark2, "Bemerkung 2");
    // Input limits: 25, 30, 18 and 65.
    EXPECT_EQ(shown.nameLimit, 25);
    EXPECT_EQ(shown.name2Limit, 30);
    EXPECT_EQ(shown.numberLimit, 18);
    EXPECT_EQ(shown.remarkLimit, 65);

    EXPECT_FALSE(t.ctx.AbortFlag);
    // Stored values are cut to the limits: 30 to 25, 20 to 18 and 70 to 65.
    EXPECT_EQ(s.DrawingName, std::string(25, 'N'));
    EXPECT_EQ(s.DrawingName2, "Gr\x94\xE1" "e 2");
    EXPECT_EQ(s.DrawingNo, std::string(18, '9'));
    EXPECT_EQ(s.RemarkLines[1], std::string(65, 'r'));
    EXPECT_EQ(s.RemarkLines[2], "");
    // Name, two blanks, "Zeichn.Nr.: " and the number, cut to 65.
    EXPECT_EQ(s.RemarkLines[0], (std::string(25, 'N') + "  Zeichn.Nr.: " + std::string(18, '9')).substr(0, 65));
    // OK marks the data modified.
    EXPECT_TRUE(t.ctx.shell.ModifiedFlag);
}

TEST(DrawingTexts, CancelStoresNothingAndAborts) {
    TestContext t;
    t.ctx.spring.DrawingName = "Alt";
    // Returning false cancels the form.
    t.ui.DrawingTextsScripts.push_back([](Ui::DrawingTextsForm& form) {
        form.name = "Neu";
        return false;
    });
    EditDrawingTexts(t.ctx);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // The edit made in the form is not stored.
    EXPECT_EQ(t.ctx.spring.DrawingName, "Alt");
    EXPECT_FALSE(t.ctx.shell.ModifiedFlag);
}

}  // namespace
}  // namespace doza::test
