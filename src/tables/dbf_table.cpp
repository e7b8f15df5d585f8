// The one open dBase table: opening, moving, reading and writing fields, appending, closing.
#include "tables/dbf_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <utility>

#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/text_file.h"
#include "tables/dbf_text.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// Tag appended to every read failure reported here, so the message names the operation.
const std::string kReadTag = " [Use/OpenDbf]";

// The one open table lives in the application context; these accessors are the only way the
// functions below reach it.
DbfTable& Table(AppContext& ctx) { return ctx.table; }
const DbfTable& Table(const AppContext& ctx) { return ctx.table; }

std::string NotFoundText(const std::string& path) {
    return "Datei " + path + " nicht gefunden oder kein Zugriffsrecht" + " !";
}

// True only for a regular file that also opens for binary reading; the error_code overload keeps a
// missing path from throwing.
bool IsReadable(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

// The DBF folder accepts new files. The system is asked rather than a file tried: the folder is
// the program's own unless configured otherwise, and a run writes nothing there.
bool FolderWritable(const std::string& folder) {
    // An empty DBF folder setting means the current directory. W_OK with X_OK is needed to create
    // files in a folder, and AT_EACCESS checks with the effective user and group.
    const std::string path = folder.empty() ? "." : folder;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The read-only attribute: no write permission bit at all, or no write access for this user.
bool FileReadOnly(const std::string& path) {
    struct stat info {};
    // A file that cannot be stat'ed counts as writable, so it is opened in place and fails later
    // on its own.
    if (::stat(path.c_str(), &info) != 0) return false;
    // No write bit for owner, group or others counts as read-only even when access() would still
    // grant writing, as it may for a privileged user.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

// A table name without a point gets the extension ".dbf".
std::string TableFileName(const std::string& name) {
    return name.find('.') == std::string::npos ? name + ".dbf" : name;
}

// The name as it lies in the folder: an exact match first, then one that differs in case only.
std::string FindInFolder(const std::string& folder, const std::string& name) {
    // The exact path is the fallback when no case-insensitive match is found, so callers always
    // get a path to test.
    const std::string exact = WithBackslash(folder) + name;
    return FindFileIgnoringCase(folder, name).value_or(exact);
}

// Copies the table and its companions of the same name (memo and index files) into the temp
// folder and makes the copies writable. Returns the copy of the table, or "" on failure.
std::string CopyToTemp(const AppContext& ctx, const std::string& path) {
    const fs::path source(path);
    // Companions are matched by stem ignoring case, so for KUNDEN.DBF a kunden.dbt or Kunden.NDX
    // in the same folder is copied too.
    const std::string stem = UpperAscii(source.stem().string());
    const fs::path sourceDir = source.has_parent_path() ? source.parent_path() : fs::path(".");
    const std::string tempDir = WithBackslash(ctx.settings.TempDirectory);
    std::error_code error;
    const std::string target = tempDir + source.filename().string();
    // When the source already is the file in the temp folder, copying would overwrite it with
    // itself, so the copy is refused and the caller reports the temp path. A target that does not
    // exist yet sets the error, which is cleared before copying.
    if (fs::equivalent(source, target, error)) return "";
    error.clear();
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) return "";
    // Adding owner read and write keeps the copy writable even when the original carried no write
    // bits.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    if (error) return "";
    // The error_code forms of the iterator and increment keep a folder read error from throwing;
    // such an error ends the loop, and the table copy is still returned.
    for (fs::directory_iterator it(sourceDir, error), end; !error && it != end; it.increment(error)) {
        const fs::path companion = it->path();
        if (companion.filename() == source.filename() || UpperAscii(companion.stem().string()) != stem)
            continue;
        std::error_code copyError;
        if (!fs::is_regular_file(companion, copyError)) continue;
        const std::string companionTarget = tempDir + companion.filename().string();
        fs::copy_file(companion, companionTarget, fs::copy_options::overwrite_existing, copyError);
        if (copyError) return "";
        fs::permissions(companionTarget, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, copyError);
    }
    return target;
}

bool RecordDeleted(const DbfTable& table, std::size_t recNo) {
    // Record numbers are 1-based, so 0 (empty table) or anything past the end counts as not
    // deleted; byte 0 of a record is the deletion flag.
    return recNo >= 1 && recNo <= table.Image.Records.size() && table.Image.Records[recNo - 1][0] == '*';
}

bool Visible(const DbfTable& table, std::size_t recNo) {
    // Deleted records are skipped only while the browse window hides them.
    return !(table.HideDeleted && RecordDeleted(table, recNo));
}

// Position of the current record in the browse order.
std::size_t OrderPosition(const DbfTable& table) {
    // Yields Order.size() when the current record is not in the order, e.g. RecNo 0 in an empty
    // table, so a walk forward then finds nothing.
    auto it = std::find(table.Order.begin(), table.Order.end(), table.RecNo);
    return static_cast<std::size_t>(it - table.Order.begin());
}

// Writes pending assignments before the current record changes.
bool Leave(AppContext& ctx) {
    DbfTable& table = Table(ctx);
    // The whole file is written only when something is pending; a failed write leaves the flags
    // set, so the next move tries again.
    if (!table.Changed && !table.Added) return true;
    return DbfWrite(ctx);
}

bool MoveTo(AppContext& ctx, std::size_t recNo) {
    if (!Leave(ctx)) return false;
    Table(ctx).RecNo = recNo;
    return true;
}

// Fields are addressed by their first 10 characters regardless of case.
int FindField(const DbfTable& table, const std::string& name) {
    const std::string key = DbfNameKey(name);
    // Field numbers handed out are 1-based; 0 means no match. The first field whose key matches
    // wins.
    for (std::size_t i = 0; i < table.Image.Fields.size(); ++i)
        if (DbfNameKey(table.Image.Fields[i].Name) == key) return static_cast<int>(i) + 1;
    return 0;
}

// Puts `stored` (already in the file's code page, exactly the field's width) into the current
// record.
bool Assign(AppContext& ctx, const std::string& fieldName,
            const std::function<std::optional<std::string>(const DbfField&)>& encode) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen)
        return ReportError(ctx,
                           "Keine Tabelle ge\x94"
                           "ffnet");
    const int number = FindField(table, fieldName);
    if (number == 0) return ReportError(ctx, "Feld " + fieldName + " nicht gefunden in " + table.Path);
    if (table.RecNo == 0) return ReportError(ctx, "Kein Datensatz in " + table.Path);
    const DbfField& field = table.Image.Fields[static_cast<std::size_t>(number) - 1];
    // The encoder receives the field description and gives nothing when the value does not fit;
    // the record is left untouched in that case.
    std::optional<std::string> stored = encode(field);
    if (!stored) return ReportError(ctx, "Wert passt nicht in Feld " + field.Name + " von " + table.Path);
    // Only the in-memory record changes; the file is written when the record is left or posted.
    table.Image.Records[table.RecNo - 1].replace(field.Offset, static_cast<std::size_t>(field.Length),
                                                 *stored);
    table.Changed = true;
    return true;
}

