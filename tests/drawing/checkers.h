// Test helper: the independent file checkers beside the project (DXF and IGES readers).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace doza::test {

// Path of an external checker beside the project, or empty when it or its interpreter is missing.
inline std::string Checker(const std::string& name) {
    const char* folder = std::getenv("DOZA_VALIDATE_DIR");
    const std::string path =
        (folder ? std::string(folder) : std::string(DOZA_SOURCE_DIR) + "/../shared/validate") + "/" + name;
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !std::filesystem::exists("/usr/bin/python3", error)) return {};
    return path;
}

struct Judgement {
    int exitCode = -1;
    std::string out;
};

inline Judgement Judge(const std::string& checker, const std::string& file) {
    Judgement j;
    std::FILE* pipe = ::popen((checker + " '" + file + "' 2>&1").c_str(), "r");
    if (!pipe) return j;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) j.out.append(buffer, got);
    const int status = ::pclose(pipe);
    j.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return j;
}

}  // namespace doza::test
