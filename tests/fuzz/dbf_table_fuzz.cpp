// Fuzz target: a table file opened through the table interface and worked on as the program
// does: walked both ways, indexed, searched, printed, changed, appended to, saved as
// delimited text, packed and opened again.
#include "fuzz_targets.h"
#include "support/test_context.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"

namespace doza::fuzz {

namespace {

void ReadEveryField(AppContext& ctx) {
    for (int f = 1; f <= DbfFieldCount(ctx); ++f) DbfGetText(ctx, f);
    DbfIsDeleted(ctx);
}

// Puts a value of its own kind into every field of the current record.
void ChangeCurrentRecord(AppContext& ctx) {
    for (int f = 1; f <= DbfFieldCount(ctx); ++f) {
        const std::string name = DbfFieldName(ctx, f);
        switch (ctx.table.Image.Fields[static_cast<std::size_t>(f) - 1].Type) {
            case 'N':
            case 'F':
                DbfSetReal(ctx, name, 12.5L);
                break;
            case 'L':
                DbfSetLogical(ctx, name, true);
                break;
            case 'D':
                DbfSetText(ctx, name, "20240229");
                break;
            default:
                DbfSetText(ctx, name, "Fuzz \x84");
        }
        ctx.AbortFlag = false;
    }
}

}  // namespace

void FuzzDbfTable(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    const std::string path = t.folder.Write("fuzz.dbf", Bytes(data, size));
    if (!DbfOpenPath(ctx, path)) return;

    for (bool more = DbfFirst(ctx); more; more = DbfNext(ctx)) ReadEveryField(ctx);
    if (DbfFieldCount(ctx) > 0) DbfIndex(ctx, DbfFieldName(ctx, 1), "fuzz");
    for (bool more = DbfLast(ctx); more; more = DbfPrior(ctx)) ReadEveryField(ctx);
    DbfSearch(ctx, "a");
    DbfPrintTable(ctx);
    DbfGoto(ctx, 1);
    ChangeCurrentRecord(ctx);
    DbfPost(ctx);
    DbfSetDeleted(ctx, true);
    DbfAppend(ctx);
    ChangeCurrentRecord(ctx);
    DbfPost(ctx);
    DbfSaveDelimited(ctx, t.folder / "fuzz.txt");
    DbfPack(ctx);
    DbfClose(ctx);
    // What the program wrote, it opens again.
    FuzzCheck(DbfOpenPath(ctx, path), "a table the program wrote opens again");
    DbfClose(ctx);
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzDbfTable)