// The checked image of the table file at `path`; nothing (error shown, AbortFlag set) when it
// cannot be read or is no table.
std::optional<DbfImage> ReadTableFile(AppContext& ctx, const std::string& path) {
    DbfReadResult read;
    try {
        // A file that vanished or became unreadable since it was found is reported here before any
        // bytes are read.
        if (!IsReadable(path)) {
            ReportError(ctx, "Fehler beim Lesen von " + path + kReadTag);
            return std::nullopt;
        }
        std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) {
            ReportError(ctx, "Fehler beim Lesen von " + path + kReadTag);
            return std::nullopt;
        }
        read = ParseDbf(*bytes, path);
    } catch (const std::bad_alloc&) {
        // Reading the whole file and building the image both allocate in proportion to its size,
        // so a table too large for memory is refused here instead of ending the program.
        ReportError(ctx,
                    "Zu wenig Speicherplatz zum \x99"
                    "ffnen von " +
                        path + kReadTag);
        return std::nullopt;
    }
    // For a refused file the parser's message already names the file and the operation.
    if (!read.Image) ReportError(ctx, read.Error);
    return std::move(read.Image);
}

}  // namespace

bool DbfOpen(AppContext& ctx, const std::string& name) {
    // Pending assignments of the previous table are written before anything else happens.
    DbfClose(ctx);
    const std::string folder = ctx.settings.DbfDirectory;
    const std::string path = FindInFolder(folder, TableFileName(name));
    if (!IsReadable(path)) return ReportError(ctx, NotFoundText(path));

    std::string notice;
    std::string openPath = path;
    // A folder without write access sends work to a copy and leaves a notice for the browse
    // window; a read-only file in a writable folder is copied silently.
    if (!FolderWritable(folder)) {
        openPath = CopyToTemp(ctx, path);
        notice = "Kein Schreibrecht f\x81r dbf-Ordner !  Bearbeitung im Tempor\x84r-Ordner.";
    } else if (FileReadOnly(path)) {
        openPath = CopyToTemp(ctx, path);
    }
    // An empty path means the copy failed, so the message names the temp file that could not be
    // made.
    if (openPath.empty())
        return ReportError(ctx, NotFoundText(WithBackslash(ctx.settings.TempDirectory) +
                                             fs::path(path).filename().string()));
    if (!DbfOpenPath(ctx, openPath)) return false;
    // DbfOpenPath recorded the opened path as the source, so the path that was asked for is set
    // afterwards, over the copy's path.
    Table(ctx).SourcePath = path;
    Table(ctx).Notice = notice;
    return true;
}

