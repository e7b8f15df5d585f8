// Start-up and shutdown: directory check, recent files, login, close request, external programs.
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>

#include "cad/cad_layer.h"
#include "config/directory_check.h"
#include "base/batch_ui.h"
#include "shell/recent_files.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::TestContext;

// Each unusable folder gets its own error: CAD in /proc cannot be written, and DBF does not exist.
// The temporary folder, once rejected, is also asked for again.
TEST(DirectoryCheck, ReportsEachUnusableFolderAndAsksForTheTempFolder) {
    TestContext t;
    // /proc refuses new files even to root; a missing folder can be neither listed nor written.
    t.ctx.settings.CadDirectory = "/proc";
    t.ctx.settings.DbfDirectory = t.folder / "missing";
    t.ctx.settings.TempDirectory = "/proc";
    t.ui.TextInputs.push_back(t.folder.Path().string());
    CheckDirectories(t.ctx);
    EXPECT_TRUE(t.ui.Saw("error: ung\x81ltiger CAD Ordner konfiguriert"));
    EXPECT_TRUE(t.ui.Saw("error: ung\x81ltiger DBF Ordner konfiguriert"));
    EXPECT_TRUE(t.ui.Saw("error: ung\x81ltiger Ordner f\x81r tempor\x84re Dateien konfiguriert"));
    EXPECT_TRUE(t.ui.Saw("input: Ordner f\x81r tempor\x84re Dateien"));
    EXPECT_EQ(t.ctx.settings.TempDirectory, t.folder.Path().string());
    EXPECT_FALSE(t.ui.Saw("PLT"));
    EXPECT_FALSE(t.ui.Saw("EDI"));
    EXPECT_FALSE(t.ui.Saw("Data Ordner"));
}

TEST(DirectoryCheck, WritableFolderLeavesNoProbeBehind) {
    TestContext t;
    // A writable folder passes, and no file named x.$$$ may remain in it after the check.
    EXPECT_TRUE(DirectoryWritable(t.folder.Path().string()));
    EXPECT_FALSE(std::filesystem::exists(t.folder / "x.$$$"));
    EXPECT_FALSE(DirectoryWritable("/proc"));
    EXPECT_TRUE(DirectoryReadable(t.folder.Path().string()));
    EXPECT_FALSE(DirectoryReadable(t.folder / "missing"));
    // A file is no folder, whatever its rights.
    const std::string file = t.folder.Write("file", "");
    // Even with every permission bit set, a regular file fails both checks.
    std::filesystem::permissions(file, std::filesystem::perms::all);
    EXPECT_FALSE(DirectoryWritable(file));
    EXPECT_FALSE(DirectoryReadable(file));
}

// The probe takes a name nobody else has: a file of the user's stays as it is, and so does every
// other name in the folder.
TEST(DirectoryCheck, ProbesLeaveTheUsersFilesAlone) {
    // Both probe-like names already exist with known contents before the probe runs.
    TestContext t;
    const std::string own = t.folder.Write("x.$$$", "the user's own");
    const std::string other = t.folder.Write("TEST.$$$", "another");
    EXPECT_TRUE(DirectoryWritable(t.folder.Path().string()));
    CheckDirectories(t.ctx);
    EXPECT_EQ(test::ReadFile(own), "the user's own");
    EXPECT_EQ(test::ReadFile(other), "another");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The folder lists exactly the two user files afterwards, so the probe neither reuses them nor
    // leaves its own file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"TEST.$$$", "x.$$$"}));
    // The test context's default folders pass the whole check without a single shown text.
    EXPECT_TRUE(t.ui.Shown.empty());
}

TEST(DirectoryCheck, TempFolderWithoutTmpdirIsTheUsersOwn) {
    namespace fs = std::filesystem;
    TestContext t;
    // Without TMPDIR, the folder is the base plus "doza13-" and the user id; with uid 1000 that is
    // doza13-1000. It is created with owner-only rights, mode 0700.
    const fs::path own = t.folder / ("doza13-" + std::to_string(::getuid()));
    EXPECT_EQ(UserTempDirectory(t.folder.Path().string()), own.string());
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
    // A folder left open to others is closed again.
    fs::permissions(own, fs::perms::all);
    // A second call on the existing folder returns the same path and narrows the rights back to
    // owner-only.
    EXPECT_EQ(UserTempDirectory(t.folder.Path().string()), own.string());
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
    // A link planted under that name is not followed.
    fs::remove(own);
    fs::create_directory(t.folder / "elsewhere");
    fs::create_directory_symlink(t.folder / "elsewhere", own);
    // When the name is a symbolic link to a folder, the base folder itself is returned rather than
    // the link target.
    EXPECT_EQ(UserTempDirectory(t.folder.Path().string()), t.folder.Path().string());
}

