// The start-up check of the configured directories, with defaults for empty ones.
#include "config/directory_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "report/code_pages.h"
#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

std::string FolderOrWorkingDirectory(const std::string& directory) {
    if (!directory.empty()) return directory;
    std::error_code error;
    return fs::current_path(error).string();
}

}  // namespace

std::string DefaultTempDirectory() {
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir && *tmpdir) return tmpdir;
    return UserTempDirectory("/tmp");
}

std::string UserTempDirectory(const std::string& base) {
    // /tmp is shared by every user of the machine: block files and reports go to a folder only
    // this user can read and write.
    const std::string folder = WithBackslash(base) + "doza13-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return base;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return base;
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) return base;
    return folder;
}

bool DirectoryWritable(const std::string& directory) {
    const std::string folder = FolderOrWorkingDirectory(directory);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // The system answers for permissions, access lists and read-only mounts without a file
    // being made.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    if (::geteuid() != 0) return true;
    // The superuser passes that check also where no file can be made (/proc): only a file tells.
    // A name nobody else has: no file of the user's is touched, and runs started at the same
    // time in one folder cannot remove each other's probe.
    std::string probe = WithBackslash(folder) + ".zel13-probe-XXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(probe.c_str()) == 0;
}

bool DirectoryReadable(const std::string& directory) {
    // Opening the folder is the check; its entries need not be read.
    const int fd = ::open(FolderOrWorkingDirectory(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void CheckDirectories(AppContext& ctx) {
    Settings& s = ctx.settings;
    if (s.TempDirectory.empty()) s.TempDirectory = DefaultTempDirectory();
    if (s.DbfDirectory.empty()) s.DbfDirectory = ctx.ProgramDirectory;
    if (s.HelpDirectory.empty()) s.HelpDirectory = ctx.ProgramDirectory;
    s.EdiDirectory = FolderOrWorkingDirectory(s.EdiDirectory);
    s.DataDirectory = FolderOrWorkingDirectory(s.DataDirectory);

    // CAD, exchange and data folder are usually the same working folder: each folder is asked once.
    std::vector<std::pair<std::string, bool>> asked;
    const auto writable = [&asked](const std::string& directory) {
        const std::string folder = FolderOrWorkingDirectory(directory);
        for (const auto& [known, answer] : asked)
            if (known == folder) return answer;
        const bool answer = DirectoryWritable(folder);
        asked.emplace_back(folder, answer);
        return answer;
    };
    Ui& ui = ctx.ui();
    if (!writable(s.CadDirectory)) ui.ShowError(Utf8ToCp850("ungültiger CAD Ordner konfiguriert"));
    if (!DirectoryReadable(s.DbfDirectory)) ui.ShowError(Utf8ToCp850("ungültiger DBF Ordner konfiguriert"));
    if (!DirectoryReadable(s.HelpDirectory)) ui.ShowError(Utf8ToCp850("ungültiger PLT Ordner konfiguriert"));
    if (!writable(s.TempDirectory)) {
        ui.ShowError(Utf8ToCp850("ungültiger Ordner für temporäre Dateien konfiguriert"));
        std::string answer = s.TempDirectory;
        if (ui.InputText(Utf8ToCp850("Ordner für temporäre Dateien"), "", answer, 60)) s.TempDirectory = answer;
    }
    if (!writable(s.EdiDirectory)) ui.ShowError(Utf8ToCp850("ungültiger EDI Ordner konfiguriert"));
    if (!writable(s.DataDirectory)) ui.ShowError(Utf8ToCp850("ungültiger Data Ordner konfiguriert"));
}

}  // namespace doza
