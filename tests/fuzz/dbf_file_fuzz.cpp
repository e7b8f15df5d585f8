// Fuzz target: the header checks and record reading of dBase table files, and the writer on
// every table they accept.
#include "fuzz_targets.h"
#include "tables/dbf_file.h"
#include "tables/dbf_text.h"

namespace doza::fuzz {

void FuzzDbfFile(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    const DbfReadResult read = ParseDbf(Bytes(data, size), "fuzz.dbf");
    if (!read.Image) return;
    const DbfImage& image = *read.Image;
    for (std::size_t r = 0; r < image.Records.size(); ++r)
        for (std::size_t f = 0; f < image.Fields.size(); ++f) {
            const std::string stored = DbfFieldBytes(image, r, f);
            FuzzCheck(stored.size() == static_cast<std::size_t>(image.Fields[f].Length), "a field has its width");
            DbfToDos(DbfToWindows(stored));
            DbfLogicalValue(stored);
        }
    // A table the program accepted and wrote again is accepted again with the same records.
    const DbfReadResult again = ParseDbf(SerializeDbf(image, false), "fuzz.dbf");
    FuzzCheck(again.Image.has_value(), "a written table reads back");
    FuzzCheck(again.Image->Records == image.Records, "a written table keeps its records");
    FuzzCheck(again.Image->Header == image.Header, "a written table keeps its header");
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzDbfFile)
