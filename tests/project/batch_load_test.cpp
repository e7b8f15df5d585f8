// Batch runs of the real program on the shipped example and on missing or broken project files.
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
    // Half the example breaks off in line 22, before the change log's marker in line 23.
    for (const Case& c : {Case{"fehlt.z13", "Datei fehlt.z13 nicht gefunden oder kein Zugriffsrecht !"},
                          Case{"kurz.z13", "Datei kurz.z13 unvollständig oder beschädigt (Zeile 23) !"},
                          Case{"fremd.z13", "Datei fremd.z13 ist keine Projektdatei !"}}) {
        for (const char* run : {"/I", "/CAD1:4"}) {
            const auto result = RunProgram({c.file, run, "/NOGUI"}, folder.Path().string());
            EXPECT_EQ(result.exitCode, 1) << c.file << " " << run;
            EXPECT_EQ(result.err, std::string("doza13: Fehler : ") + c.message + "\n") << c.file << " " << run;
        }
    }
}

}  // namespace
}  // namespace doza
