// The shared routines that read and write the program's own text files (CP850, CR LF).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace doza {

struct AppContext;

// Writes `content` to `path` through a ReplacingFile that waits for the disk, so the old file
// survives a failed write or a crash. On an I/O error the message is shown; an interactive user
// may retry, a batch run reports it once. Returns false (and sets AbortFlag) when nothing was
// written.
bool WriteFileReplacing(AppContext& ctx, const std::string& path, const std::string& content);

// Joins lines with CR LF (each line ends with one).
std::string JoinCrLf(const std::vector<std::string>& lines);

// Reads a whole file as bytes; nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The same for a file of the program's own kind: nothing also when it is larger than `limit`
// bytes, which is found out before it costs the memory to hold it.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

// The file's first line without its line end, from no more than its first `limit` bytes;
// nothing when the file cannot be opened. Tells a file's kind before the rest is read.
std::optional<std::string> ReadFirstLine(const std::string& path, std::size_t limit);

// The file `name` in `folder` as it lies there: the exact name first, then one that differs in
// letter case only (files copied from systems that ignore case). Nothing when neither exists.
std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name);

// What tells that a file changed: which file lies at the path (device and inode, new after a
// replacing write), its size and its modification time.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = -1;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path`; nothing when there is no such file.
std::optional<FileStamp> StampOf(const std::string& path);

// A data file's content as the program uses it, read once and kept while the file at `Path`
// keeps its stamp.
template <class Content>
struct CachedFile {
    std::string Path;
    FileStamp Stamp;
    std::optional<Content> Value;

    // The kept content when the file at `path` still has the stamp it was read with.
    const Content* Current(const std::string& path, const std::optional<FileStamp>& stamp) const {
        return Value && stamp && path == Path && *stamp == Stamp ? &*Value : nullptr;
    }
    Content* Current(const std::string& path, const std::optional<FileStamp>& stamp) {
        return Value && stamp && path == Path && *stamp == Stamp ? &*Value : nullptr;
    }
    void Keep(const std::string& path, const FileStamp& stamp, Content content) {
        Path = path;
        Stamp = stamp;
        Value = std::move(content);
    }
    void Forget() { *this = CachedFile{}; }
};

// Splits at LF and drops a CR before it.
std::vector<std::string> SplitLines(const std::string& content);

}  // namespace doza
