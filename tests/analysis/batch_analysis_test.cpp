// The batch analysis run as a real process: "doza13 x.z13 /A" writes x-analyse.txt beside the
// report, in the process's working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/analysis_table.h"
#include "analysis/spring_analysis.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "spring/project_file.h"
#include "support/test_context.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

struct BatchFolder {
    TempFolder work;
    TempFolder temp;
    ProgramRun Run(const std::vector<std::string>& arguments) const {
        return RunProgram(arguments, work.Path().string(), {"TMPDIR=" + temp.Path().string()});
    }
};

TEST(BatchAnalysis, SwitchInEitherCase) {
    EXPECT_EQ(ParseCommandLine({"ring.z13", "/A"}).Form, StartForm::BatchAnalysis);
    EXPECT_EQ(ParseCommandLine({"ring.z13", "/a"}).Form, StartForm::BatchAnalysis);
    EXPECT_TRUE(RunsWithoutWindow(StartForm::BatchAnalysis));
    // Only the exact switch: "/AB" stays a start with the project file.
    EXPECT_EQ(ParseCommandLine({"ring.z13", "/AB"}).Form, StartForm::ProjectFile);
}

TEST(BatchAnalysis, WritesTheAnalysisOfTheShippedExample) {
    BatchFolder f;
    fs::create_directory(f.work.Path() / "springs");
    fs::copy_file(SourceDataFile("examples/ring.z13"), f.work.Path() / "springs" / "ring.z13");

    const ProgramRun run = f.Run({"springs/ring.z13", "/A"});
    EXPECT_EQ(run.exitCode, kExitWritten) << run.err;
    const std::string written = ReadFile(f.work / "ring-analyse.txt");
    ASSERT_FALSE(written.empty()) << run.err;
    EXPECT_FALSE(fs::exists(f.work.Path() / "ring.txt"));  // the analysis only

    // Byte for byte what the analysis of the same file gives.
    TestContext t;
    ASSERT_TRUE(LoadProject(t.ctx, SourceDataFile("examples/ring.z13")));
    EXPECT_EQ(written, AnalysisFileText(t.ctx.settings, t.ctx.spring, AnalyseSpring(t.ctx.spring)));
    EXPECT_NE(written.find("\tDemax\tmm\t   33,13\r\n"), std::string::npos);
}

TEST(BatchAnalysis, FatalCalculationWritesNothing) {
    BatchFolder f;
    std::string project = ReadFile(SourceDataFile("examples/ring.z13"));
    // L2 (line 17) above L1 stops the calculation.
    const std::string l2 = "\r\n3.0000000\r\n4.0000000\r\n1\r\n";
    const auto at = project.find(l2);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, l2.size(), "\r\n3.9000000\r\n4.0000000\r\n1\r\n");
    f.work.Write("bad.z13", project);

    const ProgramRun run = f.Run({"bad.z13", "/A", "/NOGUI"});
    EXPECT_EQ(run.exitCode, kExitFatalCalculation);
    EXPECT_FALSE(fs::exists(f.work.Path() / "bad-analyse.txt"));
    EXPECT_NE(run.err.find("L2 > L1"), std::string::npos) << run.err;
}

TEST(BatchAnalysis, MissingFileIsNotLoaded) {
    BatchFolder f;
    EXPECT_EQ(f.Run({"none.z13", "/A"}).exitCode, kExitNotLoaded);
}

}  // namespace
}  // namespace doza::test
