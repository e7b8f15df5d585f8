// Fuzz target: the project file reader, and the writer on whatever it read.
#include "config/settings.h"
#include "fuzz_targets.h"
#include "spring/project_file.h"

namespace doza::fuzz {

void FuzzProjectText(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    SpringRecord spring;
    DocumentationData docs;
    const ProjectReadResult read = ReadProjectText(Bytes(data, size), spring, docs);
    if (!read.isProject) return;
    // What the program writes from any record it read, it reads back completely and alike.
    const Settings settings;
    const std::string written = ProjectFileText(settings, spring, docs);
    SpringRecord again;
    DocumentationData againDocs;
    FuzzCheck(ReadProjectText(written, again, againDocs).complete, "a written project reads back completely");
    FuzzCheck(ProjectFileText(settings, again, againDocs) == written, "a written project reads back alike");
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzProjectText)
