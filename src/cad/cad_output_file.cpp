// A CAD file written through a unique temporary file beside the target, committed or discarded.
#include "cad/cad_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/text_file.h"

namespace doza {

// Write protection (EACCES, EPERM, EROFS) becomes code 150 and a missing device or medium code
// 152; any other error number goes to IoErrorText as it is.
std::string CadFileErrorText(int error, const std::string& path) {
    int code = error;
    if (error == EACCES || error == EPERM || error == EROFS) code = 150;
    if (error == ENODEV || error == ENXIO || error == ENOMEDIUM) code = 152;
    return IoErrorText(code) + "  (" + path + ")";
}

CadOutputFile::~CadOutputFile() { Discard(); }

bool CadOutputFile::Open(const std::string& path) {
    // Reopening first drops any temporary file still open.
    Discard();
    path_ = path;
    error_.clear();
    buffer_.clear();
    // mkstemp fills in the XXXXXX of this buffer, so temporary_ then names the created file, which
    // lies beside the target for the later rename.
    temporary_ = path + ".XXXXXX";
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        error_ = CadFileErrorText(error, path);
        return false;
    }
    // mkstemp creates the file for the owner only; a drawing gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return true;
}

void CadOutputFile::Fail(int error) {
    // Only the first failure is kept as the message.
    if (error_.empty()) error_ = CadFileErrorText(error, path_);
}

void CadOutputFile::Flush() {
    // After a failure the buffered bytes are dropped, since Commit will discard the file anyway.
    if (fd_ < 0 || !error_.empty()) {
        buffer_.clear();
        return;
    }
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            // An interrupted write is retried; a short write goes on with the rest.
            if (errno == EINTR) continue;
            Fail(errno);
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

bool CadOutputFile::Commit() {
    if (fd_ < 0) {
        if (error_.empty()) error_ = CadFileErrorText(EBADF, path_);
        return false;
    }
    Flush();
    // A failed close also makes the commit fail.
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    // The target is replaced only when every write and the close succeeded; otherwise the
    // temporary file is removed and the target stays as it was.
    if (error_.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
    if (!error_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

// A second call does nothing; the destructor calls it, so a file that was not committed is removed
// with its object.
void CadOutputFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

}  // namespace doza
