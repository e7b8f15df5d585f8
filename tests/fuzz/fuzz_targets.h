// The fuzz targets: each runs one reader of the program on arbitrary bytes in a fresh context.
// libFuzzer calls them through LLVMFuzzerTestOneInput (scripts/fuzz.sh); the test suite
// replays their corpora through the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace doza::fuzz {

// Longer inputs are skipped: real files of every kind are far smaller, and short runs keep the
// fuzzer from spending its time on size alone.
inline constexpr std::size_t kMaxTextInput = 64 * 1024;

using FuzzTarget = void (*)(const std::uint8_t* data, std::size_t size);

void FuzzProjectText(const std::uint8_t* data, std::size_t size);
void FuzzConfigurationText(const std::uint8_t* data, std::size_t size);
void FuzzDbfFile(const std::uint8_t* data, std::size_t size);
void FuzzDbfTable(const std::uint8_t* data, std::size_t size);
void FuzzDelimitedText(const std::uint8_t* data, std::size_t size);
void FuzzErrorDescriptions(const std::uint8_t* data, std::size_t size);
void FuzzBlockReplay(const std::uint8_t* data, std::size_t size);
void FuzzRecentList(const std::uint8_t* data, std::size_t size);
void FuzzWorkbook(const std::uint8_t* data, std::size_t size);
void FuzzHelpText(const std::uint8_t* data, std::size_t size);
void FuzzHpglPicture(const std::uint8_t* data, std::size_t size);

// Stops the run with `what` on standard error when a property every input must keep is broken;
// the fuzzer keeps the input as a crash, the replay fails.
inline void FuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace doza::fuzz

// Each target's source defines the libFuzzer entry for its own fuzzer program.
#ifdef DOZA_LIBFUZZER
#define DOZA_FUZZ_ENTRY(function)                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        doza::fuzz::function(data, size);                                              \
        return 0;                                                                      \
    }
#else
#define DOZA_FUZZ_ENTRY(function)
#endif
