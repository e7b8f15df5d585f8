// The fuzz corpora replayed: every file under tests/fuzz/corpus/<target>/ runs through its
// target as in the fuzzer, so what fuzzing once found stays found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace doza::fuzz {
namespace {

namespace fs = std::filesystem;

// The corpus folder of each target, named as its fuzzer program is (fuzz_<folder>).
const std::map<std::string, FuzzTarget>& Targets() {
    static const std::map<std::string, FuzzTarget> targets = {
        {"project_text", FuzzProjectText},     {"configuration_text", FuzzConfigurationText},
        {"dbf_file", FuzzDbfFile},             {"dbf_table", FuzzDbfTable},
        {"delimited_text", FuzzDelimitedText}, {"error_descriptions", FuzzErrorDescriptions},
        {"block_replay", FuzzBlockReplay},     {"recent_list", FuzzRecentList},
        {"workbook", FuzzWorkbook},
        {"help_text", FuzzHelpText},           {"hpgl_picture", FuzzHpglPicture},
    };
    return targets;
}

fs::path CorpusRoot() { return fs::path(DOZA_SOURCE_DIR) / "tests" / "fuzz" / "corpus"; }

// The files of one corpus, in name order; they are listed when the test runs, so a file added
// later is replayed without building again.
std::vector<fs::path> CorpusFiles(const std::string& target) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(CorpusRoot() / target, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzCorpus : public testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, EveryFileRunsThroughItsTarget) {
    const std::vector<fs::path> files = CorpusFiles(GetParam());
    EXPECT_GE(files.size(), 3u) << "seeds of " << GetParam();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // A file that crashes the run is the last one named in its output.
        std::cout << "replaying " << file.filename().string() << std::endl;
        const std::string bytes = ReadBytes(file);
        ASSERT_LE(bytes.size(), kMaxTextInput) << "a corpus file the target would skip";
        Targets().at(GetParam())(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, run] : Targets()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A corpus folder without a target would never be replayed, a target missing from the table
// never be tested.
TEST(FuzzCorpusFolders, MatchTheTargetsOneToOne) {
    for (const auto& entry : fs::directory_iterator(CorpusRoot()))
        EXPECT_TRUE(Targets().count(entry.path().filename().string())) << entry.path();
    for (const auto& entry : fs::directory_iterator(CorpusRoot().parent_path())) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = "_fuzz.cpp";
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            EXPECT_TRUE(Targets().count(name.substr(0, name.size() - suffix.size()))) << name;
        }
    }
}

}  // namespace
}  // namespace doza::fuzz
