// Shared pieces of the CAD tests: golden files, the external checkers, a sample drawing.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <vector>
#include <filesystem>
#include <string>

#include "support/test_context.h"

namespace doza::test {

// Compares with tests/cad/fixtures/<name>; on a difference the actual output is left beside
// the fixture as <name>.out for inspection (and for adopting it after review).
inline void ExpectMatchesGolden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(DOZA_SOURCE_DIR) + "/tests/cad/fixtures/" + name;
    const std::string expected = ReadFile(path);
    if (actual == expected) {
        std::remove((path + ".out").c_str());
        return;
    }
    {
        std::FILE* out = std::fopen((path + ".out").c_str(), "wb");
        if (out) {
            std::fwrite(actual.data(), 1, actual.size(), out);
            std::fclose(out);
        }
    }
    ADD_FAILURE() << "output differs from " << path << "; actual output left in " << path << ".out";
}

// Path of one of the independent checkers beside the project, or empty when it is not there.
inline std::string Checker(const std::string& name) {
    const char* folder = std::getenv("DOZA_VALIDATE_DIR");
    const std::string path =
        (folder ? std::string(folder) : std::string(DOZA_SOURCE_DIR) + "/../shared/validate") + "/" + name;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    if (!std::filesystem::exists("/usr/bin/python3", error)) return {};
    return path;
}

struct CommandResult {
    int exitCode = -1;
    std::string out;
};

// Runs a shell command and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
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

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The test context set up for writing CAD files named after the project without a dialog.
inline void PrepareBatchCad(TestContext& t, const std::string& name = "sample") {
    t.ctx.cad.BatchMode = true;
    t.ctx.shell.CurrentFileName = t.folder / name;
}

// A short drawing with one of every kind of entity (written through the current device).
void DrawSampleDrawing(AppContext& ctx);

// The lines of a file split at CR LF.
std::vector<std::string> FileLines(const std::string& content);

}  // namespace doza::test
