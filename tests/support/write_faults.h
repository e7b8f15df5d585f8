// Faults of the file system for the tests of failed writes, and what a failed write may leave.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace doza::test {

// A full disk for the life of the object, imitated by a limit on the size of the files this
// process writes: a write beyond `bytes` fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// File permissions are checked as for an ordinary user for the life of the object, also when
// the tests run as root, whom a read-only folder would not stop.
class OrdinaryUserRights {
public:
    OrdinaryUserRights();
    ~OrdinaryUserRights();
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;

private:
    bool switched_ = false;
};

// The names in the folder of `path` that begin with its file name and a point: the temporary
// files a write of `path` could have left.
std::vector<std::string> FilesBeside(const std::string& path);

}  // namespace doza::test
