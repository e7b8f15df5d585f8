// The replacing write: the old file stays until the new one is complete, and nothing is left
// beside it, whether the write succeeds, is dropped, or fails.
#include "base/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "base/error_report.h"
#include "support/test_context.h"
#include "support/write_faults.h"

namespace doza::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplacingFile, CommitPutsANewFileInPlaceOfTheOld) {
    TempFolder folder;
    const std::string path = folder.Write("ring.z13", "old");
    // Another name of the old file: a write into the file itself would show through it.
    fs::create_hard_link(path, folder / "link");
    const mode_t savedMask = ::umask(022);
    ReplacingFile file;
    ASSERT_TRUE(file.Open(path));
    file.WriteLine("new");
    file.Write(std::string(100000, 'x'));  // beyond one buffer
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(file.Commit());
    ::umask(savedMask);
    EXPECT_EQ(ReadFile(path), "new\r\n" + std::string(100000, 'x'));
    EXPECT_EQ(ReadFile(folder / "link"), "old");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
    EXPECT_TRUE(FilesBeside(path).empty());
}

TEST(ReplacingFile, DroppedWriteLeavesTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Write("ring.dxf", "old");
    {
        ReplacingFile dropped;
        ASSERT_TRUE(dropped.Open(path));
        dropped.Write("new");
        dropped.Discard();
        EXPECT_FALSE(dropped.Commit());
        ReplacingFile forgotten;
        ASSERT_TRUE(forgotten.Open(path));
        forgotten.Write("new");
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(FilesBeside(path).empty());
}

TEST(ReplacingFile, FullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    for (const Durability durability : {Durability::RenameOnly, Durability::SyncBeforeRename}) {
        TempFolder folder;
        const std::string path = folder.Write("ring.igs", "old");
        ReplacingFile file;
        bool committed = true;
        {
            FileSizeLimit fullDisk(4096);
            ASSERT_TRUE(file.Open(path));
            file.Write(std::string(200000, 'x'));
            committed = file.Commit(durability);
        }
        EXPECT_FALSE(committed);
        EXPECT_EQ(file.Error(), IoErrorText(EFBIG, path));
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_TRUE(FilesBeside(path).empty());
    }
}

TEST(ReplacingFile, ReadOnlyFolderAsksToRemoveTheWriteProtection) {
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string path = folder.Write("ro/ring.z13", "old");
    fs::permissions(folder / "ro", fs::perms(0555));
    ReplacingFile file;
    {
        OrdinaryUserRights user;
        EXPECT_FALSE(file.Open(path));
    }
    fs::permissions(folder / "ro", fs::perms(0755));
    EXPECT_EQ(file.Error(), "Schreibschutz entfernen !  (" + path + ")");
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(FilesBeside(path).empty());
}

// A file the user made read-only is kept as it is, with its permissions, by the super-user too;
// it may also be made read-only while the new version is being written.
TEST(ReplacingFile, ReadOnlyTargetIsRefusedAndKept) {
    for (const bool protectBeforeOpen : {true, false}) {
        SCOPED_TRACE(protectBeforeOpen ? "read-only before" : "made read-only while writing");
        TempFolder folder;
        const std::string path = folder.Write("ring.txt", "old");
        if (protectBeforeOpen) fs::permissions(path, fs::perms(0444));
        ReplacingFile file;
        const bool opened = file.Open(path);
        EXPECT_EQ(opened, !protectBeforeOpen);
        if (opened) {
            file.Write("new");
            fs::permissions(path, fs::perms(0444));
            EXPECT_FALSE(file.Commit());
        }
        EXPECT_EQ(file.Error(), "Schreibschutz entfernen !  (" + path + ")");
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
        EXPECT_TRUE(FilesBeside(path).empty());
    }
    // An ordinary user whose folder takes new files still cannot replace a file without write
    // permission for him.
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0777));
    const std::string path = folder.Write("ring.txt", "old");
    fs::permissions(path, fs::perms(0644));
    ReplacingFile file;
    {
        OrdinaryUserRights user;
        EXPECT_FALSE(file.Open(path));
    }
    EXPECT_EQ(file.Error(), "Schreibschutz entfernen !  (" + path + ")");
    EXPECT_EQ(ReadFile(path), "old");
}

}  // namespace
}  // namespace doza::test
