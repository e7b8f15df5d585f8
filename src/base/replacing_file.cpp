// The replacing write: a unique temporary file beside the target, renamed into place.
#include "base/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/error_report.h"

namespace doza {

namespace {

// A file the user made read-only: no write permission bit at all, or none for this user. The
// rename would replace it all the same, since only the folder's permission counts for that.
bool WriteProtected(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;  // no such file yet
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

}  // namespace

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& path) {
    Discard();
    path_ = path;
    error_.clear();
    if (WriteProtected(path)) {
        error_ = IoErrorText(EACCES, path);
        return false;
    }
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
    // The user may have protected the file while it was being written.
    if (error_.empty() && WriteProtected(path_)) Fail(EACCES);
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
