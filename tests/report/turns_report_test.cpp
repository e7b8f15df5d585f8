// The results report of a spring of several turns: one row more, after the number of waves.
#include <gtest/gtest.h>

#include "report_support.h"

namespace doza::test {
namespace {

TEST(TurnsReport, SeveralTurnsAddTheirRowOneTurnDoesNot) {
    struct Case {
        const char* name;
        int turns;
        SpringArrangement arrangement;
        bool row;
    };
    // Three turns in a single arrangement add no row; only the nested case, with two turns, does.
    for (const Case& c : {Case{"oneTurn", 1, SpringArrangement::Single, false},
                          Case{"turnsWithoutArrangement", 3, SpringArrangement::Single, false},
                          Case{"nested", 2, SpringArrangement::Nested, true}}) {
        ReportContext t;
        t.ctx.spring.Z = c.turns;
        t.ctx.spring.Arrangement = c.arrangement;
        // The calculated values must exist before the report is written.
        CalculateSpring(t.ctx);
        t.ctx.settings.TextDevice = kTargetBatchFile;
        const std::string report = ReadFile(WriteReportFile(t, "report.txt"));
        const std::string waves = "Anzahl Wellen\tz\t\t";
        const auto at = report.find(waves);
        ASSERT_NE(at, std::string::npos) << c.name;
        // Start of the line after the waves row; the turns row must begin exactly there.
        const auto next = report.find("\r\n", at) + 2;
        // The turn count is right-aligned in six places and the row ends in CRLF.
        const std::string turnsRow = "Anzahl Windungen\tZ\t\t     2\r\n";
        EXPECT_EQ(report.compare(next, turnsRow.size(), turnsRow) == 0, c.row) << c.name;
    }
}

}  // namespace
}  // namespace doza::test
