// The batch runs as real processes when something goes wrong: each kind of failure ends with an
// exit code of its own and says why, in the same words for the report and the CAD runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "shell/exit_codes.h"
#include "spring/project_file.h"
#include "support/test_context.h"
#include "support/write_faults.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

// A working folder with the shipped example as ring.z13 and a temporary folder of its own.
struct BatchFolder {
    TempFolder work;
    TempFolder temp;
    BatchFolder() { work.Write("ring.z13", ReadFile(SourceDataFile("examples/ring.z13"))); }
    std::vector<std::string> Environment() const { return {"TMPDIR=" + temp.Path().string()}; }
    ProgramRun Run(const std::vector<std::string>& arguments) const {
        return RunProgram(arguments, work.Path().string(), Environment());
    }
};

// The four outputs of a batch run and the extension each file gets.
struct BatchOutput {
    const char* switchText;
    const char* extension;
};
const BatchOutput kOutputs[] = {{"/I", "txt"}, {"/CAD1:1", "dxf"}, {"/CAD2:1", "igs"}, {"/CAD5:1", "txt"}};

// "Fatal  : L0 = 0 !" stops the calculation of this spring.
void WriteFatalProject(const std::string& path) {
    TestContext t;
    t.ctx.spring.L0 = 0;
    ASSERT_TRUE(SaveProject(t.ctx, path, false));
}

TEST(BatchExit, AFatalCalculationEndsWithThreeWritesNothingAndSaysWhy) {
    BatchFolder f;
    WriteFatalProject(f.work / "fatal.z13");
    const std::string summary =
        "doza13: Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe.\n"
        "doza13: Fatal  : L0 = 0 !\n"
        "doza13:   Ursache: Die freie H\xC3\xB6he L0 der unbelasteten Feder ist null "
        "(Betrag unter 0,001 mm); ohne freie H\xC3\xB6he gibt es keine Federwege, es wird nicht gerechnet.\n"
        "doza13:   Abhilfe: Geben Sie in der Geometrie-Eingabe die freie H\xC3\xB6he L0 in mm ein; sie muss "
        "mindestens so gro\xC3\x9F wie die Einbaul\xC3\xA4ngen L1 und L2 sein.\n";
    for (const BatchOutput& output : kOutputs) {
        SCOPED_TRACE(output.switchText);
        // Without "/NOGUI" the messages come with their cause and remedy; with it the messages alone.
        const ProgramRun told = f.Run({"fatal.z13", output.switchText});
        EXPECT_EQ(told.exitCode, kExitFatalCalculation);
        EXPECT_EQ(told.err, summary);
        const ProgramRun quiet = f.Run({"fatal.z13", output.switchText, "/NOGUI"});
        EXPECT_EQ(quiet.exitCode, kExitFatalCalculation);
        EXPECT_EQ(quiet.err, "doza13: Fatal  : L0 = 0 !\n");
        EXPECT_FALSE(fs::exists(f.work / ("fatal." + std::string(output.extension))));
    }
}

