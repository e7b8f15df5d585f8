// Reading and writing the program's own text files (CP850, CR LF), replacing through a temporary file.
#include "base/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/text_functions.h"
#include "base/app_context.h"

namespace doza {

namespace {

// Maps the platform's error numbers onto the codes the messages speak of.
int DosStyleCode(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return 150;
        case ENODEV:
        case ENXIO:
        case ENOMEDIUM:
            return 152;
        default:
            return error;
    }
}

// One attempt: write a temporary file beside the target, flush it to disk, rename it over.
// Returns 0 or the error number.
int TryWriteReplacing(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp~";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return error;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return 0;
}

}  // namespace

std::string IoErrorText(int code) {
    if (code == 150) return "Schreibschutz entfernen !";
    if (code == 152) return "Programmdiskette einlegen !";
    return "I/O-Error " + std::to_string(code);
}

bool WriteFileReplacing(AppContext& ctx, const std::string& path, const std::string& content) {
    for (;;) {
        int error = TryWriteReplacing(path, content);
        if (error == 0) return true;
        const std::string message = IoErrorText(DosStyleCode(error)) + "  (" + path + ")";
        if (!ctx.ui().IsInteractive()) {
            ctx.ui().ShowError(message);
            ctx.AbortFlag = true;
            return false;
        }
        if (ctx.ui().AskYesNoCancel(message + "   Wiederholen ?") != Answer::Yes) {
            ctx.AbortFlag = true;
            return false;
        }
    }
}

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

std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string prefix = WithBackslash(folder);
    std::error_code error;
    if (fs::is_regular_file(prefix + name, error)) return prefix + name;
    const std::string wanted = LowerAscii(name);
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        std::error_code typeError;
        if (LowerAscii(candidate) == wanted && it->is_regular_file(typeError)) return prefix + candidate;
    }
    return std::nullopt;
}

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
