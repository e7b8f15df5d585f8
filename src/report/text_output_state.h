// State of the text output engine: the target, the file being written, page and line counters,
// the header lines and the column layout of the report being written.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "base/replacing_file.h"

namespace doza {

struct OutputFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One instance; a report is written from start to finish before another begins.
struct TextOutputState {
    int Target = 1;                       // 1..9, see OpenOutput
    std::string OutputFile = "$out.tmp";  // the file the report ends up in
    int LinesOnPage = 0;                  // body lines written on the current page
    int Pages = 0;                        // page headers written in this report
    int PageTotal = 0;                    // shown as "Bl." page/total; 0 = not set
    int RememberedRowMode = 0;            // row mode of the last page header
    bool TableOpen = false;               // an HTML table is open
    bool PausePerPage = false;            // ask before each page (text printer)
    int SpreadsheetCounter = 0;           // numbers the tab-separated files of one run
    std::array<std::string, 5> HeaderLines;
    std::array<std::string, 5> TableHeading{"", "Zeichen", "Einheit", "1", "2"};
    // Table columns 2 to 5, then the value column of a four-column row.
    std::array<int, 5> ColumnPositions{35, 44, 51, 62, 56};
    // Widths of the column table being written (0 = no such column).
    std::array<int, 7> ColumnWidths{};

    // The open output: a file chosen in the save dialog is written as a ReplacingFile, so a
    // failed report never destroys the user's old file; the printer port and the working files
    // of the temp directory are written directly through File.
    ReplacingFile Replacing;
    std::unique_ptr<std::FILE, OutputFileCloser> File;
    bool TargetAsked = false;     // the user chose the target in the dialog
    bool DeleteWhenDone = false;  // the written file is an intermediate in the temp directory
    int WriteError = 0;           // error number of the first failed write to File; 0 = none
    bool InPageHeader = false;    // no page breaks while a page header is written
};

}  // namespace doza
