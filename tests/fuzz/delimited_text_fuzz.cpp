// Fuzz target: delimited text appended to a table of every field kind, and the table saved
// as delimited text again.
#include "fuzz_targets.h"
#include "support/test_context.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"

namespace doza::fuzz {

// Inputs longer than kMaxTextInput return before any table exists. The rest fill a seven-field
// table with character, numeric, float, date, logical and memo fields, so the appended text meets
// every kind of field conversion.
void FuzzDelimitedText(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    const std::string table = t.folder / "fuzz.dbf";
    FuzzCheck(DbfCreate(ctx, table,
                        {{"NAME", 'C', 12, 0},
                         {"AMOUNT", 'N', 8, 2},
                         {"COUNT", 'N', 4, 0},
                         {"RATIO", 'F', 10, 4},
                         {"DAY", 'D', 8, 0},
                         {"FLAG", 'L', 1, 0},
                         {"NOTE", 'M', 10, 0}}),
              "the table is created");
    FuzzCheck(DbfOpenPath(ctx, table), "the new table opens");
    DbfAppendDelimited(ctx, t.folder.Write("fuzz.txt", Bytes(data, size)));
    // After the append, each record's fields 1 through DbfFieldCount are read as text, so every
    // value the import stored also gets formatted.
    for (bool more = DbfFirst(ctx); more; more = DbfNext(ctx))
        for (int f = 1; f <= DbfFieldCount(ctx); ++f) DbfGetText(ctx, f);
    DbfSaveDelimited(ctx, t.folder / "saved.txt");
    DbfClose(ctx);
    // Closing and reopening checks that whatever the append wrote still leaves a table the opener
    // accepts.
    FuzzCheck(DbfOpenPath(ctx, table), "the table opens after appending");
    DbfClose(ctx);
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzDelimitedText)