TEST(RecentFiles, RoundTripKeepsFourEntriesAndSessionLine) {
    TestContext t;
    // The file starts with "zel13 Session " and the current directory, then one line per entry,
    // all ending in CRLF. The empty second entry is kept as an empty line, so positions survive.
    t.ctx.shell.CurrentDirectory = "/data/user/";
    t.ctx.shell.RecentFiles = {"/a/one.z13", "", "/c/three.z13", "/d/four.z13"};
    ASSERT_TRUE(WriteRecentList(t.ctx));
    EXPECT_EQ(test::ReadFile(t.folder / "zel13.cff"),
              "zel13 Session /data/user/\r\n/a/one.z13\r\n\r\n/c/three.z13\r\n/d/four.z13\r\n");

    TestContext other;
    // A second context reading from this folder must get the same four entries back, including the
    // empty one.
    other.ctx.shell.StartDirectory = t.folder.Path().string();
    ReadRecentList(other.ctx);
    EXPECT_EQ(other.ctx.shell.RecentFiles, t.ctx.shell.RecentFiles);
}

// Closing the window with the list it started with leaves the file as it is (same file, not a
// copy renamed over it); a changed list replaces it.
TEST(RecentFiles, UnchangedListIsNotWrittenAgain) {
    TestContext t;
    t.ctx.shell.RecentFiles = {"/a/one.z13", "", "", ""};
    ASSERT_TRUE(WriteRecentList(t.ctx));
    const auto path = t.folder / "zel13.cff";
    // A failing stat yields inode 0, so a missing file can never compare equal to the first inode.
    const auto inodeOf = [&] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const auto first = inodeOf();
    ASSERT_TRUE(WriteRecentList(t.ctx));
    // The same inode after writing an unchanged list shows the file was left in place.
    EXPECT_EQ(inodeOf(), first);
    AddRecentFile(t.ctx, "/b/two.z13");
    ASSERT_TRUE(WriteRecentList(t.ctx));
    // A changed list produces a new inode, so the file is replaced rather than rewritten in place.
    EXPECT_NE(inodeOf(), first);
    EXPECT_NE(test::ReadFile(path).find("/b/two.z13"), std::string::npos);
}

TEST(RecentFiles, MissingFileGivesFourEmptyEntries) {
    TestContext t;
    // The entries are filled first, so the test shows that a missing file clears them rather than
    // leaving them untouched.
    t.ctx.shell.RecentFiles = {"x", "y", "z", "w"};
    ReadRecentList(t.ctx);
    for (const auto& entry : t.ctx.shell.RecentFiles) EXPECT_TRUE(entry.empty());
}

// A list is five short lines; one far larger is not read at all, at any start.
TEST(RecentFiles, AListFarLargerThanAnyRealOneIsNotRead) {
    // These five lines are 40 bytes (22 + 12 + 3 × 2). Newlines pad the file to exactly the limit,
    // which is still read, or one byte past it, which is ignored entirely.
    const std::string list = "zel13 Session /data/\r\n/a/one.z13\r\n\r\n\r\n\r\n";
    for (const bool tooLarge : {true, false}) {
        TestContext t;
        const std::size_t size = tooLarge ? kRecentListSizeLimit + 1 : kRecentListSizeLimit;
        t.folder.Write("zel13.cff", list + std::string(size - list.size(), '\n'));
        ReadRecentList(t.ctx);
        EXPECT_EQ(t.ctx.shell.RecentFiles[0], tooLarge ? "" : "/a/one.z13");
    }
}

