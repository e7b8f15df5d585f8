// The table of project files: the scan of the current directory, its rows, sorting and opening.
#include "shell/project_table.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/app_context.h"
#include "base/program_identity.h"
#include "graphics/display_list.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "shell/commands.h"
#include "shell/startup.h"
#include "spring/project_file.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// std::filesystem counts the extension from the last dot and includes that dot, hence the
// comparison with "." followed by kProjectExtension. A name that is only a dot and the extension
// has no extension under these rules and is skipped. Only ASCII A–Z are lowered, by adding 32, so
// extensions that differ in ASCII case still match while other bytes are compared as they are.
bool HasProjectExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension == std::string(".") + kProjectExtension;
}

// The file's modification date as year/month/day, empty when the system cannot tell it.
std::string FileDate(const fs::path& path) {
    // stat fills the record; the zero initialisation keeps it defined until then, and a failing
    // call returns an empty date.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    const std::time_t seconds = status.st_mtime;
    std::tm local{};
    // localtime_r converts to the machine's time zone; if it fails, the date cell stays empty.
    if (!localtime_r(&seconds, &local)) return {};
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The zero-padded
    // year/month/day text sorts correctly as a plain string, which SortProjectTable relies on.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// An empty directory means the current one, ".", here and in ProjectFilesIn alike.
std::string FullPath(const std::string& directory, const std::string& fileName) {
    return (fs::path(directory.empty() ? "." : directory) / fileName).string();
}

}  // namespace

// The column titles in the order ProjectTableRowOf fills its cells. "L0" appears twice because
// both of those columns show f.L0.
const ProjectTableCells& ProjectTableTitles() {
    static const ProjectTableCells titles{
        "File", "Date  y/m/d", "No.", "De", "Di", "Dm",    "L0",    "b",        "t",    "z",     "s1",
        "s2",   "sn",          "sc",  "F1", "F2", "Fn",    "Fc",    "Material", "E",    "sig.z", "L0",
        "L1",   "L2",          "Ln",  "Lc", "R",  "sig.1", "sig.2", "sig.n",    "sig.c"};
    return titles;
}

// A directory that cannot be opened yields an empty list, and an error partway through stops with
// the names found so far. An entry whose type cannot be read is skipped. Names come back without a
// path, in the order std::filesystem delivers them, and are not sorted here.
std::vector<std::string> ProjectFilesIn(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(directory.empty() ? "." : directory, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (HasProjectExtension(it->path())) names.push_back(it->path().filename().string());
    }
    return names;
}

// Resets the whole table before filling it. The directory is copied, so a later change of
// ctx.shell.CurrentDirectory does not affect a scan already under way. No file is read yet:
// ReadNextProjectFile does that one file per call.
void BeginProjectTable(AppContext& ctx, ProjectTable& table) {
    table = ProjectTable{};
    table.Directory = ctx.shell.CurrentDirectory;
    table.Files = ProjectFilesIn(table.Directory);
    table.Rows.reserve(table.Files.size());
    table.Order.reserve(table.Files.size());
}

// Formats the spring currently in ctx.spring, not the file on disk, so the caller must load the
// file first. The order of the cells must match ProjectTableTitles.
ProjectTableCells ProjectTableRowOf(const AppContext& ctx, const std::string& fileName,
                                    const std::string& date) {
    const Settings& s = ctx.settings;
    const SpringRecord& f = ctx.spring;
    const auto length = [&s](Real x) { return FormatLength(s, x, 3, 2); };
    const auto force = [&s](Real x) { return FormatForce(s, x, 5, 0); };
    const auto stress = [&s](Real x) { return FormatStress(s, x, 4, 0); };
    return ProjectTableCells{fileName,
                             date,
                             f.DrawingNo,
                             length(f.De),
                             length(f.Di),
                             length(f.Dm),
                             length(f.L0),
                             length(f.b),
                             length(f.t),
                             FormatAuto(s, f.N),
                             length(f.s1),
                             length(f.s2),
                             length(f.sn),
                             length(f.sc),
                             force(f.F1),
                             force(f.F2),
                             force(f.Fn),
                             force(f.Fc),
                             f.MaterialRow.Name,
                             FormatStress(s, f.E, 6, 0),
                             stress(f.sigzul),
                             length(f.L0),
                             length(f.L1),
                             length(f.L2),
                             length(f.Ln),
                             length(f.Lc),
                             FormatRate(s, f.R, 5, 0),
                             stress(f.sigma1),
                             stress(f.sigma2),
                             stress(f.sigman),
                             stress(f.sigmac)};
}

