// Golden-file comparison of the writer tests, with the ".out" file and the update switch.
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/test_context.h"

namespace doza::test {

namespace {

// Only the exact value "1" switches on updating; any other value compares as usual.
bool UpdateRequested() {
    const char* update = std::getenv("DOZA_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Binary and truncating, so the file holds exactly these bytes; false when the write or flush
// fails.
bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

// 1-based line of the first byte where the two texts differ.
std::size_t FirstDifferingLine(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '\n') ++line;
    return line;
}

}  // namespace

// Points into the source tree, so fixtures are read and rewritten where they are kept, not in the
// build folder.
std::string FixturePath(const std::string& folder, const std::string& name) {
    return std::string(DOZA_SOURCE_DIR) + "/tests/" + folder + "/fixtures/" + name;
}

void ExpectMatchesFixture(const std::string& actual, const std::string& fixturePath) {
    const std::string outPath = fixturePath + ".out";
    // In update mode the fixture takes the actual bytes, a stale .out is removed and the test does
    // not fail unless the write fails.
    if (UpdateRequested()) {
        if (!WriteBytes(fixturePath, actual)) ADD_FAILURE() << "cannot rewrite " << fixturePath;
        std::filesystem::remove(outPath);
        return;
    }
    // A missing fixture fails the test but leaves the actual bytes in the .out file for
    // inspection.
    if (!std::filesystem::exists(fixturePath)) {
        WriteBytes(outPath, actual);
        ADD_FAILURE() << "fixture " << fixturePath << " is missing; actual output left in " << outPath
                      << " (DOZA_UPDATE_GOLDEN=1 writes the fixture)";
        return;
    }
    const std::string expected = ReadFile(fixturePath);
    // A match removes the .out file left by an earlier failed run.
    if (actual == expected) {
        std::filesystem::remove(outPath);
        return;
    }
    WriteBytes(outPath, actual);
    ADD_FAILURE() << "output differs from " << fixturePath << " from line "
                  << FirstDifferingLine(actual, expected) << " on; actual output left in " << outPath
                  << " (DOZA_UPDATE_GOLDEN=1 adopts it)";
}

}  // namespace doza::test
