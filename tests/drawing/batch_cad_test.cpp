// The batch CAD run as a real process: every view of the shipped example to DXF, IGES and the
// entity list, each file judged by an independent reader where one is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/exit_codes.h"
#include "support/external_tools.h"
#include "support/test_context.h"

namespace doza {
namespace {

struct BatchCase {
    int device;
    int view;
};

std::string Extension(int device) { return device == 1 ? "dxf" : device == 2 ? "igs" : "txt"; }

class BatchCad : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchCad, WritesAValidFileInTheWorkingFolder) {
    const BatchCase c = GetParam();
    test::TempFolder work;
    test::TempFolder projects;
    // The project lives elsewhere: the file is named after it but written where the run starts.
    const std::string project =
        projects.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    const std::string argument = "/CAD" + std::to_string(c.device) + ":" + std::to_string(c.view);
    const auto run = test::RunProgram({project, argument, "/NOGUI"}, work.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string file = work / ("ring." + Extension(c.device));
    ASSERT_TRUE(std::filesystem::exists(file)) << run.err;
    EXPECT_FALSE(std::filesystem::exists(projects / ("ring." + Extension(c.device))));
    const std::string content = test::ReadFile(file);
    ASSERT_FALSE(content.empty());

    if (c.device == 5) {
        // One record per line, fields separated by tabs, 3D lines only in the 3D view.
        EXPECT_NE(content.find('\t'), std::string::npos);
        EXPECT_EQ(content.find("3D_LINE"), std::string::npos);
        return;
    }
    // Our own readers (ezdxf, Open CASCADE) where installed, and the independent checkers beside
    // the project where present.
    bool judged = false;
    if (c.device == 1) {
        const test::CommandResult audit = test::AuditDxf(file);
        if (audit.exitCode != -1) {
            judged = true;
            EXPECT_EQ(audit.exitCode, 0) << audit.out;
        }
    } else if (!test::IgesReader().empty()) {
        judged = true;
        const test::CommandResult read =
            test::RunCommand(test::Quoted(test::IgesReader()) + " " + test::Quoted(file));
        EXPECT_EQ(read.exitCode, 0) << read.out;
    }
    const std::string checker = test::Checker(c.device == 1 ? "dxf-check" : "iges-check");
    if (!checker.empty()) {
        judged = true;
        const test::CommandResult j =
            test::RunCommand(test::Quoted(checker) + " " + test::Quoted(file) + " 2>&1");
        EXPECT_EQ(j.exitCode, 0) << j.out;
        EXPECT_NE(j.out.find("\"ok\": true"), std::string::npos) << j.out;
    }
    if (!judged) GTEST_SKIP() << "no DXF or IGES reader installed";
}

std::vector<BatchCase> AllCases() {
    std::vector<BatchCase> cases;
    for (int device : {1, 2, 5})
        for (int view = 1; view <= 6; ++view) cases.push_back({device, view});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DevicesAndViews, BatchCad, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<BatchCase>& info) {
                             return Extension(info.param.device) + "_view" + std::to_string(info.param.view);
                         });

TEST(BatchCadErrors, UnknownViewAndMissingProjectLeaveNoFile) {
    test::TempFolder work;
    work.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{"ring.z13", "/CAD1:10", "/NOGUI"}, kExitNothingToWrite},
        {{"missing.z13", "/CAD1:1", "/NOGUI"}, kExitNotLoaded},
    };
    for (const auto& c : cases) {
        const auto run = test::RunProgram(c.arguments, work.Path().string());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0] << run.err;
        EXPECT_FALSE(std::filesystem::exists(work / "ring.dxf"));
        EXPECT_FALSE(std::filesystem::exists(work / "missing.dxf"));
    }
}

}  // namespace
}  // namespace doza