// Returns false once every file has been read. NextFile advances before the load, so a failing
// file is never retried. AbortFlag is cleared after each load so that one failure does not stop
// the following files. Order receives the new row's index, which keeps the table in scan order
// until it is sorted.
bool ReadNextProjectFile(AppContext& ctx, ProjectTable& table) {
    if (table.ScanDone()) return false;
    const std::string& fileName = table.Files[table.NextFile++];
    const std::string path = FullPath(table.Directory, fileName);
    // A file that fails keeps the spring as it was before it, and its row shows that spring.
    LoadProject(ctx, path);
    ctx.AbortFlag = false;
    table.Order.push_back(table.Rows.size());
    table.Rows.push_back(ProjectTableRowOf(ctx, fileName, FileDate(path)));
    return true;
}

// progress receives (files read so far, total): with three files it is called with (1,3), (2,3)
// and (3,3). Returning false stops the scan and leaves the rest of the files unread; an empty
// function reads them all.
void ScanProjectTable(AppContext& ctx, ProjectTable& table,
                      const std::function<bool(std::size_t, std::size_t)>& progress) {
    while (ReadNextProjectFile(ctx, table))
        if (progress && !progress(table.NextFile, table.Files.size())) break;
}

std::string ProjectTableScanCaption(const std::string& fileName) {
    return std::string(kProgramTitle) + " -> " + fileName;
}

std::string ProjectTableCaption(const AppContext& ctx) {
    return std::string(kApplicationTitle) + "  " + ctx.shell.CurrentDirectory;
}

// Only Order is sorted; Rows keep their places, so the indexes held in Order stay valid. The sort
// is stable, so rows with equal cells keep their previous order, and sorting by one column after
// another gives a secondary order. The cells are compared as text, so "10.00" comes before "9.00".
// A column out of range is ignored.
void SortProjectTable(ProjectTable& table, int column) {
    if (column < 0 || column >= kProjectTableColumns) return;
    const auto& rows = table.Rows;
    std::stable_sort(table.Order.begin(), table.Order.end(), [&rows, column](std::size_t a, std::size_t b) {
        return rows[a][column] < rows[b][column];
    });
}

// shown is a position in the displayed order, mapped through ShownRow; a position past the end is
// ignored. The current file name is set before the load, and the modified flag is cleared after
// it, before the result view is drawn.
void OpenProjectTableRow(AppContext& ctx, const ProjectTable& table, std::size_t shown) {
    if (shown >= table.RowCount()) return;
    const std::string path = FullPath(table.Directory, table.ShownRow(shown)[0]);
    ctx.AbortFlag = false;
    ctx.shell.CurrentFileName = CurrentNameOfFile(path);
    ctx.shell.CommandLineFileMode = false;
    LoadProject(ctx, path);
    ctx.AbortFlag = false;
    ctx.shell.ModifiedFlag = false;
    ResultView(ctx);
}

// If AbortFlag is still set after SavePrompt, the table is not opened. Otherwise the current file
// name and the drawing are cleared, and the UI receives an empty table to scan and show.
void FileOpenTable(AppContext& ctx) {
    SavePrompt(ctx);
    if (ctx.AbortFlag) return;
    ctx.shell.CurrentFileName.clear();
    Clear(ctx.display);
    ProjectTable table;
    BeginProjectTable(ctx, table);
    ctx.ui().ShowProjectTable(ctx, table);
    ctx.AbortFlag = false;
}

}  // namespace doza
