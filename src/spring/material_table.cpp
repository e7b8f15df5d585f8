// The material table "zel9wst.dbf": choosing a material and reading the spring's row.
#include "spring/material_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/text_file.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"

namespace doza {

namespace {

// Row `recNo` of the table's image, by field number: texts converted to the DOS code page and
// cut to their lengths, numbers parsed (what does not parse is 0).
MaterialTableRow MaterialRowOf(const DbfImage& image, std::size_t recNo) {
    // The text is converted to the DOS code page before it is cut, so the limit counts converted
    // characters.
    const auto text = [&](int field, std::size_t limit) {
        return WindowsToDos(DbfImageText(image, recNo, field)).substr(0, limit);
    };
    const auto integer = [&](int field) { return ParseInt(DbfImageText(image, recNo, field)); };
    const auto number = [&](int field) { return ParseReal(DbfImageText(image, recNo, field)); };
    MaterialTableRow row;
    row.Name = text(1, 20);
    row.Text2 = text(2, 30);
    row.Text3 = text(3, 20);
    row.Text4 = text(4, 20);
    row.E = integer(5);
    row.rho = number(6);
    row.Rm0 = integer(7);
    row.DR0 = number(8);
    row.RmMax = integer(9);
    row.RmSlope = integer(10);
    row.Field11 = number(11);
    // Index i fills field 12 + i, so the four slots hold fields 12 to 15 in order; the loops below
    // follow the same pattern.
    for (int i = 0; i < 4; ++i) row.Fields12to15[static_cast<std::size_t>(i)] = integer(12 + i);
    row.Field16 = number(16);
    for (int i = 0; i < 4; ++i) row.Fields17to20[static_cast<std::size_t>(i)] = integer(17 + i);
    for (int i = 0; i < 3; ++i) row.Fields21to23[static_cast<std::size_t>(i)] = number(21 + i);
    row.Field24 = integer(24);
    for (int i = 0; i < 2; ++i) row.Fields25to26[static_cast<std::size_t>(i)] = number(25 + i);
    row.SigZulFactor = number(27);
    row.Text28 = text(28, 15);
    row.Field29 = integer(29);
    return row;
}

}  // namespace

// Reads the record the open table is currently on (ctx.table.RecNo), not the spring's
// MaterialRecNo.
MaterialTableRow ReadMaterialRow(const AppContext& ctx) { return MaterialRowOf(ctx.table.Image, ctx.table.RecNo); }

bool SelectMaterial(AppContext& ctx, int mode) {
    // Only a failed open sets AbortFlag; a failed index below closes the table and returns false
    // without setting it.
    if (!DbfOpen(ctx, kMaterialTableName)) {
        PostMessageLine(ctx.messages, kMaterialTableError);
        ctx.AbortFlag = true;
        return false;
    }
    if (mode == 1 && !DbfIndex(ctx, DbfFieldName(ctx, 1), "zel9wst")) {
        DbfClose(ctx);
        return false;
    }
    DbfSetTitles(ctx, "", "Material");
    ctx.table.HelpTopic = kMaterialHelpTopic;
    // A MaterialRecNo of 0 means no material is recorded, so the browse starts wherever DbfOpen
    // left it.
    if (mode == 1 && ctx.spring.MaterialRecNo > 0) DbfGoto(ctx, ctx.spring.MaterialRecNo);
    const bool ok = DbfBrowse(ctx, "", mode);
    // The pick is taken only in mode 1, from a positive record after an uncancelled browse; the
    // record number is narrowed to 16 bits.
    if (mode == 1 && ok && !ctx.AbortFlag && DbfRecNo(ctx) > 0) {
        ctx.spring.MaterialRecNo = static_cast<std::uint16_t>(DbfRecNo(ctx));
        ctx.spring.MaterialRow = ReadMaterialRow(ctx);
    }
    DbfClose(ctx);
    ctx.ui().SetWaitCursor(false);
    return ok && !ctx.AbortFlag;
}

bool LookupMaterial(AppContext& ctx) {
    // Loading many projects in one process reads the table once, not once per project, and
    // converts each row once.
    CachedFile<MaterialTableImage>& cache = ctx.materialTable;
    const std::string path = DbfTablePath(ctx, kMaterialTableName);
    const std::optional<FileStamp> stamp = StampOf(path);
    MaterialTableImage* table = cache.Current(path, stamp);
    // Without a kept image the old one is dropped and the file is read again. A fresh image is
    // kept only when the file also has a stamp; otherwise table stays null and the lookup fails
    // below.
    if (!table) {
        cache.Forget();
        if (std::optional<DbfImage> image = DbfReadImage(ctx, path); image && stamp) {
            MaterialTableImage kept;
            // One empty slot per record; each is filled at its first lookup by the line that
            // converts the row.
            kept.Rows.resize(image->Records.size());
            kept.Image = std::move(*image);
            cache.Keep(path, *stamp, std::move(kept));
            table = &*cache.Value;
        }
    }
    std::size_t recNo = 0;
    if (table) {
        // Beyond the end the last row is taken and logged; below 1 the first.
        const long number = ctx.spring.MaterialRecNo;
        const long count = static_cast<long>(table->Rows.size());
        // With 10 rows, MaterialRecNo 12 logs "DBF #12 not found." and takes row 10, and 0 takes
        // row 1. An empty table gives recNo 0, which is the error case.
        if (number > count) {
            PostMessageLine(ctx.messages, "DBF #" + std::to_string(number) + " not found.");
            recNo = static_cast<std::size_t>(count);
        } else {
            recNo = count == 0 ? 0 : static_cast<std::size_t>(std::max(number, 1L));
        }
    }
    if (recNo == 0) {
        PostMessageLine(ctx.messages, kMaterialTableError);
        ctx.AbortFlag = true;
        return false;
    }
    std::optional<MaterialTableRow>& row = table->Rows[recNo - 1];
    // Later lookups of the same record reuse the converted row while the cache keeps this image.
    if (!row) row = MaterialRowOf(table->Image, recNo);
    ctx.spring.MaterialRow = *row;
    return true;
}

}  // namespace doza
