// Workbook files (.xlsx) of one sheet: written with libxlsxwriter, read with libzip and expat.
// Texts are UTF-8 here; the callers convert from and to the program's code page.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace doza {

struct WorkbookCell {
    std::string text;  // the text of a text cell; for a number cell its text as read
    bool isNumber = false;
    double number = 0;
    static WorkbookCell Text(std::string text) { return {std::move(text), false, 0}; }
    static WorkbookCell Number(double value, std::string text = {}) { return {std::move(text), true, value}; }
};

// Rows of cells from A1 on; a cell with an empty text stays empty.
using WorkbookGrid = std::vector<std::vector<WorkbookCell>>;

// Writes `grid` as the only sheet of a new workbook at `path`. The file is written beside the
// target under a unique name and renamed into place when complete, so a failure leaves the old
// file. `extentRows` and `extentColumns` (when larger than the grid) make the sheet's used
// range reach that far with empty cells. Empty on success, else the error text.
std::string WriteWorkbook(const std::string& path, const WorkbookGrid& grid, int extentRows = 0,
                          int extentColumns = 0);

// The cells of the first sheet of the workbook at `path`, by row and column (missing cells are
// empty texts). Shared, inline and formula strings are texts; numbers keep their value and get
// a plain decimal text. Nothing, with `error` set, for a file that is no readable workbook.
std::optional<WorkbookGrid> ReadWorkbook(const std::string& path, std::string& error);

// A number as a plain decimal text without exponent and trailing zeros ("30", "0.00125").
std::string PlainNumberText(double value);

// The number a cell text stands for when it is nothing but a number (blanks around it allowed)
// with `decimalPoint` as its separator.
std::optional<double> NumberOfText(const std::string& text, char decimalPoint);

}  // namespace doza
