// The Quick sheet and its text tables: chart, drawing texts, forces, dimensions, material, messages.
#include "drawing/quick_sheet.h"

#include "cad/cad_layer.h"
#include "drawing/characteristic_diagrams.h"
#include "drawing/diagram.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

namespace {

// Texts of one band: each after one blank at its column's left border, the baseline 1.5 h
// below the band's top. Empty cells write nothing.
void BandTexts(AppContext& ctx, const TextTable& table, Real bandTop, const std::vector<std::string>& cells) {
    // Cell texts go on layer 18, apart from the lines on layer 17, in whatever text style
    // TextTableCreate last set.
    CadSetLayer(ctx, 18);
    // n borders bound n - 1 columns, so a table whose first width is 0 keeps only its left border
    // and writes no cells.
    const std::size_t columns = table.borders.empty() ? 0 : table.borders.size() - 1;
    for (std::size_t i = 0; i < cells.size() && i < columns; ++i) {
        if (cells[i].empty()) continue;
        // Each text starts at its column's left border; with h = 2.5, a band whose top is 40 gets
        // its baseline at 36.25.
        CadText(ctx, " " + cells[i].substr(0, kTextTableCellLimit), table.borders[i], bandTop - 1.5L * table.h);
    }
}

}  // namespace

std::vector<Real> TextTableBorders(Real left, Real h, const std::array<int, kTextTableColumns>& widths) {
    std::vector<Real> borders{left};
    // Each width adds 0.9 h per character, and the first width of 0 ends the list, so unused array
    // slots add nothing. Example: left 5, h 2.5 and widths 3, 7, 7, 7, 9 give borders 5, 11.75,
    // 27.5, 43.25, 59, 79.25.
    for (int w : widths) {
        if (w <= 0) break;
        borders.push_back(borders.back() + 0.9L * h * w);
    }
    return borders;
}

TextTable TextTableCreate(AppContext& ctx, Real left, Real top, Real h, const std::array<int, kTextTableColumns>& widths,
                          const std::vector<std::string>& titles) {
    TextTable table;
    table.left = left;
    table.top = top;
    table.h = h;
    table.borders = TextTableBorders(left, h, widths);
    CadSetLayer(ctx, 17);
    // The title band runs from top down to top - 2 h; the rows hang below it.
    CadRectangle(ctx, table.borders.front(), top, table.borders.back(), top - 2 * h);
    // Width 0.75 h and height h. TextTableAddRow sets no style, so this one serves the rows until
    // another style is set.
    CadSetTextStyle(ctx, 2, 0.75L * h, h, 0);
    BandTexts(ctx, table, top, titles);
    return table;
}

void TextTableAddRow(AppContext& ctx, TextTable& table, const std::vector<std::string>& cells) {
    // Counted first, so row 1's band starts where the title band ends: with top 40 and h 2.5 it
    // runs from 35 to 30.
    ++table.rows;
    const Real h = table.h;
    const Real bandTop = table.top - 2 * h * table.rows;
    const Real bandBottom = bandTop - 2 * h;
    CadSetLayer(ctx, 17);
    // Only the bottom line is drawn; the band's top is the previous band's bottom or the title
    // rectangle's edge.
    CadLine(ctx, table.borders.front(), bandBottom, table.borders.back(), bandBottom);
    for (Real x : table.borders) CadLine(ctx, x, bandTop, x, bandBottom);
    BandTexts(ctx, table, bandTop, cells);
}

