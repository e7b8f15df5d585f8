// Fuzz target: the recent-file list read at start, a project added and the list written back.
#include "fuzz_targets.h"
#include "shell/recent_files.h"
#include "support/test_context.h"

namespace doza::fuzz {

void FuzzRecentList(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    t.folder.Write("zel13.cff", Bytes(data, size));
    ReadRecentList(ctx);
    AddRecentFile(ctx, t.folder / "ring.z13");
    AddRecentFile(ctx, std::string(ctx.shell.RecentFiles[2]));
    WriteRecentList(ctx);
    // The list written reads back as it was.
    const auto written = ctx.shell.RecentFiles;
    ReadRecentList(ctx);
    FuzzCheck(ctx.shell.RecentFiles == written, "a written recent list reads back alike");
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzRecentList)
