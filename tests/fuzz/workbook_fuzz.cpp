// Fuzz target: a workbook file read; what it holds is written as a new workbook and reads back
// alike.
#include "exchange/workbook.h"
#include "fuzz_targets.h"
#include "support/test_context.h"

namespace doza::fuzz {

namespace {

// The cells that hold something, with their places: empty texts are not written.
std::vector<std::string> Filled(const WorkbookGrid& grid) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const WorkbookCell& cell = grid[r][c];
            if (!cell.isNumber && cell.text.empty()) continue;
            cells.push_back(std::to_string(r) + ":" + std::to_string(c) + ":" +
                            (cell.isNumber ? "n" + PlainNumberText(cell.number) : "t" + cell.text));
        }
    return cells;
}

}  // namespace

void FuzzWorkbook(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TempFolder folder;
    const std::string path = folder.Write("in.xlsx", Bytes(data, size));
    std::string error;
    const auto grid = ReadWorkbook(path, error);
    FuzzCheck(grid.has_value() == error.empty(), "a refused workbook has its reason, a read one none");
    if (!grid) return;
    const std::string copy = folder / "copy.xlsx";
    if (!WriteWorkbook(copy, *grid).empty()) return;  // a cell text beyond what a cell holds
    const auto again = ReadWorkbook(copy, error);
    FuzzCheck(again.has_value(), "a written workbook reads");
    FuzzCheck(Filled(*again) == Filled(*grid), "a written workbook reads back alike");
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzWorkbook)
