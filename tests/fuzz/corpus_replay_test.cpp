// The fuzz corpora replayed: every file under tests/fuzz/corpus/<target>/ runs through its
// target as in the fuzzer, so what fuzzing once found stays found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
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
    };
    return targets;
}

fs::path CorpusRoot() { return fs::path(DOZA_SOURCE_DIR) / "tests" / "fuzz" / "corpus"; }

struct CorpusFile {
    std::string target;
    fs::path path;
};

std::vector<CorpusFile> CorpusFiles() {
    std::vector<CorpusFile> files;
    for (const auto& [target, run] : Targets()) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(CorpusRoot() / target, error))
            if (entry.is_regular_file()) files.push_back({target, entry.path()});
    }
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return files;
}

// Test names allow letters, digits and underscores only.
std::string CaseName(const testing::TestParamInfo<CorpusFile>& info) {
    std::string name = info.param.target + "_" + info.param.path.filename().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FuzzCorpus : public testing::TestWithParam<CorpusFile> {};

TEST_P(FuzzCorpus, RunsThroughItsTarget) {
    std::ifstream in(GetParam().path, std::ios::binary);
    ASSERT_TRUE(in) << GetParam().path;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_LE(bytes.size(), kMaxTextInput) << "a corpus file the target would skip";
    Targets().at(GetParam().target)(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzCorpus, testing::ValuesIn(CorpusFiles()), CaseName);

TEST(FuzzCorpus, EveryTargetHasSeeds) {
    for (const auto& [target, run] : Targets()) {
        std::error_code error;
        const auto files = std::distance(fs::directory_iterator(CorpusRoot() / target, error), fs::directory_iterator());
        EXPECT_GE(files, 3) << target;
    }
}

}  // namespace
}  // namespace doza::fuzz
