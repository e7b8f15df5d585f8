// A file being written in place of another: bytes go to a unique temporary file beside the
// target, which replaces the target only when everything was written, so a failure never
// leaves half a file and never destroys the old one. A target the user made read-only is
// never replaced.
#pragma once

#include <string>
#include <string_view>

namespace doza {

// Whether Commit waits for the disk before the rename. Files the user cannot make again (the
// project, the tables, the configuration) wait, so that a crash leaves the old file or the
// new one; reports and drawings can always be made again and are renamed at once.
enum class Durability { RenameOnly, SyncBeforeRename };

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false (with Error()) when that is impossible or the target
    // is write-protected.
    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }

    void Write(std::string_view bytes) {
        buffer_.append(bytes);
        if (buffer_.size() >= kFlushSize) Flush();
    }
    void Write(char byte) {
        buffer_.push_back(byte);
        if (buffer_.size() >= kFlushSize) Flush();
    }
    // The line and CR LF.
    void WriteLine(std::string_view line) {
        Write(line);
        Write(std::string_view("\r\n"));
    }

    // Puts the file in place of the target; false (with Error()) when any write failed.
    bool Commit(Durability durability = Durability::RenameOnly);
    // Drops the temporary file; the target stays as it was.
    void Discard();

    const std::string& Path() const { return path_; }
    // Empty, or the message of the first failure (IoErrorText with the target's path).
    const std::string& Error() const { return error_; }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    void Flush();
    void Fail(int error);

    int fd_ = -1;
    std::string path_;
    std::string temporary_;
    std::string buffer_;
    std::string error_;
};

}  // namespace doza
