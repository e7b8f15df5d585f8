// The one open dBase table and the interface the rest of the program uses on it. Texts cross
// this interface in the Windows code page; the file holds them in the DOS code page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/dbf_file.h"

namespace doza {

struct AppContext;

struct DbfTable {
    bool IsOpen = false;
    std::string Path;        // the file in use: the temporary copy when the original is read-only
    std::string SourcePath;  // the file that was asked for
    DbfImage Image;
    std::size_t RecNo = 0;  // current record, 1-based; 0 in an empty table
    bool Changed = false;   // the current record holds assignments not yet written
    bool Added = false;     // records were added since the last write (the date is refreshed)
    // Record numbers in the order the browse window walks them (physical unless indexed).
    std::vector<std::size_t> Order;
    std::string IndexPath;
    std::string IndexKey;  // the field the order follows; empty in physical order
    std::string Title1, Title2;  // DOS code page
    std::string Notice;          // shown by the browse window when editing a temporary copy
    int HelpTopic = 0;
    std::string SearchText;
    bool HideDeleted = false;  // selection mode of the browse window
};

// Opens `name` from the DBF folder (".dbf" added to a name without a point). A read-only
// folder or file is worked on as a copy in the temp folder. False (AbortFlag set, error shown)
// when the table cannot be opened.
bool DbfOpen(AppContext& ctx, const std::string& name);
// Opens the file with every header check; a refused file leaves the table closed.
bool DbfOpenPath(AppContext& ctx, const std::string& path);
// The file of table `name` in the DBF folder (".dbf" added to a name without a point), found
// also when its name differs in letter case.
std::string DbfTablePath(const AppContext& ctx, const std::string& name);
// The checked image of the table file at `path`, read without opening it as the table; the open
// table is left alone. Nothing (error shown, AbortFlag set) when it cannot be read.
std::optional<DbfImage> DbfReadImage(AppContext& ctx, const std::string& path);
// Field `number` (1-based) of record `recNo` (1-based) of an image as stored, in the Windows code
// page; empty when there is no such field or record.
std::string DbfImageText(const DbfImage& image, std::size_t recNo, int number);
// Writes pending assignments and closes the table.
void DbfClose(AppContext& ctx);

// Creates an empty dBase III table at `path` (replacing a file there). False (error shown,
// AbortFlag set) when the fields cannot be described or the file cannot be written.
bool DbfCreate(AppContext& ctx, const std::string& path, const std::vector<DbfField>& fields);

void DbfSetTitles(AppContext& ctx, const std::string& title1, const std::string& title2);

// Makes record `number` current. Above the record count the last record is taken and
// "DBF #<number> not found." posted to the message log; below 1 the first.
void DbfGoto(AppContext& ctx, long number);
long DbfRecNo(const AppContext& ctx);
long DbfRecordCount(const AppContext& ctx);
bool DbfIsDeleted(const AppContext& ctx);

// Walk the table in its current order; false when there is no such record.
bool DbfFirst(AppContext& ctx);
bool DbfLast(AppContext& ctx);
bool DbfNext(AppContext& ctx);
bool DbfPrior(AppContext& ctx);

int DbfFieldCount(const AppContext& ctx);
// Name of field `number` (1-based); empty when there is no such field.
std::string DbfFieldName(const AppContext& ctx, int number);
// Number of the field called `name` (the first 10 characters, case ignored); 0 when none.
int DbfFieldNumber(const AppContext& ctx, const std::string& name);
// Field `number` of the current record as stored (blanks kept), in the Windows code page.
std::string DbfGetText(const AppContext& ctx, int number);

// Assignments to the current record; false (error shown, AbortFlag set) for an unknown
// field or a value the field cannot hold.
bool DbfSetText(AppContext& ctx, const std::string& fieldName, const std::string& text);
bool DbfSetReal(AppContext& ctx, const std::string& fieldName, long double value);
bool DbfSetInteger(AppContext& ctx, const std::string& fieldName, long value);
bool DbfSetLogical(AppContext& ctx, const std::string& fieldName, bool value);
// Writes the current record when it was changed.
bool DbfPost(AppContext& ctx);

// A blank record at the end becomes current (written by the next post).
bool DbfAppend(AppContext& ctx);
// Marks the current record deleted or valid again and writes the file.
bool DbfSetDeleted(AppContext& ctx, bool deleted);

// Orders the table by one field (the key expression is a field name) and writes the order to
// `indexName` + ".ndx" in the temp folder. The current record stays current.
bool DbfIndex(AppContext& ctx, const std::string& keyExpression, const std::string& indexName);

// Writes the whole table through a temporary file and a rename.
bool DbfWrite(AppContext& ctx);

// Puts `record` (all its bytes, deletion flag first, DOS code page) at record `recNo`, or
// appends it when `recNo` is one past the last record, makes it current and writes the file.
// When the file cannot be written the table stays as it was (error shown, AbortFlag set).
bool DbfStoreRecord(AppContext& ctx, std::size_t recNo, const std::string& record);

// Reads the open table's file again, keeping its titles, its order (an index is built anew)
// and, when it still exists, the current record. A file that can no longer be read leaves the
// table as it was (error shown, AbortFlag set).
bool DbfReread(AppContext& ctx);

}  // namespace doza
