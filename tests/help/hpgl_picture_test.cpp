// The HP-GL interpreter of the help pictures: every command of the subset, the encoded
// polylines, and what it skips.
#include <gtest/gtest.h>

#include "graphics/display_list.h"
#include "help/hpgl_picture.h"
#include "support/test_context.h"

namespace doza {
namespace {

// The records a picture draws, in the text form of the display list.
std::vector<std::string> Drawn(const std::string& hpgl) {
    // A fresh display list without the prepared picture area, so the records are exactly what
    // DrawHpgl adds.
    DisplayList display;
    DrawHpgl(display, hpgl);
    std::vector<std::string> records;
    for (const auto& record : display.Records) records.push_back(DisplayRecordText(record));
    return records;
}

struct PictureCase {
    const char* name;
    std::string hpgl;
    // Expected records in text form, led by their kind: 8 pen colour, 4 line x1;y1;x2;y2, 3 circle
    // x;y;r, 5 arc, 9 label size and 6 label x;y;text. Coordinates are in millimetres, so PD400,0
    // from (0, 0) gives 4;0;0;10;0.
    std::vector<std::string> records;
};

class HpglCommands : public testing::TestWithParam<PictureCase> {};

// Arc records hold the circle's bounding square, then start and end counterclockwise. AA400,400,90
// from (20, 10) around (10, 10) gives the square 0..20 and runs to (10, 20). A sweep of -90 swaps
// the ends, giving (10, 0) to (20, 10). A full 360 becomes a circle record, and with the pen up
// the arc only moves the point to its end.
TEST_P(HpglCommands, DrawTheseRecords) {
    // The source text is added to a failure so the row can be read next to the records. Before any
    // PU or PA the current point is (-999, -999), which is why a first PD40,40 draws from there to
    // (1, 1) and an unplaced label sits at -999.
    EXPECT_EQ(Drawn(GetParam().hpgl), GetParam().records) << GetParam().hpgl;
}

// Pen 1 (colour 12) is selected before anything is read. 40 plotter units are 1 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, HpglCommands,
    testing::Values(
        PictureCase{"EmptyFile", "", {"8;12"}},
        PictureCase{"PenDownDrawsPenUpMoves",
                    "PU0,0;PD400,0,400,400;PU800,0;PD800,400;",
                    {"8;12", "4;0;0;10;0", "4;10;0;10;10", "4;20;0;20;10"}},
        PictureCase{"PuWithoutCoordinatesOnlyLiftsThePen",
                    "PU0,0;PD;PA400,0;PU;PA800,0;PD800,400;",
                    {"8;12", "4;0;0;10;0", "4;20;0;20;10"}},
        PictureCase{"FirstPointDrawsFromMinus999", "PD40,40;", {"8;12", "4;-999;-999;1;1"}},
        PictureCase{"PenSelectCodes",
                    "SP2;PU0,0;PD40,0;SP;PD80,0;SP9;PD120,0;SP7;PD160,0;",
                    {"8;12", "8;14", "4;0;0;1;0", "8;12", "4;1;0;2;0", "8;9", "4;2;0;3;0", "8;15",
                     "4;3;0;4;0"}},
        PictureCase{"CommandsWithoutSemicolonsInLowerCase", "pu0,0pd400,0\r\npd 400 , 400;",
                    {"8;12", "4;0;0;10;0", "4;10;0;10;10"}},
        PictureCase{"EmptyParameterReadsAsZero", "PU400,400;PD,400;", {"8;12", "4;10;10;0;10"}},
        PictureCase{"DecimalPlacesAndOddCoordinate", "PU0,0;PD40.5,-40,80;", {"8;12", "4;0;0;1.0125;-1"}},
        PictureCase{"SkippedCommands",
                    "IN;IP0,0,4000,4000;SC0,100,0,100;LT2;VS10;DF;RO90;IW0,0,1,1;XX1,2;PU0,0;PD400,0;",
                    {"8;12", "4;0;0;10;0"}},
        PictureCase{"CircleAroundTheCurrentPoint", "PU400,400;CI200;", {"8;12", "3;10;10;5"}},
        PictureCase{"LabelWithSizeAtTheCurrentPoint", "SI0.2,0.3;PU400,400;LBText\x03;",
                    {"8;12", "9;3;2.85;0;0", "6;10;10;Text"}},
        PictureCase{"LabelSkipsLineEnds", "LBab\r\ncd\x03", {"8;12", "9;2.7;2.7075;0;0", "6;-999;-999;abcd"}},
        PictureCase{"LabelWithCharacterSet3", "CS3;LBTu}r \x84}A}o}O}U}x}\x03",
                    {"8;12", "9;2.7;2.7075;0;0", "6;-999;-999;T\x81r \x84}\x8E\x94\x99\x9Ax}"}},
        PictureCase{"LabelWithoutCharacterSet3", "LBTu}r\x03", {"8;12", "9;2.7;2.7075;0;0", "6;-999;-999;Tu}r"}},
        PictureCase{"LabelDirection", "DI0,1;LBx\x03" "DI-1,0;LBy\x03",
                    {"8;12", "9;2.7;2.7075;0;90", "6;-999;-999;x", "9;2.7;2.7075;0;180", "6;-999;-999;y"}},
        PictureCase{"ArcEndsWhereItEnds",
                    "PU800,400;PD;AA400,400,90;PD400,1200;",
                    {"8;12", "5;0;0;20;20;20;10;10;20", "4;10;20;10;30"}},
        PictureCase{"ArcClockwise", "PU800,400;PD;AA400,400,-90;", {"8;12", "5;0;0;20;20;10;0;20;10"}},
        PictureCase{"ArcOfFullSweepIsACircle", "PU800,400;PD;AA400,400,360;", {"8;12", "3;10;10;10"}},
        PictureCase{"ArcWithPenUpOnlyMoves", "PU800,400;AA400,400,180;PD0,0;", {"8;12", "4;0;10;0;0"}},
        // 0 is the terminal byte 191; 400 (value 800) is "_" then 203; -400 (801) "`" then 203.
        PictureCase{"EncodedPolylineRelative",
                    "PE<=\xBF\xBF_\xCB\xBF\xBF_\xCB`\xCB\xBF;",
                    {"8;12", "4;0;0;10;0", "4;10;0;10;10", "4;10;10;0;10"}},
        PictureCase{"EncodedPolylineAbsolute", "PU400,400;PE=_\xCB\xBF;", {"8;12", "4;10;10;10;0"}},
        PictureCase{"EncodedPenUpForOnePairOnly", "PU0,0;PE<_\xCB\xBF_\xCB\xBF;",
                    {"8;12", "4;10;0;20;0"}},
        PictureCase{"EncodedPenSelectAndSkippedByte", "PU0,0;PE:\x02>\x01_\xCB\xBF:\x7F\xBF_\xCB;",
                    {"8;12", "8;14", "4;0;0;10;0", "8;15", "4;10;0;10;10"}},
        // Seven-bit mode: base 32, 0 is "_", 400 is "?" then "x".
        PictureCase{"EncodedSevenBit", "PU0,0;PE7?x_;PD0,0;", {"8;12", "4;0;0;10;0", "4;10;0;0;0"}},
        PictureCase{"EncodedPolylineLeavesThePenDown", "PU0,0;PE<_\xCB\xBF;PA800,0;",
                    {"8;12", "4;10;0;20;0"}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// Pens 0 to 7 map through the table, so pen 1 gives colour 12 and pen 7 gives 15; higher pens keep
// their own number, so pen 9 gives 9. SP with no number gives colour 12, as in the PenSelectCodes
// row.
TEST(PenColorIndex, FollowsThePenTable) {
    const int expected[] = {0, 12, 14, 10, 11, 9, 13, 15, 8, 9, 16};
    for (int pen = 0; pen <= 10; ++pen) EXPECT_EQ(PenColorIndex(pen), pen <= 7 ? expected[pen] : pen) << pen;
}

// Each input stops in the middle of a command or its parameters; the reader has to stop drawing
// without throwing.
TEST(HpglReader, EndsOnTruncatedInput) {
    for (const std::string text : {"P", "PU", "PU1", "PU1,", "LBabc", "PE", "PE=_", "PE:", "PE>", "AA1,2", "SI", "DI"})
        EXPECT_NO_THROW(Drawn(text)) << text;
}

TEST(DrawHelpPicture, MissingFileIsNamedAndSetsTheFlag) {
    // A fresh context whose folder holds no picture file.
    test::TestContext t;
    PrepareHelpPicture(t.ctx);
    // Counts the records after preparing, so a failed draw can be shown to add nothing.
    const std::size_t prepared = t.ctx.help.Picture.Records.size();
    EXPECT_FALSE(DrawHelpPicture(t.ctx, t.folder / "fehlt.plt"));
    // A missing file sets the abort flag, besides posting the message naming its path.
    EXPECT_TRUE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ui.Shown, (std::vector<std::string>{"message: " + (t.folder / "fehlt.plt") + " nicht gefunden !"}));
    EXPECT_EQ(t.ctx.help.Picture.Records.size(), prepared);
}

TEST(DrawHelpPicture, PictureAreaIs160By120) {
    test::TestContext t;
    // A stale line record from an earlier picture, which preparing has to remove.
    t.ctx.help.Picture.Records.push_back(LineRecord{});
    PrepareHelpPicture(t.ctx);
    // The world rectangle is the 160 by 120 mm picture area.
    EXPECT_EQ(t.ctx.help.Picture.World, (WorldRect{0, 0, 160, 120}));
    ASSERT_FALSE(t.ctx.help.Picture.Records.empty());
    // The window record comes first, before anything a picture draws.
    EXPECT_TRUE(std::holds_alternative<WindowRecord>(t.ctx.help.Picture.Records[0]));
    for (const auto& record : t.ctx.help.Picture.Records) EXPECT_FALSE(std::holds_alternative<LineRecord>(record));
    // 6400 and 4800 plotter units at 40 per millimetre are the far corner (160, 120), so the
    // diagonal spans the whole area.
    EXPECT_TRUE(DrawHelpPicture(t.ctx, t.folder.Write("a.plt", "PU0,0;PD6400,4800;")));
    EXPECT_EQ(DisplayRecordText(t.ctx.help.Picture.Records.back()), "4;0;0;160;120");
}

}  // namespace
}  // namespace doza
