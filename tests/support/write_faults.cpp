// File system faults for the tests of failed writes.
#include "support/write_faults.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace doza::test {

namespace fs = std::filesystem;

namespace {
constexpr uid_t kNobody = 65534;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

// Root's file-system user id is changed alone; that drops the rights to override permissions
// until it is changed back.
OrdinaryUserRights::OrdinaryUserRights() {
    if (geteuid() != 0) return;
    setfsuid(kNobody);
    switched_ = true;
}

OrdinaryUserRights::~OrdinaryUserRights() {
    if (switched_) setfsuid(0);
}

std::vector<std::string> FilesBeside(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".";
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(file.has_parent_path() ? file.parent_path() : fs::path("."), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace doza::test
