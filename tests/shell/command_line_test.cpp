// The command line table: start forms and CAD numbers read from the parameters.
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace doza {
namespace {

// One table row: the name becomes the test's name, the parameters are those after the program
// name, and the expected device and view are 0 wherever the row has no readable CAD number.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> parameters;
    StartForm form;
    int device;
    int view;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

// For each row, the test checks the form and both CAD numbers. For any form but Help, when there
// is at least one parameter, it also checks that the first parameter is kept as the file name
// unchanged, e.g. "x.z13" even for "/CAD1:abc".
TEST_P(CommandLineTable, ReadsFormAndCadNumbers) {
    const auto& c = GetParam();
    CommandLine line = ParseCommandLine(c.parameters);
    EXPECT_EQ(line.Form, c.form);
    EXPECT_EQ(line.CadDevice, c.device);
    EXPECT_EQ(line.CadView, c.view);
    if (c.form != StartForm::Help && !c.parameters.empty()) {
        EXPECT_EQ(line.FileName, c.parameters[0]);
    }
}

// The lambda turns each row's name into the test name, so the names must be unique identifiers.
// The rows expect the device to be read from the fifth character and the view from the seventh
// onwards, so "/cad5:3" gives 5 and 3 and "/CAD2:10" gives 2 and 10; digits that cannot be read
// give 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineTable,
    ::testing::Values(
        CommandLineCase{"NoParameters", {}, StartForm::Normal, 0, 0},
        CommandLineCase{"SlashQuestionMarkIsHelp", {"/?"}, StartForm::Help, 0, 0},
        CommandLineCase{"QuestionMarkIsHelp", {"?"}, StartForm::Help, 0, 0},
        CommandLineCase{"EditName", {"test.edi", "/E"}, StartForm::EditName, 0, 0},
        CommandLineCase{"EditNameLowerCase", {"test.edi", "/e"}, StartForm::EditName, 0, 0},
        CommandLineCase{"BatchReport", {"ring.z13", "/I"}, StartForm::BatchReport, 0, 0},
        CommandLineCase{"BatchReportLowerCase", {"ring.z13", "/i"}, StartForm::BatchReport, 0, 0},
        CommandLineCase{"CadDeviceAndView", {"x.z13", "/cad5:3"}, StartForm::BatchCad, 5, 3},
        CommandLineCase{"CadUpperCaseTwoDigitView", {"x.z13", "/CAD2:10"}, StartForm::BatchCad, 2, 10},
        // The sixth character is never looked at.
        CommandLineCase{"SixthCharacterIgnored", {"x.z13", "/CAD1x7"}, StartForm::BatchCad, 1, 7},
        CommandLineCase{"CadUnreadableView", {"x.z13", "/CAD1:abc"}, StartForm::BatchCad, 1, 0},
        CommandLineCase{"CadWithoutNumbers", {"x.z13", "/CAD"}, StartForm::BatchCad, 0, 0},
        CommandLineCase{"GraphicName", {"x.z13", "/G"}, StartForm::GraphicName, 0, 0},
        // "/g" is compared exactly and so starts with the project file.
        CommandLineCase{"LowerCaseGIsAProjectFile", {"x.z13", "/g"}, StartForm::ProjectFile, 0, 0},
        CommandLineCase{"UnknownSwitchIsAProjectFile", {"x.z13", "/N"}, StartForm::ProjectFile, 0, 0},
        CommandLineCase{"FileNameAlone", {"test"}, StartForm::ProjectFile, 0, 0},
        CommandLineCase{"BatchReportWithoutGui", {"x.z13", "/I", "/NOGUI"}, StartForm::BatchReport, 0, 0}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// Help and both batch forms expect no window, while a project file start and a plain start both
// expect one.
TEST(CommandLine, OnlyHelpAndBatchRunsStayWithoutWindow) {
    EXPECT_TRUE(RunsWithoutWindow(StartForm::Help));
    EXPECT_TRUE(RunsWithoutWindow(StartForm::BatchReport));
    EXPECT_TRUE(RunsWithoutWindow(StartForm::BatchCad));
    EXPECT_FALSE(RunsWithoutWindow(StartForm::ProjectFile));
    EXPECT_FALSE(RunsWithoutWindow(StartForm::Normal));
}

}  // namespace
}  // namespace doza