bool DbfOpenPath(AppContext& ctx, const std::string& path) {
    DbfClose(ctx);
    std::optional<DbfImage> image = ReadTableFile(ctx, path);
    if (!image) return false;

    // The table is built apart and moved in only after the file was accepted, so a refused file
    // leaves the table closed by DbfClose above.
    DbfTable table;
    table.IsOpen = true;
    table.Path = path;
    table.SourcePath = path;
    table.Image = std::move(*image);
    // An empty table has no current record (0); otherwise the first record is current, in physical
    // order 1..n.
    table.RecNo = table.Image.Records.empty() ? 0 : 1;
    for (std::size_t r = 1; r <= table.Image.Records.size(); ++r) table.Order.push_back(r);
    Table(ctx) = std::move(table);
    return true;
}

std::string DbfTablePath(const AppContext& ctx, const std::string& name) {
    return FindInFolder(ctx.settings.DbfDirectory, TableFileName(name));
}

std::optional<DbfImage> DbfReadImage(AppContext& ctx, const std::string& path) {
    if (!IsReadable(path)) {
        ReportError(ctx, NotFoundText(path));
        return std::nullopt;
    }
    return ReadTableFile(ctx, path);
}

void DbfClose(AppContext& ctx) {
    if (!Table(ctx).IsOpen) return;
    // The result of the final write is not passed on; the table is reset regardless.
    Leave(ctx);
    Table(ctx) = DbfTable{};
}

bool DbfCreate(AppContext& ctx, const std::string& path, const std::vector<DbfField>& fields) {
    std::optional<DbfImage> image = NewDbfImage(fields);
    if (!image) return ReportError(ctx, path + " ist keine dBASE-Datenbank. (Feldbeschreibung ung\x81ltig)");
    // The new file gets today's date in its header (stampDate true).
    return WriteFileReplacing(ctx, path, SerializeDbf(*image, true));
}

void DbfSetTitles(AppContext& ctx, const std::string& title1, const std::string& title2) {
    Table(ctx).Title1 = title1;
    Table(ctx).Title2 = title2;
}

void DbfGoto(AppContext& ctx, long number) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen) return;
    const long count = static_cast<long>(table.Image.Records.size());
    std::size_t target = 0;
    // With 5 records, number 9 posts the message and takes record 5; number 0 or -3 takes record
    // 1; in an empty table every number ends on record 0.
    if (number > count) {
        PostMessageLine(ctx.messages, "DBF #" + std::to_string(number) + " not found.");
        target = static_cast<std::size_t>(count);
    } else {
        target = number < 1 ? (count > 0 ? 1 : 0) : static_cast<std::size_t>(number);
    }
    // Moving writes pending assignments of the record being left.
    MoveTo(ctx, target);
}

long DbfRecNo(const AppContext& ctx) { return static_cast<long>(Table(ctx).RecNo); }

long DbfRecordCount(const AppContext& ctx) { return static_cast<long>(Table(ctx).Image.Records.size()); }

bool DbfIsDeleted(const AppContext& ctx) { return RecordDeleted(Table(ctx), Table(ctx).RecNo); }

bool DbfFirst(AppContext& ctx) {
    const DbfTable& table = Table(ctx);
    for (std::size_t recNo : table.Order)
        if (Visible(table, recNo)) return MoveTo(ctx, recNo);
    return false;
}

bool DbfLast(AppContext& ctx) {
    const DbfTable& table = Table(ctx);
    for (auto it = table.Order.rbegin(); it != table.Order.rend(); ++it)
        if (Visible(table, *it)) return MoveTo(ctx, *it);
    return false;
}