TEST(RecentFiles, AddingMovesAnEqualEntryToTheTopIgnoringCase) {
    TestContext t;
    t.ctx.shell.RecentFiles = {"/a.z13", "/B.Z13", "/c.z13", "/d.z13"};
    // "/B.Z13" matches "/b.z13" ignoring case, so the old entry is removed and the new spelling
    // goes to the top. The entries above it shift down one place.
    AddRecentFile(t.ctx, "/b.z13");
    EXPECT_EQ(t.ctx.shell.RecentFiles, (std::array<std::string, 4>{"/b.z13", "/a.z13", "/c.z13", "/d.z13"}));
    // A new name on a full list pushes the last entry, /d.z13, out.
    AddRecentFile(t.ctx, "/e.z13");
    EXPECT_EQ(t.ctx.shell.RecentFiles, (std::array<std::string, 4>{"/e.z13", "/b.z13", "/a.z13", "/c.z13"}));
}

TEST(RecentFiles, UnwritableListIsReportedOnceInBatchAndKeepsGoing) {
    TestContext t;
    // Writing into /proc fails. Without an interactive UI there is exactly one error line, giving
    // the errno number and full path, and AbortFlag is set.
    t.ctx.settings.ConfigDirectory = "/proc";
    t.ui.Interactive = false;
    EXPECT_FALSE(WriteRecentList(t.ctx));
    EXPECT_EQ(t.ui.Shown, std::vector<std::string>{"error: I/O-Error " + std::to_string(ENOENT) + "  (/proc/zel13.cff)"});
    EXPECT_TRUE(t.ctx.AbortFlag);
}

TEST(RecentFiles, InteractiveUserMayRetryThenCancel) {
    TestContext t;
    t.ctx.settings.ConfigDirectory = "/proc";
    // Yes asks for another attempt and Cancel gives up. That makes two shown prompts, and the
    // write still reports failure.
    t.ui.Answers = {Answer::Yes, Answer::Cancel};
    EXPECT_FALSE(WriteRecentList(t.ctx));
    EXPECT_EQ(t.ui.Shown.size(), 2u);
}

TEST(Startup, FileNameWithoutExtensionEndsWithZero) {
    TestContext t;
    // A name without .z13 ends the start with exit code 0 after a message.
    auto code = RunStartupSequence(t.ctx, ParseCommandLine({"test"}));
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    EXPECT_TRUE(t.ui.Saw("message: Erweiterung .z13 mu\xE1 mit angegeben werden"));
}

TEST(Startup, NormalStartMakesTheDataDirectoryCurrent) {
    TestContext t;
    // A normal start returns no code, so the window opens. The data folder, with a trailing slash,
    // becomes current, and nothing is marked changed or aborted.
    auto code = RunStartupSequence(t.ctx, ParseCommandLine({}));
    EXPECT_FALSE(code.has_value());
    EXPECT_EQ(t.ctx.shell.CurrentDirectory, t.folder.Path().string() + "/");
    EXPECT_FALSE(t.ctx.shell.ModifiedFlag);
    EXPECT_FALSE(t.ctx.AbortFlag);
}

TEST(Startup, EditNameKeepsTheNameWithoutLoading) {
    TestContext t;
    // With /E, the name is kept exactly as given and nothing is loaded. The current directory is
    // still the data folder.
    auto code = RunStartupSequence(t.ctx, ParseCommandLine({"test.edi", "/E"}));
    EXPECT_FALSE(code.has_value());
    EXPECT_EQ(t.ctx.shell.CurrentFileName, "test.edi");
    EXPECT_EQ(t.ctx.shell.CurrentDirectory, t.folder.Path().string() + "/");
}

TEST(Startup, UserLoginRefusesBadNamesAndAcceptsASubfolder) {
    // Each of these is refused and ends the start with a code: empty, parent, root, a drive-like
    // name, and a name without a subfolder.
    for (const std::string name : {"", "..", "/", "c:x", "nobody"}) {
        TestContext t;
        t.ctx.settings.EnterPassword = true;
        t.ui.TextInputs.push_back(name);
        auto code = RunStartupSequence(t.ctx, ParseCommandLine({}));
        ASSERT_TRUE(code.has_value()) << name;
        EXPECT_TRUE(t.ui.Saw("error: Ung\x81ltiges Passwort " + name + " !")) << name;
    }
    TestContext t;
    t.ctx.settings.EnterPassword = true;
    std::filesystem::create_directory(t.folder / "anna");
    t.ui.TextInputs.push_back("anna");
    EXPECT_FALSE(RunStartupSequence(t.ctx, ParseCommandLine({})).has_value());
    // An accepted name whose subfolder exists becomes the current directory, here without a
    // trailing slash.
    EXPECT_EQ(t.ctx.shell.CurrentDirectory, t.folder.Path().string() + "/anna");
}

