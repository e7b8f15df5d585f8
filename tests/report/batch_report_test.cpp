// The batch report run as a real process: "doza13 x.z13 /I /NOGUI" writes x.txt in its
// working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "report/number_format.h"
#include "report_support.h"
#include "base/text_file.h"
#include "shell/exit_codes.h"
#include "spring/project_file.h"
#include "support/write_faults.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// Looks only at the folder's direct entries, not into subfolders; any file whose name begins with
// the prefix counts as a match.
bool HasFileStartingWith(const fs::path& folder, const std::string& prefix) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) return true;
    return false;
}

struct BatchFolder {
    TempFolder work;
    TempFolder temp;  // the run's temporary folder
    ProgramRun Run(const std::vector<std::string>& arguments) const {
        // The process starts in `work`, and TMPDIR points it at `temp`, so each test sees only its
        // own run's files.
        return RunProgram(arguments, work.Path().string(), {"TMPDIR=" + temp.Path().string()});
    }
};

// The project sits in a subfolder, but the report must land in the working folder the process runs
// in, not beside the project file.
TEST(BatchReport, WritesTheReportOfTheShippedExampleInTheWorkingFolder) {
    // The temporary folder is separate from the working folder, so leftovers of the run can be
    // checked there alone.
    BatchFolder f;
    fs::create_directory(f.work.Path() / "springs");
    fs::copy_file(SourceDataFile("examples/ring.z13"), f.work.Path() / "springs" / "ring.z13");

    const ProgramRun run = f.Run({"springs/ring.z13", "/I", "/NOGUI"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string report = ReadFile(f.work / "ring.txt");
    ASSERT_FALSE(report.empty()) << run.err;
    EXPECT_FALSE(fs::exists(f.work.Path() / "springs" / "ring.txt"));

    // The values are those of the calculation of the same file.
    TestContext t;
    // The same example is loaded in the test process, so the expected values come from the same
    // formatting functions the report uses rather than from fixed numbers.
    ASSERT_TRUE(LoadProject(t.ctx, SourceDataFile("examples/ring.z13")));
    const Settings& s = t.ctx.settings;
    const auto lines = SplitLines(report);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_TRUE(lines[0].starts_with("ZEL13 - Wellfedern V1.8\t"));
    // The second line holds the bare report file name, without its folder.
    EXPECT_EQ(lines[1], "ring.txt");  // the file the report is read from
    // Only whole lines match, so each expected value must equal the report line exactly, including
    // the tab-separated name, symbol and unit.
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Federrate\tR\tN/mm\t" + TxtDecimal(s, FormatRateAuto(s, t.ctx.spring.R))));
    EXPECT_TRUE(has("Innendurchmesser\tDi\tmm\t" + TxtDecimal(s, FormatLength(s, t.ctx.spring.Di, 5, 2))));
    EXPECT_TRUE(
        has("Biegespannung\tsigma2\tMPa\t" + TxtDecimal(s, FormatStress(s, t.ctx.spring.sigma2, 6, 0))));
    // The intermediate file in the temporary folder is gone.
    EXPECT_FALSE(HasFileStartingWith(f.temp.Path(), "$$$"));
}

// A zero L0 makes the calculation fatal; both with and without /NOGUI the run must give the fatal
// exit code, write no report and leave no intermediate file.
TEST(BatchReport, FatalSpringWritesNothing) {
    BatchFolder f;
    {
        // The context only serves to save the project file that the process then reads.
        TestContext t;
        t.ctx.spring.L0 = 0;
        ASSERT_TRUE(SaveProject(t.ctx, f.work / "fatal.z13", false));
    }
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"fatal.z13", "/I", "/NOGUI"}, {"fatal.z13", "/I"}}) {
        const ProgramRun run = f.Run(arguments);
        EXPECT_EQ(run.exitCode, kExitFatalCalculation) << run.err;
        // The streamed argument count, 3 or 2, tells which of the two runs failed.
        EXPECT_FALSE(fs::exists(f.work.Path() / "fatal.txt")) << arguments.size();
        EXPECT_FALSE(HasFileStartingWith(f.temp.Path(), "$$$"));
    }
}

// Only the project extension is taken off a name with points: "ring.v2.z13" is not "ring.z13".
TEST(BatchReport, ADottedProjectNameKeepsItsPoints) {
    BatchFolder f;
    fs::copy_file(SourceDataFile("examples/ring.z13"), f.work.Path() / "ring.v2.z13");
    // A stale "ring.txt" is planted; cutting the name at its first point would overwrite it, so
    // its unchanged text shows the report went to "ring.v2.txt".
    f.work.Write("ring.txt", "the report of ring.z13");
    const ProgramRun run = f.Run({"ring.v2.z13", "/I", "/NOGUI"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(f.work / "ring.txt"), "the report of ring.z13");
    const auto lines = SplitLines(ReadFile(f.work / "ring.v2.txt"));
    ASSERT_GT(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[1], "ring.v2.txt");
}

TEST(BatchReport, ReplacesAnOlderReport) {
    BatchFolder f;
    fs::copy_file(SourceDataFile("examples/ring.z13"), f.work.Path() / "ring.z13");
    f.work.Write("ring.txt", "an older report");
    // Lower-case switches are accepted as well.
    ASSERT_EQ(f.Run({"ring.z13", "/i", "/nogui"}).exitCode, 0);
    EXPECT_TRUE(ReadFile(f.work / "ring.txt").starts_with("ZEL13 - Wellfedern V1.8\t"));
    EXPECT_TRUE(FilesBeside(f.work / "ring.txt").empty());
}

}  // namespace
}  // namespace doza::test