bool DbfNext(AppContext& ctx) {
    const DbfTable& table = Table(ctx);
    // With order {3,1,2} and record 1 current, the position is 1, so the walk starts at index 2
    // and moves to record 2.
    for (std::size_t i = OrderPosition(table) + 1; i < table.Order.size(); ++i)
        if (Visible(table, table.Order[i])) return MoveTo(ctx, table.Order[i]);
    return false;
}

bool DbfPrior(AppContext& ctx) {
    const DbfTable& table = Table(ctx);
    // The min guards the position; when the current record is not in the order, the walk starts at
    // its last entry. With order {3,1,2} and record 1 current it moves to record 3.
    for (std::size_t i = std::min(OrderPosition(table), table.Order.size()); i-- > 0;)
        if (Visible(table, table.Order[i])) return MoveTo(ctx, table.Order[i]);
    return false;
}

int DbfFieldCount(const AppContext& ctx) { return static_cast<int>(Table(ctx).Image.Fields.size()); }

std::string DbfFieldName(const AppContext& ctx, int number) {
    const auto& fields = Table(ctx).Image.Fields;
    if (number < 1 || number > static_cast<int>(fields.size())) return {};
    return fields[static_cast<std::size_t>(number) - 1].Name;
}

int DbfFieldNumber(const AppContext& ctx, const std::string& name) { return FindField(Table(ctx), name); }

std::string DbfImageText(const DbfImage& image, std::size_t recNo, int number) {
    if (recNo == 0 || recNo > image.Records.size() || number < 1 || number > static_cast<int>(image.Fields.size()))
        return {};
    // The 1-based numbers are turned into 0-based indexes, and the DOS bytes into the Windows code
    // page.
    return DbfToWindows(DbfFieldBytes(image, recNo - 1, static_cast<std::size_t>(number) - 1));
}

std::string DbfGetText(const AppContext& ctx, int number) {
    return DbfImageText(Table(ctx).Image, Table(ctx).RecNo, number);
}

bool DbfSetText(AppContext& ctx, const std::string& fieldName, const std::string& text) {
    return Assign(ctx, fieldName,
                  [&](const DbfField& field) { return EncodeDbfText(field, DbfToDos(text)); });
}

bool DbfSetReal(AppContext& ctx, const std::string& fieldName, long double value) {
    return Assign(ctx, fieldName, [&](const DbfField& field) { return EncodeDbfNumber(field, value); });
}

bool DbfSetInteger(AppContext& ctx, const std::string& fieldName, long value) {
    return Assign(ctx, fieldName, [&](const DbfField& field) {
        return EncodeDbfNumber(field, static_cast<long double>(value));
    });
}

bool DbfSetLogical(AppContext& ctx, const std::string& fieldName, bool value) {
    return Assign(ctx, fieldName,
                  [&](const DbfField& field) { return EncodeDbfText(field, value ? "T" : "F"); });
}

bool DbfPost(AppContext& ctx) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen || (!table.Changed && !table.Added)) return true;
    return DbfWrite(ctx);
}

bool DbfAppend(AppContext& ctx) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen)
        return ReportError(ctx,
                           "Keine Tabelle ge\x94"
                           "ffnet");
    // The record being left is written first, so its assignments go out before the current record
    // moves to the new one.
    if (!Leave(ctx)) return false;
    // All blanks, including the flag byte, so the new record is not deleted. It exists only in
    // memory until the next write, which also stamps the date because Added is set.
    table.Image.Records.push_back(std::string(table.Image.RecordLength, ' '));
    table.RecNo = table.Image.Records.size();
    table.Order.push_back(table.RecNo);
    table.Added = true;
    return true;
}

bool DbfSetDeleted(AppContext& ctx, bool deleted) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen || table.RecNo == 0) return false;
    // The flag is set in memory and the whole file is written at once, together with any pending
    // assignments of this record.
    table.Image.Records[table.RecNo - 1][0] = deleted ? '*' : ' ';
    table.Changed = true;
    return DbfWrite(ctx);
}

