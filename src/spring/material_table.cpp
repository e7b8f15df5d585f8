// The material table "zel9wst.dbf": choosing a material and reading the spring's row.
#include "spring/material_table.h"

#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "tables/dbf_browse.h"
#include "tables/dbf_table.h"

namespace doza {

namespace {

std::string Text(const AppContext& ctx, int field, std::size_t limit) {
    return WindowsToDos(DbfGetText(ctx, field)).substr(0, limit);
}

int Integer(const AppContext& ctx, int field) { return ParseInt(DbfGetText(ctx, field)); }

Real Number(const AppContext& ctx, int field) { return ParseReal(DbfGetText(ctx, field)); }

}  // namespace

MaterialTableRow ReadMaterialRow(const AppContext& ctx) {
    MaterialTableRow row;
    row.Name = Text(ctx, 1, 20);
    row.Text2 = Text(ctx, 2, 30);
    row.Text3 = Text(ctx, 3, 20);
    row.Text4 = Text(ctx, 4, 20);
    row.E = Integer(ctx, 5);
    row.rho = Number(ctx, 6);
    row.Rm0 = Integer(ctx, 7);
    row.DR0 = Number(ctx, 8);
    row.RmMax = Integer(ctx, 9);
    row.RmSlope = Integer(ctx, 10);
    row.Field11 = Number(ctx, 11);
    for (int i = 0; i < 4; ++i) row.Fields12to15[static_cast<std::size_t>(i)] = Integer(ctx, 12 + i);
    row.Field16 = Number(ctx, 16);
    for (int i = 0; i < 4; ++i) row.Fields17to20[static_cast<std::size_t>(i)] = Integer(ctx, 17 + i);
    for (int i = 0; i < 3; ++i) row.Fields21to23[static_cast<std::size_t>(i)] = Number(ctx, 21 + i);
    row.Field24 = Integer(ctx, 24);
    for (int i = 0; i < 2; ++i) row.Fields25to26[static_cast<std::size_t>(i)] = Number(ctx, 25 + i);
    row.SigZulFactor = Number(ctx, 27);
    row.Text28 = Text(ctx, 28, 15);
    row.Field29 = Integer(ctx, 29);
    return row;
}

bool SelectMaterial(AppContext& ctx, int mode) {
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
    if (mode == 1 && ctx.spring.MaterialRecNo > 0) DbfGoto(ctx, ctx.spring.MaterialRecNo);
    const bool ok = DbfBrowse(ctx, "", mode);
    if (mode == 1 && ok && !ctx.AbortFlag && DbfRecNo(ctx) > 0) {
        ctx.spring.MaterialRecNo = static_cast<std::uint16_t>(DbfRecNo(ctx));
        ctx.spring.MaterialRow = ReadMaterialRow(ctx);
    }
    DbfClose(ctx);
    ctx.ui().SetWaitCursor(false);
    return ok && !ctx.AbortFlag;
}

bool LookupMaterial(AppContext& ctx) {
    if (!DbfOpen(ctx, kMaterialTableName)) {
        PostMessageLine(ctx.messages, kMaterialTableError);
        ctx.AbortFlag = true;
        return false;
    }
    DbfGoto(ctx, ctx.spring.MaterialRecNo);
    if (DbfRecNo(ctx) == 0) {
        DbfClose(ctx);
        PostMessageLine(ctx.messages, kMaterialTableError);
        ctx.AbortFlag = true;
        return false;
    }
    ctx.spring.MaterialRow = ReadMaterialRow(ctx);
    DbfClose(ctx);
    return true;
}

}  // namespace doza
