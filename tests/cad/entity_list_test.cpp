// The text entity list: records of a short drawing, numbers by the separator setting, texts.
#include <gtest/gtest.h>

#include <functional>

#include "cad/cad_layer.h"
#include "cad_test_helpers.h"

namespace doza::test {
namespace {

std::string WriteList(TestContext& t, const std::function<void(AppContext&)>& draw) {
    return WriteCadFile(t, CadDevice::TextList, draw);
}

TEST(EntityList, SampleDrawingMatchesGoldenFile) {
    TestContext t;
    // The golden file fixes every byte of the sample drawing as a text list.
    ExpectMatchesFixture(WriteList(t, DrawSampleDrawing), FixturePath("cad", "sample.txt"));
}

TEST(EntityList, NumbersFollowTheSeparatorAndTheCadDecimals) {
    TestContext t;
    t.ctx.settings.CadDecimals = 2;
    // Separator 2 writes a comma, and CadDecimals 2 gives two places; the arc from 360 to 0 comes
    // out as a CIRCLE record.
    t.ctx.settings.DecimalSeparator = 2;
    const std::string list = WriteList(t, [](AppContext& ctx) {
        CadBeginEntities(ctx);
        CadLine(ctx, 0, 0, 10.5, 2);
        CadArc(ctx, 1, 1, 360, 0, 3);
        CadInsert(ctx, "B", 1, 2, 30, 1, 1);
        CadCloseDrawing(ctx);
    });
    // The INSERT record's fields follow the call's arguments in order.
    EXPECT_EQ(list, "SECTION ENTITIES\r\nLINE\t0,00\t0,00\t10,50\t2,00\r\nCIRCLE\t1,00\t1,00\t3,00\r\n"
                    "INSERT\tB\t1,00\t2,00\t30,00\t1,00\t1,00\r\nEOF\r\n");
}

TEST(EntityList, TextsAreConvertedAndKeepTheirField) {
    TestContext t;
    // Mode 3 spells the letters out, and the tab inside the text comes out as a blank, so the
    // record keeps a single text field.
    t.ctx.settings.CadTextMode = 3;
    const std::string list = WriteList(t, [](AppContext& ctx) {
        CadBeginEntities(ctx);
        CadText(ctx, "H\x94he\t\xF1" "0,1", 1, 2);
        CadCloseDrawing(ctx);
    });
    EXPECT_EQ(list, "SECTION ENTITIES\r\nTEXT\t1.000000\t2.000000\tHoehe +/-0,1\r\nEOF\r\n");
}

}  // namespace
}  // namespace doza::test