TEST(Shutdown, CloseRequestDeletesOnlyTheBlockFilesThisProgramWrote) {
    TestContext t;
    // Files that look like block files but were not written during this run must survive.
    t.folder.Write("$LOGO_2.dx$", "users own logo");
    t.folder.Write("$abc.dx$", "x");
    t.folder.Write("keep.dx$", "x");
    t.folder.Write("$keep.dxf", "x");
    // A block recorded for the screen and left behind by a drawing that was not closed.
    CadOpenDrawing(t.ctx, CadDevice::Screen);
    CadBeginBlocks(t.ctx);
    CadBeginBlock(t.ctx, "MINE");
    CadLine(t.ctx, 0, 0, 1, 1);
    CadEndBlock(t.ctx);
    CadEndBlocks(t.ctx);
    ASSERT_TRUE(std::filesystem::exists(t.folder / "$MINE.dx$"));
    // True means the window may close. Only the block file recorded by this program is deleted.
    EXPECT_TRUE(CloseRequest(t.ctx));
    EXPECT_FALSE(std::filesystem::exists(t.folder / "$MINE.dx$"));
    for (const char* name : {"$LOGO_2.dx$", "$abc.dx$", "keep.dx$", "$keep.dxf"})
        EXPECT_TRUE(std::filesystem::exists(t.folder / name)) << name;
}

TEST(Shutdown, CancelledSavePromptKeepsTheWindowOpen) {
    TestContext t;
    t.ctx.shell.ModifiedFlag = true;
    t.ctx.shell.CurrentFileName = "ring";
    t.ctx.shell.CurrentDirectory = "/work/";
    t.ui.Answers = {Answer::Cancel};
    t.folder.Write("$a.dx$", "x");
    // Cancelling the save question returns false, so the window stays open. The question shows the
    // directory, the name and .z13 joined, and the folder is left as it was.
    EXPECT_FALSE(CloseRequest(t.ctx));
    EXPECT_TRUE(t.ui.Saw("question: Datei speichern (/work/ring.z13) ?"));
    EXPECT_TRUE(std::filesystem::exists(t.folder / "$a.dx$"));
}

TEST(Shutdown, ArchiveModeDropsChangesWithoutAsking) {
    TestContext t;
    t.ctx.shell.ModifiedFlag = true;
    t.ctx.shell.CommandLineFileMode = true;
    t.ctx.settings.ArchiveFlag = true;
    // With command-line file mode and the archive flag both set, closing is allowed without a save
    // question and the modified flag is cleared.
    EXPECT_TRUE(CloseRequest(t.ctx));
    EXPECT_TRUE(t.ui.Shown.size() <= 2u);  // status texts only
    EXPECT_FALSE(t.ctx.shell.ModifiedFlag);
}

}  // namespace
}  // namespace doza

namespace doza {
namespace {

TEST(ExternalPrograms, StartWithoutWaitingAndReportWhatCannotStart) {
    test::TempFolder folder;
    const std::string marker = folder / "started";
    std::ostringstream errors;
    // BatchUi writes its error texts to the given stream instead of showing them.
    BatchUi ui(errors);
    // StartProgram returns true as soon as the child is started, false for a program that does not
    // exist, and false for an empty argument list.
    EXPECT_TRUE(ui.StartProgram({"/bin/sh", "-c", "touch '" + marker + "'"}));
    EXPECT_FALSE(ui.StartProgram({"/nonexistent/program"}));
    EXPECT_FALSE(ui.StartProgram({}));
    // The started program runs on its own; give it a moment to leave its mark.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(marker));
    // A later start collects the finished one.
    EXPECT_TRUE(ui.StartProgram({"/bin/true"}));
}

}  // namespace
}  // namespace doza
