// A CAD file being written: bytes go to a unique temporary file beside the target, which
// replaces the target only when everything was written, so a failure never leaves half a file.
#pragma once

#include <string>
#include <string_view>

namespace doza {

class CadOutputFile {
public:
    CadOutputFile() = default;
    ~CadOutputFile();
    CadOutputFile(const CadOutputFile&) = delete;
    CadOutputFile& operator=(const CadOutputFile&) = delete;

    // Creates the temporary file; false (with Error()) when that is impossible.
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
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Discard();

    const std::string& Path() const { return path_; }
    // Empty, or the message of the first failure.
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

// The message for a failed write of a file: write protection, missing medium or the error number.
std::string CadFileErrorText(int error, const std::string& path);

}  // namespace doza