void DrawQuickSheet(AppContext& ctx) {
    const SpringRecord& s = ctx.spring;
    const Settings& st = ctx.settings;

    // The chart area covers x 10..70 and y 50..110, above the tables and left of the texts at x
    // 80.
    DiaSetSize(ctx, 60, 60);
    DiaSetOrigin(ctx, 10, 50);
    DrawCharacteristic(ctx, kCharacteristicForceDeflection);

    CadSetLayer(ctx, 19);
    CadMoveTo(ctx, 80, 115);
    CadSetTextStyle(ctx, 2, 1.6L, 2.0L, 0);
    CadTextLine(ctx, s.DrawingNo + " " + s.DrawingName);
    CadTextLine(ctx, s.DrawingName2);
    CadTextLine(ctx, s.RemarkLines[1]);
    CadTextLine(ctx, s.RemarkLines[2]);

    const std::string lengthUnit = LengthUnit(st);
    const auto length = [&](Real x) { return FormatLength(st, x, 4, 2); };
    const auto force = [&](Real x) { return FormatForce(st, x, 4, 1); };
    const auto stress = [&](Real x) { return FormatStress(st, x, 6, 0); };
    // The right border at 79.25 stays left of the messages table at 90; five rows put the bottom
    // at 40 - 6 x 5 = 10.
    TextTable forces = TextTableCreate(ctx, 5, 40, 2.5L, {3, 7, 7, 7, 9},
                                       {"i", " L [" + lengthUnit + "]", " F [" + ForceUnit(st) + "]",
                                        "s [" + lengthUnit + "]", "sig.b. " + StressUnit(st)});
    // Row 0 gives only the length; its empty cells write nothing, but all separators are drawn.
    TextTableAddRow(ctx, forces, {"0", length(s.L0)});
    TextTableAddRow(ctx, forces, {"1", length(s.L1), force(s.F1), length(s.s1), stress(s.sigma1)});
    TextTableAddRow(ctx, forces, {"2", length(s.L2), force(s.F2), length(s.s2), stress(s.sigma2)});
    TextTableAddRow(ctx, forces, {"n", length(s.Ln), force(s.Fn), length(s.sn), stress(s.sigman)});
    TextTableAddRow(ctx, forces, {"c", length(s.Lc), force(s.Fc), length(s.sc), stress(s.sigmac)});

    // Borders 80, 89, 95.75 and 109.25 keep this table clear of the material table at 112.
    TextTable dimensions = TextTableCreate(ctx, 80, 100, 2.5L, {4, 3, 6}, {"ABMESSUNGEN"});
    const struct {
        const char* name;
        Real value;
    } sizes[] = {{"De", s.De}, {"Di", s.Di}, {"Dm", s.Dm}, {"L0", s.L0}, {"b", s.b}, {"t", s.t}};
    for (const auto& size : sizes)
        TextTableAddRow(ctx, dimensions, {size.name, lengthUnit, FormatLength(st, size.value, 5, 2)});
    TextTableAddRow(ctx, dimensions, {"z", "", FormatReal(st, s.N, 6, 1)});

    const MaterialTableRow& m = s.MaterialRow;
    const std::string stressUnit = StressUnit(st);
    TextTable material = TextTableCreate(ctx, 112, 100, 2.5L, {20}, {"WERKSTOFF"});
    // The material fields are trimmed of the blanks that pad them to their widths.
    for (const std::string* text : {&m.Name, &m.Text2, &m.Text3, &m.Text4}) TextTableAddRow(ctx, material, {Trim(*text)});
    TextTableAddRow(ctx, material, {"E = " + FormatStress(st, s.E, 6, 0) + " " + stressUnit});
    TextTableAddRow(ctx, material, {"Rm = " + FormatStress(st, s.Rm, 4, 0) + " " + stressUnit});
    TextTableAddRow(ctx, material, {"Sig.zul = " + FormatStress(st, s.sigzul, 4, 0) + " " + stressUnit});

    const std::vector<std::string>& lines = ctx.messages.Lines;
    if (!lines.empty()) {
        // The first message line becomes the title and each further line a row; with no messages
        // no table is drawn.
        TextTable messages = TextTableCreate(ctx, 90, 40, 2.5L, {29}, {lines.front()});
        for (std::size_t i = 1; i < lines.size(); ++i) TextTableAddRow(ctx, messages, {lines[i]});
    }
}

}  // namespace doza
