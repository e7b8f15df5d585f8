// The analysis as rows of label, symbol, unit and value, in the report's number format.
#pragma once

#include <string>
#include <vector>

#include "analysis/spring_analysis.h"
#include "config/settings.h"

namespace doza {

struct AppContext;

struct AnalysisRow {
    std::string label;  // CP850
    std::string symbol;
    std::string unit;
    std::string value;
};

// The rows in the order the page and the file show them; the bore only when one is given.
std::vector<AnalysisRow> AnalysisRows(const Settings& settings, const SpringRecord& spring,
                                      const SpringAnalysis& analysis);

// The tab-separated analysis in the Windows code page with CR LF line ends: a title line,
// the rows with the spreadsheet decimal separator, the findings with cause and remedy, and
// the sources of the formulas.
std::string AnalysisFileText(const Settings& settings, const SpringRecord& spring, const SpringAnalysis& analysis);

// The analysis file of the current project beside its batch report: the current name with
// "-analyse.txt". Returns false after reporting a failed write (AbortFlag set); the previous
// file stays unless the new one was written completely.
bool WriteAnalysisFile(AppContext& ctx);
std::string AnalysisFileName(const AppContext& ctx);

}  // namespace doza
