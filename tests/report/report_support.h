// Helpers of the report tests: the worked example spring, running a report into a known file,
// and texts made comparable (date, time and temporary folder replaced).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/date_time.h"
#include "report/results_report.h"
#include "report/text_output.h"
#include "spring/calculation.h"
#include "support/golden_file.h"
#include "support/test_context.h"

namespace doza::test {

inline std::string ReportFixture(const std::string& name) { return FixturePath("report", name); }

// The worked example of the calculation: De 32, Di 26, t 0.8, L0 3, L1 2.5, L2 2, N 6 with
// E 210000, sigzul 1500 (Rm 2000 at the reference thickness 0.8), rho 7.8. Its three messages
// are described in the fixture error file.
struct ReportContext : TestContext {
    ReportContext() {
        SpringRecord& s = ctx.spring;
        s.De = 32;
        s.Di = 26;
        s.t = 0.8L;
        s.L0 = 3;
        s.L1 = 2.5L;
        s.L2 = 2;
        s.N = 6;
        MaterialTableRow& row = s.MaterialRow;
        row.Name = "C75S";
        row.Text2 = "1.1248 EN 10132-4";
        row.Text3 = "verg\x81tet";
        row.Text4 = "Rm nach Dicke";
        row.E = 210000;
        row.rho = 7.8L;
        row.Rm0 = 2000;
        row.DR0 = 0.8L;
        row.SigZulFactor = 0.75L;
        s.DrawingName = "Wellfeder 32x26";
        s.DrawingName2 = "Lagervorspannung";
        s.DrawingNo = "WF-32-26";
        s.RemarkLines = {"Wellfeder 32x26",
                         "Pr\x81"
                         "fmuster",
                         "Los 7"};
        CalculateSpring(ctx);
        ctx.shell.CurrentFileName = "ring";
        ctx.settings.HelpDirectory = ReportFixture("");
        ctx.settings.TextDeviceWindow = false;
    }
    std::string Temp(const std::string& name) const { return folder / name; }
};

// Writes the results report to the configured target and returns the file it lands in: the
// batch file "ring.txt", the HTML file, or `otherFile` for the remaining file targets (also
// given to the save dialog when one is asked).
inline std::string WriteReportFile(ReportContext& t, const std::string& otherFile) {
    std::string path;
    switch (t.ctx.settings.TextDevice) {
        case kTargetBatchFile:
            t.ctx.shell.CurrentDirectory = t.folder.Path().string();
            path = t.Temp("ring.txt");
            break;
        case kTargetHtml:
            t.ctx.settings.HtmlBrowser.clear();
            path = t.Temp("report.htm");
            break;
        default:
            path = t.Temp(otherFile);
            break;
    }
    t.ui.FileChoices.push_back(path);
    t.ctx.AbortFlag = false;
    WriteResultsReport(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag) << path;
    return path;
}

// Replaces today's date, the time and the temporary folder by fixed marks. A time of four
// characters takes the blank after it along, so fixed-width lines keep one form.
inline std::string Normalize(std::string text, const std::string& folder, const std::string& date,
                             const std::string& time) {
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); !from.empty() && at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll(folder, "<TEMP>");
    replaceAll(date, "<DATE>");
    if (time.size() == 4) replaceAll(time + " ", "<TIME>");
    replaceAll(time, "<TIME>");
    return text;
}

// Runs `write` (which returns the path of what it wrote) until the clock did not move to
// another minute meanwhile; returns the normalized bytes of that file.
inline std::string WriteNormalized(AppContext& ctx, const std::string& folder,
                                   const std::function<std::string()>& write) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string date = TodayText(ctx.settings);
        const std::string time = TimeText();
        const std::string path = write();
        if (date == TodayText(ctx.settings) && time == TimeText())
            return Normalize(ReadFile(path), folder, date, time);
    }
    ADD_FAILURE() << "the clock kept moving";
    return "";
}

}  // namespace doza::test
