// The real program, run as a process.
#include <gtest/gtest.h>

#include "support/test_context.h"

namespace doza {
namespace {

// Each of the two help forms must print the usage screen on standard output and end with 0.
// Calling rfind at position 0 accepts only output that begins with the heading, while find accepts
// the example line anywhere in the text.
TEST(Program, HelpScreenGoesToStandardOutput) {
    test::TempFolder folder;
    for (const std::string form : {"/?", "?"}) {
        auto run = test::RunProgram({form}, folder.Path().string());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind("ZEL13 Command Line Mode\n\ndoza13 Filename [/I] [/CADi:j] [/NOGUI]\n", 0), 0u);
        EXPECT_NE(run.out.find("Example: doza13 test.edi /E /NOGUI   ->  test.edi\n"), std::string::npos);
    }
}

// With /NOGUI, either batch switch (/I or /CAD1:1) on a project file that does not exist must end
// the process with 1. It must also write exactly this one German line to standard error, with
// nothing else around it.
TEST(Program, MissingProjectFileEndsABatchRunWithOne) {
    test::TempFolder folder;
    for (const std::string form : {"/I", "/CAD1:1"}) {
        auto run = test::RunProgram({"missing.z13", form, "/NOGUI"}, folder.Path().string());
        EXPECT_EQ(run.exitCode, 1) << form;
        EXPECT_EQ(run.err, "doza13: Fehler : Datei missing.z13 nicht gefunden oder kein Zugriffsrecht !\n") << form;
    }
}

TEST(Program, AWindowStartWithoutADisplayExplainsTheBatchRunsInsteadOfAborting) {
    test::TempFolder folder;
    folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    // RunProgram takes these variable names as its third argument. The run is then expected to
    // find no display, so neither the X nor the Wayland connection nor a forced Qt platform can
    // let a window open.
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Both a bare start and a start with an existing project file would open a window. Without a
    // display, each must end with 2 and name the batch form of the call on standard error instead
    // of aborting.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"ring.z13"}}) {
        auto run = test::RunProgram(arguments, folder.Path().string(), noDisplay);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("doza13 ring.z13 /I /NOGUI"), std::string::npos) << run.err;
    }
    // A name without extension still ends with its own message and 0.
    auto run = test::RunProgram({"test"}, folder.Path().string(), noDisplay);
    // The missing-extension check comes before any window is needed, so this run never reaches the
    // display problem. Standard error is compared byte for byte.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "doza13: Erweiterung .z13 mu\xc3\x9f mit angegeben werden\n");
}

}  // namespace
}  // namespace doza
