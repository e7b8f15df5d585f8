// The table of project files: every project file of the current directory loaded, calculated
// and shown as one row of 31 texts; sorting by a column, opening the file of a row.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;

inline constexpr int kProjectTableColumns = 31;

using ProjectTableCells = std::array<std::string, kProjectTableColumns>;

// The column titles, in column order (CP850).
const ProjectTableCells& ProjectTableTitles();

// The rows as read (never moved) and the order in which they are shown. Texts are CP850.
struct ProjectTable {
    std::string Directory;                // the folder the rows were read from
    std::vector<ProjectTableCells> Rows;  // in the order the files were read
    std::vector<std::size_t> Order;       // shown row i is Rows[Order[i]]
    std::vector<std::string> Files;       // the files still to read, in directory order
    std::size_t NextFile = 0;

    std::size_t RowCount() const { return Order.size(); }
    const ProjectTableCells& ShownRow(std::size_t shown) const { return Rows[Order[shown]]; }
    bool ScanDone() const { return NextFile >= Files.size(); }
};

// The names of the project files ("*.z13", any letter case) in `directory`, in the order the
// folder lists them; sub-folders are left out.
std::vector<std::string> ProjectFilesIn(const std::string& directory);

// Starts a table of the current directory: no rows, every project file still to read.
void BeginProjectTable(AppContext& ctx, ProjectTable& table);

// The cells of the spring in `ctx` for the file `fileName` with the modification date `date`.
ProjectTableCells ProjectTableRowOf(const AppContext& ctx, const std::string& fileName,
                                    const std::string& date);

// Reads the next file of the table: loads and calculates it and adds its row. A file that fails
// to load still gets its row, with the values of the spring in the record before it. AbortFlag
// is clear afterwards. False when no file was left.
bool ReadNextProjectFile(AppContext& ctx, ProjectTable& table);

// Reads every file left; after each, `progress`(files read, files in all) may answer false to
// stop, and the rows read so far stay.
void ScanProjectTable(AppContext& ctx, ProjectTable& table,
                      const std::function<bool(std::size_t, std::size_t)>& progress = {});

// The caption while a file is read ("title -> name") and the table's own caption
// ("title  directory").
std::string ProjectTableScanCaption(const std::string& fileName);
std::string ProjectTableCaption(const AppContext& ctx);

// Orders the shown rows by the text of `column` (0-based), ascending by plain character
// comparison; rows of equal text keep their order.
void SortProjectTable(ProjectTable& table, int column);

// Opens the file of shown row `shown`: it becomes the current file and is loaded from the
// current directory, then the modified flag is cleared and the result view drawn.
void OpenProjectTableRow(AppContext& ctx, const ProjectTable& table, std::size_t shown);

// File -> table of project files: the save prompt, an empty current name and a cleared
// drawing, then the table window (which reads the files and opens chosen rows).
void FileOpenTable(AppContext& ctx);

}  // namespace doza