TEST(BatchExit, AnOutputThatCannotBeWrittenEndsWithFourAndKeepsTheOldFile) {
    const std::string longName(248, 'w');  // the name fits, its temporary name beside it does not
    struct Case {
        const char* what;
        std::string project;
        std::function<void(const std::string& target)> prepare;
        rlim_t fileSizeLimit;  // 0: none
        // The message for the output file (relative to the working folder).
        std::function<std::string(const std::string& target)> message;
    };
    const Case cases[] = {
        {"the user made the old file read-only", "ring",
         [](const std::string& target) { fs::permissions(target, fs::perms(0444)); }, 0,
         [](const std::string& target) { return "Schreibschutz entfernen !  (" + target + ")"; }},
        {"the name is too long for the temporary file", longName, [](const std::string&) {}, 0,
         [](const std::string& target) {
             return "I/O-Error " + std::to_string(ENAMETOOLONG) + "  (" + target + ")";
         }},
        {"the disk is full", "ring", [](const std::string&) {}, 1024,
         [](const std::string&) { return "I/O-Error " + std::to_string(EFBIG) + "  ("; }},
    };
    for (const Case& c : cases) {
        for (const BatchOutput& output : kOutputs) {
            SCOPED_TRACE(std::string(c.what) + " " + output.switchText);
            BatchFolder f;
            if (c.project != "ring") f.work.Write(c.project + ".z13", ReadFile(f.work / "ring.z13"));
            const std::string target = c.project + "." + output.extension;
            const std::string oldFile = f.work.Write(target, "the old file");
            c.prepare(oldFile);
            const auto permissions = fs::status(oldFile).permissions();
            ProgramRun run;
            if (c.fileSizeLimit > 0) {
                FileSizeLimit fullDisk(c.fileSizeLimit);  // the program inherits the limit
                run = f.Run({c.project + ".z13", output.switchText, "/NOGUI"});
            } else {
                run = f.Run({c.project + ".z13", output.switchText, "/NOGUI"});
            }
            EXPECT_EQ(run.exitCode, kExitNotWritten);
            EXPECT_TRUE(run.err.starts_with("doza13: Fehler : " + c.message(target))) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(ReadFile(oldFile), "the old file");
            EXPECT_EQ(fs::status(oldFile).permissions(), permissions);
            EXPECT_TRUE(FilesBeside(oldFile).empty());
        }
    }
}

TEST(BatchExit, AViewOrOutputThatDoesNotExistEndsWithFive) {
    BatchFolder f;
    const struct {
        const char* switchText;
        const char* err;
    } cases[] = {
        {"/CAD1:10", "doza13: Fehler : Ansicht 10 ?\n"},
        {"/CAD7:1", "doza13: Fehler : CAD-Code 7 ?\n"},
        // Nobody is there to choose from the list of views or outputs.
        {"/CAD1:0", "doza13: Select .. -> Abbrechen\n"},
        {"/CADx:1", "doza13: CAD-Code -> Abbrechen\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchText);
        const ProgramRun run = f.Run({"ring.z13", c.switchText, "/NOGUI"});
        EXPECT_EQ(run.exitCode, kExitNothingToWrite);
        EXPECT_EQ(run.err, c.err);
    }
    for (const char* name : {"ring.dxf", "ring.igs", "ring.txt"}) EXPECT_FALSE(fs::exists(f.work / name));
}

TEST(BatchExit, TwoRunsAtOnceInOneFolderDisturbNeitherOther) {
    BatchFolder f;
    f.work.Write("other.z13", ReadFile(f.work / "ring.z13"));
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const auto runs = RunProgramsAtOnce({{"ring.z13", "/I", "/NOGUI"}, {"other.z13", "/I", "/NOGUI"}},
                                            f.work.Path().string(), f.Environment());
        for (const ProgramRun& run : runs) {
            EXPECT_EQ(run.exitCode, kExitWritten);
            EXPECT_EQ(run.err, "");
        }
    }
    EXPECT_TRUE(fs::exists(f.work / "ring.txt"));
    EXPECT_TRUE(fs::exists(f.work / "other.txt"));
}

TEST(BatchExit, FilesOfTheUserNamedLikeAProbeAreLeftAlone) {
    BatchFolder f;
    const std::string inWork = f.work.Write("x.$$$", "mine");
    const std::string inTemp = f.temp.Write("x.$$$", "mine too");
    for (const BatchOutput& output : kOutputs) {
        SCOPED_TRACE(output.switchText);
        EXPECT_EQ(f.Run({"ring.z13", output.switchText, "/NOGUI"}).exitCode, kExitWritten);
        EXPECT_EQ(ReadFile(inWork), "mine");
        EXPECT_EQ(ReadFile(inTemp), "mine too");
    }
}

}  // namespace
}  // namespace doza::test
