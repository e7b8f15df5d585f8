// Running the independent file checkers and other command lines from tests.
#include "support/external_tools.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace doza::test {

// The folder comes from DOZA_VALIDATE_DIR when set, else from shared/validate beside the source
// tree; the checker needs /usr/bin/python3 as well, so a missing checker or interpreter both give
// an empty path.
std::string Checker(const std::string& name) {
    const char* folder = std::getenv("DOZA_VALIDATE_DIR");
    const std::string path =
        (folder ? std::string(folder) : std::string(DOZA_SOURCE_DIR) + "/../shared/validate") + "/" + name;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !std::filesystem::exists("/usr/bin/python3", error))
        return {};
    return path;
}

std::string IgesReader() {
#ifdef DOZA_IGES_READER
    return DOZA_IGES_READER;
#else
    return {};
#endif
}

// The command runs through the shell; only its standard output is collected, so callers append
// 2>&1 to capture errors. exitCode stays -1 when the pipe cannot be opened or the command is ended
// by a signal.
CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

CommandResult AuditDxf(const std::string& path) {
    // Without an importable ezdxf the default result with exit code -1 is returned.
    if (RunCommand("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null").exitCode != 0) return {};
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "print('entities', len(doc.modelspace()), 'errors', len(auditor.errors))\n"
        "sys.exit(1 if auditor.has_errors else 0)\n";
    // The script goes in as one quoted -c argument and reads the file path as sys.argv[1]; it
    // exits with 1 when the auditor found errors.
    return RunCommand("/usr/bin/python3 -c " + Quoted(script) + " " + Quoted(path) + " 2>&1");
}

CommandResult JudgeDxf(const std::string& path, bool strict) {
    const std::string checker = Checker("dxf-check");
    // Without the independent checker the ezdxf audit is the fallback.
    if (checker.empty()) return AuditDxf(path);
    return RunCommand(Quoted(checker) + (strict ? " --strict " : " ") + Quoted(path) + " 2>&1");
}

// Each single quote is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace doza::test
