// The replacing write: a unique temporary file beside the target, renamed into place.
#include "base/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/error_report.h"

namespace doza {

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& path) {
    Discard();
    path_ = path;
    error_.clear();
    temporary_ = path + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        error_ = IoErrorText(error, path);
        return false;
    }
    // mkstemp creates the file for the owner only; the new file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return true;
}

void ReplacingFile::Fail(int error) {
    if (error_.empty()) error_ = IoErrorText(error, path_);
}

void ReplacingFile::Flush() {
    if (fd_ < 0 || !error_.empty()) {
        buffer_.clear();
        return;
    }
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

bool ReplacingFile::Commit(Durability durability) {
    if (fd_ < 0) {
        Fail(EBADF);
        return false;
    }
    Flush();
    if (error_.empty() && durability == Durability::SyncBeforeRename && ::fsync(fd_) != 0) Fail(errno);
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    if (error_.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
    if (!error_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void ReplacingFile::Discard() {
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
