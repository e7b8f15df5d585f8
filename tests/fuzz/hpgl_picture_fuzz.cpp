// Fuzz target: a help picture file drawn into the help picture; every record drawn is written
// in the display list's text form and read back alike.
#include "fuzz_targets.h"
#include "graphics/display_list.h"
#include "help/hpgl_picture.h"
#include "support/test_context.h"

namespace doza::fuzz {

void FuzzHpglPicture(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    PrepareHelpPicture(ctx);
    const std::size_t prepared = ctx.help.Picture.Records.size();
    FuzzCheck(DrawHelpPicture(ctx, t.folder.Write("bild.plt", Bytes(data, size))), "the picture is read");
    const auto& records = ctx.help.Picture.Records;
    // Each command draws a bounded number of records per byte it reads.
    FuzzCheck(records.size() - prepared <= size + 1, "records stay in proportion to the input");
    for (const DisplayRecord& record : records) {
        const std::string text = DisplayRecordText(record);
        const std::optional<DisplayRecord> back = ParseDisplayRecord(text);
        if (!back) {
            FuzzCheck(text.find("nan") != std::string::npos || text.find("inf") != std::string::npos,
                      "only values beyond a double fail to read back");
            continue;
        }
        FuzzCheck(DisplayRecordText(*back) == text, "a record reads back alike");
    }
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzHpglPicture)
