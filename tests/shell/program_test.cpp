// The real program, run as a process.
#include <gtest/gtest.h>

#include "support/test_context.h"

namespace doza {
namespace {

TEST(Program, HelpScreenGoesToStandardOutput) {
    test::TempFolder folder;
    for (const std::string form : {"/?", "?"}) {
        auto run = test::RunProgram({form}, folder.Path().string());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind("ZEL13 Command Line Mode\n\ndoza13 Filename [/I] [/CADi:j] [/NOGUI]\n", 0), 0u);
        EXPECT_NE(run.out.find("Example: doza13 test.edi /E /NOGUI   ->  test.edi\n"), std::string::npos);
    }
}

TEST(Program, MissingProjectFileEndsABatchRunWithOne) {
    test::TempFolder folder;
    for (const std::string form : {"/I", "/CAD1:1"}) {
        auto run = test::RunProgram({"missing.z13", form, "/NOGUI"}, folder.Path().string());
        EXPECT_EQ(run.exitCode, 1) << form;
        EXPECT_EQ(run.err, "doza13: Fehler : Datei missing.z13 nicht gefunden oder kein Zugriffsrecht !\n") << form;
    }
}

}  // namespace
}  // namespace doza
