// Shared pieces of the CAD tests: golden files, the external checkers, a sample drawing.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cad_files.h"
#include "support/external_tools.h"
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

// A short drawing with one of every kind of entity (written through the current device).
void DrawSampleDrawing(AppContext& ctx);

// The lines of a file split at CR LF.
std::vector<std::string> FileLines(const std::string& content);

}  // namespace doza::test
