// The shared routines that read and write the program's own text files (CP850, CR LF).
#include "base/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/replacing_file.h"

namespace doza {

// Each pass builds a new ReplacingFile and rewrites all of `content`. Only a successful Commit
// returns true, and any failure, whether at Open or at Commit, falls through to the error handling
// below.
bool WriteFileReplacing(AppContext& ctx, const std::string& path, const std::string& content) {
    for (;;) {
        ReplacingFile file;
        if (file.Open(path)) {
            file.Write(content);
            if (file.Commit(Durability::SyncBeforeRename)) return true;
        }
        // Without a person to ask, the failure is reported once and ReportError's result is
        // returned, with no retry and no AbortFlag.
        if (!ctx.ui().IsInteractive()) return ReportError(ctx, file.Error());
        // Only Yes loops back for another attempt; No or Cancel sets AbortFlag and gives up.
        if (ctx.ui().AskYesNoCancel(file.Error() + "   Wiederholen ?") != Answer::Yes) {
            ctx.AbortFlag = true;
            return false;
        }
    }
}

// Every line, the last included, gets CR LF: {"a","b"} gives "a\r\nb\r\n", and an empty vector
// gives an empty string.
std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string content;
    for (const auto& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The early size check only covers regular files whose size can be read; anything else relies
    // on the limit check inside the read loop.
    if (fs::is_regular_file(path, error)) {
        const auto size = fs::file_size(path, error);
        if (!error && size > limit) return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in pieces: a device or a pipe has no size to look at beforehand.
    std::string content;
    std::array<char, 1 << 16> piece;
    // The `|| gcount() > 0` keeps the final short piece, where read fails at end of file but still
    // delivered bytes: a 70000-byte file arrives as 65536 and then 4464 bytes.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        content.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        // Gives up as soon as the content exceeds `limit`, so at most about one piece beyond the
        // limit is ever held.
        if (content.size() > limit) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return content;
}

std::optional<std::string> ReadFirstLine(const std::string& path, std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    // Read in blocks up to the line end: a project file's first line is read for every load.
    std::string line;
    std::array<char, 512> block;
    bool ended = false;
    // A line longer than `limit` is not an error; it comes back cut to its first `limit` bytes.
    while (!ended && line.size() < limit) {
        // Never asks for more than the limit leaves: with limit 1000 the reads ask for 512 and
        // then 488 bytes.
        const std::size_t wanted = std::min(block.size(), limit - line.size());
        const std::size_t got = std::fread(block.data(), 1, wanted, file);
        const char* end = static_cast<const char*>(std::memchr(block.data(), '\n', got));
        // A short read means end of file or a read error; the ferror check after the loop tells
        // them apart.
        ended = end != nullptr || got < wanted;
        line.append(block.data(), end ? static_cast<std::size_t>(end - block.data()) : got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string prefix = WithBackslash(folder);
    std::error_code error;
    // The exact name is tried first, so the usual case needs no directory scan.
    if (fs::is_regular_file(prefix + name, error)) return prefix + name;
    const std::string wanted = LowerAscii(name);
    // An empty folder scans the current directory; an iteration error ends the scan with nothing
    // found instead of reporting it.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        std::error_code typeError;
        if (LowerAscii(candidate) == wanted && it->is_regular_file(typeError)) return prefix + candidate;
    }
    return std::nullopt;
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.Device = static_cast<std::uint64_t>(info.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.Size = static_cast<std::int64_t>(info.st_size);
    stamp.ModifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

// A final LF adds no empty line: "a\r\nb\n" gives {"a","b"}, "\n\n" gives two empty lines, and
// empty content gives none.
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace doza
