#include <gtest/gtest.h>

#include "support/test_context.h"

namespace doza {
namespace {

using test::RunProgram;
using test::TempFolder;

TEST(BatchLoad, ShippedExampleLoadsAndEndsWithZero) {
    TempFolder folder;
    folder.Write("ring.z13", test::ReadFile(test::SourceDataFile("examples/ring.z13")));
    for (const char* run : {"/I", "/CAD1:1"}) {
        const auto result = RunProgram({"ring.z13", run, "/NOGUI"}, folder.Path().string());
        EXPECT_EQ(result.exitCode, 0) << run << ": " << result.err;
        EXPECT_EQ(result.err.find("Datei"), std::string::npos) << result.err;
    }
}

TEST(BatchLoad, MissingOrBrokenProjectEndsWithOne) {
    TempFolder folder;
    const std::string example = test::ReadFile(test::SourceDataFile("examples/ring.z13"));
    folder.Write("kurz.z13", example.substr(0, example.size() / 2));
    folder.Write("fremd.z13", "kein Projekt\r\n");
    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {Case{"fehlt.z13", "nicht gefunden oder kein Zugriffsrecht"},
                          Case{"kurz.z13", "unvollständig oder beschädigt (Zeile "},
                          Case{"fremd.z13", "ist keine Projektdatei"}}) {
        for (const char* run : {"/I", "/CAD1:4"}) {
            const auto result = RunProgram({c.file, run, "/NOGUI"}, folder.Path().string());
            EXPECT_EQ(result.exitCode, 1) << c.file << " " << run;
            EXPECT_NE(result.err.find(c.message), std::string::npos) << c.file << ": " << result.err;
        }
    }
}

}  // namespace
}  // namespace doza
