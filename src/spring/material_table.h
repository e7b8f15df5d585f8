// The material table "zel9wst.dbf": choosing a material in the browse window and reading the
// row of the spring's material without a window.
#pragma once

#include <optional>
#include <vector>

#include "spring/spring_record.h"
#include "tables/dbf_file.h"

namespace doza {

struct AppContext;

inline constexpr const char* kMaterialTableName = "zel9wst.dbf";
inline constexpr const char* kMaterialTableError = "Fatal  : zel9wst DBF error";
inline constexpr int kMaterialHelpTopic = 9590;

// The material table as the lookups keep it: the file's image and each row converted at its
// first lookup.
struct MaterialTableImage {
    DbfImage Image;
    std::vector<std::optional<MaterialTableRow>> Rows;  // by record number - 1
};

// The material command. Mode 1 lets the user pick a row (preselecting the spring's material)
// and takes it into the spring; mode 0 opens the table for editing and leaves the spring alone.
// False when the table cannot be opened (the message log says so) or the window was cancelled;
// AbortFlag is set then.
bool SelectMaterial(AppContext& ctx, int mode);

// Reads the row of MaterialRecNo into MaterialRow (a number beyond the end takes the last row
// and logs it). False, with "Fatal  : zel9wst DBF error" posted, when the table cannot be read;
// the spring's material is unchanged then. The table is read once and kept in the context while
// its file stays the same; the open table (ctx.table) is left alone.
bool LookupMaterial(AppContext& ctx);

// The current row of the open table, by field number: texts converted to the DOS code page
// and cut to their lengths, numbers parsed (what does not parse is 0).
MaterialTableRow ReadMaterialRow(const AppContext& ctx);

}  // namespace doza