bool DbfIndex(AppContext& ctx, const std::string& keyExpression, const std::string& indexName) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen) return false;
    const int number = FindField(table, keyExpression);
    if (number == 0) return ReportError(ctx, "Feld " + keyExpression + " nicht gefunden in " + table.Path);
    const std::size_t field = static_cast<std::size_t>(number) - 1;
    const DbfField& f = table.Image.Fields[field];
    const bool numeric = f.Type == 'N' || f.Type == 'F';
    std::vector<std::size_t> order;
    for (std::size_t r = 1; r <= table.Image.Records.size(); ++r) order.push_back(r);
    // The key is read from the image at each comparison; character fields compare byte by byte in
    // the DOS code page, blanks included.
    auto key = [&](std::size_t recNo) { return DbfFieldBytes(table.Image, recNo - 1, field); };
    // A stable sort keeps records with equal keys in physical order. RecNo is not touched, so the
    // current record stays current.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (numeric) return ParseReal(key(a)) < ParseReal(key(b));
        return key(a) < key(b);
    });
    table.Order = order;
    // The index file always lies in the temp folder, whatever folder the table is in.
    table.IndexPath = WithBackslash(ctx.settings.TempDirectory) + indexName + ".ndx";
    table.IndexKey = f.Name;
    // The index file: the key field's name, then the record numbers in key order.
    std::vector<std::string> lines{f.Name};
    for (std::size_t recNo : order) lines.push_back(std::to_string(recNo));
    return WriteFileReplacing(ctx, table.IndexPath, JoinCrLf(lines));
}

bool DbfWrite(AppContext& ctx) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen) return false;
    // The date in the header is refreshed only when records were added since the last write. The
    // flags are cleared only after a successful write.
    if (!WriteFileReplacing(ctx, table.Path, SerializeDbf(table.Image, table.Added))) return false;
    table.Changed = false;
    table.Added = false;
    return true;
}

bool DbfStoreRecord(AppContext& ctx, std::size_t recNo, const std::string& record) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen)
        return ReportError(ctx,
                    "Keine Tabelle ge\x94"
                    "ffnet");
    const std::size_t count = table.Image.Records.size();
    // Exactly one past the end appends: with 4 records, 5 appends and 6 is refused, as is a record
    // of any other length.
    if (recNo < 1 || recNo > count + 1 || record.size() != table.Image.RecordLength)
        return ReportError(ctx, "DBF #" + std::to_string(recNo) + " not found.");
    // Pending assignments are written first, so the image equals the file before this record goes
    // in; undoing only this record after a failed write brings both back in line.
    if (!DbfPost(ctx)) return false;
    const bool appending = recNo == count + 1;
    std::string previous;
    if (appending)
        table.Image.Records.push_back(record);
    else
        previous = std::exchange(table.Image.Records[recNo - 1], record);
    if (!WriteFileReplacing(ctx, table.Path, SerializeDbf(table.Image, appending))) {
        if (appending)
            table.Image.Records.pop_back();
        else
            table.Image.Records[recNo - 1] = std::move(previous);
        return false;
    }
    // The order gains the appended record only after the file is written, so a failed append
    // leaves the order unchanged.
    if (appending) table.Order.push_back(recNo);
    table.RecNo = recNo;
    return true;
}

bool DbfReread(AppContext& ctx) {
    DbfTable& table = Table(ctx);
    if (!table.IsOpen) return false;
    std::optional<std::string> bytes = ReadWholeFile(table.Path);
    if (!bytes) return ReportError(ctx, "Fehler beim Lesen von " + table.Path + kReadTag);
    DbfReadResult read = ParseDbf(*bytes, table.Path);
    if (!read.Image) return ReportError(ctx, read.Error);
    table.Image = std::move(*read.Image);
    table.Changed = false;
    table.Added = false;
    table.Order.clear();
    for (std::size_t r = 1; r <= table.Image.Records.size(); ++r) table.Order.push_back(r);
    // With record 7 current and 5 records now in the file, record 5 becomes current; an emptied
    // file leaves no current record.
    table.RecNo = std::min(table.RecNo, table.Image.Records.size());
    if (table.RecNo == 0 && !table.Image.Records.empty()) table.RecNo = 1;
    if (table.IndexKey.empty()) return true;
    const std::string key = table.IndexKey;
    // The key is cleared first so that, if the field no longer exists, the table stays in physical
    // order; DbfIndex sets it again on success. The stem of the old index path is passed because
    // DbfIndex adds the temp folder and ".ndx" itself.
    table.IndexKey.clear();
    return DbfIndex(ctx, key, fs::path(table.IndexPath).stem().string());
}

}  // namespace doza
