// The texts of failed file operations and the one error report of commands.
#include "base/error_report.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/test_context.h"

namespace doza::test {
namespace {

TEST(IoErrorText, NamesWhatTheUserCanDoOrTheErrorNumber) {
    const struct {
        const char* name;
        int error;
        std::string text;
    } cases[] = {
        {"no permission", EACCES, "Schreibschutz entfernen !"},
        {"not permitted", EPERM, "Schreibschutz entfernen !"},
        {"read-only file system", EROFS, "Schreibschutz entfernen !"},
        {"no such device", ENODEV, "Programmdiskette einlegen !"},
        {"no such device or address", ENXIO, "Programmdiskette einlegen !"},
        {"no medium", ENOMEDIUM, "Programmdiskette einlegen !"},
        {"disk full", ENOSPC, "Diskette/Platte voll"},
        {"quota exceeded", EDQUOT, "Diskette/Platte voll"},
        {"file too large", EFBIG, "I/O-Error " + std::to_string(EFBIG)},
        {"no such file", ENOENT, "I/O-Error " + std::to_string(ENOENT)},
        {"is a directory", EISDIR, "I/O-Error " + std::to_string(EISDIR)},
    };
    // The case name follows the check, so a failure says which error number gave the wrong text.
    for (const auto& c : cases) EXPECT_EQ(IoErrorText(c.error), c.text) << c.name;
    // A path, when given, follows the text after two spaces, in brackets.
    EXPECT_EQ(IoErrorText(EROFS, "/media/a.z13"), "Schreibschutz entfernen !  (/media/a.z13)");
}

TEST(ReportError, ShowsTheBoxOrWritesToStandardErrorAndSetsAbortFlag) {
    // With the default test context, ReportError returns false, shows the text as one box (logged
    // by the test UI with an "error: " prefix) and sets AbortFlag so the running command stops.
    TestContext t;
    EXPECT_FALSE(ReportError(t.ctx, "Datei x.dbf nicht gefunden"));
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: Datei x.dbf nicht gefunden"});
    EXPECT_TRUE(t.ctx.AbortFlag);

    // While a project file named on the command line loads, the text goes to standard error.
    TestContext quiet;
    // With error boxes off, the same report goes to standard error behind the program-name prefix,
    // and no box is shown; the abort flag is still set.
    quiet.ctx.shell.ErrorBoxesEnabled = false;
    testing::internal::CaptureStderr();
    // The literal is split because a hex escape takes every following hex digit, and 'c' is one.
    ReportError(quiet.ctx,
                "Datei r\x81"
                "ck.z13 ist keine Projektdatei !");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "doza13: Fehler : Datei rück.z13 ist keine Projektdatei !\n");
    EXPECT_TRUE(quiet.ui.Shown.empty());
    EXPECT_TRUE(quiet.ctx.AbortFlag);
}

}  // namespace
}  // namespace doza::test
