// Fuzz target: the configuration file reader, and the writer on whatever it read.
#include "config/configuration_file.h"
#include "fuzz_targets.h"

namespace doza::fuzz {

namespace {

std::string ReadAndWrite(const std::string& content) {
    Settings settings;
    ApplyScreenDefaults(settings);
    ReadConfigurationText(settings, content, "/work/");
    return ConfigurationText(settings);
}

}  // namespace

void FuzzConfigurationText(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    // The first file written may still change once: an empty data folder in a complete file
    // reads as the working folder. From then on the file reads back as it was written.
    const std::string written = ReadAndWrite(ReadAndWrite(Bytes(data, size)));
    FuzzCheck(ReadAndWrite(written) == written, "a written configuration reads back alike");
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzConfigurationText)
