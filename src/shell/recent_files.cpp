// The list of the last four project files in "zel13.cff".
#include "shell/recent_files.h"

#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "base/text_file.h"

namespace doza {

std::string RecentListPath(const AppContext& ctx) {
    const std::string& folder =
        ctx.settings.ConfigDirectory.empty() ? ctx.shell.StartDirectory : ctx.settings.ConfigDirectory;
    return WithBackslash(folder) + kShortName + ".cff";
}

void ReadRecentList(AppContext& ctx) {
    ctx.shell.RecentFiles = {};
    auto content = ReadWholeFile(RecentListPath(ctx), kRecentListSizeLimit);
    if (!content) return;
    auto lines = SplitLines(*content);
    // Line 1 is the session line.
    for (std::size_t i = 0; i < ctx.shell.RecentFiles.size() && i + 1 < lines.size(); ++i)
        ctx.shell.RecentFiles[i] = lines[i + 1];
}

bool WriteRecentList(AppContext& ctx) {
    std::vector<std::string> lines;
    lines.push_back(std::string(kShortName) + " Session " + ctx.shell.CurrentDirectory);
    for (const auto& entry : ctx.shell.RecentFiles) lines.push_back(entry);
    const std::string path = RecentListPath(ctx);
    const std::string content = JoinCrLf(lines);
    // Most runs end with the list they began with; leaving the file alone spares the wait for
    // the disk when the window closes.
    if (const auto current = ReadWholeFile(path, kRecentListSizeLimit); current && *current == content) return true;
    return WriteFileReplacing(ctx, path, content);
}

void AddRecentFile(AppContext& ctx, const std::string& fullName) {
    auto& entries = ctx.shell.RecentFiles;
    const std::string key = LowerAscii(fullName);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].empty() && LowerAscii(entries[i]) == key) {
            for (std::size_t j = i; j + 1 < entries.size(); ++j) entries[j] = entries[j + 1];
            entries.back().clear();
            break;
        }
    }
    for (std::size_t j = entries.size() - 1; j > 0; --j) entries[j] = entries[j - 1];
    entries[0] = fullName;
}

}  // namespace doza
