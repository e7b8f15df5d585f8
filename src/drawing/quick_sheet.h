// The Quick sheet: a one-page summary of the spring with the force-deflection chart, the drawing
// texts and value tables of forces, dimensions, material and messages; and the text tables it
// is built from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/real.h"

namespace doza {

struct AppContext;

inline constexpr int kTextTableColumns = 7;
inline constexpr std::size_t kTextTableCellLimit = 80;

// A table of text rows drawn downwards from its top edge: every row is a band 2 h high.
struct TextTable {
    Real left = 0;
    Real top = 0;
    Real h = 2.5L;
    // Column borders: left, then each column's width of 0.9 h per character; they end at the
    // first column of width 0.
    std::vector<Real> borders;
    int rows = 0;  // rows added below the title band
};

// Column borders of a table at `left` with character height h and widths in characters.
std::vector<Real> TextTableBorders(Real left, Real h, const std::array<int, kTextTableColumns>& widths);

// Draws the title band (layer 17) and its texts (layer 18) and sets the text style of the table.
TextTable TextTableCreate(AppContext& ctx, Real left, Real top, Real h, const std::array<int, kTextTableColumns>& widths,
                          const std::vector<std::string>& titles);
// Draws the next row band below the previous one: its bottom line and separators (layer 17)
// and its texts (layer 18), each cut to 80 characters. Cells beyond the columns are dropped.
void TextTableAddRow(AppContext& ctx, TextTable& table, const std::vector<std::string>& cells);

// View 3 of the view list, in a drawing of 160 x 120.
void DrawQuickSheet(AppContext& ctx);

}  // namespace doza
